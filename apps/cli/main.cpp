/*
 * Turns the arguments into options, passes them to the chosen command and returns its result as
 * the exit code. Bad arguments give 2 with the usage text on the error stream, while a request for
 * help prints the same text to standard output and gives 0.
 */
#include "apps/cli/CheckContentCommand.h"
#include "apps/cli/CliOptions.h"
#include "apps/cli/PlayCommand.h"
#include "apps/cli/ReplayCommand.h"
#include "apps/cli/RunCommand.h"

#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const cli::ParsedArguments parsed = cli::ParseArguments(arguments);
    if (!parsed.error.empty()) {
        std::cerr << "velmora-cli: " << parsed.error << "\n\n" << cli::UsageText();
        return 2;
    }
    const cli::CliOptions& options = parsed.options;
    // Commands report expected problems through their result. Whatever they throw instead is
    // printed here and ends in the 1 below, as does a command value that none of the cases names.
    try {
        switch (options.command) {
            case cli::Command::Help:
                std::cout << cli::UsageText();
                return 0;
            case cli::Command::CheckContent:
                return cli::CheckContent(options.contentDirectory, std::cout, std::cerr);
            case cli::Command::Run:
                return cli::RunContent(options, std::cout, std::cerr);
            case cli::Command::Play:
                return cli::PlayContent(options, std::cout, std::cerr);
            case cli::Command::Replay:
                return cli::ReplayRecording(options, std::cout, std::cerr);
        }
    } catch (const std::exception& failure) {
        std::cerr << "velmora-cli: " << failure.what() << '\n';
    }
    return 1;
}

#include "apps/cli/CheckContentCommand.h"
#include "apps/cli/CliOptions.h"
#include "apps/cli/RunCommand.h"

#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const auto options = cli::ParseArguments(arguments);
    if (!options) {
        std::cerr << cli::UsageText();
        return 2;
    }
    try {
        if (options->command == cli::Command::CheckContent)
            return cli::CheckContent(options->contentDirectory, std::cout);
        return cli::RunContent(*options, std::cout);
    } catch (const std::exception& failure) {
        std::cerr << "velmora-cli: " << failure.what() << '\n';
        return 1;
    }
}

/*
 * Parses the command line, runs the app and reports the outcome as an exit code: 0 after help or a
 * normal run, 2 for rejected arguments, 1 for an exception. Errors go to stderr, requested help to
 * stdout.
 */
#include "apps/desktop/DesktopApp.h"
#include "apps/desktop/DesktopOptions.h"

#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const desktop::ParsedArguments parsed = desktop::ParseDesktopArguments(arguments, VELMORA_SHIPPED_CONTENT);
    if (!parsed.options) {
        std::cerr << "velmora: " << parsed.error << '\n' << desktop::DesktopUsageText();
        return 2;
    }
    if (parsed.options->help) {
        std::cout << desktop::DesktopUsageText();
        return 0;
    }
    // Construction sits inside the try too, so start-up exceptions are also reported.
    try {
        desktop::DesktopApp app(*parsed.options);
        app.Run();
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "velmora: " << failure.what() << '\n';
        return 1;
    }
}

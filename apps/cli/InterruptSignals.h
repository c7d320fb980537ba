#pragma once

#include <csignal>

namespace cli {

// While alive, SIGINT and SIGTERM no longer end the process at once but are noted, so that a
// long command can finish what is under way, report it and clean up. Each is noted once: the
// next such signal has its usual effect, so a person who presses Ctrl+C twice is obeyed.
class InterruptSignals {
public:
    InterruptSignals();
    ~InterruptSignals();
    InterruptSignals(const InterruptSignals&) = delete;
    InterruptSignals& operator=(const InterruptSignals&) = delete;

    // The signal noted, or 0.
    static int Received();
    // What a shell reports for a process that a signal ended: 128 + its number.
    static int ExitCode(int signal) { return 128 + signal; }
    // "SIGINT" or "SIGTERM".
    static const char* Name(int signal);

private:
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};

}  // namespace cli

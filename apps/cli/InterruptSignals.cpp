/*
 * Turns SIGINT and SIGTERM into a number the program can poll, and puts back the handlers found at
 * construction when the object goes.
 */
#include "apps/cli/InterruptSignals.h"

#include <atomic>

namespace cli {

namespace {

// A signal handler may only touch lock-free atomics.
std::atomic<int> received{0};
static_assert(std::atomic<int>::is_always_lock_free);

void Note(int signal) { received.store(signal); }

struct sigaction OneShot() {
    struct sigaction action {};
    action.sa_handler = &Note;
    // Puts the default action back as the handler runs, so a second Ctrl+C ends the process.
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    return action;
}

}  // namespace

InterruptSignals::InterruptSignals() {
    // Forgets a signal noted during an earlier object's life.
    received.store(0);
    const struct sigaction action = OneShot();
    sigaction(SIGINT, &action, &previousInterrupt_);
    sigaction(SIGTERM, &action, &previousTerminate_);
}

InterruptSignals::~InterruptSignals() {
    sigaction(SIGINT, &previousInterrupt_, nullptr);
    sigaction(SIGTERM, &previousTerminate_, nullptr);
}

int InterruptSignals::Received() { return received.load(); }

const char* InterruptSignals::Name(int signal) { return signal == SIGINT ? "SIGINT" : "SIGTERM"; }

}  // namespace cli

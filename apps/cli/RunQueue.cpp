/*
 * Worker threads take indices from a shared counter and store results in slots, while the calling
 * thread waits for the next slot in order and passes it on. One mutex guards the slots and both
 * counts. The play and finished callbacks run without it; progress runs on the calling thread
 * while it is held.
 */
#include "apps/cli/RunQueue.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace cli {

void RunQueue::PlayAll(std::size_t count, int threads, const Play& play, const Finished& finished,
                       const Progress& progress) {
    std::vector<std::optional<Played>> played(count);
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t finishedCount = 0;
    std::size_t wonCount = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            Played run = play(index);
            const std::lock_guard lock(mutex);
            ++finishedCount;
            if (run.report && run.report->outcome == "win") ++wonCount;
            played[index] = std::move(run);
            changed.notify_all();
        }
    };
    // Declared after the state the workers use, so that their joining destructors run before that
    // state goes away.
    std::vector<std::jthread> workers;
    for (int i = 0; i < std::max(threads, 1); ++i) workers.emplace_back(work);

    std::size_t handedOn = 0;
    std::size_t shown = 0;
    std::unique_lock lock(mutex);
    while (handedOn < count) {
        progress(finishedCount, wonCount);
        shown = finishedCount;
        // Wakes for the next run in order or for a new count: if run 2 ends before run 0, progress
        // is reported but nothing is handed on.
        changed.wait(lock, [&] { return played[handedOn].has_value() || finishedCount > shown; });
        while (handedOn < count && played[handedOn]) {
            Played run = std::move(*played[handedOn++]);
            lock.unlock();
            finished(std::move(run));
            lock.lock();
        }
    }
}

}  // namespace cli

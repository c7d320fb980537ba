/*
 * Worker threads take run indexes from one shared counter and store each result in the slot of its
 * index, while the calling thread waits for the next slot in order and hands it on. One mutex
 * guards the slots and the counts, and every change to them wakes the caller.
 */
#include "apps/cli/RunQueue.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace cli {

int RunQueue::ThreadsFor(std::size_t runs, int asked) {
    // hardware_concurrency returns 0 when the number of cores is not known. With 10 runs, 4 cores
    // and 8 asked for, the result is 4; with no runs it is 1.
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t limit = std::max<std::size_t>(1, std::min(runs, cores));
    return static_cast<int>(std::min(static_cast<std::size_t>(std::max(asked, 1)), limit));
}

void RunQueue::PlayAll(std::size_t count, int threads, const Play& play, const Finished& finished,
                       const Progress& progress, const Stopped& stopped) {
    std::vector<std::optional<Played>> played(count);
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t finishedCount = 0;
    std::size_t wonCount = 0;
    const int workerCount = std::max(threads, 1);
    int working = workerCount;
    const auto work = [&] {
        // Asked before a run is taken, so every run taken is played and those handed on after a
        // stop have no gap between them.
        while (!stopped()) {
            const std::size_t index = next++;
            if (index >= count) break;
            Played run = play(index);
            const std::lock_guard lock(mutex);
            ++finishedCount;
            if (run.report && run.report->outcome == "win") ++wonCount;
            played[index] = std::move(run);
            changed.notify_all();
        }
        const std::lock_guard lock(mutex);
        --working;
        changed.notify_all();
    };
    // Declared after the state the workers use, so they are joined before it is destroyed. The
    // lock below is declared later still and so is released before that join, which could
    // otherwise wait forever.
    std::vector<std::jthread> workers;
    for (int i = 0; i < workerCount; ++i) workers.emplace_back(work);

    std::size_t handedOn = 0;
    std::size_t shown = 0;
    std::unique_lock lock(mutex);
    while (handedOn < count) {
        progress(finishedCount, wonCount);
        shown = finishedCount;
        // Another run finishing out of order also ends the wait, so that progress is told of it.
        changed.wait(lock, [&] { return played[handedOn].has_value() || finishedCount > shown || working == 0; });
        // With no worker left, an empty slot will never be filled: a stop came before its run was
        // taken.
        if (!played[handedOn] && working == 0) break;
        while (handedOn < count && played[handedOn]) {
            Played run = std::move(*played[handedOn++]);
            // Unlocked so that workers can store their results while `finished` runs.
            lock.unlock();
            finished(std::move(run));
            lock.lock();
        }
    }
}

}  // namespace cli

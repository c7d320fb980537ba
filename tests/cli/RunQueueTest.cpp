#include "apps/cli/RunQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace cli {
namespace {

// Every third run cannot be played, so that problems are seen to keep their place too.
RunQueue::Played Outcome(std::size_t index) {
    if (index % 3 == 2) return {std::nullopt, "run " + std::to_string(index) + " failed"};
    game::RunReport report;
    report.seed = index;
    return {report, {}};
}

std::vector<std::string> HandedOn(std::size_t count, int threads, const RunQueue::Play& play) {
    std::vector<std::string> order;
    RunQueue::PlayAll(
        count, threads, play,
        [&](RunQueue::Played run) {
            order.push_back(run.report ? "seed " + std::to_string(run.report->seed) : run.problem);
        },
        [](std::size_t, std::size_t) {});
    return order;
}

const std::vector<std::string> kPlannedOrder{"seed 0", "seed 1", "run 2 failed", "seed 3", "seed 4"};

// Each run waits until every later one has finished, so they finish back to front; what is
// printed must still come in the planned order, or it would depend on the number of threads.
TEST(RunQueueTest, HandsRunsOnInThePlannedOrderWhenLaterRunsFinishFirst) {
    constexpr std::size_t kRuns = 5;
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t finished = 0;
    const auto backToFront = [&](std::size_t index) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return finished == kRuns - 1 - index; });
        ++finished;
        changed.notify_all();
        return Outcome(index);
    };
    EXPECT_EQ(HandedOn(kRuns, static_cast<int>(kRuns), backToFront), kPlannedOrder);
}

TEST(RunQueueTest, PlaysEveryRunOnceWhateverTheNumberOfThreads) {
    for (const int threads : {0, 1, 3, 8}) {
        std::mutex mutex;
        std::vector<int> timesPlayed(kPlannedOrder.size());
        const auto countPlays = [&](std::size_t index) {
            const std::lock_guard lock(mutex);
            ++timesPlayed[index];
            return Outcome(index);
        };
        EXPECT_EQ(HandedOn(kPlannedOrder.size(), threads, countPlays), kPlannedOrder) << threads << " threads";
        EXPECT_EQ(timesPlayed, std::vector<int>(kPlannedOrder.size(), 1)) << threads << " threads";
    }
}

// The stop comes while the third run plays: it and the runs before it are handed on, and
// nothing after them is started.
TEST(RunQueueTest, AStopLetsTheRunsUnderWayFinishAndStartsNoMore) {
    for (const int threads : {1, 3}) {
        std::atomic<bool> stop = false;
        std::atomic<int> started = 0;
        std::vector<std::string> order;
        RunQueue::PlayAll(
            100, threads,
            [&](std::size_t index) {
                ++started;
                if (index == 2) stop = true;
                return Outcome(index);
            },
            [&](RunQueue::Played run) { order.push_back(run.report ? "seed " + std::to_string(run.report->seed) : run.problem); },
            [](std::size_t, std::size_t) {}, [&] { return stop.load(); });
        EXPECT_EQ(order.size(), static_cast<std::size_t>(started.load())) << threads << " threads";
        ASSERT_GE(order.size(), 3u) << threads << " threads";
        EXPECT_LE(order.size(), static_cast<std::size_t>(threads) + 2) << threads << " threads";
        EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 3),
                  std::vector<std::string>(kPlannedOrder.begin(), kPlannedOrder.begin() + 3));
    }
}

TEST(RunQueueTest, StartsNoMoreThreadsThanThereAreRunsAndCores) {
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    EXPECT_EQ(RunQueue::ThreadsFor(3, 100000), std::min(3, cores));
    EXPECT_EQ(RunQueue::ThreadsFor(1000000, 100000), cores);
    EXPECT_EQ(RunQueue::ThreadsFor(1000000, 1), 1);
    EXPECT_EQ(RunQueue::ThreadsFor(0, 4), 1);
    EXPECT_EQ(RunQueue::ThreadsFor(5, 0), 1);
}

}  // namespace
}  // namespace cli

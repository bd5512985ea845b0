// Sharing independent items out over the worker threads: every item once,
// one item at a time per worker, the caller's floating-point environment on
// every thread, errors back to the caller, and jobs that meet.
#include "records/ParallelFor.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cfenv>
#include <cmath>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Restores the default number of threads at the end of a test.
struct ThreadsReset
{
    ~ThreadsReset() { SetParallelThreads(0); }
};

} // namespace

TEST(ParallelFor, EveryItemOnceAndNoWorkerTwiceAtOnce)
{
    ThreadsReset reset;
    for (const int threads : {1, 2, 3, 16}) {
        SetParallelThreads(threads);
        for (const int items : {0, 1, 2, 7, 1000}) {
            const int workers = ParallelWorkers(items);
            EXPECT_GE(workers, 1);
            EXPECT_LE(workers, std::max(items, 1));
            EXPECT_LE(workers, threads);
            std::vector<std::atomic<int>> runs(items);
            std::vector<std::atomic<int>> busy(workers);
            std::atomic<bool> overlapped{false}, outOfRange{false};
            ParallelFor(items, [&](int item, int worker) {
                if (worker < 0 || worker >= workers) {
                    outOfRange = true;
                    return;
                }
                if (busy[worker].fetch_add(1) != 0)
                    overlapped = true;
                ++runs[item];
                busy[worker].fetch_sub(1);
            });
            EXPECT_FALSE(outOfRange) << threads << ' ' << items;
            EXPECT_FALSE(overlapped) << threads << ' ' << items;
            for (int i = 0; i < items; ++i)
                ASSERT_EQ(runs[i].load(), 1) << threads << ' ' << items << ' ' << i;
        }
    }
}

TEST(ParallelFor, RunsOfIndicesTakeEveryIndexOnce)
{
    // Ranges shorter than a run, of whole runs and with a part run at the
    // end, and an empty one.
    ThreadsReset reset;
    SetParallelThreads(4);
    for (const auto& [first, last, run] : {std::array{1, 3, 8}, {1, 16, 8}, {5, 41, 8}, {1, 0, 8}, {0, 9, 0}}) {
        std::vector<std::atomic<int>> runs(last + 2);
        ParallelForRuns(first, last, run, [&](int index, int) { ++runs[index]; });
        for (int i = 0; i < int(runs.size()); ++i)
            EXPECT_EQ(runs[i].load(), i >= first && i <= last ? 1 : 0) << first << ' ' << last << ' ' << i;
    }
}

TEST(ParallelFor, ItemsRunUnderTheCallersRoundingMode)
{
    // 1/3 rounds up under FE_UPWARD and down under the default mode, on
    // whichever thread it is taken.
    ThreadsReset reset;
    SetParallelThreads(4);
    const int items = 64;
    std::vector<double> upward(items);
    volatile double three = 3;
    ASSERT_EQ(std::fesetround(FE_UPWARD), 0);
    ParallelFor(items, [&](int item, int) { upward[item] = 1 / three; });
    std::fesetround(FE_TONEAREST);
    const double nearest = 1 / three;
    for (int i = 0; i < items; ++i)
        EXPECT_EQ(upward[i], std::nextafter(nearest, 1.0)) << i;
    // And the workers go back to their own mode afterwards.
    std::vector<double> later(items);
    ParallelFor(items, [&](int item, int) { later[item] = 1 / three; });
    for (int i = 0; i < items; ++i)
        EXPECT_EQ(later[i], nearest) << i;
}

TEST(ParallelFor, TheFirstErrorReachesTheCallerAfterTheStartedItems)
{
    ThreadsReset reset;
    SetParallelThreads(4);
    std::atomic<int> running{0}, atEnd{-1};
    try {
        ParallelFor(200, [&](int item, int) {
            ++running;
            if (item == 5)
                throw std::runtime_error("item 5");
            std::this_thread::sleep_for(std::chrono::microseconds(50));
            --running;
        });
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "item 5");
        atEnd = running.load();
    }
    // Only the failed item is still counted: every other started one ended.
    EXPECT_EQ(atEnd.load(), 1);
}

TEST(ParallelFor, JobsStartedInsideJobsOrFromOtherThreadsFinish)
{
    ThreadsReset reset;
    SetParallelThreads(4);
    // A job inside an item runs on the thread of that item; two threads
    // starting jobs at once both finish them.
    std::atomic<int> inner{0};
    ParallelFor(8, [&](int, int) { ParallelFor(10, [&](int, int) { ++inner; }); });
    EXPECT_EQ(inner.load(), 80);
    std::atomic<long long> sum{0};
    std::thread other([&] { ParallelFor(500, [&](int item, int) { sum += item; }); });
    ParallelFor(500, [&](int item, int) { sum += item; });
    other.join();
    EXPECT_EQ(sum.load(), 2LL * 499 * 500 / 2);
}

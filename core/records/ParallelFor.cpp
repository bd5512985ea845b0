#include "records/ParallelFor.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <cfenv>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace {

void Pause()
{
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

// Rounds of waiting that a thread spends on the lookout before it sleeps:
// jobs often follow each other within a few microseconds, and waking a
// sleeping thread costs tens of them.
constexpr int kSpins = 500;

// What the caller and the workers share. Workers hold it by a shared
// pointer: one that comes late finds no item left and touches nothing of
// the caller's.
struct TJob
{
    const std::function<void(int, int)>* work = nullptr;
    int items = 0;
    int workers = 1; // the caller and workers 1 .. workers - 1
    std::fenv_t environment{};
    std::atomic<int> next{0};
    std::atomic<int> done{0}; // items ended or skipped
    std::atomic<bool> failed{false};
    std::mutex mutex;
    std::condition_variable ended;
    std::exception_ptr error;

    void Run(int worker)
    {
        int finished = 0;
        for (int item; (item = next.fetch_add(1)) < items; ++finished) {
            if (failed.load(std::memory_order_relaxed))
                continue;
            try {
                (*work)(item, worker);
            } catch (...) {
                std::lock_guard lock(mutex);
                if (!error)
                    error = std::current_exception();
                failed = true;
            }
        }
        if (finished > 0 && done.fetch_add(finished) + finished == items) {
            std::lock_guard lock(mutex);
            ended.notify_all();
        }
    }

    void Wait()
    {
        for (int i = 0; i < kSpins && done.load() != items; ++i)
            Pause();
        std::unique_lock lock(mutex);
        ended.wait(lock, [&] { return done.load() == items; });
    }
};

// Worker threads made on first use and kept for the program's life.
class TPool
{
public:
    static TPool& Instance()
    {
        static TPool pool;
        return pool;
    }

    int Threads() const
    {
        const int limit = m_limit.load();
        return limit > 0 ? std::min(limit, m_processors) : m_processors;
    }
    void SetLimit(int threads) { m_limit = std::max(threads, 0); }

    // Runs the job with workers 1 .. job->workers - 1 of the pool; false,
    // and nothing started, when another job has the pool.
    bool Run(const std::shared_ptr<TJob>& job)
    {
        // A flag, not a mutex: a job started from an item that the caller
        // runs asks again on the thread that holds the pool.
        bool free = false;
        if (!m_taken.compare_exchange_strong(free, true))
            return false;
        struct Release
        {
            std::atomic<bool>& taken;
            ~Release() { taken = false; }
        } release{m_taken};
        {
            std::lock_guard lock(m_mutex);
            while (int(m_threads.size()) < job->workers - 1) {
                const int id = int(m_threads.size()) + 1;
                m_threads.emplace_back([this, id] { Serve(id); });
            }
            m_job = job;
            ++m_generation;
        }
        m_wake.notify_all();
        job->Run(0);
        job->Wait();
        return true;
    }

    ~TPool()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
            ++m_generation;
        }
        m_wake.notify_all();
        for (std::thread& t : m_threads)
            t.join();
    }

private:
    TPool() : m_processors(std::max(1, QThread::idealThreadCount())) {}

    void Serve(int id)
    {
        unsigned long long seen = 0;
        for (;;) {
            unsigned long long g = m_generation.load();
            for (int i = 0; i < kSpins && g == seen; ++i) {
                Pause();
                g = m_generation.load();
            }
            std::shared_ptr<TJob> job;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [&] { return m_generation.load() != seen; });
                if (m_stop)
                    return;
                seen = m_generation.load();
                job = m_job;
            }
            if (!job || id >= job->workers)
                continue;
            std::fenv_t own;
            std::fegetenv(&own);
            std::fesetenv(&job->environment);
            job->Run(id);
            std::fesetenv(&own);
        }
    }

    const int m_processors;
    std::atomic<int> m_limit{0};
    std::atomic<bool> m_taken{false}; // a job has the pool
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::atomic<unsigned long long> m_generation{0};
    std::shared_ptr<TJob> m_job;
    bool m_stop = false;
    std::vector<std::thread> m_threads;
};

} // namespace

int ParallelWorkers(int items) { return std::max(1, std::min(items, TPool::Instance().Threads())); }

void SetParallelThreads(int threads) { TPool::Instance().SetLimit(threads); }

void ParallelFor(int items, const std::function<void(int item, int worker)>& work)
{
    if (items <= 0)
        return;
    const int workers = ParallelWorkers(items);
    const auto alone = [&] {
        for (int i = 0; i < items; ++i)
            work(i, 0);
    };
    if (workers == 1)
        return alone();
    auto job = std::make_shared<TJob>();
    job->work = &work;
    job->items = items;
    job->workers = workers;
    std::fegetenv(&job->environment);
    if (!TPool::Instance().Run(job))
        return alone();
    if (job->error)
        std::rethrow_exception(job->error);
}

void ParallelForRuns(int first, int last, int run, const std::function<void(int index, int worker)>& work)
{
    run = std::max(run, 1);
    const int count = last - first + 1;
    if (count <= 0)
        return;
    ParallelFor((count + run - 1) / run, [&](int item, int worker) {
        const int from = first + item * run;
        for (int k = from; k <= std::min(last, from + run - 1); ++k)
            work(k, worker);
    });
}

#pragma once
// Independent items of one job shared out over the program's worker
// threads. The calling thread takes items too, so a job finishes even when
// the workers are busy with another (or it is started from one of them).
// Every item runs under the caller's floating-point environment (rounding
// mode, x87 precision, flush-to-zero), so an item gives the same bits on
// whichever thread it runs.
#include <functional>

// The most workers a job of `items` items can use: the caller and the
// worker threads, at most one per item.
int ParallelWorkers(int items);
// Runs work(item, worker) for every item in [0, items), each exactly once;
// worker in [0, ParallelWorkers(items)) names the thread, and no two items
// with the same worker run at once (work space per worker needs no lock).
// The first exception an item throws is rethrown here once every started
// item has ended; items not started by then are skipped.
void ParallelFor(int items, const std::function<void(int item, int worker)>& work);
// work(index, worker) for every index in [first, last], in items of `run`
// consecutive indices (small items cost more to hand out than they take).
void ParallelForRuns(int first, int last, int run, const std::function<void(int index, int worker)>& work);
// At most `threads` threads (the caller among them) for the jobs that start
// from now on; 0 for one per processor, the default.
void SetParallelThreads(int threads);

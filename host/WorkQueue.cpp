// The start-up worker pool.
#include "host/WorkQueue.h"

#include <system_error>

namespace host {

// The loop starts at the workers already running, so a second call only adds up to the limit of 2.
// It also reopens a closed queue.
int WorkQueue::start(int threads) {
    std::lock_guard<std::mutex> lock(mutex_);
    closed_ = false;
    for (int i = threads_; i < threads && i < kMaxThreads; ++i) {
        try {
            workers_[i] = std::thread(&WorkQueue::workerLoop, this);
        } catch (const std::system_error&) {
            // If the system refuses one thread, no more are attempted, and the count already
            // started is returned.
            break; // the caller does the remaining work itself
        }
        ++threads_;
    }
    return threads_;
}

int WorkQueue::add(JobFn fn, void* arg) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Job numbers are indexes into the fixed table and count_ only grows here. After 192 adds,
    // every add returns -1.
    if (threads_ == 0 || closed_ || count_ >= kMaxJobs)
        return -1;
    jobs_[count_] = Job{fn, arg, State::Queued};
    const int job = count_++;
    // One new job needs only one idle worker woken.
    changed_.notify_one();
    return job;
}

int WorkQueue::claimLocked(bool worker) {
    // This advance keeps the rule that no queued job lies before nextScan_. Held jobs stay queued,
    // so they are never skipped.
    while (nextScan_ < count_ && jobs_[nextScan_].state != State::Queued)
        ++nextScan_;
    // Workers stop at the held mark, while a waiter (worker false) may take any queued job.
    const int end = worker && heldFrom_ >= 0 ? heldFrom_ : count_;
    for (int i = nextScan_; i < end; ++i) {
        if (jobs_[i].state == State::Queued) {
            jobs_[i].state = State::Running;
            return i;
        }
    }
    return -1;
}

void WorkQueue::runClaimed(int job, std::unique_lock<std::mutex>& lock) {
    const Job j = jobs_[job];
    // The job runs without the lock, so other threads can add, claim and wait meanwhile.
    lock.unlock();
    j.fn(j.arg);
    lock.lock();
    jobs_[job].state = State::Done;
    // Every kind of waiter shares one condition: workers, waitAll and waiters on single jobs. All
    // must recheck.
    changed_.notify_all();
}

void WorkQueue::workerLoop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        const int job = claimLocked(true);
        if (job >= 0) {
            runClaimed(job, lock);
            continue;
        }
        // While jobs are held, a closed queue still keeps its workers, so they can take the held
        // jobs after releaseHeld.
        if (closed_ && heldFrom_ < 0)
            return;
        changed_.wait(lock);
    }
}

void WorkQueue::wait(int job) {
    std::unique_lock<std::mutex> lock(mutex_);
    // An out-of-range number, such as the -1 from a refused add, returns at once.
    if (job < 0 || job >= count_)
        return;
    // A queued job, held or not, runs on this thread instead of waiting for a worker.
    if (jobs_[job].state == State::Queued) {
        jobs_[job].state = State::Running;
        runClaimed(job, lock);
        return;
    }
    // A dropped job also ends the wait, so stop never leaves a waiter blocked.
    changed_.wait(lock,
                  [&] { return jobs_[job].state == State::Done || jobs_[job].state == State::Dropped; });
}

void WorkQueue::waitAll() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        const int job = claimLocked(false);
        if (job >= 0) {
            runClaimed(job, lock);
            continue;
        }
        bool busy = false;
        // Once nothing is left to claim, the only work outstanding is jobs running elsewhere.
        // Their finishing notifies, which leads to a recheck.
        for (int i = 0; i < count_ && !busy; ++i)
            busy = jobs_[i].state == State::Running;
        if (!busy)
            return;
        changed_.wait(lock);
    }
}

void WorkQueue::holdNewJobs() {
    std::lock_guard<std::mutex> lock(mutex_);
    // A second call keeps the first mark.
    if (heldFrom_ < 0)
        heldFrom_ = count_;
}

void WorkQueue::releaseHeld() {
    std::lock_guard<std::mutex> lock(mutex_);
    heldFrom_ = -1;
    // This wakes the workers so they can take the jobs that were held.
    changed_.notify_all();
}

int WorkQueue::unfinished() {
    std::lock_guard<std::mutex> lock(mutex_);
    int n = 0;
    for (int i = 0; i < count_; ++i)
        n += jobs_[i].state == State::Queued || jobs_[i].state == State::Running;
    return n;
}

void WorkQueue::close() {
    std::lock_guard<std::mutex> lock(mutex_);
    closed_ = true;
    // Workers leave their loop once they find nothing to claim.
    changed_.notify_all();
}

void WorkQueue::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        closed_ = true;
        for (int i = 0; i < count_; ++i) {
            // Dropped jobs never run, and waiters on them return.
            if (jobs_[i].state == State::Queued)
                jobs_[i].state = State::Dropped;
        }
        // Clearing the mark lets the workers meet their exit condition.
        heldFrom_ = -1;
        changed_.notify_all();
    }
    // The workers are joined outside the lock, because a running job must retake it in runClaimed
    // to finish.
    for (int i = 0; i < threads_; ++i) {
        if (workers_[i].joinable())
            workers_[i].join();
    }
    // A later start can begin new workers, and a second stop joins nothing.
    threads_ = 0;
}

} // namespace host

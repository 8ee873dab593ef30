// A small pool of worker threads for start-up decoding: a fixed table of jobs taken in the
// order they were added. A job nobody has started yet runs on the thread that waits for it,
// so a waiter never idles behind a busy worker, and without threads everything still runs.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace host {

class WorkQueue {
  public:
    static constexpr int kMaxJobs = 192; // six sheets and every sound variant, with room to spare
    static constexpr int kMaxThreads = 2;
    using JobFn = void (*)(void* arg);

    WorkQueue() = default;
    ~WorkQueue() { stop(); }
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    // Starts up to `threads` workers; returns how many started (0 when the system refuses).
    int start(int threads);
    // Queues fn(arg); the job number, or -1 when no worker runs (the caller then does the work)
    // or the table is full.
    int add(JobFn fn, void* arg);
    // Returns once the job has run, running it here when no worker has taken it yet.
    void wait(int job);
    // Returns once every queued job has run (held ones included, run by the caller).
    void waitAll();
    // Jobs added from now on are held: no worker starts them until releaseHeld(), while a
    // waiter still runs them itself. Closing the queue does not end the workers before that.
    void holdNewJobs();
    void releaseHeld();
    // No more jobs: the workers end once the queue is empty.
    void close();
    // Jobs not yet started are dropped; waits for the running ones and joins the workers.
    void stop();
    int threadCount() const { return threads_; }
    // Jobs added but not finished (queued or running).
    int unfinished();

  private:
    enum class State : uint8_t { Queued, Running, Done, Dropped };
    struct Job {
        JobFn fn = nullptr;
        void* arg = nullptr;
        State state = State::Queued;
    };

    void workerLoop();
    // Claims the oldest queued job (for a worker, the oldest not held); -1 when none. The lock
    // is held.
    int claimLocked(bool worker);
    void runClaimed(int job, std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable changed_; // a job was added, finished, or the queue closed
    Job jobs_[kMaxJobs];
    int count_ = 0;     // jobs added
    int nextScan_ = 0;  // no queued job before this one
    int heldFrom_ = -1; // jobs from this one on are held; -1: none
    bool closed_ = false;
    std::thread workers_[kMaxThreads];
    int threads_ = 0;
};

} // namespace host

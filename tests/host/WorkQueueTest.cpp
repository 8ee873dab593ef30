// The start-up worker pool: every job runs once, a waiter runs a job nobody has taken, and
// stopping drops what has not started and joins the workers.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "host/WorkQueue.h"

namespace {

struct Counter {
    std::atomic<int> runs{0};
    std::thread::id ranOn;
};

void countJob(void* arg) {
    Counter& c = *static_cast<Counter*>(arg);
    c.ranOn = std::this_thread::get_id();
    ++c.runs;
}

// Holds its worker until released.
struct Gate {
    std::atomic<bool> open{false};
    std::atomic<bool> entered{false};
    std::atomic<bool> finished{false}; // set as the job returns
};

void gateJob(void* arg) {
    Gate& g = *static_cast<Gate*>(arg);
    g.entered = true;
    while (!g.open)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    g.finished = true;
}

void waitEntered(const Gate& g) {
    for (int i = 0; i < 5000 && !g.entered; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace

TEST(WorkQueue, EveryJobRunsExactlyOnce) {
    for (int threads : {1, 2}) {
        host::WorkQueue q;
        ASSERT_EQ(q.start(threads), threads);
        Counter c[host::WorkQueue::kMaxJobs];
        for (Counter& k : c)
            ASSERT_GE(q.add(countJob, &k), 0);
        EXPECT_EQ(q.add(countJob, &c[0]), -1) << "the table is full";
        q.waitAll();
        EXPECT_EQ(q.unfinished(), 0);
        for (const Counter& k : c)
            ASSERT_EQ(k.runs.load(), 1) << threads << " threads";
    }
}

TEST(WorkQueue, WithoutWorkersNothingIsQueued) {
    host::WorkQueue q;
    Counter c;
    EXPECT_EQ(q.add(countJob, &c), -1) << "the caller does the work itself";
    EXPECT_EQ(c.runs.load(), 0);
}

TEST(WorkQueue, AWaiterRunsAJobNoWorkerHasTaken) {
    host::WorkQueue q;
    ASSERT_EQ(q.start(1), 1);
    Gate gate;
    q.add(gateJob, &gate);
    waitEntered(gate);
    Counter c;
    const int job = q.add(countJob, &c);
    ASSERT_GE(job, 0);
    q.wait(job); // the only worker is held at the gate
    EXPECT_EQ(c.runs.load(), 1);
    EXPECT_EQ(c.ranOn, std::this_thread::get_id());
    gate.open = true;
    q.waitAll();
}

TEST(WorkQueue, StopDropsQueuedJobsAndWaitsForTheRunningOne) {
    host::WorkQueue q;
    ASSERT_EQ(q.start(1), 1);
    Gate gate;
    q.add(gateJob, &gate);
    waitEntered(gate);
    Counter later[5];
    for (Counter& k : later)
        q.add(countJob, &k);
    std::thread opener([&gate] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        gate.open = true;
    });
    q.stop();
    const bool finishedWhenStopReturned = gate.finished.load();
    opener.join();
    EXPECT_TRUE(finishedWhenStopReturned) << "stop returned only after the running job";
    for (const Counter& k : later)
        EXPECT_EQ(k.runs.load(), 0);
    EXPECT_EQ(q.threadCount(), 0);
    EXPECT_EQ(q.unfinished(), 0);
    Counter c;
    EXPECT_EQ(q.add(countJob, &c), -1);
}

// Jobs added while the queue holds new ones stay unstarted by the workers, even once the queue is
// closed, until they are released; a waiter still runs one itself, and stopping drops them.
TEST(WorkQueue, HeldJobsWaitForTheReleaseUnlessSomeoneWaitsForThem) {
    host::WorkQueue q;
    ASSERT_EQ(q.start(2), 2);
    Counter before;
    const int first = q.add(countJob, &before);
    q.wait(first);
    q.holdNewJobs();
    Counter held, waited;
    ASSERT_GE(q.add(countJob, &held), 0);
    const int waitedJob = q.add(countJob, &waited);
    q.close(); // start-up closes the queue before the release
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(held.runs.load(), 0) << "no worker starts a held job";
    q.wait(waitedJob);
    EXPECT_EQ(waited.runs.load(), 1);
    EXPECT_EQ(waited.ranOn, std::this_thread::get_id()) << "the waiter ran it";
    EXPECT_EQ(q.unfinished(), 1);
    q.releaseHeld();
    for (int i = 0; i < 5000 && held.runs.load() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(held.runs.load(), 1) << "the closed queue's workers were still there";
    EXPECT_NE(held.ranOn, std::this_thread::get_id());
    q.stop();

    host::WorkQueue dropped;
    ASSERT_EQ(dropped.start(1), 1);
    dropped.holdNewJobs();
    Counter never;
    ASSERT_GE(dropped.add(countJob, &never), 0);
    dropped.stop(); // returns although the held job never started
    EXPECT_EQ(never.runs.load(), 0);
    EXPECT_EQ(dropped.unfinished(), 0);
}

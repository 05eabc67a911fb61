/*
 * Checks that jobs run on threads of their own, no more at once than allowed, and that their
 * results arrive on the event thread. Results are delivered only while that thread handles events,
 * so the tests wait with qWaitFor or processEvents, and what the callbacks change needs no lock.
 */
#include "service/workers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <gmock/gmock.h>
#include <set>

namespace mp::server {
namespace {

TEST(Workers, RunOffTheEventThreadAFewAtOnceAndAnswerOnIt)
{
    Workers workers(3);
    QObject receiver;
    std::atomic<int> running = 0;
    std::atomic<int> most = 0;
    std::set<QThread*> jobThreads;
    QList<int> results;
    bool allOnEventThread = true;
    for (int job = 0; job < 12; ++job)
        workers.run(
            [&, job] {
                const int now = ++running;
                // Raises the maximum without a lock. When another thread changes it first, the
                // failed exchange loads the new value into "seen", and the loop ends once that is
                // no smaller than "now".
                for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);)
                    ;
                QThread::msleep(30);
                --running;
                return std::pair{job, QThread::currentThread()};
            },
            &receiver,
            [&](std::pair<int, QThread*> done) {
                allOnEventThread = allOnEventThread && QThread::currentThread() == qApp->thread();
                jobThreads.insert(done.second);
                results.append(done.first);
            });
    // No event has been handled yet, so no result can have been delivered, and a job counts as
    // pending until then.
    EXPECT_EQ(workers.pending(), 12);

    // The event thread keeps turning while the jobs run.
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return results.size() == 12; }, 5'000));
    // Twelve jobs of 30 ms, three at a time, take about 120 ms, enough for some twelve ticks.
    // Asking for five leaves room for a slow machine.
    EXPECT_GE(ticks, 5);
    EXPECT_EQ(most, 3);
    EXPECT_TRUE(allOnEventThread);
    EXPECT_FALSE(jobThreads.contains(qApp->thread()));
    // Jobs that run side by side may finish in a different order from run to run.
    std::ranges::sort(results);
    EXPECT_THAT(results, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_EQ(workers.pending(), 0);
}

TEST(Workers, DropTheResultOfAReceiverThatHasGone)
{
    // With one worker the jobs run in turn, so once the second result has arrived, the first has
    // had its chance to be delivered.
    Workers workers(1);
    auto receiver = std::make_unique<QObject>();
    bool delivered = false;
    bool kept = false;
    QObject stays;
    workers.run(
        [] {
            QThread::msleep(50);
            return 1;
        },
        receiver.get(), [&](int) { delivered = true; });
    workers.run([] { return 2; }, &stays, [&](int) { kept = true; });
    receiver.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return kept; }, 5'000));
    EXPECT_FALSE(delivered);
}

TEST(Workers, WaitForTheJobsUnderWayWhenTheyEnd)
{
    std::atomic<bool> finished = false;
    bool delivered = false;
    QObject receiver;
    {
        Workers workers(1);
        workers.run(
            [&] {
                QThread::msleep(50);
                finished = true;
                return 0;
            },
            &receiver, [&](int) { delivered = true; });
        // Gives the job time to start, so that the workers end while it is under way.
        QThread::msleep(10);
    }
    EXPECT_TRUE(finished);
    // The receiver is still alive, so a result left in the queue would be delivered here.
    QCoreApplication::processEvents();
    EXPECT_FALSE(delivered);
}

} // namespace
} // namespace mp::server

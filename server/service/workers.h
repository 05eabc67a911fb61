#pragma once

#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <functional>
#include <utility>

namespace mp::server {

// Runs slow jobs, such as checking a password or drawing a PDF, off the event thread, so that every other request
// keeps its pace. At most `mostAtOnce` run together; the rest wait their turn, first come first served. Each result
// is handed back on the thread that made the workers, as an event, once its job is done.
//
// A job runs on another thread, so it must not touch the database or anything that uses it: a SQLite connection must
// not cross threads. Read what the job needs before it starts, give it values, and write what it found in `done`.
// Nor may a job use a QObject of the event thread, or throw.
class Workers : public QObject
{
public:
    explicit Workers(int mostAtOnce, QObject* parent = nullptr);
    // Waits for the jobs under way; those still waiting are dropped, and no `done` is called after this.
    ~Workers() override;

    // Runs `job()` off the thread, then `done(result)` on it, unless `receiver` has gone by then.
    template <class Job, class Done>
    void run(Job job, QObject* receiver, Done done)
    {
        start(
            [job = std::move(job), done = std::move(done)]() mutable -> std::function<void()> {
                return [done = std::move(done), result = job()]() mutable { done(std::move(result)); };
            },
            receiver);
    }

    int mostAtOnce() const { return pool.maxThreadCount(); }
    // The jobs that are running or waiting, or whose results are on their way back.
    int pending() const { return unfinished; }

private:
    // The job gives what is then to be run on the event thread.
    void start(std::function<std::function<void()>()> job, QObject* receiver);

    QThreadPool pool;
    int unfinished = 0;
};

} // namespace mp::server

#include "service/workers.h"

namespace mp::server {

Workers::Workers(int mostAtOnce, QObject* parent) : QObject(parent)
{
    pool.setMaxThreadCount(std::max(mostAtOnce, 1));
    // A thread that waits long for work is given back; the next job makes another.
    pool.setExpiryTimeout(30'000);
}

Workers::~Workers()
{
    pool.clear();
    pool.waitForDone();
}

void Workers::start(std::function<std::function<void()>()> job, QObject* receiver)
{
    ++unfinished;
    pool.start([this, job = std::move(job), receiver = QPointer(receiver)]() mutable {
        std::function<void()> deliver = job();
        // `this` outlives the job, since its destructor waits for the pool; the event dies with it if it goes first.
        QMetaObject::invokeMethod(
            this,
            [this, deliver = std::move(deliver), receiver = std::move(receiver)] {
                --unfinished;
                if (receiver)
                    deliver();
            },
            Qt::QueuedConnection);
    });
}

} // namespace mp::server

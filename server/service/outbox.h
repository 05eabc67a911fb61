#pragma once

#include "service/document.h"
#include "store/store.h"

#include <QDateTime>

namespace mp::server {

struct Mail {
    QString to;
    QString subject;
    QString text;
    Document attachment; // none when it has no file name
};

// What the outbox may hold in all, far more than a school's mail between two clearings.
constexpr int outboxMails = 10'000;
constexpr qint64 outboxBytes = qint64(1) << 30;

// Writes the mail to the outbox folder as an .eml file. Nothing delivers it. Throws std::runtime_error when it
// cannot be written whole, or the outbox holds so much already.
void putInOutbox(const Store& store, const Mail& mail, const QDateTime& now);

} // namespace mp::server

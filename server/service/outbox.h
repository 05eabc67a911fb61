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

// Writes the mail to the outbox folder as an .eml file. Nothing delivers it.
void putInOutbox(const Store& store, const Mail& mail, const QDateTime& now);

} // namespace mp::server

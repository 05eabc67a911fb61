#pragma once

#include "store/store.h"

#include <QSslConfiguration>

namespace mp::server {

// The file that a client must trust.
QString certificatePath(const Store& store);
// The server's self-signed certificate for 127.0.0.1 and its key, which are made at the first start.
QSslConfiguration serverIdentity(const Store& store);

} // namespace mp::server

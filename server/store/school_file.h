#pragma once

#include "store/store.h"

#include <QDateTime>

namespace mp::server {

// Takes in a school file (see docs/server.md): the school's details, and each user and template not taken before.
// A faulty file changes nothing, and throws std::runtime_error to say what is wrong.
void importSchool(Store& store, const QByteArray& content, const QDateTime& now);

} // namespace mp::server

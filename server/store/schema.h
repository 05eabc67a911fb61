#pragma once

#include "store/database.h"

namespace mp::server {

// Makes the tables in a new database.
void createSchema(Database& db);

} // namespace mp::server

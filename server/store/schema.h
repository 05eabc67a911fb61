#pragma once

#include "store/database.h"

namespace mp::server {

// Makes the tables in a new database, and brings one made by an earlier version up to date.
void createSchema(Database& db);

} // namespace mp::server

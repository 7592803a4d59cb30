#pragma once

#include <QString>

namespace selvanta {

// The administrator password of the embedded engine (it ignores it, but the
// connection parameters carry it). A setting, not a literal in the code:
// the environment variable SELVANTA_DB_PASSWORD, defaulting to the files' own value.
QString databasePassword();
QString databaseUser();

}  // namespace selvanta

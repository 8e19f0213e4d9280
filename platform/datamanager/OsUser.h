#pragma once
#include <string>

// The operating-system user the data manager checks access rights for: the name of the
// effective user, or its number as text when the user database has no entry.
std::string OsUserName();

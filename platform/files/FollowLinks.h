#pragma once
#include <filesystem>

// Where a chain of symbolic links ends, as a writer that opens the name meets it: each link's
// text taken against the folder of the link; the path itself when it is no link. A chain that
// cannot be read further (or loops) ends where it stopped, with the system's reason in *error
// (ELOOP for a loop) when error is given.
std::filesystem::path FollowSymbolicLinks(std::filesystem::path path, int* error = nullptr);

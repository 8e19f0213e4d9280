#pragma once
#include <sys/types.h>

#include <filesystem>

// Folders a run makes to hold its outputs, noted as they are made, so that a run that ends up
// writing none of its outputs can take away again what it made.

// Makes the folder and every missing parent with the mode (less the umask); folders that
// already exist are kept as they are. True when the folder exists afterwards; otherwise errno
// holds the reason.
bool MakeNotedFolders(const std::filesystem::path& folder, mode_t mode);

// The same, for folders that stay whatever the run does: nothing is noted.
bool MakeFolders(const std::filesystem::path& folder, mode_t mode);

// Removes the folders made since the start (or the last call), the deepest first, each only
// while it is still empty: whatever another writer put there stays.
void RemoveNotedFolders();

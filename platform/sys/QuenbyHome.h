#pragma once
#include <filesystem>

// The folder that holds the program's own files (registry, data): $QUENBY_HOME when set and
// not empty, else ~/.local/share/quenby. Only answers the path; nothing is created.
std::filesystem::path QuenbyHome();

// Creates the folder and any missing parent, each readable by its owner only (0700); folders
// that already exist keep their mode. True when the folder exists afterwards.
bool CreatePrivateFolder(const std::filesystem::path& folder);

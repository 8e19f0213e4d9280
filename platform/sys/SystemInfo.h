#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>

// The host name of this computer; empty when it cannot be read.
std::string GetComputerName();

// The system's text for an errno value ("No such file or directory"); never empty: "error N"
// where the system has none.
std::string GetSystemErrorText(int errnoValue);

// Whether a chmod that failed with this errno, of a file owned by `owner`, says only that its
// file system keeps no modes: FAT through FUSE answers ENOSYS, others EOPNOTSUPP, or EPERM even
// to the file's owner. EPERM for another user's file is a refusal.
bool ModeNotKept(int errnoValue, uid_t owner);

// The product version of a program file. For the running program the version it was built
// with; for another program the first line, trimmed, of "<program file>.version" beside it,
// empty when there is none.
std::string GetFileProductVersion(const std::filesystem::path& program);

#pragma once
#include <filesystem>
#include <string>

// The host name of this computer; empty when it cannot be read.
std::string GetComputerName();

// The system's text for an errno value ("No such file or directory"); never empty: "error N"
// where the system has none.
std::string GetSystemErrorText(int errnoValue);

// The product version of a program file. For the running program the version it was built
// with; for another program the first line, trimmed, of "<program file>.version" beside it,
// empty when there is none.
std::string GetFileProductVersion(const std::filesystem::path& program);

#pragma once
#include <filesystem>
#include <vector>

#include "platform/registry/RegistryFile.h"

// Tells a person on the error stream which lines of a registry file were not understood (they
// are kept as they stand, unread). Each line is told once in a process, however often the file
// is read again; a file of many such lines names the first few and counts the rest.
void ReportUnreadRegistryLines(const std::filesystem::path& file,
                               const std::vector<RegistryFile::UnreadLine>& lines);

#pragma once
// A file of the server whose content a load refused (a value that does not fit its column, a
// column its table lacks), as the refusal names it: the store's own name for the file, which
// may differ in form from the name the server's folder gives it.
#include <filesystem>
#include <optional>
#include <string>

struct DamagedFile {
  std::filesystem::path path;  // the server's name for it when it is one of its files
  bool catalogue = false;      // the server's catalogue, else a data set's file or another
};

// The damaged file by the server's name: its catalogue, or the data set's file of the data
// name; any other file as it is named.
DamagedFile NameDamagedFile(const std::string& damaged,
                            const std::optional<std::filesystem::path>& serverFolder,
                            const std::string& dataName);

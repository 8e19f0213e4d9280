#pragma once
#include <filesystem>
#include <optional>
#include <string>

// A data-manager server is a folder: "(local)" and this computer's name mean
// $QUENBY_HOME/server; other servers cannot be reached. Empty when the name is none of these.
std::optional<std::filesystem::path> ResolveServerFolder(const std::string& serverName);

// The catalogue of a server folder.
std::filesystem::path CatalogPath(const std::filesystem::path& serverFolder);

// The SQLite file of one data set, by its data name.
std::filesystem::path DataSetPath(const std::filesystem::path& serverFolder,
                                  const std::string& dataName);

// A data name is used as a file name: letters, digits, "_" and "-" only, 1 to 64 characters.
bool IsValidDataName(const std::string& dataName);

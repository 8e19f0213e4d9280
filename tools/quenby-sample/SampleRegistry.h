#pragma once
#include <filesystem>

// The program's registry settings as an installation leaves them, written into the registry
// that $QUENBY_HOME names, with the folders made under `folder` and named as under `home`
// (where the folder will be once the home is in place): the program's title, the folder of the source product's program (made
// under the home, with the version file its version is read from), the data owner (no
// password: the data store needs none), the local server, the default asset-kind tables of
// corporations and individuals; and the user's export folder and dialog keys.
// Throws CJVException when the registry cannot be written, std::runtime_error when a folder
// or file cannot be made.
void WriteSampleRegistry(const std::filesystem::path& folder, const std::filesystem::path& home);

#pragma once
#include <filesystem>
#include <string>

// A tool of tools/, built beside the test programs: <build>/tools/<name>.
inline std::filesystem::path BuiltTool(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" /
         name;
}

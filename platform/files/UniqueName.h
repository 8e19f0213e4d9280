#pragma once
#include <cstddef>
#include <string>

// A name of its own beside a file of the given name, as long as the folder's names may be
// (nameMax): ".", the name (cut short, at a character's start, where the whole would not fit),
// "." and eight letters or digits. A file made by it is made exclusively, and another name
// tried where one is taken.
std::string UniqueName(const std::string& name, std::size_t nameMax);

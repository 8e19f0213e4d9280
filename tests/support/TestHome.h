#pragma once
#include <filesystem>

// Every test program runs with QUENBY_HOME pointing at a fresh temporary folder.
// A test that needs an empty home of its own calls FreshTestHome().
std::filesystem::path FreshTestHome();

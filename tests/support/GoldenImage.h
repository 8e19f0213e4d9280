#pragma once
#include <filesystem>
#include <string>

// Compares a rendered PNG with its golden file, robustly against anti-aliasing: a pixel
// differs when it is more than 64 grey levels from every pixel of the 3 x 3 neighbourhood at
// its place in the other image (either way). The images match when at most 0.5 % of the ink
// pixels (darker than 192 in either image), and at most 2,000 pixels, differ.
// QUENBY_UPDATE_GOLDEN=1 rewrites the golden file; a missing golden file fails. On a
// mismatch a diff image is written beside the output. Empty when they match, else why not.
std::string CompareWithGolden(const std::filesystem::path& output,
                              const std::filesystem::path& golden);

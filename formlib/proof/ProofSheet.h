#pragma once
#include <filesystem>
#include <memory>

class CPrnPage;

// The print layer's proof sheet: one A4 upright page with a figure of every kind, the hatches
// and shades, the text of every face of the face table (fixed pitch and proportional),
// vertical writing, every text attribute and a bitmap. Printing it shows that the fonts and
// the drawing work on a machine.

// Writes the 24-bit bitmap that the sheet shows.
bool WriteProofBitmap(const std::filesystem::path& path);
// The sheet's page; its bitmap is read from the bitmap folder as "proof.bmp".
std::unique_ptr<CPrnPage> BuildProofSheet();

#pragma once
#include <string>

// Whether a font file loads as the print will load it: FreeType, which opens the file for
// cairo, reads the face of the index. A file fontconfig lists may still be cut short or
// damaged since it was listed, and cairo would then draw its text as nothing. Empty when the
// face loads, else the reason ("unknown file format", the system's text for a file that
// cannot be read).
std::string PrnFontFileProblem(const std::string& path, int index);

#pragma once

// Names in the run's input list (platform/files/RunInputs.h) what fontconfig reads for the run:
// its configuration files (the user's own included) and their folders, the font folders and
// the cache folders; and the font file of each family of the face table, where its links lead
// (another family is named when the print first looks for it, PrnFonts.h). A run that draws
// text calls it before its first write, so that no output takes the place of the user's font
// configuration, a font or a cache file.
void DeclareFontInputs();

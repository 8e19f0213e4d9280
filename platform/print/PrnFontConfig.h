#pragma once
#include <fontconfig/fontconfig.h>

// fontconfig's configuration as the print uses it, loaded at the first call. A configuration
// file that cannot be opened (too many open files, most of all) leaves fontconfig on a
// configuration of its own without the user's fonts, and it says only that it could not open
// the file: the file is then noted with the system's reason (platform/files/OpenFailures.h), so
// that the tool that finds its fonts missing can say why.
FcConfig* PrnFontConfig();

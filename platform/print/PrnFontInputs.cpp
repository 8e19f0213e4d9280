#include "platform/print/PrnFontInputs.h"

#include <fontconfig/fontconfig.h>

#include "platform/files/RunInputs.h"
#include "platform/print/PrnFontConfig.h"
#include "platform/print/PrnFonts.h"

namespace {

using NameList = FcStrList* (*)(FcConfig*);

// Every name of one of fontconfig's lists, as a file or as a folder.
void DeclareEach(FcConfig* config, NameList list, void (*declare)(const std::filesystem::path&)) {
  FcStrList* names = list(config);
  if (names == nullptr) return;
  while (const FcChar8* name = FcStrListNext(names)) {
    declare(reinterpret_cast<const char*>(name));
  }
  FcStrListDone(names);
}

}  // namespace

void DeclareFontInputs() {
  // The configuration the print will use, loaded now as it would be at the first font.
  FcConfig* config = PrnFontConfig();
  if (config == nullptr) return;
  DeclareEach(config, FcConfigGetConfigFiles, AddRunInputFile);
  DeclareEach(config, FcConfigGetConfigDirs, AddRunInputFolder);
  DeclareEach(config, FcConfigGetFontDirs, AddRunInputFolder);
  DeclareEach(config, FcConfigGetCacheDirs, AddRunInputFolder);
  // The files the print opens, by where their links lead: a font folder of links to files kept
  // elsewhere names only the links.
  for (const std::string& family : PrnFaceTableFamilies()) {
    if (const std::optional<PrnFontFile> file = PrnFamilyFile(family)) AddRunInputFile(file->path);
  }
}

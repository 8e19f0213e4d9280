#include "platform/print/PrnFontConfig.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <string>

#include "platform/files/OpenFailures.h"

namespace {

bool LoadedFile(FcConfig* config, const std::string& file) {
  FcStrList* names = FcConfigGetConfigFiles(config);
  if (names == nullptr) return false;
  bool loaded = false;
  while (const FcChar8* name = FcStrListNext(names)) {
    if (file == reinterpret_cast<const char*>(name)) loaded = true;
  }
  FcStrListDone(names);
  return loaded;
}

// Why fontconfig could not open the file: asked again while the run is as it was (the
// descriptors it held are held still), else what fontconfig's own open left; 0 when the file
// opens, so that it was its content fontconfig refused, which it says itself.
int OpenError(const std::string& file, int loadError) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return errno;
  close(descriptor);
  return loadError == EMFILE || loadError == ENFILE ? loadError : 0;
}

void Load() {
  errno = 0;
  FcConfig* config = FcConfigGetCurrent();
  const int loadError = errno;
  if (config == nullptr) return;
  FcChar8* named = FcConfigGetFilename(config, nullptr);
  if (named == nullptr) return;
  const std::string file = reinterpret_cast<const char*>(named);
  FcStrFree(named);
  if (LoadedFile(config, file)) return;
  if (const int error = OpenError(file, loadError); error != 0) NoteOpenFailure(file, error);
}

}  // namespace

FcConfig* PrnFontConfig() {
  static std::once_flag loaded;
  std::call_once(loaded, Load);
  return FcConfigGetCurrent();
}

#pragma once
// What every tool says, as it ends, of the earlier files it could not remove: a file that took
// an earlier one's place is written, but the earlier one stays beside it under a hidden name,
// a full copy the user would not see.
#include <cstdio>

#include "platform/files/LeftBehind.h"
#include "platform/sys/SystemInfo.h"
#include "platform/text/ShownPath.h"

// One warning on standard error for each earlier file left since the last call (LeftBehind.h),
// with where it is and the system's reason; the status stays as it is.
inline void SayLeftBehindFiles(const char* tool) {
  for (const LeftBehindFile& file : TakeLeftBehind()) {
    std::fprintf(stderr,
                 "%s: warning: %s is written, but the earlier file could not be removed from "
                 "beside it: %s is left there (%s); remove it by hand\n",
                 tool, ShownPath(file.target.string()).c_str(),
                 ShownPath(file.hidden.string()).c_str(), GetSystemErrorText(file.error).c_str());
  }
}

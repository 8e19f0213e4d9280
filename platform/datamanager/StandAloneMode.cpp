/*
 * Keeps the process-wide stand-alone switch in one atomic, turning any nonzero mode into 1.
 */
#include "platform/datamanager/StandAloneMode.h"

#include <atomic>

namespace {
std::atomic<int> g_standAlone{0};
}  // namespace

void TraxDTMSetStandAloneMode(int mode, int /*reserved*/) { g_standAlone = mode != 0 ? 1 : 0; }

int TraxDTMGetStandAloneMode() { return g_standAlone; }

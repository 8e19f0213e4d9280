/*
 * Holds the process-wide wait cursor, falling back to a counting cursor while none is installed.
 */
#include "platform/ui/WaitCursor.h"

namespace {
RecordingWaitCursor g_counting_cursor;
IWaitCursor* g_cursor = nullptr;
}  // namespace

IWaitCursor& WaitCursor() { return g_cursor != nullptr ? *g_cursor : g_counting_cursor; }

void SetWaitCursor(IWaitCursor* cursor) { g_cursor = cursor; }

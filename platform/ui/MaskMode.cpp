/*
 * Holds the two mask modes as plain process-wide integers, both starting at 0, with a setter and a
 * getter each.
 */
#include "platform/ui/MaskMode.h"

namespace {
int g_print_mask_mode = 0;
int g_view_mask_mode = 0;
}  // namespace

void SetPrintMaskMode(int mode) { g_print_mask_mode = mode; }
int GetPrintMaskMode() { return g_print_mask_mode; }
void SetViewMaskMode(int mode) { g_view_mask_mode = mode; }
int GetViewMaskMode() { return g_view_mask_mode; }

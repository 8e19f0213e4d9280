#pragma once
#include "platform/ui/DialogTemplate.h"

// The dialogs of the data selection: 222 the filter dialog with its tab control and the frame
// its pages sit in, 136 its client page, 137 its business-database page, 140 the
// business-database list, 139 the data-status confirmation.
DialogTemplate SelectDialogTemplate(int id);

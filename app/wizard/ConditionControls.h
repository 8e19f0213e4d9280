#pragma once

class ControlModel;
struct DialogTemplate;
struct ExportConditions;

// Moves the conditions record in and out of the conditions page's controls: the check
// marks, the date edits, the list selections by caption, and which boxes show.
ExportConditions ConditionsFromControls(const ControlModel& model);
void ConditionsToControls(const ExportConditions& page, ControlModel& model);

// The control that Shift+Tab reaches from the focused one: the previous visible, enabled
// control that takes the focus, in the template's order, wrapping round; 0 when there is none.
int PreviousTabStop(const DialogTemplate& dialog, const ControlModel& model);

#pragma once
#include <QFont>
#include <QRect>
#include <string>

#include "platform/ui/DialogUnits.h"

// The font of a template's face and size: its installed family (DialogFaceFamily) at the
// pixel size the points have on a 96-dpi screen, so layouts do not follow the screen's dpi.
QFont DialogFont(const std::string& face, int pointSize);

// The font's dialog base units.
DialogBaseUnits BaseUnitsOf(const QFont& font);

// A rectangle of dialog units in pixels.
QRect DluRect(int x, int y, int cx, int cy, const DialogBaseUnits& units);

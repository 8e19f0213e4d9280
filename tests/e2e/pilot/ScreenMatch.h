#pragma once
#include <QString>

class QImage;
class QWidget;

// What the X server shows of the window against what the widget renders afresh: an empty
// text when they agree (or when there is no X server to ask: another platform), else how
// they differ; what the screen showed is left in `shown`. No event is handled meanwhile, so
// the window is as the program left it.
QString ScreenMismatch(QWidget* window, QImage* shown);

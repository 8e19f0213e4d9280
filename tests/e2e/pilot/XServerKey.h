#pragma once

class QWidget;

// Gives the window the keyboard's focus and presses and releases the key of the X keysym
// through the X server's test extension, so that the program gets it from its connection as
// it gets a key the user presses. False when there is no X server (another platform), the
// server has no test extension, the window cannot take the focus (not shown yet), or the key
// has no key code.
bool PressThroughXServer(QWidget* window, unsigned keysym);

#pragma once

class QWidget;

// Presses and releases the key of the X keysym on the window through the X server, so that
// the program gets it from its connection as it gets a key the user presses. False when
// there is no X server (another platform) or the key has no key code.
bool PressThroughXServer(QWidget* window, unsigned keysym);

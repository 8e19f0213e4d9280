#pragma once
#include <QString>
#include <QStringList>

// Draws every page and dialog known so far into the folder, NAME.png and NAME.txt each
// (ScreenGrab.h), with canned state. Answers the names written; an empty list on a failure.
QStringList WriteGallery(const QString& folder);

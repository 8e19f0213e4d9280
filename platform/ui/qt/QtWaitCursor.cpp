/*
 * Shows the wait cursor by pushing an application override cursor; End pops one.
 */
#include "platform/ui/qt/QtWaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

void QtWaitCursor::Begin() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

void QtWaitCursor::End() {
  // The guard makes an End with no matching Begin do nothing.
  if (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
}

#include "ScreenMatch.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace {

// A blinking text cursor or a focus frame may be in another phase on the screen than in the
// fresh rendering; a window that was not painted differs almost everywhere.
constexpr double kMostThatMayDiffer = 0.01;

QImage Pixels(const QPixmap& pixmap) {
  return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QString ScreenMismatch(QWidget* window, QImage* shown) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return {};
  *shown = Pixels(window->screen()->grabWindow(window->winId()));
  const QImage own = Pixels(window->grab());
  if (shown->size() != own.size()) {
    return QStringLiteral("the screen shows %1x%2, the widget renders %3x%4")
        .arg(shown->width())
        .arg(shown->height())
        .arg(own.width())
        .arg(own.height());
  }
  qint64 differing = 0;
  for (int y = 0; y < own.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(shown->constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(own.constScanLine(y));
    for (int x = 0; x < own.width(); ++x) differing += a[x] != b[x] ? 1 : 0;
  }
  const qint64 all = qint64(own.width()) * own.height();
  if (differing <= all * kMostThatMayDiffer) return {};
  return QStringLiteral("%1 of %2 pixels differ on the screen").arg(differing).arg(all);
}

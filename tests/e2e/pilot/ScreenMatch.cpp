#include "ScreenMatch.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <cstdlib>

namespace {

// A blinking text cursor or a focus frame may be in another phase on the screen than in the
// fresh rendering; a window that was not painted differs almost everywhere.
constexpr double kMostThatMayDiffer = 0.01;

QImage Pixels(const QPixmap& pixmap) {
  return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// The window's pixels as the X server holds them, read over the program's own connection
// (Qt's grab of its own window may answer from the program's copy instead). A null image when
// they cannot be read or are not 32 bits a pixel.
QImage XServerPixels(QWidget* window) {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return {};
  const int width = window->width();
  const int height = window->height();
  xcb_get_image_reply_t* reply =
      xcb_get_image_reply(connection,
                          xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP,
                                        static_cast<xcb_window_t>(window->winId()), 0, 0,
                                        uint16_t(width), uint16_t(height), ~0u),
                          nullptr);
  if (reply == nullptr) return {};
  QImage image;
  if (xcb_get_image_data_length(reply) == width * height * 4) {
    image =
        QImage(xcb_get_image_data(reply), width, height, width * 4, QImage::Format_RGB32).copy();
  }
  std::free(reply);
  return image;
}

// What differs between the window's pixels on the X server and its own rendering now; empty
// when they agree.
QString MismatchNow(QWidget* window, QImage* shown) {
  *shown = XServerPixels(window);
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

// On a loaded machine the program's painting may still be on its way to the server when the
// window is first looked at: it is looked at again for a while, so that only a window that
// stays unpainted is told.
constexpr int kLooks = 20;
constexpr int kBetweenLooksMs = 250;

}  // namespace

QString ScreenMismatch(QWidget* window, QImage* shown) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return {};
  QString mismatch = MismatchNow(window, shown);
  for (int look = 1; look < kLooks && !mismatch.isEmpty(); ++look) {
    QTest::qWait(kBetweenLooksMs);
    mismatch = MismatchNow(window, shown);
  }
  return mismatch;
}

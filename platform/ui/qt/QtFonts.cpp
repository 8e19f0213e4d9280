/*
 * Turns a template's face and size into a fixed-pixel font and converts dialog units to pixels
 * with that font's base units.
 */
#include "platform/ui/qt/QtFonts.h"

#include <QFontMetrics>

QFont DialogFont(const std::string& face, int pointSize) {
  QFont font(QString::fromStdString(DialogFaceFamily(face)));
  font.setPixelSize(PointsToPixels(pointSize));
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

DialogBaseUnits BaseUnitsOf(const QFont& font) {
  const QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return BaseUnitsFromMetrics(width, metrics.height());
}

QRect DluRect(int x, int y, int cx, int cy, const DialogBaseUnits& units) {
  const int left = DluToPixelsX(x, units);
  const int top = DluToPixelsY(y, units);
  // Width and height come from converting both far edges, so rectangles sharing an edge in dialog
  // units meet in pixels.
  return QRect(left, top, DluToPixelsX(x + cx, units) - left, DluToPixelsY(y + cy, units) - top);
}

/*
 * Paints the wizard's side image and the program's icon with QPainter, entirely in code. Every
 * coordinate of the side image is a fraction of the widget's width and height, so the drawing
 * scales with the widget. It is drawn over a vertical gradient that fills the whole area.
 */
#include "platform/ui/qt/SideImage.h"

#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

void SideImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF area = rect();
  QLinearGradient sky(area.topLeft(), area.bottomLeft());
  sky.setColorAt(0.0, QColor(0x1f, 0x4e, 0x8c));
  sky.setColorAt(1.0, QColor(0x7f, 0xb2, 0xe5));
  painter.fillRect(area, sky);
  // A stack of ledger sheets and a rising line: books carried from one year to the next.
  const qreal w = area.width();
  const qreal h = area.height();
  painter.setPen(QPen(QColor(255, 255, 255, 200), 1.0));
  for (int i = 0; i < 3; ++i) {
    // Each of the three sheets is offset 4 pixels right and down from the one before and drawn
    // more opaque: alpha 90, then 140, then 190.
    const QRectF sheet(w * 0.18 + i * 4, h * 0.52 + i * 4, w * 0.56, h * 0.30);
    painter.setBrush(QColor(255, 255, 255, 90 + i * 50));
    painter.drawRect(sheet);
  }
  painter.setPen(QPen(QColor(0x1f, 0x4e, 0x8c), 1.0));
  for (int row = 1; row < 6; ++row) {
    // Five ruled lines divide the sheet's 30% height into sixths, all shifted down by 8 pixels;
    // rows 1 to 5 leave out the top edge.
    const qreal y = h * 0.52 + 8 + row * (h * 0.30 / 6);
    painter.drawLine(QPointF(w * 0.18 + 12, y), QPointF(w * 0.74 + 4, y));
  }
  painter.setPen(QPen(QColor(255, 214, 102), 3.0, Qt::SolidLine, Qt::RoundCap));
  const QPointF points[] = {
      {w * 0.15, h * 0.40}, {w * 0.38, h * 0.30}, {w * 0.55, h * 0.34}, {w * 0.85, h * 0.12}};
  painter.drawPolyline(points, 4);
}

QIcon ProgramIcon() {
  // The 32 by 32 pixmap is cleared to transparent so the corners outside the rounded square stay
  // see-through.
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(QColor(0x1f, 0x4e, 0x8c));
  painter.setPen(Qt::NoPen);
  painter.drawRoundedRect(QRectF(2, 2, 28, 28), 5, 5);
  painter.setPen(QPen(QColor(255, 214, 102), 3.0, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(8, 23), QPointF(15, 15));
  painter.drawLine(QPointF(15, 15), QPointF(24, 9));
  // The painter must end before the pixmap is handed to QIcon, because it is still painting on it
  // until then.
  painter.end();
  return QIcon(pixmap);
}

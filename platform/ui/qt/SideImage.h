#pragma once
#include <QWidget>

// The wizard's side image, drawn by the program at the left edge of every page.
class SideImage : public QWidget {
 public:
  explicit SideImage(QWidget* parent = nullptr) : QWidget(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The program's icon, drawn.
class QIcon;
QIcon ProgramIcon();

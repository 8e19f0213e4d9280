/*
 * Produces the screenshot and the text description that GrabScreen writes. DescribeScreen walks
 * every descendant widget of the window and skips those hidden themselves or through an ancestor.
 * Describe turns each remaining widget into tab-separated lines built by Line, with names from
 * NameOf. GrabScreen first processes pending events so the window is painted. It then writes the
 * PNG and, only if the image is not blank and was saved, the text file.
 */
#include "platform/ui/qt/ScreenGrab.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTreeWidget>

namespace {

// Backslashes are doubled first; doing it after the other replacements would also double the
// backslash of each \n and \t just written.
QString Escaped(QString text) {
  text.replace('\\', "\\\\");
  text.replace('\n', "\\n");
  text.replace('\t', "\\t");
  return text;
}

// The text as shown: "&&" is "&", a single "&" only marks the mnemonic.
QString Shown(const QString& text) {
  QString shown;
  for (int i = 0; i < text.size(); ++i) {
    // A '&' skips to the next character and keeps it, so "&&Save" gives "&Save" and "&File" gives
    // "File". A trailing '&' has no next character and stays.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

bool IsNumber(const QString& text) {
  bool number = false;
  // Only the ok flag matters. An empty name fails to parse, so ancestors without an object name
  // never count as pages.
  text.toInt(&number);
  return number;
}

// A control of a child page is named "<template>/<id>", since ids repeat across templates.
QString NameOf(const QWidget* widget) {
  // The strip of a tab control speaks for the control.
  if (widget->objectName().isEmpty() && qobject_cast<const QTabBar*>(widget) != nullptr &&
      widget->parentWidget() != nullptr) {
    widget = widget->parentWidget();
  }
  QString name = widget->objectName();
  if (name.isEmpty()) return name;
  // The search stops at the window, and the nearest numbered ancestor wins. For example, a control
  // "1001" under a page widget "102" is named "102/1001".
  for (const QWidget* w = widget->parentWidget(); w != nullptr && !w->isWindow();
       w = w->parentWidget()) {
    if (IsNumber(w->objectName())) return w->objectName() + '/' + name;
  }
  return name;
}

QString Line(const QWidget* widget, const QString& text) {
  return NameOf(widget) + '\t' + widget->metaObject()->className() + '\t' + text + '\n';
}

// Hiddenness is checked for the widget and each ancestor up to the window. A widget whose parent
// chain never reaches the window answers false.
bool ShownOnScreen(const QWidget* widget, const QWidget* window) {
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (w->isHidden()) return false;
    if (w == window) return true;
  }
  return false;
}

QString Describe(const QWidget* widget) {
  if (auto* list = qobject_cast<const QTreeWidget*>(widget)) {
    QString lines;
    const QRect area = list->viewport()->rect();
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
      QTreeWidgetItem* item = list->topLevelItem(r);
      // Only top-level rows whose rectangle meets the viewport are written, so rows scrolled out
      // of view are left out and child items are never visited.
      if (!list->visualItemRect(item).intersects(area)) continue;
      QStringList cells;
      for (int c = 0; c < list->columnCount(); ++c) cells << Escaped(item->text(c));
      lines += Line(widget, cells.join('\t'));
    }
    return lines;
  }
  if (auto* tabs = qobject_cast<const QTabBar*>(widget)) {
    QString lines;
    // Each tab gives its own line, and all of them carry the name of the tab bar, or of its tab
    // control.
    for (int i = 0; i < tabs->count(); ++i) lines += Line(widget, Escaped(Shown(tabs->tabText(i))));
    return lines;
  }
  QString text;
  if (auto* label = qobject_cast<const QLabel*>(widget)) {
    // Plain-text labels keep their ampersands. Labels in any other text format have their mnemonic
    // marks removed.
    text = label->textFormat() == Qt::PlainText ? label->text() : Shown(label->text());
  } else if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    text = Shown(button->text());
  } else if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
    text = edit->text();
  } else if (auto* multi = qobject_cast<const QPlainTextEdit*>(widget)) {
    text = multi->toPlainText();
  } else if (auto* combo = qobject_cast<const QComboBox*>(widget)) {
    text = combo->currentText();
  } else if (auto* group = qobject_cast<const QGroupBox*>(widget)) {
    text = Shown(group->title());
  }
  // Widgets of other classes, and widgets showing empty text, give no line.
  return text.isEmpty() ? QString() : Line(widget, Escaped(text));
}

// One colour all over: nothing was drawn.
bool IsBlank(const QImage& image) {
  // A null image counts as blank, which also keeps pixel(0, 0) from being read on an image with no
  // pixels.
  if (image.isNull()) return true;
  const QRgb first = image.pixel(0, 0);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != first) return false;
    }
  }
  return true;
}

}  // namespace

QString DescribeScreen(QWidget* window) {
  QString description = "window\t" + window->objectName() + '\t' + window->windowTitle() + '\n';
  for (const QWidget* widget : window->findChildren<QWidget*>()) {
    if (!ShownOnScreen(widget, window)) continue;
    description += Describe(widget);
  }
  return description;
}

bool GrabScreen(QWidget* window, const QString& folder, const QString& name) {
  // Pending events are handled first so that layout and painting are current before the grab.
  QApplication::processEvents();
  QDir().mkpath(folder);
  const QString base = QDir(folder).filePath(name);
  const QImage image = window->grab().toImage();
  // A blank capture writes neither file. If the PNG is saved but opening or writing the text file
  // fails, the PNG stays and the answer is false.
  if (IsBlank(image) || !image.save(base + ".png")) return false;
  QFile text(base + ".txt");
  if (!text.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  // write answers -1 on error, and only that makes the result false.
  return text.write(DescribeScreen(window).toUtf8()) >= 0;
}

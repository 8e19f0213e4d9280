/*
 * Builds message boxes from a style word: ButtonsOf and IconOf read its button and icon bits, each
 * button carries its answer as a property, and MessageBoxAnswer reads it back after exec. Long
 * unbreakable runs get zero width spaces, and BreakingMessageBox strips them from anything copied
 * to the clipboard while the box lives. Show and ShowUnowned differ only in the owner passed to
 * Run.
 */
#include "platform/ui/qt/QtMessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <vector>

namespace {

struct BoxButton {
  int answer;
  const char* text;
  QMessageBox::ButtonRole role;
};

// Any button style not listed, a zero style included, gives a single OK.
std::vector<BoxButton> ButtonsOf(unsigned type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return {{IDOK, "OK", QMessageBox::AcceptRole},
              {IDCANCEL, "キャンセル", QMessageBox::RejectRole}};
    case MB_ABORTRETRYIGNORE:
      return {{IDABORT, "中止(&A)", QMessageBox::RejectRole},
              {IDRETRY, "再試行(&R)", QMessageBox::AcceptRole},
              {IDIGNORE, "無視(&I)", QMessageBox::AcceptRole}};
    case MB_YESNOCANCEL:
      return {{IDYES, "はい(&Y)", QMessageBox::YesRole},
              {IDNO, "いいえ(&N)", QMessageBox::NoRole},
              {IDCANCEL, "キャンセル", QMessageBox::RejectRole}};
    case MB_YESNO:
      return {{IDYES, "はい(&Y)", QMessageBox::YesRole}, {IDNO, "いいえ(&N)", QMessageBox::NoRole}};
    case MB_RETRYCANCEL:
      return {{IDRETRY, "再試行(&R)", QMessageBox::AcceptRole},
              {IDCANCEL, "キャンセル", QMessageBox::RejectRole}};
    default:
      return {{IDOK, "OK", QMessageBox::AcceptRole}};
  }
}

QMessageBox::Icon IconOf(unsigned type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONSTOP:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
      return QMessageBox::Warning;
    case MB_ICONINFORMATION:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

QWidget* ActiveOwner() {
  // The active modal widget comes first, then the active window; null leaves the box top-level.
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

constexpr char kAnswerProperty[] = "quenbyAnswer";

// A box wraps its text only where a line may break: between words, and anywhere in Japanese
// text. A run without such a place, a file path above all, would be cut at the box's edge.
constexpr QChar kBreakAnywhere = QChar(0x200B);  // zero width space
constexpr qsizetype kLongestUnbrokenRun = 24;

// Only non-space characters with code points below 0x1100 count toward an unbroken run.
bool UnbrokenLetter(QChar c) { return !c.isSpace() && c.unicode() < 0x1100; }

// The text with a zero width space after each letter of every run of more than
// kLongestUnbrokenRun letters of the scripts that break only between words.
QString BreakableAnywhere(const QString& text) {
  QString result;
  result.reserve(text.size() * 2);
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype end = start;
    while (end < text.size() && UnbrokenLetter(text[end])) ++end;
    if (end == start) {
      result += text[start++];
      continue;
    }
    // A run of exactly 24 letters is left alone; a 30-letter path gets 29 spaces, none after its
    // last letter.
    const bool breakable = end - start > kLongestUnbrokenRun;
    for (qsizetype i = start; i < end; ++i) {
      result += text[i];
      // No space goes after a high surrogate, so a surrogate pair is never split.
      if (breakable && i + 1 < end && !text[i].isHighSurrogate()) result += kBreakAnywhere;
    }
    start = end;
  }
  return result;
}

// The box whose text, selected and copied, reaches the clipboard as it was given, without the
// breaks BreakableAnywhere added.
class BreakingMessageBox : public QMessageBox {
 public:
  explicit BreakingMessageBox(QWidget* parent) : QMessageBox(parent) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Every clipboard change while the box lives is checked, so the marks are removed whichever
    // part of the text was copied.
    connect(clipboard, &QClipboard::dataChanged, this, [clipboard] {
      const QString text = clipboard->text();
      if (text.contains(kBreakAnywhere)) clipboard->setText(QString(text).remove(kBreakAnywhere));
    });
  }
};

int Run(const std::string& text, const std::string& caption, unsigned type, QWidget* owner) {
  std::unique_ptr<QMessageBox> box = MakeMessageBox(text, caption, type, owner);
  box->exec();
  // A box closed without a click answers as its escape button would, and 0 when it has none.
  const int answer = MessageBoxAnswer(*box, box->clickedButton());
  return answer != 0 ? answer : MessageBoxAnswer(*box, box->escapeButton());
}

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& text, const std::string& caption,
                                            unsigned type, QWidget* parent) {
  auto box = std::make_unique<BreakingMessageBox>(parent);
  box->setWindowTitle(QString::fromStdString(caption));
  box->setText(BreakableAnywhere(QString::fromStdString(text)));
  // Plain text, so markup-like characters in the message show as typed.
  box->setTextFormat(Qt::PlainText);
  box->setIcon(IconOf(type));
  const std::vector<BoxButton> buttons = ButtonsOf(type);
  const int defaultAnswer = DefaultButtonAnswer(type);
  QAbstractButton* escape = nullptr;
  for (const BoxButton& wanted : buttons) {
    QPushButton* button = box->addButton(QString::fromUtf8(wanted.text), wanted.role);
    button->setProperty(kAnswerProperty, wanted.answer);
    // DefaultButtonAnswer picks the default; a style whose default answer is not among its buttons
    // leaves none set.
    if (wanted.answer == defaultAnswer) box->setDefaultButton(button);
    if (wanted.answer == IDCANCEL) escape = button;
  }
  // Escape goes to the Cancel button, else to a box's only button, else to the first button of a
  // box that starts with OK; Yes/No and Abort/Retry/Ignore boxes get none.
  if (escape == nullptr) escape = box->buttons().size() == 1 ? box->buttons().front() : nullptr;
  if (escape == nullptr && buttons.front().answer == IDOK) escape = box->buttons().front();
  box->setEscapeButton(escape);
  return box;
}

int MessageBoxAnswer(const QMessageBox&, const QAbstractButton* button) {
  if (button == nullptr) return 0;
  // A button without the property, such as one a caller adds later, yields an invalid variant and
  // so 0.
  return button->property(kAnswerProperty).toInt();
}

int QtMessageBoxes::Show(const std::string& text, const std::string& caption, unsigned type) {
  return Run(text, caption, type, ActiveOwner());
}

int QtMessageBoxes::ShowUnowned(const std::string& text, const std::string& caption,
                                unsigned type) {
  return Run(text, caption, type, nullptr);
}

#include "platform/ui/qt/LimitLineEdit.h"

#include "platform/ui/LimitEditRule.h"

LimitLineEdit::LimitLineEdit(QWidget* parent) : QLineEdit(parent) {
  setValidator(new Rule(this));
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = text; });
}

void LimitLineEdit::SetLimit(int bytes, int kind) {
  limitBytes_ = bytes;
  kind_ = kind;
}

void LimitLineEdit::SetProgramText(const QString& text) {
  programText_ = true;
  setText(text);
  programText_ = false;
  accepted_ = text;
}

QValidator::State LimitLineEdit::Rule::validate(QString& input, int& pos) const {
  if (edit_->programText_ || input == edit_->accepted_) return Acceptable;
  const std::string before = edit_->accepted_.toStdString();
  const std::string after = input.toStdString();
  bool full = false;
  const std::optional<std::string> kept =
      LimitEditChange(before, after, edit_->limitBytes_, edit_->kind_, &full);
  if (full && edit_->limitReached) {
    // Posted: the handler may open a window, which must not happen inside the edit's change.
    QMetaObject::invokeMethod(
        edit_,
        [edit = edit_] {
          if (edit->limitReached) edit->limitReached();
        },
        Qt::QueuedConnection);
  }
  if (!kept) return Invalid;
  if (*kept != after) {
    const QString cut = QString::fromStdString(*kept);
    // The cursor stays behind what was inserted, as far as it was kept.
    pos = std::max(0, std::min<int>(cut.size(), pos - (input.size() - cut.size())));
    input = cut;
  }
  return Acceptable;
}

#pragma once
#include <QLineEdit>
#include <QValidator>
#include <functional>

// A one-line edit held to a CP932 byte limit and a kind of characters for what the user
// types or pastes (LimitEditRule.h); text set by the program is taken whole.
class LimitLineEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit LimitLineEdit(QWidget* parent = nullptr);
  void SetLimit(int bytes, int kind);
  // Sets the text as the program does: never cut.
  void SetProgramText(const QString& text);

  // Told, once the edit is done with the change, when the byte limit cut or refused what the
  // user typed or pasted.
  std::function<void()> limitReached;

 private:
  class Rule : public QValidator {
   public:
    explicit Rule(LimitLineEdit* edit) : QValidator(edit), edit_(edit) {}
    State validate(QString& input, int& pos) const override;

   private:
    LimitLineEdit* edit_;
  };

  QString accepted_;
  int limitBytes_ = 0;
  int kind_ = 65535;
  bool programText_ = false;
};

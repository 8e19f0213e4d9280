#pragma once
#include <QDialog>
#include <memory>
#include <vector>

#include "platform/ui/PropertySheet.h"
#include "platform/ui/qt/ControlBinder.h"

class QPushButton;
class QStackedWidget;

// The window of a wizard sheet: the pages stacked, one shown at a time, and the button row
// "< 戻る(B)", "次へ(N) >" (or "完了" in its place), "キャンセル", named "back", "next", "finish"
// and "cancel". Each page's widget is named by its template id. Cancel, Esc and closing the
// window end the sheet at once.
class WizardSheetView : public QDialog {
 public:
  explicit WizardSheetView(CPropertySheet& sheet, QWidget* parent = nullptr);
  ~WizardSheetView() override;

  CPropertySheet& Sheet() const { return sheet_; }
  QWidget* PageWidget(int index) const;
  // The widget of control id on the page of the template.
  QWidget* Control(int templateId, int id) const;
  QPushButton* Button(const char* name) const;

  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Refresh();

  CPropertySheet& sheet_;
  QStackedWidget* stack_;
  std::vector<std::unique_ptr<ControlBinder>> binders_;
  QPushButton* back_;
  QPushButton* next_;
  QPushButton* finish_;
  QPushButton* cancel_;
  bool closing_ = false;
};

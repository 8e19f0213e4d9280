#pragma once
#include <QDialog>
#include <memory>

#include "platform/ui/DataListDialog.h"
#include "platform/ui/DataListModel.h"
#include "platform/ui/FuncBar.h"

class QComboBox;
class QTreeWidget;
class FuncBarWidget;

// The data list's window: the connection row (server, and the database drop-down headed by
// the entry of all databases), the rows in the given columns, and the function-key bar.
// Object names: "datalist", "server", "database", "rows", and the bar's "key-…" buttons.
class QtDataListDialog : public QDialog {
 public:
  QtDataListDialog(const DataListSetup& setup, IDataListHooks& hooks, QWidget* parent = nullptr);
  ~QtDataListDialog() override;

  DataListModel& Model() { return model_; }
  // Reads the rows as the list starts: the saved filter first; a saved filter the store
  // refuses is dropped and the user told. A list that cannot be read says why.
  void Start();
  // Selects a row as a click would; false when there is no such row.
  bool SelectRow(int row);
  // Presses a key of the bar.
  void Press(int key);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Reload(bool tell);
  void Fill();
  // Widens each column to its widest text and its heading, never below its given width, and
  // the window with them.
  void FitColumns();
  void Enter();

  DataListModel model_;
  IDataListHooks& hooks_;
  std::string listKey_;
  CKdFuncBar bar_;
  QComboBox* databases_ = nullptr;
  QTreeWidget* rows_ = nullptr;
  FuncBarWidget* barWidget_ = nullptr;
};

// Runs the window modally for the program's lists.
class QtDataListWindows : public IDataListWindows {
 public:
  int DoModal(const DataListSetup& setup, IDataListHooks& hooks) override;
};

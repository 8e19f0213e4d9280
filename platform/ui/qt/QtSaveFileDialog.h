#pragma once
#include <QStringList>

#include "platform/ui/SaveFileDialog.h"

// The name filters of a filter string in Qt's form: "desc (pattern pattern)".
QStringList QtNameFilters(const std::string& filter);

// Qt's own (non-native) save dialog, so it behaves the same on every platform plugin.
class QtSaveFileDialog : public ISaveFileDialog {
 public:
  std::optional<std::string> Show(const SaveFileRequest& request) override;
};

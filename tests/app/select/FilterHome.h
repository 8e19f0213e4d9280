#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/select/DJV0100.h"
#include "platform/ui/MessageBox.h"
#include "support/TestCatalog.h"

// A fresh home whose server product is logged in, with the business databases and records a
// test adds, and the filter dialog opened on it without a window.
struct FilterHome {
  explicit FilterHome(int login = 1) : server(FreshTestServer()) {
    EXPECT_TRUE(Catalog::SetLoginState(server, login));
  }

  void AddKib(const std::string& key, const std::string& name,
              std::vector<std::string> captions = {"", "", ""}) {
    CatalogKibDatabase database;
    database.KibKey = key;
    database.Name = name;
    database.SaveDate = "2013-05-24 16:20:00";
    database.Yobi1Caption = captions[0];
    database.Yobi2Caption = captions[1];
    database.Yobi3Caption = captions[2];
    EXPECT_TRUE(Catalog::AddKibDatabase(server, database));
  }
  void AddRecord(const std::string& key, const std::string& code, const std::string& bikou) {
    CatalogKibData data;
    data.DataId = code;
    data.JigyoushaCode = code;
    data.Bikou = bikou;
    EXPECT_TRUE(Catalog::AddKibData(server, key, data));
  }

  // The dialog as the data list opens it, for corporations.
  CDJV0100& Open(FilterClientConditions client = Reset(), int installed = 1) {
    client.FixedFilter = "HojinKojinKubun = 1";
    dialog = std::make_unique<CDJV0100>();
    dialog->SetClientFilter(client);
    dialog->SetKibFilter(FilterDbConditions());
    dialog->SetDorvoInstalled(installed);
    dialog->SetHelpMode(0);
    dialog->OnInitDialog();
    return *dialog;
  }

  static FilterClientConditions Reset() {
    FilterClientConditions c;
    GetDefaultFilter(c);
    return c;
  }

  // The codes of the dialog's messages shown so far; a box of another text by its text.
  std::vector<std::string> Shown() const {
    std::vector<std::string> codes;
    for (const auto& box : boxes.boxes) {
      std::string code = box.text;
      for (const auto& [number, message] : dialog->MessageTable()) {
        if (message.Text == box.text) code = number;
      }
      codes.push_back(code);
    }
    return codes;
  }

  std::filesystem::path server;
  ScopedRecordingMessageBoxes boxes;
  std::unique_ptr<CDJV0100> dialog;
};

// A click on a radio or check box of a page, as the window makes it.
inline void Click(CDialog& page, int id, bool checked = true) {
  page.Model().SetCheck(id, checked);
  page.RaiseControlEvent(id, ControlEvent::kClicked);
}

inline void SetDate(CDialog& page, const std::vector<int>& ids, const std::vector<int>& parts) {
  for (size_t i = 0; i < ids.size(); ++i) page.SetDlgItemText(ids[i], std::to_string(parts[i]));
}

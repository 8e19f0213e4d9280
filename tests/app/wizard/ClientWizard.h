#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "FakeTagExportDriver.h"
#include "app/wizard/JvHjPropSheet.h"
#include "data/JVData.h"
#include "data/client/JVKanyosaki.h"
#include "data/era/JVYMDCalc.h"
#include "platform/ui/MessageBox.h"
#include "schedules/ScheduleDataSet.h"

// A wizard on the fake driver with a corporation of one asset loaded as the client page
// leaves it, standing on the conditions page.
struct ClientWizard : ::testing::Test {
  // The business year (ISO dates) and the output case of every form.
  void Build(int mode = 1, const std::string& from = "2007-04-01",
             const std::string& to = "2008-03-31", int outputCase = 2) {
    set = std::make_unique<ScheduleDataSet>();
    set->Year(from, to);
    set->Kind("01", "建物");
    set->Asset("0001", "01", 2, 10, "2005-05-01", 1000000);
    if (moreData) moreData(*set);
    set->Settings(outputCase);
    auto fake = realDriver ? nullptr : std::make_unique<FakeTagExportDriver>();
    driver = fake.get();
    sheet = std::make_unique<CJvHjPropSheet>(std::move(fake));
    sheet->ClientData = set->Load();
    sheet->SetClientDataLoaded();
    sheet->SetupPages(mode, mode == 2 ? "/tmp/linked.xml" : "", 2);
    sheet->Start();
    sheet->PressNext();
    sheet->PageKomonsaki.SetDlgItemText(CPageKomonsaki::IDC_CODE, code);
    sheet->PageKomonsaki.SetDlgItemText(CPageKomonsaki::IDC_NAME, name);
    sheet->PressNext();
  }
  KanyosakiData& Client() { return *sheet->GetClientData()->GetKanyosaki()->GetData(); }
  static WarekiYMD Heisei(int yy, int mm, int dd) {
    WarekiYMD date{0, 4, yy, mm, dd};
    date.YMD = CJVYMDCalc::GetSeirekiYMD(&date);
    return date;
  }
  // Leaves the conditions page and comes back, so that it restores itself.
  void Revisit() {
    sheet->PressBack();
    sheet->PressNext();
  }
  CPageJouken& Jouken() { return sheet->PageJouken; }
  const ControlModel& Controls() { return sheet->PageJouken.Model(); }

  // The client's texts as the client page shows them.
  std::string code = "0001";
  std::string name = "株式会社テスト";
  // More kinds and assets of a test, written after the building.
  std::function<void(ScheduleDataSet&)> moreData;
  // The sheet's own export driver in place of the fake.
  bool realDriver = false;
  std::unique_ptr<ScheduleDataSet> set;
  FakeTagExportDriver* driver = nullptr;  // none with the real driver
  std::unique_ptr<CJvHjPropSheet> sheet;
  ScopedRecordingMessageBoxes boxes;
};

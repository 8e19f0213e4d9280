#include "app/QuenbyApp.h"

#include <new>

#include "app/LeftBehindBox.h"
#include "app/LinkCommandLine.h"
#include "app/wizard/DataSetMessages.h"
#include "app/wizard/JvHjPropSheet.h"
#include "data/base/OutsideObject.h"
#include "data/store/DorvoLogin.h"
#include "platform/files/AtomicFile.h"
#include "platform/registry/RegistryRoots.h"
#include "platform/registry/RegistryStore.h"
#include "platform/sys/EndingHold.h"
#include "platform/ui/MessageBox.h"

namespace {
constexpr char kMachineRoot[] = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Velquor\\Ostra";
constexpr char kUserRoot[] = "HKEY_CURRENT_USER\\SOFTWARE\\Velquor\\Ostra";
}  // namespace

CQuenbyApp::CQuenbyApp(std::string commandLine) : commandLine_(std::move(commandLine)) {}

int CQuenbyApp::ParseLinkCommandLine() {
  LinkCommandLine fields{CallerWindow, CallerMessage, FunctionId, LinkPath};
  if (ReadLinkCommandLine(commandLine_, fields) == 0) {
    FunctionId = 1;
    return 0;
  }
  CallerWindow = fields.CallerWindow;
  CallerMessage = fields.CallerMessage;
  FunctionId = fields.FunctionId;
  LinkPath = fields.LinkPath;
  return 1;
}

void CQuenbyApp::OpenLink() {
  if (channel_) return;
  linked_ = ParseLinkCommandLine() == 1;
  if (!linked_) {
    channel_ = std::make_unique<NullCallerChannel>();
    return;
  }
  channel_ = MakeChannel ? MakeChannel(CallerWindow)
                         : std::make_unique<SocketCallerChannel>(CallerWindow);
  channel_->PrepareEnding(FunctionId == 2, CallerMessage);
  placedAtLink_ = AtomicFile::PlacedCount();
  endingReady_ = true;
}

void CQuenbyApp::DisableCaller() {
  // Never after the ending: once a signal's ending has begun, the caller stays as it is told.
  const EndingHold hold;
  if (!hold.Refused()) channel_->Disable();
}

void CQuenbyApp::BindRegistryRoots() {
  COutsideObject<VellRegRoot> roots;
  if (VellRegKeyCreateInstance(1, ReleaseInterface(roots)) == 0 ||
      roots->SetRoots(kMachineRoot, kUserRoot) == 0) {
    Throw("設定の保存先フォルダー「" + RegistryFolder().string() +
          "」を使用できません。\nQUENBY_HOME と、そのフォルダーの権限を確認してください。");
  }
}

int CQuenbyApp::InitInstance() {
  OpenLink();
  LinkResult = 2;
  try {
    Traced("InitInstance()", [&] {
      BindRegistryRoots();
      (void)GetDorvoLoginState();
      CJvHjPropSheet sheet(MakeDriver ? MakeDriver() : nullptr);
      sheet.SetupDataSource();
      if (linked_) {
        sheet.SetupPages(2, LinkPath, FunctionId);
        DisableCaller();
      } else {
        sheet.SetupPages(1, "", FunctionId);
      }
      const int result = sheet.DoModal();
      if (result == ID_WIZFINISH) {
        LinkResult = sheet.ExportResult == 1 ? 0 : 2;
      } else if (result == IDCANCEL) {
        LinkResult = 1;
      }
      ReportToCaller();
      // After the caller has its answer: the box waits for the user.
      ShowLeftBehindBox(sheet.LeftBehindShown);
    });
  } catch (CJVException& e) {
    e.ShowMessage();
    LinkResult = CutShortResult();
    ReportToCaller();
    ShowLeftBehindBox({});
    return 1;
  } catch (const std::bad_alloc&) {
    // Out of the sheet (its start or its end): the sheet is gone, and with it what it held.
    ShowOutOfMemoryBox();
    LinkResult = CutShortResult();
    ReportToCaller();
    return 1;
  } catch (...) {
    LinkResult = CutShortResult();
    ReportToCaller();
    throw;
  }
  return 0;
}

void CQuenbyApp::ReportNoDisplay() {
  OpenLink();
  LinkResult = 2;
  ReportToCaller();
}

void CQuenbyApp::ReportToCaller() {
  if (linked_) SendEndingOnce(LinkResult);
}

void CQuenbyApp::ReportCutShort() {
  if (endingReady_) SendEndingOnce(CutShortResult());
}

int CQuenbyApp::CutShortResult() const {
  return AtomicFile::PlacedCount() != placedAtLink_ ? 0 : 2;
}

void CQuenbyApp::SendEndingOnce(int result) {
  // No handler of an ending signal runs on this thread meanwhile: it would wait for itself.
  const BlockedEndingSignals blocked;
  int expected = kNotSent;
  if (ending_.compare_exchange_strong(expected, kSending)) {
    channel_->SendEnding(result);
    ending_ = kSent;
    return;
  }
  // Another thread is sending it: the program may end only once the caller has it all.
  while (ending_.load() != kSent) PauseForAnotherThread();
}

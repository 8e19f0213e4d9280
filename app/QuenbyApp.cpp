#include "app/QuenbyApp.h"

#include "app/LinkCommandLine.h"
#include "app/wizard/JvHjPropSheet.h"
#include "data/base/OutsideObject.h"
#include "data/store/DorvoLogin.h"
#include "platform/registry/RegistryRoots.h"
#include "platform/registry/RegistryStore.h"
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

void CQuenbyApp::OpenChannel() {
  linked_ = ParseLinkCommandLine() == 1;
  if (!linked_) {
    channel_ = std::make_unique<NullCallerChannel>();
  } else if (MakeChannel) {
    channel_ = MakeChannel(CallerWindow);
  } else {
    channel_ = std::make_unique<SocketCallerChannel>(CallerWindow);
  }
  if (linked_) {
    channel_->PrepareEnding(FunctionId == 2, CallerMessage, 2);
    endingReady_ = true;
  }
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
  OpenChannel();
  LinkResult = 2;
  try {
    Traced("InitInstance()", [&] {
      BindRegistryRoots();
      (void)GetDorvoLoginState();
      CJvHjPropSheet sheet(MakeDriver ? MakeDriver() : nullptr);
      sheet.SetupDataSource();
      if (linked_) {
        sheet.SetupPages(2, LinkPath, FunctionId);
        channel_->Disable();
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
    });
  } catch (CJVException& e) {
    e.ShowMessage();
    LinkResult = 2;
    ReportToCaller();
    return 1;
  } catch (...) {
    LinkResult = 2;
    ReportToCaller();
    throw;
  }
  return 0;
}

void CQuenbyApp::ReportNoDisplay() {
  OpenChannel();
  LinkResult = 2;
  ReportToCaller();
}

void CQuenbyApp::ReportToCaller() {
  if (!linked_ || reported_.exchange(true)) return;
  channel_->PrepareEnding(FunctionId == 2, CallerMessage, LinkResult);
  channel_->SendEnding();
}

void CQuenbyApp::ReportCutShort() {
  if (!endingReady_ || reported_.exchange(true)) return;
  channel_->SendEnding();
}

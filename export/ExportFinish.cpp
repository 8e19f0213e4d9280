/*
 * Runs the wizard's final step through CExportRun::Finish, which wraps FinishSteps so that running
 * out of memory becomes a failed result with text. FinishSteps first refuses a target that would
 * overwrite an input, then writes the access log through a database server connection. It then
 * asks the driver to check the data, and builds notes on the forms that will not be exported. If
 * there are notes, it asks the caller through confirmNotes whether to go on. Finally it exports
 * and adds any folder-sync or left-behind-file warnings to the result text. m_Checked links
 * BuildNotExportedNotes and DoExport, so an export can reuse the build made while checking.
 */
#include "export/ExportFinish.h"

#include <cerrno>
#include <new>
#include <utility>

#include "data/JVData.h"
#include "data/base/AppMessageBox.h"
#include "data/base/OutsideObject.h"
#include "data/store/JVDB.h"
#include "export/OutputGuard.h"
#include "export/TagExportDriver.h"
#include "platform/datamanager/DataManager.h"
#include "platform/sys/SystemInfo.h"
#include "platform/text/ShownPath.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "schedules/BeppyouOrder.h"
#include "schedules/settings/JVHoujinzei.h"

namespace {

// The operation as the caller sees it: the calling program imports what this one exports.
std::string Operation(int launchMode) { return launchMode == 2 ? "インポート" : "エクスポート"; }

// With launchMode 2 the note reads as an import, because the calling program imports this export.
std::string NoDataNote(const char* form, int launchMode) {
  return std::string("・") + form + "は、データが存在しないため" + Operation(launchMode) +
         "されません。\n";
}

std::string PartialNote(const char* form, int launchMode) {
  return std::string("・") + form + "の一部データは" + Operation(launchMode) + "されません。\n";
}

// The server object, disconnected before it is released on every way out.
struct ConnectedServer {
  // The destructor body runs Disconnect before the member is destroyed, so the disconnect comes
  // before the release.
  COutsideObject<CTraxDTMServer> server;
  bool connected = false;
  ~ConnectedServer() {
    if (connected) server->Disconnect();
  }
};

}  // namespace

int WriteExportLog(CJVData& data, const std::string& first, const std::string& second) {
  CJVDB* db = data.GetDB();
  // A data key of 0 skips the log and reports success (1).
  if (db->GetDataKey() == 0) return 1;
  ConnectedServer server;
  // This is declared after the server, so it is destroyed before it.
  COutsideObject<CTraxDTMAccess> access;  // released before the server
  std::string serverName, databaseName;
  db->GetDBInfo(&serverName, &databaseName, nullptr);
  // Each step runs only if the one before it succeeded. The connected flag is set only when
  // Connect returns 1, so the destructor disconnects only a server that was actually connected.
  bool reached = TraxDTMCreateInstance(2, ReleaseInterface(server.server)) && server.server &&
                 server.server->Initialize("MORVA", "Vi13") == 1;
  if (reached) {
    reached = server.server->Connect(serverName, 1) == 1;
    server.connected = reached;
  }
  // Short-circuit evaluation asks for database access only on a connected server.
  reached = reached &&
            server.server->GetDTAccessByName(databaseName, ReleaseInterface(access), 0) == 1 &&
            access;
  // Every failure shows the same message and returns 0, which FinishSteps turns into
  // kAccessLogRefused.
  if (!reached) {
    AfxMessageBox(
        "アクセスログの書き込みに失敗したため、処理を継続できません。\n"
        "データベース接続を確認してください。",
        MB_OK);
    return 0;
  }
  // WriteLog's own result is returned, so a 0 from it also refuses the export.
  return db->WriteLog(access.Get(), first, second, 0);
}

int NotExportedNotes(int checkResult, int editionYear, const ExportSelection& selection,
                     int launchMode, std::string& notes) {
  // The results are: 1 when the check found nothing, 2 when there are notes to confirm, and 3 when
  // there is nothing to note.
  if (checkResult == 0) return 1;
  const ExportFormGroup group = ExportFormGroupOfYear(editionYear);
  bool noted = false;
  // Every form of the edition's group except the last is noted when it is selected but has no
  // lines.
  for (int index = group.First; index < group.End - 1; ++index) {
    const ExportFormWords& form = kExportForms[index];
    if (selection[form.Flag] != 0 && selection[form.LineCount] == 0) {
      notes += NoDataNote(form.Name, launchMode);
      noted = true;
    }
  }
  // The last form of the group is checked separately. If it has no lines, or its CurrentYear word
  // is above 1, or it has more than six lines, a note is added and 2 is returned at once.
  const ExportFormWords& lump = kExportForms[group.End - 1];
  if (selection[lump.Flag] != 0) {
    if (selection[lump.LineCount] == 0) {
      notes += NoDataNote(lump.Name, launchMode);
      return 2;
    }
    if (selection[lump.CurrentYear] > 1 || selection[lump.LineCount] > 6) {
      notes += PartialNote(lump.Name, launchMode);
      return 2;
    }
  }
  return noted ? 2 : 3;
}

std::string NothingToExportText(int launchMode) {
  const std::string operation = Operation(launchMode);
  return operation + "するデータが存在しません。\n" + operation +
         "を実行することができませんでした。";
}

int CExportRun::GetHeiseiNendo(int calcKessannKubun) const {
  return DataEditionYear(*m_pData, calcKessannKubun);
}

int CExportRun::BuildNotExportedNotes(std::string& notes) {
  m_Checked = false;
  // m_Checked becomes true only after a nonzero check, so DoExport reuses a build only when a
  // successful check made it.
  const int check = m_Driver.CheckTagData();
  if (check == 0) return 1;
  m_Checked = true;
  const int year = GetHeiseiNendo(m_pData->GetHoujinzei()->GetJyouken()->CalcKessannKubun);
  return NotExportedNotes(check, year, m_Driver.GetExportFlags(), m_LaunchMode, notes);
}

int CExportRun::DoExport() {
  // std::exchange reads the flag and clears it, so a second DoExport builds again.
  if (std::exchange(m_Checked, false)) m_Driver.ReuseCheckedBuild();
  const int result = m_Driver.MakeTagData(m_ExportPath);
  // ExportResult is 1 only for a driver result of 1, and 2 for any other result.
  ExportResult = result == 1 ? 1 : 2;
  return result;
}

FinishResult CExportRun::Finish(
    const std::function<bool(const std::string& message)>& confirmNotes) {
  try {
    return FinishSteps(confirmNotes);
  } catch (const std::bad_alloc&) {
    // Whatever step ran out, the file was not written: a temporary file is gone with its
    // writer, and the target is as it was.
    m_Checked = false;
    // The result is recorded as a failed export, the same as when the driver fails.
    ExportResult = 2;
    FinishResult result;
    result.Outcome = FinishOutcome::kExportFailed;
    result.MemoryRanOut = true;
    result.Text = std::string(kMemoryRanOutText) + "\n" + ShownPath(m_ExportPath) + "\n" +
                  GetSystemErrorText(ENOMEM);
    return result;
  }
}

FinishResult CExportRun::FinishSteps(
    const std::function<bool(const std::string& message)>& confirmNotes) {
  FinishResult result;
  // Nothing is written, not even the access log, for a file that would overwrite an input.
  DeclareExportInputs();
  result.Text = RefusedExportFileText(m_ExportPath);
  if (!result.Text.empty()) {
    result.Outcome = FinishOutcome::kExportFailed;
    return result;
  }
  if (WriteExportLog(*m_pData, kExportLogFirst, kExportLogSecond) == 0) {
    result.Outcome = FinishOutcome::kAccessLogRefused;
    return result;
  }
  // The data source is set before the check, because both the check and the export read from it.
  m_Driver.SetDataSource(m_pData);
  int notes = 0;
  {
    // The wait cursor is scoped so that it is gone before the confirm dialog appears.
    CWaitCursor wait;
    notes = BuildNotExportedNotes(result.Notes);
  }
  if (notes == 1) {
    result.Outcome = FinishOutcome::kNothingToExport;
    result.Text = NothingToExportText(m_LaunchMode);
    return result;
  }
  // The caller is asked only when the result is 2. A result of 3 goes straight to the export, and
  // a false answer cancels without writing.
  if (notes == 2 && !confirmNotes(std::string(kNotesQuestion) + "\n" + result.Notes)) {
    result.Outcome = FinishOutcome::kCancelled;
    return result;
  }
  int exported = 0;
  {
    CWaitCursor wait;
    exported = DoExport();
  }
  if (exported == 0) {
    result.Outcome = FinishOutcome::kExportFailed;
    result.Text = m_Driver.GetErrorDescription();
    // A failure must never show an empty box: a driver that gave no reason gets the general one.
    if (result.Text.empty()) result.Text = kExportFailedText;
    return result;
  }
  result.Outcome = FinishOutcome::kExported;
  result.Text = kExportedText;
  // A folder-sync error or a left-behind earlier file is added to the success text, but the
  // outcome stays kExported.
  if (const int error = m_Driver.GetFolderSyncError(); error != 0) {
    result.Text += std::string("\n\n") + kFolderNotSyncedText + "\n" + ShownPath(m_ExportPath) + "\n" +
                   GetSystemErrorText(error);
  }
  if (const LeftBehindFile left = m_Driver.GetLeftBehind(); !left.hidden.empty()) {
    result.Text += std::string("\n\n") + kEarlierFileLeftText + "\n" +
                   ShownPath(left.hidden.string()) + "\n" + GetSystemErrorText(left.error);
  }
  return result;
}

#pragma once
#include <functional>
#include <string>

#include "export/ExportSelection.h"

class CJVData;
class ITagExportDriver;

// The work of the wizard's Finish that needs no window: the access-log entry, the notes on
// chosen forms that will not be exported, and the texts that name the operation by launch
// mode (1 started by hand: export; 2 started by a calling program: import).

// One access-log entry for the client's data set in the data manager. 1 when written, or
// when the data set has no key and there is nothing to log it for; 0 when it failed, after
// the failure's message box. Exceptions of the data-store session pass on.
int WriteExportLog(CJVData& data, const std::string& first, const std::string& second);

// The notes of a check, without running it: 1 when the check found nothing to export; 2
// with notes appended for each chosen form of the edition group without lines and for a
// lump-sum form that will be written in part; 3 when there is nothing to note.
int NotExportedNotes(int checkResult, int editionYear, const ExportSelection& selection,
                     int launchMode, std::string& notes);

// "エクスポートするデータが存在しません。\nエクスポートを実行することができませんでした。" and its
// import wording.
std::string NothingToExportText(int launchMode);

// The texts Finish passes to the access log.
inline constexpr char kExportLogFirst[] = "連動データの作成";
inline constexpr char kExportLogSecond[] =
    "連結納税のベルモ[個社処理用]データのエクスポート処理を開始";
// The question before the notes: OK goes on, Cancel stays.
inline constexpr char kNotesQuestion[] =
    "次の内容を確認し、続行する場合は[OK]をクリックしてください。\n";
inline constexpr char kExportedText[] = "エクスポートは正常に完了しました。";
// Below kExportedText when the file's folder could not be synced, with the path and the
// system's reason.
inline constexpr char kFolderNotSyncedText[] =
    "ただし、保存先フォルダーの同期に失敗したため、停電などの際にファイルが失われるおそれがあります。";
// Below kExportedText when the earlier file could not be removed once the new one took its
// place, with the hidden file's path and the system's reason.
inline constexpr char kEarlierFileLeftText[] =
    "ただし、元のファイルを削除できなかったため、次の隠しファイルが残っています。手動で削除してください。";
// The reason shown for a Finish that ran out of memory, with the path and the system's reason.
inline constexpr char kMemoryRanOutText[] =
    "メモリが不足したため、ファイルの書き込みに失敗しました。";
// The reason shown for a failed export whose driver gave none.
inline constexpr char kExportFailedText[] = "ファイルの書き込みに失敗しました。";

// How a Finish ended.
enum class FinishOutcome {
  kAccessLogRefused,  // the access-log entry failed (its box was shown)
  kNothingToExport,   // Text: the launch mode's nothing-to-export text
  kCancelled,         // the notes were declined
  kExportFailed,      // Text: why the file was refused, the driver's error text, else
                      // kExportFailedText
  kExported,          // Text: kExportedText, and kFolderNotSyncedText and
                      // kEarlierFileLeftText when they apply
};

struct FinishResult {
  FinishOutcome Outcome = FinishOutcome::kExported;
  std::string Text;
  std::string Notes;          // the not-exported notes, when there were any
  bool MemoryRanOut = false;  // kExportFailed because memory ran out
};

// One run of the wizard's Finish without a window: the wizard's confirm page and quenby-export
// both go this way.
class CExportRun {
 public:
  CExportRun(int launchMode, std::string exportPath, CJVData* data, ITagExportDriver& driver)
      : m_LaunchMode(launchMode),
        m_ExportPath(std::move(exportPath)),
        m_pData(data),
        m_Driver(driver) {}

  // The edition year of the client data for a calculation kind.
  int GetHeiseiNendo(int calcKessannKubun) const;
  // Runs the driver's check and notes the chosen forms that will be missing or written in
  // part: 1 nothing to export, 2 notes appended, 3 no notes.
  int BuildNotExportedNotes(std::string& notes);
  // Writes the export file; sets ExportResult to 1 on success, else 2. Straight after this
  // run's BuildNotExportedNotes, with nothing between them that could change the client data,
  // the driver's own check counts the page data that check built instead of building it again.
  int DoExport();
  // An export file that would overwrite an input of the run is refused first (kExportFailed,
  // see OutputGuard.h), with nothing written. Then the access-log entry, the check with its
  // notes (confirmNotes answers whether to go on, given the question and the notes), and the
  // export; the check and the export run under the wait cursor, the question without it.
  // Memory that runs out on the way is kExportFailed with kMemoryRanOutText; other
  // exceptions pass on, the cursor ended.
  FinishResult Finish(const std::function<bool(const std::string& message)>& confirmNotes);

  // 0 no export run yet, 1 the last export succeeded, 2 it failed.
  int ExportResult = 0;

 private:
  FinishResult FinishSteps(const std::function<bool(const std::string& message)>& confirmNotes);

  int m_LaunchMode;
  std::string m_ExportPath;
  CJVData* m_pData;
  ITagExportDriver& m_Driver;
  bool m_Checked = false;  // BuildNotExportedNotes built page data that DoExport has not used
};

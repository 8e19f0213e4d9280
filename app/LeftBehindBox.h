#pragma once
#include <filesystem>

// Heads the box that names the earlier files left beside the files a run wrote, each with its
// hidden path and the system's reason.
inline constexpr char kFilesLeftText[] =
    "ファイルは保存されましたが、元のファイルを削除できなかったため、次の隠しファイルが残っています"
    "。手動で削除してください。";

// As the wizard ends: one box naming every earlier file left since the program started (the
// registry's rewrites, the export file of a caller's run), but for `shown`, which Finish's box
// named already; no box when there is none.
void ShowLeftBehindBox(const std::filesystem::path& shown);

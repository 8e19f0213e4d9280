/*
 * Gives the program the server product's numbered messages, a login check that shows the matching
 * message when it refuses, and business-database calls that each create a master-database object,
 * run one call on it and release it. The message catalogue is built at construction and is the
 * only state kept between calls. Of the database calls, only SearchKibData checks the login first;
 * the others go straight to the database.
 */
#include "data/store/DorvoMDB.h"

#include <exception>

#include "data/base/OutsideObject.h"
#include "data/base/ProgramTitle.h"
#include "data/store/DorvoLogin.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"

namespace {

// Runs one call on a new master-database object under the wait cursor. Whatever is thrown
// on the way ends the call with 0; the cursor goes either way.
template <class Call>
int WithMasterDatabase(Call&& call) {
  // Declared outside the try so that the catch can release an object made before the throw.
  CTraxCMDatabase* database = nullptr;
  try {
    CWaitCursor wait;
    int result = 0;
    // The call runs only when creation succeeded and gave an object; otherwise the answer stays 0.
    if (TraxCMDCreateInstance(16, &database) && database != nullptr) result = call(database);
    ReleaseBaseClassInstance(database);
    return result;
  } catch (const std::exception&) {
    ReleaseBaseClassInstance(database);
    return 0;
  }
}

}  // namespace

// The catalogue is filled here, so ShowMessage can find codes from its first call.
CDorvoMDB::CDorvoMDB() { InitMessages(); }

CDorvoMDB::~CDorvoMDB() = default;

void CDorvoMDB::InitMessages() {
  // The box types each row carries to ShowMessageBox: 48 for the exclamation icon, 64 for the
  // information icon.
  constexpr unsigned kExclamation = 48;
  constexpr unsigned kInformation = 64;
  struct Row {
    const char* code;
    unsigned type;
    const char* text;
  };
  const Row rows[] = {
      {"001", kExclamation,
       "郵便番号の最初の3桁、または、住所が入力されていません。\n"
       "郵便番号の最初の3桁を入力するか、都道府県名、または市区町村名までの住所を入力してください"
       "。"},
      {"002", kExclamation,
       "設定されている郵便番号、住所に該当する情報はありませんでした。\n"
       "入力内容についてもう一度確認してください。"},
      {"008", kExclamation,
       "現在、当機能を利用することができません。\n"
       "(ベルモDorvoのログイン状況を確認してください。)"},
      {"009", kExclamation,
       "現在、当機能を利用することができません。\n"
       "(インターネットの接続状況、サービス時間等を確認してください。)"},
      {"010", kInformation,
       "現在、当機能を利用することができません。\n"
       "(ベルモDorvoのインストール状況を確認してください。)"},
      {"011", kExclamation,
       "現在、ベルモDorvoに前回のログイン情報でログインしているため、当機能を利用することができ"
       "ません。"},
      {"024", kExclamation,
       "「データ管理のベルモ」に事業者情報が存在しません。\n"
       "※存在している場合は、アクセス権限を確認してください。"},
      {"027", kExclamation,
       "「データ管理のベルモ」に[顧問先コード]と同一の[事業者コード]の事業者情報が存在しません。\n"
       "※存在している場合は、アクセス権限を確認してください。"},
      {"030", kExclamation, "データに対するアクセス権限がないため、処理を実施できません。"},
      {"031", kExclamation,
       "アクセスログの書き込みに失敗したため、処理を継続できません。\n"
       "データベース接続を確認してください。"},
      {"101", kInformation,
       "税理士一覧より、代表税理士を選択してください。\n"
       "※選択された税理士の情報は「税理士又は税理士法人」の[氏名又は名称]欄等に反映されます。"},
      {"102", kInformation,
       "税理士一覧より、担当する税理士を選択してください。\n"
       "※選択された税理士の情報は「税理士又は税理士法人」の[連絡先]欄に反映されます。"},
      {"103", kInformation,
       "税理士一覧より、書面作成に係る税理士を選択してください。\n"
       "※選択された税理士の情報は「書面作成に係る税理士」の[氏名]欄等に反映されます。"},
      {"999", kExclamation, "%s"},
  };
  // Cleared first so that each code appears once; ShowMessage shows the first row whose code
  // matches.
  m_Messages.clear();
  for (const Row& row : rows) m_Messages.push_back(CTMessageInfo{row.code, row.text, row.type});
}

int CDorvoMDB::ShowMessage(const std::string& code, const void*) {
  for (const CTMessageInfo& row : m_Messages) {
    if (row.Code != code) continue;
    // A row that is a format ("999") gets no text to fill in: it shows its format emptied.
    std::string text = row.Message;
    // Each search restarts where the erased pair was. E.g. the "999" row's "%s" leaves the empty
    // text.
    for (size_t at = text.find("%s"); at != std::string::npos; at = text.find("%s", at)) {
      text.erase(at, 2);
    }
    std::string title;
    GetProgramTitle(title);
    return ShowMessageBox(text, title, row.Type);
  }
  // IDCANCEL: no box was shown.
  return IDCANCEL;
}

// State 1 passes. State 2 and every other state, 0 included, answer 0 after their message.
int CDorvoMDB::CheckLogin() {
  switch (GetDorvoLoginState()) {
    case 1:
      return 1;
    case 2:
      ShowMessage("011");
      return 0;
    default:
      ShowMessage("008");
      return 0;
  }
}

int CDorvoMDB::SearchKibData(const std::string& kibKey, FilterDbConditions conditions,
                             std::vector<CTraxCMDKibDataHeader>* found,
                             std::vector<CTraxCMDKibDataHeader>* second, int reserved) {
  // A refused login ends the search before any database object is made, with its message already
  // shown.
  if (CheckLogin() == 0) return 0;
  return WithMasterDatabase([&](CTraxCMDatabase* database) {
    return database->SearchKibData(kibKey, conditions, found, second, reserved);
  });
}

int CDorvoMDB::GetKibDBList(std::vector<CTraxCMDKibDBInfo>* list, int reserved) {
  return WithMasterDatabase(
      [&](CTraxCMDatabase* database) { return database->GetKibDBList(list, reserved); });
}

int CDorvoMDB::GetKibDataHeader(const std::string& kibKey, CTraxCMDKibItemHeader* header,
                                int reserved) {
  return WithMasterDatabase([&](CTraxCMDatabase* database) {
    return database->GetKibDataHeader(kibKey, header, reserved);
  });
}

int CDorvoMDB::GetKibDBInfo(const std::string& kibKey, std::vector<CTraxCMDKibDataHeader>* list,
                            int reserved) {
  return WithMasterDatabase(
      [&](CTraxCMDatabase* database) { return database->GetKibDBInfo(kibKey, list, reserved); });
}

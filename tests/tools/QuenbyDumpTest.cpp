#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/datamanager/Catalog.h"
#include "platform/datamanager/ServerFolder.h"
#include "support/DamagedTable.h"
#include "support/SampleHome.h"
#include "support/TestCatalog.h"

extern char** environ;

namespace {

// The tool is built beside the test programs: <build>/tools/quenby-dump.
std::filesystem::path DumpTool() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" /
         "quenby-dump";
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// One run of the tool, its output and errors going to files of a fresh folder.
class DumpRun {
 public:
  explicit DumpRun(const std::vector<std::string>& args) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quenby-dump-XXXXXX").string();
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, (folder_ / "out").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, (folder_ / "err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> words = {DumpTool().string()};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    EXPECT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
  }
  ~DumpRun() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      Wait();
    }
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  DumpRun(const DumpRun&) = delete;
  DumpRun& operator=(const DumpRun&) = delete;

  // The exit code; -1 for a process a signal ended.
  int Wait() {
    int status = 0;
    if (pid_ > 0 && waitpid(pid_, &status, 0) == pid_)
      exit_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    pid_ = 0;
    return exit_;
  }
  void Kill() {
    if (pid_ > 0) kill(pid_, SIGKILL);
    Wait();
  }
  // Waits until the errors hold the text (or the timeout passes).
  bool WaitForError(const std::string& text, std::chrono::seconds timeout) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < until) {
      if (Err().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  std::string Out() const { return ReadFile(folder_ / "out"); }
  std::string Err() const { return ReadFile(folder_ / "err"); }

 private:
  std::filesystem::path folder_;
  pid_t pid_ = 0;
  int exit_ = -1;
};

// A strict reader of one JSON object: the top-level keys with their texts (a string value
// unquoted, any other value as written). False for anything that is not exactly one object.
class JsonObject {
 public:
  bool Parse(const std::string& text) {
    text_ = &text;
    pos_ = 0;
    fields.clear();
    if (!Object(true)) return false;
    Space();
    return pos_ == text.size();
  }
  std::map<std::string, std::string> fields;

 private:
  char Peek() const { return pos_ < text_->size() ? (*text_)[pos_] : '\0'; }
  void Space() {
    while (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r') ++pos_;
  }
  bool Literal(const char* word) {
    const std::string w = word;
    if (text_->compare(pos_, w.size(), w) != 0) return false;
    pos_ += w.size();
    return true;
  }
  bool String(std::string* out) {
    if (Peek() != '"') return false;
    ++pos_;
    while (pos_ < text_->size()) {
      const unsigned char c = (*text_)[pos_++];
      if (c == '"') return true;
      if (c < 0x20) return false;
      if (c != '\\') {
        out->push_back(static_cast<char>(c));
        continue;
      }
      const char e = Peek();
      ++pos_;
      if (e == 'u') {
        if (pos_ + 4 > text_->size()) return false;
        for (int i = 0; i < 4; ++i) {
          if (!isxdigit(static_cast<unsigned char>((*text_)[pos_ + i]))) return false;
        }
        out->append(*text_, pos_ - 2, 6);
        pos_ += 4;
      } else if (std::string("\"\\/bfnrt").find(e) != std::string::npos && e != '\0') {
        out->push_back(e);
      } else {
        return false;
      }
    }
    return false;
  }
  bool Number() {
    const size_t start = pos_;
    if (Peek() == '-') ++pos_;
    if (Peek() == '0') {
      ++pos_;
    } else if (isdigit(static_cast<unsigned char>(Peek()))) {
      while (isdigit(static_cast<unsigned char>(Peek()))) ++pos_;
    } else {
      return false;
    }
    if (Peek() == '.') {
      ++pos_;
      if (!isdigit(static_cast<unsigned char>(Peek()))) return false;
      while (isdigit(static_cast<unsigned char>(Peek()))) ++pos_;
    }
    if (Peek() == 'e' || Peek() == 'E') {
      ++pos_;
      if (Peek() == '+' || Peek() == '-') ++pos_;
      if (!isdigit(static_cast<unsigned char>(Peek()))) return false;
      while (isdigit(static_cast<unsigned char>(Peek()))) ++pos_;
    }
    return pos_ > start;
  }
  bool Value(std::string* text) {
    Space();
    const size_t start = pos_;
    bool ok = false;
    if (Peek() == '"') return String(text);
    if (Peek() == '{') {
      ok = Object(false);
    } else if (Peek() == '[') {
      ++pos_;
      Space();
      if (Peek() == ']') {
        ++pos_;
        ok = true;
      } else {
        std::string ignored;
        while ((ok = Value(&ignored))) {
          Space();
          if (Peek() == ']') break;
          if (Peek() != ',') return false;
          ++pos_;
        }
        if (ok) ++pos_;
      }
    } else {
      ok = Literal("null") || Literal("true") || Literal("false") || Number();
    }
    if (ok) text->assign(*text_, start, pos_ - start);
    return ok;
  }
  bool Object(bool top) {
    Space();
    if (Peek() != '{') return false;
    ++pos_;
    Space();
    if (Peek() == '}') {
      ++pos_;
      return true;
    }
    while (true) {
      Space();
      std::string key;
      if (!String(&key)) return false;
      Space();
      if (Peek() != ':') return false;
      ++pos_;
      std::string value;
      if (!Value(&value)) return false;
      if (top && !fields.emplace(key, value).second) return false;  // a key twice
      Space();
      if (Peek() == '}') {
        ++pos_;
        return true;
      }
      if (Peek() != ',') return false;
      ++pos_;
    }
  }

  const std::string* text_ = nullptr;
  size_t pos_ = 0;
};

// The stored asset count and asset codes of a data set.
std::vector<std::string> StoredSisanCodes(const std::filesystem::path& home,
                                          const CatalogDataSet& dataSet) {
  std::vector<std::string> codes;
  sqlite3* db = nullptr;
  const std::filesystem::path file = DataSetPath(home / "server", dataSet.DataName);
  EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT SisanCode FROM JvSisan WHERE Q7DataKey = ?", -1, &stmt,
                               nullptr),
            SQLITE_OK);
  sqlite3_bind_int64(stmt, 1, dataSet.DataKey);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    const unsigned char* code = sqlite3_column_text(stmt, 0);
    codes.emplace_back(code != nullptr ? reinterpret_cast<const char*>(code) : "");
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return codes;
}

// One sample home for the suite: making one takes a while under the sanitizers.
class QuenbyDump : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { home_ = new std::filesystem::path(MakeSampleHome()); }
  static void TearDownTestSuite() {
    delete home_;
    home_ = nullptr;
  }
  void SetUp() override { ASSERT_FALSE(home_->empty()); }
  static std::filesystem::path* home_;
};
std::filesystem::path* QuenbyDump::home_ = nullptr;

TEST_F(QuenbyDump, PrintsEveryRecordOfEveryTableAsJsonLines) {
  const std::filesystem::path& home = *home_;
  // Secrets in the client information, so that leaving them out is seen.
  const std::string kNumber = "987654321098";
  const std::string kPassword = "pdf-secret-42";
  CatalogDataSet secret = SampleDataSet(home, "SAMPLE_KOJIN");
  secret.KojinBangou = kNumber;
  secret.PdfPassword = kPassword;
  ASSERT_FALSE(Catalog::AddDataSet(home / "server", secret).empty());

  for (const char* name :
       {"SAMPLE_HOUJIN", "SAMPLE_KOJIN", "SAMPLE_HOUJIN_H24", "SAMPLE_HOUJIN_H18"}) {
    SCOPED_TRACE(name);
    const CatalogDataSet dataSet = SampleDataSet(home, name);
    const std::vector<std::string> codes = StoredSisanCodes(home, dataSet);
    ASSERT_FALSE(codes.empty());

    DumpRun run({"--home", home.string(), name});
    ASSERT_EQ(run.Wait(), 0) << run.Err();
    const std::string out = run.Out();
    EXPECT_EQ(out.find(kNumber), std::string::npos);
    EXPECT_EQ(out.find(kPassword), std::string::npos);

    std::map<std::string, int> lines;  // per table
    std::set<std::string> sisanCodes;
    std::istringstream in(out);
    std::string line;
    JsonObject json;
    while (std::getline(in, line)) {
      ASSERT_TRUE(json.Parse(line)) << line;
      ASSERT_TRUE(json.fields.count("table")) << line;
      ++lines[json.fields["table"]];
      EXPECT_FALSE(json.fields.count("KojinBangou")) << line;
      EXPECT_FALSE(json.fields.count("PdfPassword")) << line;
      if (json.fields["table"] == "JvSisan") sisanCodes.insert(json.fields["SisanCode"]);
    }
    EXPECT_EQ(lines["JvKanyosaki"], 1);
    EXPECT_EQ(lines["KomonsakiInfo"], 1);
    EXPECT_EQ(lines["JvTiiki"], 1);
    EXPECT_GT(lines["JvSisanSyurui"], 0);
    EXPECT_GT(lines["JvShougakuSisan"], 0);
    EXPECT_EQ(lines["JvSisan"], static_cast<int>(codes.size()));
    EXPECT_TRUE(sisanCodes.count(codes.front())) << codes.front();
  }
}

// The sample corporation's impaired assets come out of the load pass with their impairment
// totals: losses of this year and earlier ones, the year with this year's loss, accumulated
// depreciation with every loss, and the residual value in force after the impairment.
TEST_F(QuenbyDump, ImpairedAssetsCarryTheirImpairmentTotals) {
  DumpRun run({"--home", home_->string(), "SAMPLE_HOUJIN"});
  ASSERT_EQ(run.Wait(), 0) << run.Err();
  struct Expected {
    std::string code;
    std::string sonsitu, touki, ruikei, zanzon;
  };
  const std::vector<Expected> expected = {
      {"1203", "3000000", "415563", "11404626", "1500000"},  // earlier
      {"1204", "800000", "279581", "2464781", "300000"},     // earlier and this year
      {"1309", "2000000", "3139000", "3139000", "0"},        // this year
  };
  std::map<std::string, std::map<std::string, std::string>> assets;  // fields by code
  std::istringstream in(run.Out());
  std::string line;
  while (std::getline(in, line)) {
    JsonObject json;
    ASSERT_TRUE(json.Parse(line)) << line;
    if (json.fields["table"] == "JvSisan") assets[json.fields["SisanCode"]] = json.fields;
  }
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.code);
    ASSERT_TRUE(assets.count(e.code));
    std::map<std::string, std::string>& f = assets[e.code];
    EXPECT_EQ(f["GensonSonsituRuikei"], e.sonsitu);
    EXPECT_EQ(f["ToukiShoukyakuGensonGaku"], e.touki);
    EXPECT_EQ(f["ShoukyakuRuikeiGensonGaku"], e.ruikei);
    EXPECT_EQ(f["GensonZanzonKagaku"], e.zanzon);
  }
}

TEST_F(QuenbyDump, AnUnknownDatabaseIsRefused) {
  const std::filesystem::path& home = *home_;
  DumpRun run({"--home", home.string(), "NO_SUCH_DATA"});
  EXPECT_EQ(run.Wait(), 2);
  EXPECT_NE(run.Err().find("NO_SUCH_DATA"), std::string::npos) << run.Err();
  EXPECT_TRUE(run.Out().empty());
}

// The help shows --home as the option it is, with the home of $QUENBY_HOME as its default.
TEST(QuenbyDumpHelp, ShowsTheHomeAsAnOption) {
  DumpRun run({"--help"});
  EXPECT_EQ(run.Wait(), 0);
  EXPECT_EQ(run.Out().rfind("usage: quenby-dump [--home DIR] [--password-stdin] DATABASE", 0), 0u)
      << run.Out();
}

// The data lock holds across processes and goes with its holder, however it ends.
TEST_F(QuenbyDump, ADataSetHeldByAnotherProcessIsRefused) {
  const std::filesystem::path& home = *home_;
  DumpRun holder({"--home", home.string(), "SAMPLE_HOUJIN", "--hold", "5"});
  ASSERT_TRUE(holder.WaitForError("holding", std::chrono::seconds(60))) << holder.Err();

  DumpRun refused({"--home", home.string(), "SAMPLE_HOUJIN"});
  EXPECT_EQ(refused.Wait(), 1);
  EXPECT_NE(refused.Err().find("選択したデータは現在使用中です。"), std::string::npos)
      << refused.Err();
  EXPECT_TRUE(refused.Out().empty());

  // Another data set of the same home is not held.
  DumpRun other({"--home", home.string(), "SAMPLE_KOJIN"});
  EXPECT_EQ(other.Wait(), 0) << other.Err();

  holder.Kill();
  DumpRun after({"--home", home.string(), "SAMPLE_HOUJIN"});
  EXPECT_EQ(after.Wait(), 0) << after.Err();
}

// A data set that cannot be read whole is refused with the table it could not read (and the
// column, for a column it lacks), and nothing of it is printed.
TEST_F(QuenbyDump, ADataSetThatCannotBeReadWholeIsRefused) {
  struct Case {
    const char* fault;
    const char* table;
    void (*make)(const std::filesystem::path& file, const std::string& table);
    const char* said;  // after "[<table>] READ ERROR"
  };
  const auto dropUsefulLife = [](const std::filesystem::path& file, const std::string& table) {
    ASSERT_TRUE(damaged_table::Exec(file, "ALTER TABLE " + table + " DROP COLUMN TaiyouNennsuu"));
  };
  const Case cases[] = {
      {"a damaged page", "JvSisan", DamageMiddleLeafPage, ""},
      {"a missing table", "JvSisan", RenameTableAway, ""},
      {"a missing table", "JvTiiki", RenameTableAway, ""},
      {"a missing column", "JvSisan", dropUsefulLife, ": no such column: TaiyouNennsuu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fault) + " of " + c.table);
    // A copy of the sample home, so the other tests keep their sound data sets.
    const std::filesystem::path home = FreshTestHome() / "home";
    std::filesystem::copy(*home_, home, std::filesystem::copy_options::recursive);
    const CatalogDataSet dataSet = SampleDataSet(home, "SAMPLE_HOUJIN");
    c.make(DataSetPath(home / "server", dataSet.DataName), c.table);

    DumpRun run({"--home", home.string(), "SAMPLE_HOUJIN"});
    EXPECT_EQ(run.Wait(), 1);
    EXPECT_NE(run.Err().find(std::string("[") + c.table + "] READ ERROR" + c.said),
              std::string::npos)
        << run.Err();
    EXPECT_TRUE(run.Out().empty());
  }
}

}  // namespace

namespace {

// The lines of a --rows or --lines run: the form lines and, per form, its row lines and its
// page-data lines; the order of the tables as they came.
struct RowsOutput {
  std::vector<std::map<std::string, std::string>> forms;
  std::map<std::string, std::vector<std::map<std::string, std::string>>> rows;   // by form
  std::map<std::string, std::vector<std::map<std::string, std::string>>> lines;  // by form
  std::string order;  // F, R and L in the order of the output, each run once
};
RowsOutput ParseRows(const std::string& out) {
  RowsOutput result;
  std::istringstream in(out);
  std::string line;
  JsonObject json;
  while (std::getline(in, line)) {
    EXPECT_TRUE(json.Parse(line)) << line;
    const std::string& table = json.fields["table"];
    char kind = 'F';
    if (table == "Beppyou") {
      result.forms.push_back(json.fields);
    } else if (table == "LineData") {
      kind = 'L';
      result.lines[json.fields["form"]].push_back(json.fields);
    } else {
      kind = 'R';
      EXPECT_EQ(table, "BeppyouItem") << line;
      result.rows[json.fields["form"]].push_back(json.fields);
    }
    if (result.order.empty() || result.order.back() != kind) result.order += kind;
  }
  return result;
}

}  // namespace

TEST_F(QuenbyDump, RowsOfTheSchedulesOfTheDataSetsEdition) {
  DumpRun run({"--home", home_->string(), "SAMPLE_HOUJIN", "--rows"});
  ASSERT_EQ(run.Wait(), 0) << run.Err();
  const RowsOutput out = ParseRows(run.Out());
  ASSERT_FALSE(out.forms.empty());
  auto form = out.forms.front();
  EXPECT_EQ(form["form"], "160109");
  EXPECT_EQ(form["class"], "CJVBeppyou1601H19");
  EXPECT_EQ(form["OutputCase"], "2");
  EXPECT_EQ(form["NendoString"], "平十九・四・一以後終了事業年度分");
  const auto& rows = out.rows.at("160109");
  EXPECT_EQ(std::to_string(rows.size()), form["rows"]);
  EXPECT_EQ(std::to_string(rows.size() / 5), form["pages"]);
  int details = 0;
  for (const auto& row : rows) {
    const bool detail = row.at("ItemKubun") == "1";
    details += detail;
    // A detail row names its asset; total and blank rows have no source.
    EXPECT_EQ(row.at("source") == "null", !detail) << row.at("row");
    EXPECT_TRUE(row.count("10005000") && row.count("HouhouGoukeiFlag") && row.count("SyutokuYMD"));
  }
  EXPECT_GT(details, 5);
  EXPECT_EQ(rows.back().at("10005000"), "合計");

  // The summary of 16(1) shows no detail rows; --form keeps to the forms asked for.
  DumpRun summary({"--home", home_->string(), "SAMPLE_HOUJIN_H24", "--rows", "--form", "160109"});
  ASSERT_EQ(summary.Wait(), 0) << summary.Err();
  const RowsOutput sum = ParseRows(summary.Out());
  ASSERT_EQ(sum.forms.size(), 1u);
  for (const auto& row : sum.rows.at("160109")) EXPECT_NE(row.at("ItemKubun"), "1");
}

TEST_F(QuenbyDump, AnUnknownFormIsRefusedWithTheKnownOnes) {
  DumpRun run({"--home", home_->string(), "SAMPLE_HOUJIN", "--rows", "--form", "160000"});
  EXPECT_EQ(run.Wait(), 2);
  EXPECT_NE(run.Err().find("160109"), std::string::npos) << run.Err();
  EXPECT_TRUE(run.Out().empty());
  DumpRun alone({"--home", home_->string(), "SAMPLE_HOUJIN", "--form", "160109"});
  EXPECT_EQ(alone.Wait(), 2);
}

// A repeated option is refused, not taken at its last value; a value is echoed with its
// control characters escaped.
TEST_F(QuenbyDump, ARepeatedOptionIsRefusedAndValuesAreShownEscaped) {
  DumpRun twice({"--home", home_->string(), "--hold", "1", "--hold", "0", "SAMPLE_HOUJIN"});
  EXPECT_EQ(twice.Wait(), 2);
  EXPECT_EQ(twice.Err().rfind("quenby-dump: --hold is given twice\n", 0), 0u) << twice.Err();
  DumpRun escaped({"--home", home_->string(), "--hold", "1\x1b[31m", "SAMPLE_HOUJIN"});
  EXPECT_EQ(escaped.Wait(), 2);
  EXPECT_NE(escaped.Err().find("not \"1\\x1b[31m\""), std::string::npos) << escaped.Err();
  EXPECT_EQ(escaped.Err().find('\x1b'), std::string::npos) << escaped.Err();
}

namespace {

// Every schedule code, as --form arguments.
std::vector<std::string> AllForms() {
  std::vector<std::string> args;
  for (const char* code :
       {"160100", "160200", "160500", "160600", "160108", "160208", "160508", "160608", "160708",
        "160109", "160209", "160409", "160609", "160709", "160809"}) {
    args.push_back("--form");
    args.push_back(code);
  }
  return args;
}

}  // namespace

TEST_F(QuenbyDump, EveryFormOfEverySampleDataSet) {
  for (const char* name :
       {"SAMPLE_HOUJIN", "SAMPLE_KOJIN", "SAMPLE_HOUJIN_H24", "SAMPLE_HOUJIN_H18"}) {
    SCOPED_TRACE(name);
    std::vector<std::string> args = {"--home", home_->string(), name, "--rows"};
    const std::vector<std::string> forms = AllForms();
    args.insert(args.end(), forms.begin(), forms.end());
    DumpRun run(args);
    ASSERT_EQ(run.Wait(), 0) << run.Err();
    const RowsOutput out = ParseRows(run.Out());
    // In the order the data set creates the builders, every edition.
    std::vector<std::string> codes;
    for (const auto& form : out.forms) codes.push_back(form.at("form"));
    EXPECT_EQ(codes, (std::vector<std::string>{"160100", "160200", "160500", "160600", "160108",
                                               "160208", "160508", "160608", "160708", "160109",
                                               "160209", "160409", "160609", "160709", "160809"}));
    for (const auto& form : out.forms) {
      const std::string& code = form.at("form");
      SCOPED_TRACE(code);
      const bool twoLists = code == "160500" || code == "160508" || code == "160609";
      const bool shougaku = code == "160608" || code == "160709";
      EXPECT_EQ(form.count("rows1"), twoLists ? 1u : 0u);
      EXPECT_EQ(form.count("ShougakuGoukei"), shougaku ? 1u : 0u);
      const auto& rows = out.rows.at(code);
      int lists[2] = {0, 0};
      for (const auto& row : rows) ++lists[row.at("list") == "1" ? 1 : 0];
      EXPECT_EQ(std::to_string(lists[0]), form.at("rows"));
      if (twoLists) EXPECT_EQ(std::to_string(lists[1]), form.at("rows1"));
    }
  }

  // The corporation's small-amount total, and the source of a lump-sum year row.
  DumpRun run({"--home", home_->string(), "SAMPLE_HOUJIN", "--rows", "--form", "160709", "--form",
               "160809"});
  ASSERT_EQ(run.Wait(), 0) << run.Err();
  const RowsOutput out = ParseRows(run.Out());
  ASSERT_EQ(out.forms.size(), 2u);
  EXPECT_EQ(out.forms[0].at("ShougakuGoukei"), "1167000");
  EXPECT_EQ(out.rows.at("160809").front().at("source"), "1:20050401");
  EXPECT_EQ(out.rows.at("160709").front().at("source"), "S00400");
}

// A deferred asset retired in place during the year cannot go on the deferred-asset form: the
// build is refused with the program's message and trace, and nothing more is printed.
TEST(QuenbyDumpRefusal, DeferredAssetRetiredInPlaceInTheYear) {
  const std::filesystem::path home = MakeSampleHome();
  ASSERT_FALSE(home.empty());
  const CatalogDataSet dataSet = SampleDataSet(home, "SAMPLE_HOUJIN");
  ASSERT_TRUE(ExecSql(DataSetPath(home / "server", dataSet.DataName),
                      "UPDATE JvSisan SET JyokyakuKubun=0, YuushiUmn=1, YuushiJyokyakuGengou=4,"
                      " YuushiJyokyakuYY=20, YuushiJyokyakuMM=1, YuushiJyokyakuDD=31,"
                      " YuushiKeisanhouhou=2 WHERE SisanCode='1905'"));
  DumpRun run({"--home", home.string(), "SAMPLE_HOUJIN", "--rows", "--form", "160609"});
  EXPECT_EQ(run.Wait(), 1);
  const std::string err = run.Err();
  EXPECT_NE(err.find("quenby-dump: DATA STATUS ERROR [DEFAULT] 資産コード 1905-00\n"),
            std::string::npos)
      << err;
  EXPECT_NE(err.find("  at CJVBeppyou1606H19::MeisaihyouUsedCheck()\n"), std::string::npos) << err;
  EXPECT_NE(err.find("  at CJVBeppyou1606H19::ReCalcData()\n"), std::string::npos) << err;
  EXPECT_TRUE(run.Out().empty()) << run.Out();

  // The page data builds every form in its order, so the first deferred-asset form stops it,
  // whichever form is asked for.
  DumpRun lines({"--home", home.string(), "SAMPLE_HOUJIN", "--lines", "--form", "160609"});
  EXPECT_EQ(lines.Wait(), 1);
  const std::string linesErr = lines.Err();
  EXPECT_NE(linesErr.find("quenby-dump: DATA STATUS ERROR [DEFAULT] 資産コード 1905-00\n"),
            std::string::npos)
      << linesErr;
  EXPECT_NE(linesErr.find("  at CJVBeppyou1605::ReCalcData()\n"
                          "  at CJVOutPutB60S1650::MakePrintData()\n"
                          "  at CJVOutPutSet::CreateData()\n"),
            std::string::npos)
      << linesErr;
  EXPECT_TRUE(lines.Out().empty()) << lines.Out();
}

// The page-data lines of the corporation's forms: their kinds and method totals, the items a
// line has and which zeros it keeps, and the second list beside the first.
// A data set without its schedule-settings row loads with their defaults; the schedules then
// built are not the user's choice (without a calculation date some cannot be built at all),
// so --rows and --lines say first that the settings are missing. The records alone need none.
TEST(QuenbyDumpWarning, MissingScheduleSettingsAreSaidWithTheSchedules) {
  const std::filesystem::path home = MakeSampleHome();
  ASSERT_FALSE(home.empty());
  const std::string warning =
      "quenby-dump: the data set holds no schedule settings (JvHoujinzei); their defaults were "
      "used\n";
  const CatalogDataSet dataSet = SampleDataSet(home, "SAMPLE_HOUJIN_H24");
  for (bool missing : {false, true}) {
    SCOPED_TRACE(missing ? "without the row" : "with the row");
    if (missing) {
      ASSERT_TRUE(
          ExecSql(DataSetPath(home / "server", dataSet.DataName), "DELETE FROM JvHoujinzei"));
    }
    for (const char* option : {"--rows", "--lines", ""}) {
      SCOPED_TRACE(option);
      std::vector<std::string> words = {"--home", home.string(), "SAMPLE_HOUJIN_H24"};
      if (*option != '\0') words.push_back(option);
      DumpRun run(words);
      const int status = run.Wait();
      const std::string err = run.Err();
      if (missing && *option != '\0') {
        EXPECT_EQ(err.substr(0, warning.size()), warning) << err;
      } else {
        EXPECT_EQ(status, 0);
        EXPECT_EQ(err, "");
      }
    }
  }
}

TEST_F(QuenbyDump, PageDataLinesOfTheCorporation) {
  DumpRun run({"--home", home_->string(), "SAMPLE_HOUJIN", "--lines"});
  ASSERT_EQ(run.Wait(), 0) << run.Err();
  const RowsOutput out = ParseRows(run.Out());
  EXPECT_EQ(out.order, "FLFLFLFLFLFL");  // the six forms of the H19 edition
  ASSERT_EQ(out.forms.size(), 6u);
  for (const auto& form : out.forms) {
    EXPECT_EQ(form.at("lines"), std::to_string(out.lines.at(form.at("form")).size()));
    EXPECT_EQ(form.at("lines"), form.at("rows"));
  }

  const auto& lease = out.lines.at("160409");
  std::string kinds, marks;
  for (const auto& line : lease) {
    kinds += line.at("LineKubun");
    marks += line.at("GoukeiFlag");
  }
  EXPECT_EQ(kinds, "1224412242");
  EXPECT_EQ(marks, "0010000100");
  // The newer lease keeps its new-rules amounts, the older one its old-rules amounts.
  struct Case {
    std::size_t line;
    const char* source;
    bool old;
  };
  for (const Case& c : {Case{0, "180500", false}, Case{5, "180600", true}}) {
    const auto& line = lease.at(c.line);
    EXPECT_EQ(line.at("source"), c.source);
    EXPECT_EQ(line.at("source2"), "null");
    EXPECT_EQ(line.at("10009000") == "", !c.old) << c.source;
    EXPECT_EQ(line.at("10076000") == "", c.old) << c.source;
  }
  EXPECT_EQ(lease.at(3).size(), 9u);  // a blank line: no items

  // The deferred assets: 1905 beside a blank row of the second list.
  const auto& deferred = out.lines.at("160609").at(2);
  EXPECT_EQ(deferred.at("source"), "190500");
  EXPECT_EQ(deferred.at("Line2Kubun"), "4");
  EXPECT_EQ(deferred.at("10024000"), "0");
  EXPECT_EQ(deferred.at("10020000"), "");

  // Straight line: no zero compression amount, and every cost a number.
  int details = 0;
  for (const auto& line : out.lines.at("160109")) {
    if (line.count("10010000")) {
      const std::string& value = line.at("10010000");
      EXPECT_TRUE(value == "" ||
                  (value != "0" && value.find_first_not_of("0123456789.-") == std::string::npos))
          << value;
    }
    if (line.count("10009000")) {
      EXPECT_FALSE(line.at("10009000").empty());
      EXPECT_EQ(line.at("10009000").find_first_not_of("0123456789.-"), std::string::npos);
    }
    details += line.at("LineKubun") == "1";
  }
  EXPECT_GT(details, 5);
}

TEST_F(QuenbyDump, LinesFollowTheRowsOfEachForm) {
  DumpRun run({"--home", home_->string(), "SAMPLE_HOUJIN", "--lines", "--rows", "--form", "160809",
               "--form", "160100"});
  ASSERT_EQ(run.Wait(), 0) << run.Err();
  const RowsOutput out = ParseRows(run.Out());
  EXPECT_EQ(out.order, "FRLFRL");
  ASSERT_EQ(out.forms.size(), 2u);
  EXPECT_EQ(out.forms[0].at("form"), "160100");  // in the order they are built
  // A lump-sum line names its year row; its int is a number.
  const auto& lump = out.lines.at("160809").front();
  EXPECT_EQ(lump.at("source"), "1:20050401");
  EXPECT_EQ(lump.at("10010000").find_first_not_of("0123456789"), std::string::npos);
  EXPECT_EQ(out.rows.at("160809").size(), out.lines.at("160809").size());
}

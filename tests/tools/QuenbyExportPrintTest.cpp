// quenby-export --print-pdf as a process: the exported forms that have a definition file go
// into one PDF, read back with pdfinfo and pdftotext.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "platform/datamanager/Catalog.h"
#include "platform/text/Cp932.h"
#include "support/Command.h"
#include "support/FileBytes.h"
#include "support/SampleHome.h"
#include "support/TestHome.h"

namespace fs = std::filesystem;

namespace {

struct ToolRun {
  int status = -1;
  std::string out, err;
};

ToolRun Export(const fs::path& home, const std::string& args) {
  const fs::path tool =
      fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" / "quenby-export";
  const fs::path out = home / "run.out", err = home / "run.err";
  const std::string command = "'" + tool.string() + "' --home '" + home.string() + "' " + args +
                              " >'" + out.string() + "' 2>'" + err.string() + "'";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileBytes(out), FileBytes(err)};
}

// A forms folder holding one definition under a FormNo's name.
fs::path FormsFolder(const std::string& formNo, const std::string& bytes) {
  const fs::path folder = FreshTestHome() / "forms";
  fs::create_directories(folder);
  std::ofstream(folder / (formNo + ".TPT"), std::ios::binary) << bytes;
  return folder;
}

std::string FiveAcross() {
  return FileBytes(fs::path(QUENBY_FIXTURES) / "schedules" / "list5.TPT");
}

// The text of a page without blanks or line breaks: a field of fixed pitch sets every
// character in a cell of its own, which pdftotext reads as words.
std::string PageText(const fs::path& pdf, int page) {
  std::string text = CommandOutput("pdftotext -f " + std::to_string(page) + " -l " +
                                   std::to_string(page) + " '" + pdf.string() + "' - 2>/dev/null");
  std::erase_if(text, [](char c) { return c == ' ' || c == '\n' || c == '\f'; });
  return text;
}

// The texts of an element of the export file, each once.
std::set<std::string> ElementTexts(const std::string& xml, const std::string& element) {
  std::set<std::string> texts;
  const std::regex pattern("<" + element + ">([^<]*)</" + element + ">");
  for (std::sregex_iterator it(xml.begin(), xml.end(), pattern), end; it != end; ++it) {
    texts.insert((*it)[1]);
  }
  return texts;
}

int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class QuenbyExportPrint : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { home_ = new fs::path(MakeSampleHome()); }
  static void TearDownTestSuite() {
    delete home_;
    home_ = nullptr;
  }
  static size_t LogEntries() { return Catalog::ReadAccessLog(*home_ / "server").size(); }
  static fs::path* home_;
};
fs::path* QuenbyExportPrint::home_ = nullptr;

// 16(1) H19 prints one page for every five lines the export file holds, each page with the
// form's name, its title, the edition caption and the client; every kind and total caption
// of the form is printed. The other exported forms have no definition and are named.
TEST_F(QuenbyExportPrint, PrintsTheExportedFormsThatHaveADefinition) {
  const fs::path pdf = *home_ / "schedules.pdf", xml = *home_ / "SAMPLE_HOUJIN.xml";
  const fs::path forms = FormsFolder("6119", FiveAcross());
  const ToolRun run = Export(*home_, "--print-pdf '" + pdf.string() + "' --print-forms '" +
                                         forms.string() + "' SAMPLE_HOUJIN '" + xml.string() + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("別表十六（二） (6219) not printed"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("(6119)"), std::string::npos) << run.err;
  const std::string file = Cp932ToUtf8(FileBytes(xml));
  const int lines = Occurrences(file, "<TEIGAKU_MEISAI_19 ");
  ASSERT_GT(lines, 5);
  ASSERT_EQ(PdfPageCount(pdf), lines / 5);
  const std::set<std::string> client = ElementTexts(file, "KOMONSAKINAME");
  ASSERT_EQ(client.size(), 1u);
  std::string all;
  for (int page = 1; page <= lines / 5; ++page) {
    SCOPED_TRACE(page);
    const std::string text = PageText(pdf, page);
    EXPECT_NE(text.find("旧定額法又は定額法"), std::string::npos) << text;
    EXPECT_NE(text.find("別表十六（一）"), std::string::npos);
    EXPECT_NE(text.find("平十九・四・一以後終了事業年度分"), std::string::npos);
    EXPECT_NE(text.find(*client.begin()), std::string::npos);
    all += text;
  }
  const std::set<std::string> kinds = ElementTexts(file, "TEIGAKU_MEISAI_19_0100");
  EXPECT_TRUE(kinds.count("定額法計") && kinds.count("旧定額法計"));
  for (const std::string& kind : kinds) EXPECT_NE(all.find(kind), std::string::npos) << kind;
  EXPECT_NE(FileBytes(pdf).find("/Outlines"), std::string::npos);
}

// With --print-pdf alone nothing is exported and the access log stays as it was.
TEST_F(QuenbyExportPrint, PrintsWithoutAnExportFile) {
  const fs::path pdf = *home_ / "only.pdf";
  const fs::path forms = FormsFolder("6119", FiveAcross());
  const size_t entries = LogEntries();
  const ToolRun run = Export(*home_, "--forms 1 --print-pdf '" + pdf.string() +
                                         "' --print-forms '" + forms.string() + "' SAMPLE_HOUJIN");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err.find("quenby-export:"), std::string::npos) << run.err;
  EXPECT_GT(PdfPageCount(pdf), 1);
  EXPECT_EQ(LogEntries(), entries);
}

// A job that fails names its definition and the line its reader reached, and leaves no PDF
// and no export file: the run's outputs take their places together or not at all. Without
// any definition nothing is printed.
TEST_F(QuenbyExportPrint, FailuresLeaveNoPdf) {
  const std::string broken =
      "/MACROINF\r\n/END\r\n/USERINF\r\n/END\r\n/FILEINF\r\nFILECNT=0\r\n/END\r\n";
  const struct {
    const char* what;
    fs::path forms;
    std::string error;
  } cases[] = {
      {"a definition without forms", FormsFolder("6119", broken),
       "印刷定義ファイルがみつからないか内容が不正です。 ("},
      {"no definition at all", FormsFolder("9999", broken), "no form could be printed"},
      // A folder the system cannot look into is named with its reason, as a missing one.
      {"a folder whose name is too long", *home_ / std::string(300, 'f'),
       "/6119.TPT (File name too long)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path pdf = *home_ / "failed.pdf", xml = *home_ / "failed.xml";
    fs::remove(xml);
    const ToolRun run =
        Export(*home_, "--forms 1 --print-pdf '" + pdf.string() + "' --print-forms '" +
                           c.forms.string() + "' SAMPLE_HOUJIN '" + xml.string() + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_FALSE(fs::exists(xml));
  }
  const ToolRun failed =
      Export(*home_, "--forms 1 --print-pdf '" + (*home_ / "x.pdf").string() + "' --print-forms '" +
                         cases[0].forms.string() + "' SAMPLE_HOUJIN");
  EXPECT_NE(failed.err.find((cases[0].forms / "6119.TPT").string() + ", line "), std::string::npos)
      << failed.err;
}

// A job that fails before its first page (its form has no block of the page data's name)
// leaves the PDF that stood at the path before byte for byte.
TEST_F(QuenbyExportPrint, AFailedJobLeavesTheEarlierPdf) {
  std::string renamed = FiveAcross();
  renamed.replace(renamed.find("&BLOCK BL_01"), 12, "&BLOCK BL_99");
  const fs::path pdf = *home_ / "earlier.pdf";
  std::ofstream(pdf, std::ios::binary) << "earlier";
  const ToolRun run =
      Export(*home_, "--forms 1 --print-pdf '" + pdf.string() + "' --print-forms '" +
                         FormsFolder("6119", renamed).string() + "' SAMPLE_HOUJIN");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("(6119) failed; " + pdf.string() + " not written"), std::string::npos)
      << run.err;
  EXPECT_EQ(FileBytes(pdf), "earlier");
}

TEST_F(QuenbyExportPrint, OptionsThatDoNotGoTogether) {
  for (const char* args : {"--print-forms /tmp SAMPLE_HOUJIN out.xml", "--print-pdf x.pdf",
                           "--print-pdf", "SAMPLE_HOUJIN"}) {
    EXPECT_EQ(Export(*home_, args).status, 2) << args;
  }
}

}  // namespace

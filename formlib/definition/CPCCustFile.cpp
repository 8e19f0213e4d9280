/*
 * Reads a form-definition file line by line for a CPCCust owner. The definition may be plain or
 * base64-encoded, and either kind is converted from CP932 to UTF-8. _open must succeed first;
 * ReadRaw then counts bytes and lines, and ReadLine skips comments and feeds macro bodies in place
 * of macro calls. The section readers then run in file order: _readMacroInf, _readUserInf, and
 * _readFileInf, which goes on into _readPageInf. That last reader records where each form's page
 * section starts.
 */
#include "formlib/definition/CPCCustFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <sstream>

#include "formlib/definition/NumberBounds.h"
#include "formlib/forms/CPCCustForm.h"
#include "formlib/job/CPCCust.h"
#include "formlib/text/DefinitionText.h"
#include "platform/files/OpenFailures.h"
#include "platform/files/RunInputs.h"
#include "platform/text/Base64.h"
#include "platform/text/Cp932.h"

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

}  // namespace

CPCCustFile::CPCCustFile(const std::string& path, CPCCust* owner, int samplePrint)
    : path_(path), owner_(owner), samplePrint_(samplePrint) {}

CPCCustFile::~CPCCustFile() = default;

std::string CPCCustFile::ResolvePath(const std::string& path, bool* encoded) {
  const std::string name = std::filesystem::path(path).filename().string();
  const size_t dot = name.rfind('.');
  const std::string extension = dot == std::string::npos ? std::string() : Lower(name.substr(dot));
  *encoded = false;
  // A missing .tpt is looked for with an X, then an x, appended, so A.TPT is read from A.TPTX; a
  // .tptx file is always treated as encoded.
  if (extension == ".tpt" && !Exists(path)) {
    for (const char* suffix : {"X", "x"}) {
      if (Exists(path + suffix)) {
        *encoded = true;
        return path + suffix;
      }
    }
  } else if (extension == ".tptx") {
    *encoded = true;
  }
  return path;
}

int CPCCustFile::_open() {
  // The definition, and the encoded file a missing one is read from, are this run's inputs.
  AddRunInputFile(path_);
  if (Lower(std::filesystem::path(path_).extension().string()) == ".tpt") {
    AddRunInputFile(path_ + "X");
    AddRunInputFile(path_ + "x");
  }
  const std::string resolved = ResolvePath(path_, &encoded_);
  // A definition that cannot be opened is named with the system's reason: the status alone
  // cannot tell a missing file from one the process had no descriptor left for.
  auto notOpened = [&] {
    NoteOpenFailure(resolved, errno);
    return 14;
  };
  struct stat info {};
  errno = 0;
  // A path that exists but is neither a regular file nor a directory is read whole into memory
  // once, and later lines come from that copy.
  if (stat(resolved.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
    std::ifstream stream(resolved, std::ios::in | std::ios::binary);
    if (!stream.is_open()) return notOpened();
    std::ostringstream whole;
    whole << stream.rdbuf();
    // A read error here returns 14 without an open failure being noted.
    if (stream.bad()) return 14;
    file_ = std::make_unique<std::istringstream>(whole.str());
  } else {
    errno = 0;
    auto stream = std::make_unique<std::ifstream>(resolved, std::ios::in | std::ios::binary);
    if (!stream->is_open()) return notOpened();
    file_ = std::move(stream);
  }
  opened_ = true;
  return 1;
}

CPCCustFile::Read CPCCustFile::ReadRaw(std::string& line) {
  if (!opened_ || !std::getline(*file_, line)) return Read::kEnd;
  // Only a real line end is removed: the LF, and a CR before it.
  const bool hadNewline = !file_->eof();
  filePos_ += line.size() + (hadNewline ? 1 : 0);
  if (hadNewline && !line.empty() && line.back() == '\r') line.pop_back();
  ++lineCount_;
  // Decoding works on each line separately, after the line end is removed.
  if (encoded_) {
    std::string plain;
    if (!VellBpStringDecode64(line, plain)) return Read::kBad;
    line = std::move(plain);
  }
  line = Cp932ToUtf8(line);
  return Read::kLine;
}

CPCCustFile::Read CPCCustFile::ReadLine(std::string& line, bool expandMacros) {
  // Lines from a macro body are returned as they are, without comment handling or further
  // expansion.
  if (currentMacro_ >= 0) {
    const auto& lines = macros_[static_cast<size_t>(currentMacro_)].GetLines();
    line = lines[macroLine_++];
    if (macroLine_ >= lines.size()) currentMacro_ = -1;
    return Read::kLine;
  }
  for (;;) {
    const Read read = ReadRaw(line);
    if (read != Read::kLine) return read;
    if (inComment_) {
      if (line == "$ENDREM") inComment_ = false;
      continue;
    }
    if (line == "$REM") {
      inComment_ = true;
      continue;
    }
    if (line.empty() || line[0] == ';') continue;
    line = TrimLeft(line);
    // A leading $ word that is not a condition word is a macro call. Its name runs up to the first
    // blank, and the body's first line replaces the call. An unknown name leaves the line
    // unchanged.
    if (expandMacros && !line.empty() && line[0] == '$' &&
        ClassifyConditionWord(line) == ConditionWord::kNone) {
      const size_t end = line.find_first_of(" \t");
      const std::string name = line.substr(1, end == std::string::npos ? end : end - 1);
      for (size_t i = 0; i < macros_.size(); ++i) {
        if (macros_[i].GetName() != name) continue;
        const auto& lines = macros_[i].GetLines();
        line = lines[0];
        macroLine_ = 1;
        // A one-line body is used up at once, so no macro stays active.
        currentMacro_ = lines.size() > 1 ? static_cast<int>(i) : -1;
        break;
      }
    }
    return Read::kLine;
  }
}

int CPCCustFile::_getLine(std::string& line) {
  return ReadLine(line, true) == Read::kLine ? 1 : 14;
}

int CPCCustFile::_readMacroInf() {
  std::string line;
  do {
    // Macros are read with expansion off, so a body holds its $ lines as they were written.
    if (ReadLine(line, false) != Read::kLine) return 14;
  } while (line != "/MACROINF");
  for (;;) {
    if (ReadLine(line, false) != Read::kLine) return 14;
    if (line == "/END") return 1;
    if (!StartsWith(line, "$MACRO")) continue;
    if (Cp932Length(line) <= 8) return 14;
    CPCMacro macro;
    macro.SetName(Cp932Rest(line, 8));
    for (;;) {
      if (ReadLine(line, false) != Read::kLine) return 14;
      if (line == "$ENDMACRO") break;
      macro.AddLine(line);
    }
    // An empty macro is dropped, which keeps lines[0] valid when ReadLine expands a call.
    if (!macro.GetLines().empty()) macros_.push_back(std::move(macro));
  }
}

int CPCCustFile::_readUserInf() {
  std::string line;
  do {
    if (_getLine(line) != 1) return 14;
  } while (line != "/USERINF");
  std::vector<std::string> lines;
  for (;;) {
    if (_getLine(line) != 1) return 14;
    if (line == "/END") break;
    lines.push_back(line);
  }
  owner_->SetUserInfArray(lines);
  return 1;
}

int CPCCustFile::_readFileInf(bool colourModeSet) {
  std::string line;
  do {
    if (_getLine(line) != 1) return 14;
  } while (line != "/FILEINF");
  int forms = 0;
  for (;;) {
    if (_getLine(line) != 1) return 14;
    if (line == "/END") break;
    const auto tokens = SplitTokens(line, "=,\n");
    if (tokens.size() == 2) {
      const std::optional<int> value = ReadWithin(tokens[1], number_bounds::kWord);
      if (tokens[0] == "DEFAULTCOLORMODE") {
        if (!value) return 14;
        // The file's default colour mode applies only if neither the caller nor the owner has
        // already set one.
        if (!colourModeSet && !owner_->IsColorModeSet())
          owner_->EnableColorMode(*value != 0 ? 1 : 0);
      } else if (tokens[0] == "FILECNT") {
        if (!value) return 14;
        declaredForms_ = *value;
        // FILECNT must be positive and is later checked against the number of form lines.
        if (declaredForms_ <= 0) return 15;
      } else {
        const std::optional<int> id = ReadWithin(tokens[0], number_bounds::kWord);
        if (!id) return 14;
        auto form = std::make_unique<CPCCustForm>();
        form->SetPCust(owner_);
        form->SetFormatId(*id);
        form->SetFormatName(tokens[1]);
        if (!owner_->InsertForm(std::move(form))) return 14;
        ++forms;
      }
    } else if (tokens.size() == 3) {
      // Three-token lines other than COLOR are skipped; a colour value that does not parse as hex
      // is ignored.
      if (tokens[0] != "COLOR") continue;
      std::string value = Trim(tokens[2]);
      std::transform(value.begin(), value.end(), value.begin(),
                     [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
      unsigned colour = 0;
      if (ReadHexColour(value, &colour)) owner_->PutColorPalette(tokens[1].c_str(), colour, 0, 1);
    } else {
      return 15;
    }
  }
  // The forms read must match FILECNT, and at least one form is required.
  if (forms != declaredForms_ || forms < 1) return 14;
  return _readPageInf();
}

int CPCCustFile::_readPageInf() {
  std::string line;
  for (;;) {
    const Read read = ReadLine(line, true);
    // The end of the file ends the search successfully.
    if (read == Read::kEnd) return 1;
    if (read == Read::kBad) return 14;
    if (!StartsWith(line, "/PAGEINF")) continue;
    const auto tokens = SplitTokens(line, " \n");
    if (tokens.size() != 2) return 14;
    for (const auto& form : owner_->GetForms()) {
      if (form->GetFormatName() == tokens[1]) {
        // The form gets the byte position and line count just after its /PAGEINF line. Only the
        // first form with that name gets them, and a name that matches no form is ignored.
        form->SetFilePos(static_cast<unsigned long>(filePos_));
        form->SetFileLine(lineCount_);
        break;
      }
    }
  }
}

// The conditional lists of an item: its attribute lines split into the set used when its
// condition holds and the set used when it does not, read from the file or from lines
// already collected.
#include "formlib/definition/CPCCustFile.h"
#include "formlib/definition/DefinitionTables.h"
#include "formlib/text/DefinitionText.h"

namespace {

// The JUNC value of the first line's tokens: 0 for an unconditional first line.
int JuncOf(const std::vector<std::string>& tokens) {
  return LookupWord(vell_words::kJunc, tokens[1], -1);
}

}  // namespace

int CPCCustFile::ApplyConditionLine(const std::string& line, ConditionWord word,
                                    CPCModeBranch& branch) {
  if (word != ConditionWord::kIf && word != ConditionWord::kAnd && word != ConditionWord::kOr) {
    return 0;
  }
  // The condition is the rest of the line after the word.
  const size_t skip = word == ConditionWord::kAnd ? 4 : 3;
  std::string member, op, value;
  ParseCondition(line.size() > skip ? line.substr(skip) : std::string(), member, op, value);
  // A value compares with the number written, exactly: a right side that is neither quoted
  // nor a number would compare with something it does not say.
  if (!value.empty() && value.front() != '"' && !WrittenNumber(value)) return 14;
  if (word == ConditionWord::kIf) {
    branch.SetFirstCondition(member, op, value);
  } else {
    branch.AddCondition(member, op, value, word == ConditionWord::kAnd ? "AND" : "OR");
  }
  return 1;
}

// Lines up to the end word at nesting level 0 ("$IF" opens a level, "$ENDIF" closes one).
int CPCCustFile::CollectToEnd(const std::string& endWord, std::vector<std::string>& set) {
  int level = 0;
  std::string line;
  for (;;) {
    if (_getLine(line) != 1) return 14;
    if (level == 0 && line == endWord) return 1;
    if (StartsWith(line, "$IF")) ++level;
    if (line == "$ENDIF" && level > 0) --level;
    set.push_back(line);
  }
}

// The lines of a "$TRUE" or "$FALSE" section up to its "$END" at nesting level 0.
int CPCCustFile::CollectSection(std::vector<std::string>& set) { return CollectToEnd("$END", set); }

int CPCCustFile::_readModeBranch(const std::string& endWord, CPCModeBranch& branch,
                                 std::vector<std::string>& trueSet,
                                 std::vector<std::string>& falseSet) {
  std::string line;
  if (_getLine(line) != 1) return 14;
  const auto tokens = SplitTokens(line, "=\n");
  if (tokens.size() < 2) return 14;
  if (tokens[0] != "JUNC") {
    branch.SetJunc(0);
    trueSet.push_back(line);
    if (line == endWord) return 1;
    return CollectToEnd(endWord, trueSet);
  }
  branch.SetJunc(JuncOf(tokens));
  if (branch.GetJunc() != 1) return CollectToEnd(endWord, trueSet);
  return _readIfBlock(endWord, branch, trueSet, falseSet);
}

int CPCCustFile::_readIfBlock(const std::string& endWord, CPCModeBranch& branch,
                              std::vector<std::string>& trueSet,
                              std::vector<std::string>& falseSet) {
  std::string line;
  for (;;) {
    if (_getLine(line) != 1) return 1;  // the body then fails for want of its end
    if (line == endWord) return 1;
    const ConditionWord word = ClassifyConditionWord(line);
    const int condition = ApplyConditionLine(line, word, branch);
    if (condition == 14) return 14;
    if (condition == 1) continue;
    switch (word) {
      case ConditionWord::kTrue:
        if (CollectSection(trueSet) != 1) return 14;
        break;
      case ConditionWord::kFalse:
        if (CollectSection(falseSet) != 1) return 14;
        break;
      case ConditionWord::kEndIf:
        break;
      case ConditionWord::kEnd:
        return 14;
      default:
        trueSet.push_back(line);
        break;
    }
  }
}

int CPCCustFile::_readModeBranchFromLines(const std::vector<std::string>& lines,
                                          CPCModeBranch& branch, std::vector<std::string>& trueSet,
                                          std::vector<std::string>& falseSet) {
  size_t at = 0;
  while (at < lines.size()) {
    const auto tokens = SplitTokens(lines[at], "=\n");
    if (tokens.size() < 2) return 14;
    if (tokens[0] != "JUNC") {
      branch.SetJunc(0);
      trueSet.insert(trueSet.end(), lines.begin() + static_cast<std::ptrdiff_t>(at), lines.end());
      return 1;
    }
    branch.SetJunc(JuncOf(tokens));
    ++at;
    if (branch.GetJunc() != 1) {
      trueSet.insert(trueSet.end(), lines.begin() + static_cast<std::ptrdiff_t>(at), lines.end());
      return 1;
    }
    const int status = _readIfBlockFromLines(lines, at, branch, trueSet, falseSet);
    if (status != 1) return status;
  }
  return 1;
}

int CPCCustFile::_readIfBlockFromLines(const std::vector<std::string>& lines, size_t& at,
                                       CPCModeBranch& branch, std::vector<std::string>& trueSet,
                                       std::vector<std::string>& falseSet) {
  while (at < lines.size()) {
    const std::string& line = lines[at++];
    const ConditionWord word = ClassifyConditionWord(line);
    const int condition = ApplyConditionLine(line, word, branch);
    if (condition == 14) return 14;
    if (condition == 1) continue;
    switch (word) {
      case ConditionWord::kTrue:
      case ConditionWord::kFalse: {
        auto& set = word == ConditionWord::kTrue ? trueSet : falseSet;
        for (;;) {
          if (at >= lines.size()) return 14;
          const std::string& inner = lines[at++];
          if (inner == "$END") break;
          set.push_back(inner);
        }
        break;
      }
      case ConditionWord::kEndIf:
        return 1;
      default:  // "$END" outside a section, or a line of no condition word
        return 14;
    }
  }
  return 14;
}

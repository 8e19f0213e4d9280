/*
 * Parses a job script into ScriptCall records and later replays them on a CPCCust job.
 * ReadScriptInput takes all of descriptor 0 as text, and ParseScript splits it into lines.
 * ParseScript checks each call's word count, names, numbers and typed values before any call is
 * run, so a bad line stops the run early. RunScriptCall then converts each stored value to its C++
 * type and passes it to the matching job method. It relies on ParseCall having admitted only the
 * known calls and types, with numbers in int range.
 */
#include "RunScript.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

#include "vellform/CPCCust.h"

namespace {

// The whole text must be one base-10 number: an empty text, trailing characters ("12x", or "12 "
// with a blank after it) and values beyond long (ERANGE) all fail.
bool ReadLong(const std::string& text, long& out) {
  if (text.empty()) return false;
  // strtol sets errno only on failure, so it is cleared first, or an earlier error would fail a
  // good number.
  errno = 0;
  char* end = nullptr;
  out = std::strtol(text.c_str(), &end, 10);
  return errno == 0 && *end == '\0';
}

bool ReadDouble(const std::string& text, double& out) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return errno == 0 && *end == '\0';
}

// The value of a typed put is right for its type.
bool ValueFits(const std::string& type, const std::string& value) {
  // Text only needs to be non-empty. Integer types are range-checked after reading as long, so
  // "40000" fails for short but passes for int. Any type other than the six fails.
  long l = 0;
  double d = 0;
  if (type == "text") return !value.empty();
  if (type == "short") return ReadLong(value, l) && l >= SHRT_MIN && l <= SHRT_MAX;
  if (type == "int") return ReadLong(value, l) && l >= INT_MIN && l <= INT_MAX;
  if (type == "long") return ReadLong(value, l);
  if (type == "float" || type == "double") return ReadDouble(value, d);
  return false;
}

// Splits off the next blank-separated word; the rest keeps what follows the blanks after it.
std::string NextWord(std::string& rest) {
  // Only blanks and tabs separate words. For example, rest "  Foo  bar baz" returns "Foo" and
  // leaves rest as "bar baz". Trailing blanks stay in rest.
  const size_t start = rest.find_first_not_of(" \t");
  if (start == std::string::npos) {
    rest.clear();
    return {};
  }
  const size_t end = rest.find_first_of(" \t", start);
  std::string word = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
  if (end == std::string::npos) {
    rest.clear();
  } else {
    const size_t next = rest.find_first_not_of(" \t", end);
    rest = next == std::string::npos ? std::string() : rest.substr(next);
  }
  return word;
}

// Parses the words of one line after its call word; an empty text when it is a call.
std::string ParseCall(ScriptCall& c, std::string rest) {
  // Reads one word into c.number, which is a long. It is held to int range because RunScriptCall
  // casts it to int.
  auto number = [&](const char* what) -> std::string {
    const std::string word = NextWord(rest);
    if (!ReadLong(word, c.number) || c.number < INT_MIN || c.number > INT_MAX) {
      return std::string("missing or non-numeric ") + what;
    }
    return {};
  };
  // The type is one word, and the value is everything after it. So a text value may hold blanks:
  // "PutData N text hello world" gives the value "hello world".
  auto typed = [&]() -> std::string {
    c.type = NextWord(rest);
    c.value = rest;
    if (c.type.empty()) return "missing type";
    if (c.type != "text" && c.type != "short" && c.type != "int" && c.type != "long" &&
        c.type != "float" && c.type != "double") {
      return "unknown type " + c.type;
    }
    if (!ValueFits(c.type, c.value)) return "missing or bad value";
    return {};
  };
  if (c.call == "PutFileMember") {
    c.name = NextWord(rest);
    if (c.name.empty()) return "missing name";
    if (std::string e = number("index"); !e.empty()) return e;
    return typed();
  }
  if (c.call == "PutData" || c.call == "PutJuncMember") {
    c.name = NextWord(rest);
    if (c.name.empty()) return "missing name";
    return typed();
  }
  if (c.call == "StartBlock") {
    c.name = NextWord(rest);
    // Exactly one word may follow StartBlock. An empty name or a second word is refused.
    return c.name.empty() || !rest.empty() ? "StartBlock takes one name" : "";
  }
  if (c.call == "StartLevel" || c.call == "BreakPage") {
    if (std::string e = number("number"); !e.empty()) return e;
    return rest.empty() ? "" : "too many words";
  }
  if (c.call == "EndBlock" || c.call == "StartRecord" || c.call == "EndRecord" ||
      c.call == "EndLevel" || c.call == "NextForm") {
    return rest.empty() ? "" : "too many words";
  }
  return "unknown call " + c.call;
}

// Converts the value checked by ValueFits to the C++ type its type word names. The generic put
// then reaches the job's overload for that type.
template <class Put>
int PutTyped(const ScriptCall& c, Put put) {
  if (c.type == "text") return put(c.value.c_str());
  if (c.type == "short") return put(static_cast<short>(std::strtol(c.value.c_str(), nullptr, 10)));
  if (c.type == "int") return put(static_cast<int>(std::strtol(c.value.c_str(), nullptr, 10)));
  if (c.type == "long") return put(std::strtol(c.value.c_str(), nullptr, 10));
  if (c.type == "float") return put(std::strtof(c.value.c_str(), nullptr));
  // Double is the only type left, since ParseCall admits just the six.
  return put(std::strtod(c.value.c_str(), nullptr));
}

}  // namespace

// A standard input closed at the start holds /dev/null opened for writing
// (StandardDescriptors.h), so its read fails with EBADF like that of a closed one.
bool ReadScriptInput(std::string& text, int& error) {
  // Reads in 64 KiB chunks until end of file. An interrupted read is retried. On any other error,
  // text keeps what was read so far.
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(0, buffer, sizeof buffer);
    if (got > 0) {
      text.append(buffer, static_cast<size_t>(got));
    } else if (got == 0) {
      return true;
    } else if (errno != EINTR) {
      error = errno;
      return false;
    }
  }
}

bool ParseScript(std::istream& in, std::vector<ScriptCall>& calls, std::string& error) {
  std::string line;
  // Every line is counted, skipped ones too, so the numbers in errors and in ScriptCall.line match
  // the script's lines.
  for (int number = 1; std::getline(in, line); ++number) {
    // Drops the carriage return of a CRLF line end, so that it does not end up in the last word or
    // value.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string rest = line;
    ScriptCall c;
    c.line = number;
    c.call = NextWord(rest);
    // A line is skipped when it has no word or its first word starts with "#". Leading blanks
    // before "#" are allowed.
    if (c.call.empty() || c.call[0] == '#') continue;
    const std::string problem = ParseCall(c, rest);
    if (!problem.empty()) {
      error = "line " + std::to_string(number) + ": " + problem;
      // Stops at the first bad line. The calls before it stay in calls.
      return false;
    }
    calls.push_back(c);
  }
  return true;
}

int RunScriptCall(CPCCust& job, const ScriptCall& c) {
  const char* name = c.name.c_str();
  // The cast cannot overflow, because ParseCall kept number in int range. Calls without a number
  // carry 0.
  const int n = static_cast<int>(c.number);
  if (c.call == "PutFileMember") {
    return PutTyped(c, [&](auto v) { return job.PutFileMember(name, v, n); });
  }
  if (c.call == "PutData") return PutTyped(c, [&](auto v) { return job.PutData(name, v); });
  if (c.call == "PutJuncMember") {
    return PutTyped(c, [&](auto v) { return job.PutJuncMember(name, v); });
  }
  if (c.call == "StartBlock") return job.StartBlock(name);
  if (c.call == "EndBlock") return job.EndBlock();
  if (c.call == "StartLevel") return job.StartLevel(n);
  if (c.call == "StartRecord") return job.StartRecord();
  if (c.call == "EndRecord") return job.EndRecord();
  if (c.call == "EndLevel") return job.EndLevel();
  if (c.call == "NextForm") return job.NextForm();
  // BreakPage is the only call ParseCall lets through that is not matched above.
  return job.BreakPage(n);
}

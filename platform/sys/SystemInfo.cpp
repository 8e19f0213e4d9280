/*
 * Small queries about the system and the program: the host name, the text of an error, whether a
 * chmod failure means the file system keeps no modes, and a program file's version. The version is
 * read from a file beside the program unless that program is the running one.
 */
#include "platform/sys/SystemInfo.h"

#include <limits.h>
#include <string.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "platform/files/RunInputs.h"

#ifndef QUENBY_VERSION
#define QUENBY_VERSION "0.0.0"
#endif

namespace {

// strerror_r comes in two shapes (GNU returns the text, XSI fills the buffer); take either.
[[maybe_unused]] std::string ErrorText(const char* text, const char*) {
  return text != nullptr ? text : "";
}
[[maybe_unused]] std::string ErrorText(int result, const char* buffer) {
  return result == 0 ? buffer : "";
}

std::string Trim(const std::string& text) {
  const char* kSpace = " \t\r\n\f\v";
  size_t first = text.find_first_not_of(kSpace);
  if (first == std::string::npos) return "";
  size_t last = text.find_last_not_of(kSpace);
  return text.substr(first, last - first + 1);
}

bool IsRunningProgram(const std::filesystem::path& program) {
  std::error_code ec;
  // Compares the file's identity with the running executable; an error answers false.
  return std::filesystem::equivalent(program, "/proc/self/exe", ec) && !ec;
}

}  // namespace

std::string GetComputerName() {
  char name[HOST_NAME_MAX + 1] = {};
  // One byte short of the buffer, so the zeroed last byte ends a name that gethostname truncated.
  if (gethostname(name, sizeof(name) - 1) != 0) return "";
  return name;
}

std::string GetSystemErrorText(int errnoValue) {
  char buffer[256] = {};
  // Overload resolution on strerror_r's return type picks the ErrorText that matches it.
  std::string text = ErrorText(strerror_r(errnoValue, buffer, sizeof(buffer)), buffer);
  return text.empty() ? "error " + std::to_string(errnoValue) : text;
}

bool ModeNotKept(int errnoValue, uid_t owner) {
  return errnoValue == ENOSYS || errnoValue == EOPNOTSUPP || errnoValue == ENOTSUP ||
         (errnoValue == EPERM && owner == geteuid());
}

std::string GetFileProductVersion(const std::filesystem::path& program) {
  if (IsRunningProgram(program)) return QUENBY_VERSION;
  const std::string file = program.string() + ".version";
  // Noted with AddRunInputFile before it is opened, whether or not it exists.
  AddRunInputFile(file);
  std::ifstream in(file);
  std::string line;
  if (!in || !std::getline(in, line)) return "";
  return Trim(line);
}

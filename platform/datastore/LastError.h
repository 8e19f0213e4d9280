#pragma once
#include <string>

// The last error code of the data manager and data-store calls ("ESA010", "ESD010", ...),
// set by a failing call and read right after it through an error-information object.
void SetLastErrorCode(const std::string& code);
std::string GetLastErrorCode();

// Error codes the program tests.
inline constexpr const char* kErrTextRead = "ESA010";    // a column read that failed
inline constexpr const char* kErrInUse = "ESD010";       // data set locked by another
inline constexpr const char* kErrInUseOther = "ESD020";  // data set in use elsewhere
inline constexpr const char* kErrNoRight = "ESD410";     // no access right
inline constexpr const char* kErrLogWrite = "ESD420";    // access log not written

// The error-information object of the base library: holds the last error code as it was
// when the object was made.
class CVellErrorInfo {
 public:
  CVellErrorInfo() : code_(GetLastErrorCode()) {}
  virtual ~CVellErrorInfo() = default;
  virtual void Release() { delete this; }
  virtual std::string GetLastErrorCode() const { return code_; }

 private:
  std::string code_;
};

// Makes an error-information object; nonzero on success.
int VellCreateErrorInfo(CVellErrorInfo** info);

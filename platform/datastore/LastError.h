#pragma once
#include <string>

// The last error code of the data manager and data-store calls ("ESA010", "ESD010", ...),
// set by a failing call and read right after it through an error-information object.
void SetLastErrorCode(const std::string& code);
std::string GetLastErrorCode();
// The file and the system's reason behind the last error code, as "<path>: <reason>", where
// the failing call knows them; a new code clears it.
void SetLastErrorReason(const std::string& reason);
std::string GetLastErrorReason();

// Error codes the program tests.
inline constexpr const char* kErrTextRead = "ESA010";      // a column read that failed
inline constexpr const char* kErrInUse = "ESD010";         // data set locked by another
inline constexpr const char* kErrInUseOther = "ESD020";    // data set in use elsewhere
inline constexpr const char* kErrNoRight = "ESD410";       // no access right
inline constexpr const char* kErrLogWrite = "ESD420";      // access log not written
inline constexpr const char* kErrNotConnected = "ESD001";  // no server, or not initialised
inline constexpr const char* kErrNoDatabase = "ESD030";    // no database of that name
inline constexpr const char* kErrNoDataSet = "ESD040";     // data set gone or deleted
inline constexpr const char* kErrLockFile = "ESD050";      // the lock file cannot be used
inline constexpr const char* kErrNoAccess = "ESD310";      // no right to open the data set

// The error-information object of the base library: holds the last error code as it was
// when the object was made.
class CVellErrorInfo {
 public:
  CVellErrorInfo() : code_(::GetLastErrorCode()) {}
  virtual ~CVellErrorInfo() = default;
  virtual void Release() { delete this; }
  virtual std::string GetLastErrorCode() const { return code_; }
  // What the code means, followed by the code in brackets.
  virtual std::string GetMessageText() const;

 private:
  std::string code_;
};

// Makes an error-information object; nonzero on success.
int VellCreateErrorInfo(CVellErrorInfo** info);

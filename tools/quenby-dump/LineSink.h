#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

// Collects lines in one buffer and hands it to a stream in large pieces with fwrite, so a
// dump of many records makes few system calls and no flush per line.
class LineSink {
 public:
  explicit LineSink(std::FILE* file, size_t chunk = size_t{1} << 20) : file_(file), chunk_(chunk) {
    buffer_.reserve(chunk_ + chunk_ / 4);
  }
  LineSink(const LineSink&) = delete;
  LineSink& operator=(const LineSink&) = delete;

  // The buffer the next line is appended to.
  std::string& Buffer() { return buffer_; }
  // Called after each line: writes the buffer out once it holds a piece.
  void LineDone() {
    if (buffer_.size() >= chunk_) Write();
  }
  // Writes what is left and flushes the stream; false when any write failed.
  bool Finish() {
    Write();
    if (std::fflush(file_) != 0) failed_ = true;
    return !failed_;
  }

 private:
  void Write() {
    if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size())
      failed_ = true;
    buffer_.clear();
  }

  std::FILE* file_;
  size_t chunk_;
  std::string buffer_;
  bool failed_ = false;
};

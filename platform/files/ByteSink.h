#pragma once
#include <string_view>

// Where a writer puts the bytes it makes: a file, a buffer, nothing at all.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Takes the bytes; false once anything failed, this write or an earlier one.
  virtual bool Write(std::string_view bytes) = 0;
};

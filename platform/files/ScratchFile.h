#pragma once
#include <sys/types.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/files/ByteSink.h"

// A temporary file in the user's temporary folder that no end of the process leaves behind:
// it has no name (O_TMPFILE), or, where the file system refuses that, loses its name as soon
// as it is open. Written as a ByteSink, then read back from its start.
class ScratchFile : public ByteSink {
 public:
  // Never throws; a file that could not be made shows in Error(). The prefix names the
  // file for the moment it has a name.
  explicit ScratchFile(const std::string& prefix);
  ~ScratchFile() override;
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // Buffered; false once anything failed.
  bool Write(std::string_view bytes) override;
  // Hands everything written so far, from the start, to the sink; false when the file could
  // not be read back or the sink refused.
  bool CopyTo(ByteSink& sink);
  // Hands `size` bytes from the offset `from` to the sink (fewer where the file ends first).
  bool CopyTo(ByteSink& sink, off_t from, size_t size);
  // The errno of the first failure, 0 while there is none.
  int Error() const { return error_; }

 private:
  bool Fail(int error);

  std::FILE* file_ = nullptr;
  int error_ = 0;
};

// A scratch file has no name to give: its failure is noted as its folder's, the user's
// temporary folder, named as such (with what the file held) so that it is not taken for an
// output's.
void NoteScratchFileFailure(int error, const char* holding);

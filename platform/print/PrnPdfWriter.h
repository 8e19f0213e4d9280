#pragma once
#include <cairo.h>

#include <string>

#include "platform/files/ByteSink.h"

class CPrnPage;

// A PDF that pages are streamed into as they come: each page is drawn and its content
// written out, so memory does not grow with the page count. Writes go to a sink or nowhere.
class PrnPdfWriter {
 public:
  // Into a sink (not owned); without one the bytes are discarded.
  explicit PrnPdfWriter(ByteSink* sink);
  ~PrnPdfWriter();
  PrnPdfWriter(const PrnPdfWriter&) = delete;
  PrnPdfWriter& operator=(const PrnPdfWriter&) = delete;

  // False when the PDF can no longer be written.
  bool AddPage(const CPrnPage& page, bool color);
  int PageCount() const { return pages_; }
  // An outline entry that opens the page (counted from 1).
  void AddOutline(const std::string& name, int page);
  void SetTitle(const std::string& title);
  // Completes the PDF; false when any write failed.
  bool Finish();
  bool Failed() const;

 private:
  static cairo_status_t Write(void* closure, const unsigned char* data, unsigned int length);

  ByteSink* sink_;
  bool writeFailed_ = false;
  bool finished_ = false;
  int pages_ = 0;
  cairo_surface_t* surface_;
};

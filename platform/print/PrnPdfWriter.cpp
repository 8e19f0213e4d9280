/*
 * Streams a PDF through a cairo PDF surface whose write callback forwards each chunk to the sink.
 * AddPage sizes the surface to the page, draws it through DrawPrnPage in 0.01 mm and flushes it,
 * and Finish completes the document once. A write failure sticks: later chunks are refused without
 * reaching the sink, and Failed reports it along with the surface's own error state.
 */
#include "platform/print/PrnPdfWriter.h"

#include <cairo-pdf.h>

#include "platform/print/CPrnPage.h"
#include "platform/print/PrnRender.h"

PrnPdfWriter::PrnPdfWriter(ByteSink* sink) : sink_(sink) {
  // The size given here is only a start, since AddPage sets each page's own size before drawing
  // it.
  surface_ = cairo_pdf_surface_create_for_stream(&PrnPdfWriter::Write, this, 595.28, 841.89);
}

PrnPdfWriter::~PrnPdfWriter() { cairo_surface_destroy(surface_); }

cairo_status_t PrnPdfWriter::Write(void* closure, const unsigned char* data, unsigned int length) {
  auto* self = static_cast<PrnPdfWriter*>(closure);
  // Once a write has failed, cairo gets an error for every later chunk, so no bytes reach the sink
  // after a gap.
  if (self->writeFailed_) return CAIRO_STATUS_WRITE_ERROR;
  const std::string_view bytes(reinterpret_cast<const char*>(data), length);
  // Without a sink every chunk is accepted and dropped.
  if (self->sink_ != nullptr && !self->sink_->Write(bytes)) {
    self->writeFailed_ = true;
    return CAIRO_STATUS_WRITE_ERROR;
  }
  return CAIRO_STATUS_SUCCESS;
}

bool PrnPdfWriter::Failed() const {
  return writeFailed_ || cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS;
}

bool PrnPdfWriter::AddPage(const CPrnPage& page, bool color) {
  if (Failed() || finished_) return false;
  cairo_pdf_surface_set_size(surface_, PageWidthPoints(page), PageHeightPoints(page));
  cairo_t* cr = cairo_create(surface_);
  // At 72/2540 points per 0.01 mm, DrawPrnPage draws in the page's own unit.
  DrawPrnPage(cr, page, 72.0 / 2540.0, color);
  cairo_show_page(cr);
  cairo_destroy(cr);
  ++pages_;
  // Push the finished page out now rather than at the end.
  cairo_surface_flush(surface_);
  return !Failed();
}

void PrnPdfWriter::AddOutline(const std::string& name, int page) {
  // A cairo link target by page number; pages count from 1.
  const std::string link = "page=" + std::to_string(page);
  cairo_pdf_surface_add_outline(surface_, CAIRO_PDF_OUTLINE_ROOT, name.c_str(), link.c_str(),
                                CAIRO_PDF_OUTLINE_FLAG_OPEN);
}

void PrnPdfWriter::SetTitle(const std::string& title) {
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, title.c_str());
}

bool PrnPdfWriter::Finish() {
  // Repeat calls only report the status, and AddPage refuses once this flag is set.
  if (!finished_) {
    cairo_surface_finish(surface_);
    finished_ = true;
  }
  return !Failed();
}

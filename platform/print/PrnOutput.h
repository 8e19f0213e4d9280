#pragma once
#include <cairo.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/files/AtomicFile.h"
#include "platform/files/HeldOutputs.h"

// Where the print layer writes. A started document writes one PDF: to the path set here,
// else to $QUENBY_HOME/print/<last path component of its name>.pdf.
void SetPdfOutputPath(const std::filesystem::path& path);  // empty: the default place
std::filesystem::path PdfOutputPath();
std::filesystem::path DefaultPdfPath(const std::string& documentName);

// Discarding output: pages are still drawn, nothing is written (for fuzzing).
void SetPrintOutputDiscard(bool discard);
bool PrintOutputDiscard();

// Every written page also rendered as page-NNNN.png into a folder (empty: none); the
// numbering starts again at 1 whenever the folder is set, and pages kept from before are
// dropped.
void SetPngPagesFolder(const std::filesystem::path& folder, int dpi);
// The path of the next page's PNG, or empty when none is asked for; *dpi receives the dpi.
std::filesystem::path NextPngPagePath(int* dpi);
// Whether a file name is a page file's: "page-" four to ten digits ".png".
bool IsPngPageName(const std::string& name);
// Keeps the PNG of a page (rendered into the surface) for its path until the run ends, in a
// scratch file; false (noted) when it cannot be kept.
bool KeepPngPage(cairo_surface_t* surface, const std::filesystem::path& target);
// Ends the run's pages. When the run succeeded, every page kept takes its path's place (as a
// PrnOutputFile), and the page files of the folder numbered above them (files or links: an
// earlier, longer run's, which would pass for this one's) are removed; a file that cannot be
// written or removed is noted. When it failed, the pages kept are dropped: a failed run
// changes no page of an earlier one.
void FinishPngPages(bool succeeded);

// Places the outputs a run held (HeldOutputs: the PDF and the pages of FinishPngPages wait
// in their temporary files until then) all together, or none when one of them cannot be
// placed or `say` (what the run must say, said once all are ready) answers false (each
// failure noted); the page files an earlier, longer run left are removed in the same step.
// True when all were placed.
bool PlacePrintOutputs(HeldOutputs& outputs, const std::function<bool()>& say = {});

// A file of the print layer, replaced as the export file is (AtomicFile): the new content
// takes the target's place only at Commit, so a failed or abandoned write leaves an earlier
// file untouched; a link is written through; the file takes the replaced file's mode, a new
// one 0666 less the umask. A target that exists and is not a regular file (a folder, a FIFO,
// a device) is refused at Open. Every failure is noted with the system's reason
// (WriteFailures.h) for the program to name the file.
class PrnOutputFile {
 public:
  PrnOutputFile();
  ~PrnOutputFile();
  PrnOutputFile(const PrnOutputFile&) = delete;
  PrnOutputFile& operator=(const PrnOutputFile&) = delete;

  bool Open(const std::filesystem::path& target);
  // Where the content goes; nullptr while no file is open.
  ByteSink* Sink() const;
  // Puts the content in the target's place; false (noted) when anything failed on the way.
  bool Commit();
  // Writes the content so far into the file without putting it in place; false (noted, the
  // content dropped) when that failed.
  bool Flush();
  const std::filesystem::path& Target() const { return target_; }
  // Drops the content: the target stays as it was. Nothing is noted, since a dropped file
  // was not meant to be written.
  void Discard();
  // Drops the content of a file that could not be completed, and notes why: the file's own
  // failure, else `error` (EIO for 0). Nothing more once the content is dropped.
  void Fail(int error);

 private:
  std::unique_ptr<AtomicFile> file_;
  std::filesystem::path target_;
};

// Renders a cairo image surface into a PNG file, replaced as a PrnOutputFile is; false
// (noted) when it could not be written.
bool WritePngFile(cairo_surface_t* surface, const std::filesystem::path& target);
// The same into an open file, which takes its target's place only at its Commit; false
// (noted, the file dropped) when it failed.
bool WritePngInto(cairo_surface_t* surface, PrnOutputFile& file);

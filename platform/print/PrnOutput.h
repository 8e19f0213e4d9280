#pragma once
#include <cstdio>
#include <filesystem>
#include <string>

// Where the print layer writes. A started document writes one PDF: to the path set here,
// else to $QUENBY_HOME/print/<last path component of its name>.pdf.
void SetPdfOutputPath(const std::filesystem::path& path);  // empty: the default place
std::filesystem::path PdfOutputPath();
std::filesystem::path DefaultPdfPath(const std::string& documentName);

// Discarding output: pages are still drawn, nothing is written (for fuzzing).
void SetPrintOutputDiscard(bool discard);
bool PrintOutputDiscard();

// Every written page also rendered as page-NNNN.png into a folder (empty: none); the
// numbering starts again at 1 whenever the folder is set.
void SetPngPagesFolder(const std::filesystem::path& folder, int dpi);
// The path of the next page's PNG, or empty when none is asked for; *dpi receives the dpi.
std::filesystem::path NextPngPagePath(int* dpi);

// A file written under a temporary name in its target folder and renamed over the target at
// Commit, so that a failed or abandoned write leaves an earlier file untouched. A target that
// exists and is not a regular file (a folder, a FIFO, a device) is refused at Open.
class PrnOutputFile {
 public:
  PrnOutputFile() = default;
  ~PrnOutputFile() { Discard(); }
  PrnOutputFile(const PrnOutputFile&) = delete;
  PrnOutputFile& operator=(const PrnOutputFile&) = delete;

  bool Open(const std::filesystem::path& target);
  std::FILE* File() const { return file_; }
  bool Commit();
  void Discard();

 private:
  std::FILE* file_ = nullptr;
  std::filesystem::path temp_;
  std::filesystem::path target_;
};

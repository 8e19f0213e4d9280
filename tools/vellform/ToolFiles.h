#pragma once
#include <filesystem>
#include <string>

// What the vellform commands say about the files they read and write.

// Names on stderr every file the print layer or the job could not write, and every file a
// layer could not open (the definition, a bitmap), since the last call, each with the
// system's reason; answers how many.
int ReportFileFailures();

// Says on stderr that the definition could not be read: its status and line, and each file
// that could not be opened meanwhile with the system's reason (the definition itself, a
// bitmap, the font configuration), which the status alone does not tell.
void SayDefinitionUnread(const std::string& definition, int status, int line);

// Whether the definition (or the .TPTX it is read from) can be opened for reading; when not,
// stderr names it with the system's reason.
bool DefinitionReadable(const std::string& definition);

// Names what a job of the definition may read in the run's input list before anything is
// written: the definition (and the encoded file a missing one is read from) and the bitmaps it
// names in the bitmap folder, by reading it as a print job would. False when the definition
// holds an error: SayDefinitionUnread says so.
bool DeclareDefinitionInputs(const std::string& definition,
                             const std::filesystem::path& bitmapFolder);

// Whether a file can be written where it is named (true for no file), tried as its writer
// will try it before the job, so that a target that cannot be written (a missing or read-only
// folder, a folder, a FIFO) is refused once instead of at every call; when not, stderr names
// the file with the system's reason, as a file that could not be written.
bool TargetUsable(const std::string& file);

// Makes the folder of the default PDF (true for no file) as the job would, noted for
// RemoveNotedFolders; when that fails, stderr names the folder with the system's reason, as
// a file that could not be written.
bool DefaultPdfFolderMade(const std::string& pdf);

// Whether the pages of --png-dir can wait in the user's temporary folder until the run ends,
// tried before the job; when not, stderr names that folder with the system's reason.
bool PagesCanWait();

// Makes the folder and its parents, noted for RemoveNotedFolders; when that fails, stderr
// names it with the reason and what was made of it is taken away again.
bool MakeFolder(const std::filesystem::path& folder);

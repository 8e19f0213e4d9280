#pragma once
#include <filesystem>
#include <string>

// A run of the export must never write its output over a file it reads. What it reads or may
// read is named in the run's input list (platform/files/RunInputs.h) by the readers; the export
// adds what it may read only later in the run, so that every output is checked against the
// whole list before anything is written.

// Names the files an export run may read besides those its readers have named so far: the
// registry of the home, the local server's folder and the program folder the registry names
// (whose version file the export file's header reads), and the program's installed forms.
void DeclareExportInputs();

// The forms folder installed with the program: ../forms beside its executable.
std::filesystem::path InstalledFormsFolder();

// The program file whose version the export file's header gives: "VI13.EXE" in the folder the
// registry value "ProgramFolder" names; empty without that value.
std::filesystem::path SourceProgramFile();

// The wizard's words for an export file that is an input of the run: why, the file, the input
// it would take the place of.
std::string RefusedExportFileText(const std::filesystem::path& output,
                                  const std::filesystem::path& input);
// The same for the export file against the run's input list as it stands; empty when the file
// may be written.
std::string RefusedExportFileText(const std::filesystem::path& output);

#pragma once
#include <filesystem>
#include <string>
#include <vector>

class CJVData;

// A run must never write its output over what it reads: the data set, the catalogue that
// lists it, or any other file of the server's data folder, nor over its own other output.
// Names are compared as the writer will meet them: symbolic links followed, an existing file
// by its device and inode (so another link to it is met too), a name that does not exist yet
// by its folder (resolved) and its own name.

// What an output would overwrite.
enum class OutputClash {
  kNone,
  kDataSet,      // the file of the data set the run reads
  kCatalogue,    // the server's catalogue
  kDataFolder,   // another file of the server's folder, or a name inside it
  kOtherOutput,  // another output of the same run
};

struct OutputCheck {
  OutputClash Clash = OutputClash::kNone;
  std::filesystem::path Input;  // the file or folder it clashes with
};

// The inputs of a run on one data set of a server folder.
struct RunInputs {
  std::filesystem::path ServerFolder;  // empty: a server without a folder here
  std::filesystem::path DataSetFile;
};

// Whether `output` may be written by a run with these inputs and other outputs.
OutputCheck CheckOutput(const std::filesystem::path& output, const RunInputs& inputs,
                        const std::vector<std::filesystem::path>& otherOutputs = {});

// The inputs of the client data's data set: its server's folder and its file.
RunInputs InputsOfData(const CJVData& data);

// The wizard's words for a refused export file: why, the file, the input it would overwrite;
// empty when the file may be written.
std::string RefusedExportFileText(const std::filesystem::path& output, const CJVData& data);

#pragma once
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The run's input list: every file the process reads or may read. Each reader names its
// files here before the run's first write, and every writer refuses a target that is one of
// them (AtomicFile checks through the folder it writes by), so no output ever takes the place
// of an input, whatever name leads to it.
//
// Files are kept by what the system knows them by, not by their names: an existing file by
// its device and inode (links followed, so another link or a hard link to it is met too), a
// file that does not exist yet by its folder's device and inode and its name. A folder every
// name of which the run may read is kept by its device and inode alone, and nothing in it is
// read when it is named: a target in it is met by its folder, and a target of several names
// (a hard link) is looked for among the folders' files when a writer asks.

// A file the run reads or may read (it need not exist yet).
void AddRunInputFile(const std::filesystem::path& file);
// A folder the run may read any name of. A name that is no folder adds nothing.
void AddRunInputFolder(const std::filesystem::path& folder);
// An open file the run reads (standard input), named as `name` in messages.
void AddRunInputDescriptor(int descriptor, const std::string& name);

// The input that the name `name` in the open folder `folder` stands for (a link at the name
// followed), if it is one.
std::optional<std::filesystem::path> RunInputAt(int folder, const std::string& name);

// Whether `output` may be written: the input it would take the place of, or the other
// output it is, as the writer will meet the name; nothing when it may.
std::optional<std::filesystem::path> OutputOverInput(
    const std::filesystem::path& output,
    const std::vector<std::filesystem::path>& otherOutputs = {});

// An input of the list or of a page-file pattern inside the folder: a folder that is an input
// folder itself, or a named input in it whose name the predicate accepts. For writers that
// make their own names inside a folder (the pages of a print).
std::optional<std::filesystem::path> RunInputNamedIn(const std::filesystem::path& folder,
                                                     bool (*accepts)(const std::string& name));

// A file of the folder whose name the predicate accepts (a page a writer names itself there)
// that is another output of the run as the writer will meet it: a link or a hard link to one
// of `outputs`, to another such name of the folder (written already or not), or to the file
// another of them leads to. Answers that file and the output it is, the first in name order.
std::optional<std::pair<std::filesystem::path, std::filesystem::path>> OutputNamedIn(
    const std::filesystem::path& folder, bool (*accepts)(const std::string& name),
    const std::vector<std::filesystem::path>& outputs);

// Forgets every input (for tests).
void ClearRunInputs();

// For a test that watches what the process reads: 1 when the file (device, inode) in the
// folder (device, inode) under the name is covered by the list, else 0.
extern "C" int QuenbyRunInputHolds(dev_t device, ino_t inode, dev_t folderDevice, ino_t folderInode,
                                   const char* name);

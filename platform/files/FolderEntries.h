#pragma once
#include <filesystem>
#include <string>

// The file a folder opens under a name, told by the folder's own entry.
//
// A folder that ignores the case of names (FAT and exFAT, SMB shares, and such file systems
// through FUSE) opens "SAMPLE.BMP" where it holds "sample.bmp"; through FUSE it even gives
// every spelling a number of its own, so that the two names cannot be told one file by their
// device and inode. A file is therefore checked by the entry its name opens: the entry of
// exactly that name where there is one, else the one the folder took it for. On a folder that
// respects case every name that opens a file is its own entry, and nothing changes.

// The folder's entry that `name` opens in the open folder `folder`: `name` itself when an
// entry has exactly that name, or when it opens nothing, or when no entry can be told for it
// (the folder opens it by a rule other than case); else the entry's own name.
std::string EntryOpenedBy(int folder, const std::string& name);

// The path with every component that opens an entry of another spelling spelt as that entry,
// from its first component on; components after one that opens no folder stay as they are.
std::filesystem::path EntryPath(const std::filesystem::path& path);

// Whether two names are one ignoring case, as such a folder compares them: letter by letter
// in their upper case (UTF-8; a byte that is no character only as itself).
bool SameIgnoringCase(const std::string& a, const std::string& b);

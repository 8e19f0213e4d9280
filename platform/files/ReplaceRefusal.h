#pragma once
#include <sys/stat.h>

#include <string>

// Why a new regular file renamed in the open folder could not take the place of the file
// `target` describes (lstat'd in that folder), found before any output of a run takes its
// place: 0 when nothing refuses it, else the errno the rename or its readers would meet,
// with the reason for a message in *reason.
// - A file that is not a regular one (TargetKindError): its readers or writers expect it.
// - In a sticky folder (such as /tmp), a file of another user, in a folder of another user,
//   replaced by a process without the power over every file's owner: the system refuses the
//   rename (EPERM), though the file itself may be written.
int ReplaceRefusal(int folder, const struct stat& target, std::string* reason);

// The reason for a message of a file that is neither a regular file nor a folder: "it is a
// FIFO, not a regular file", and the like.
std::string TargetKindText(mode_t mode);

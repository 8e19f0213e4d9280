#pragma once
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files/ByteSink.h"
#include "platform/files/LeftBehind.h"
#include "platform/files/PendingNames.h"

// Replaces a file safely: the new content goes into a temporary file in the target's folder
// and takes the target's place in one rename when Commit succeeds. Until then, and on every
// failure, an existing target keeps its bytes, and no temporary file is left behind.
//
// The temporary file has no name (O_TMPFILE), so even a killed process leaves nothing. Where
// the file system refuses that, it is a named file, made exclusively, whose name starts with
// "." and the target's name; it is removed on every path the program runs, and by a program
// that ends on a signal it catches (RemovePendingTemporaries). The unnamed file gets such a
// name too, just before it takes the target's place.
//
// A target that is a symbolic link: the file the link points to is replaced, and the link
// stays. The link is followed once: the folder it leads to is held open, and the file is
// checked, made and renamed through that handle only, so the file checked is the file
// replaced even when a folder on the way is swapped meanwhile.
//
// A target that is an input of the run (RunInputs.h) is refused (Input() names it), when the
// file is opened and again just before it takes the target's place, unless the writer owns
// that input and rewrites it on purpose (InputRule::kOwnInput). Refused before anything is
// written, too: a target that exists and may not be written
// (EACCES), a folder (EISDIR), any other file that is not a regular one (a FIFO, a device,
// a socket: EINVAL, see TargetKindError), a target whose folder is missing (ENOENT), a file
// of another user that its sticky folder does not let this user replace (EPERM, see
// ReplaceRefusal.h). The last two checks are made again just before the file takes its place.
//
// The file takes the target's place by exchanging names with it, so that the earlier file
// stays, under the temporary name, until the file is settled there: the outputs of a run
// (HeldOutputs.h) put the earlier ones back when one of them cannot take its place.
class AtomicFile : public ByteSink {
 public:
  enum class Temporary { kUnnamed, kNamed };
  // Whether the target may be a file of the run's input list: only a writer whose input it
  // is, such as the registry rewriting its own file.
  enum class InputRule { kRefuseInputs, kOwnInput };
  // Where a test may step in: before the target's folder is opened and checked (after a
  // caller checked the name), and before the last check and the rename.
  enum class Stage { kOpening, kReplacing };
  using StageHook = void (*)(Stage stage, const std::filesystem::path& target);
  // Syncs the folder after the rename; tests put a failing one in its place.
  using FolderSync = int (*)(int folder);
  // Renames `from` to `to` in the folder with renameat2's flags; tests put a failing one in
  // its place.
  using RenameCall = int (*)(int folder, const char* from, const char* to, unsigned flags);
  // Gives the file `from` of the folder the second name `to` (linkat); tests put a failing one
  // in its place.
  using LinkCall = int (*)(int folder, const char* from, const char* to);
  // Gives the open file its mode (fchmod); tests put a failing one in its place.
  using ModeCall = int (*)(int file, mode_t mode);
  // Removes the earlier file `name` of the folder once the file took its place (unlinkat);
  // tests put a failing one in its place.
  using RemoveCall = int (*)(int folder, const char* name);

  // Never throws; a failure shows in Error(). kNamed skips the unnamed file (for tests).
  explicit AtomicFile(const std::filesystem::path& target,
                      Temporary temporary = Temporary::kUnnamed,
                      InputRule rule = InputRule::kRefuseInputs);
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  // Content that was not committed vanishes.
  ~AtomicFile() override;

  // The mode the file gets when there was no target to replace (else 0666 less the umask),
  // for a file only its owner may read.
  void SetNewFileMode(mode_t mode);
  // Buffered; false once anything failed.
  bool Write(std::string_view bytes) override;
  // Writes what is buffered into the temporary file, so that a full disk or a file-size
  // limit shows now rather than at Commit; false once anything failed.
  bool Flush();
  // Flushes and fsyncs the file, gives it the target's mode (a new target: 0666 less the
  // umask), renames it over the target and fsyncs the folder. Once only. True once the rename
  // is done: the file is written even when the folder could not be synced (FolderSyncError).
  // While the run's outputs are held (HeldOutputs.h), an output is only written, synced and
  // given its mode here, and true means it waits to take its place with the others.
  bool Commit();
  // The errno of the first failure, 0 while there is none (EEXIST for a refused input).
  int Error() const { return error_; }
  // The input of the run the target is, when it was refused as one; else empty.
  const std::filesystem::path& Input() const { return input_; }
  // Why the file failed, for a message: the system's text, or the input the target is.
  std::string ErrorText() const;
  // The errno of the folder's sync after the rename, 0 when it was synced (or not yet tried):
  // the new file may then not survive a power cut.
  int FolderSyncError() const { return folderSyncError_; }
  // The earlier file that could not be removed once the file took its place (hidden empty
  // when there was none, or it was removed): the file is written, and the earlier one is
  // left beside it under a hidden name. Noted for the program too (LeftBehind.h).
  const LeftBehindFile& LeftBehind() const { return leftBehind_; }

  // Installs the folder sync of every later Commit (nullptr: fsync); answers the one before.
  static FolderSync SetFolderSync(FolderSync sync);
  // Installs a test's hook of the stages above (nullptr: none); answers the one before.
  static StageHook SetStageHook(StageHook hook);
  // Installs the rename of every later placement (nullptr: renameat2); answers the one before.
  static RenameCall SetRenameCall(RenameCall rename);
  // Installs the link of every later placement (nullptr: linkat); answers the one before.
  static LinkCall SetLinkCall(LinkCall link);
  // Installs the mode call of every later Commit (nullptr: fchmod); answers the one before.
  static ModeCall SetModeCall(ModeCall mode);
  // Installs the removal of the earlier file of every later placement (nullptr: unlinkat);
  // answers the one before.
  static RemoveCall SetRemoveCall(RemoveCall remove);

  // For a program ending on a signal it caught, after BeginEnding (EndingHold.h): removes the
  // named temporary file of every AtomicFile of the process that has one. Safe in a signal
  // handler.
  static void RemovePendingTemporaries();
  // How many outputs the process has put in their targets' places so far (not counting the
  // inputs rewritten by their own writers, InputRule::kOwnInput). Safe in a signal
  // handler: an ending there, after BeginEnding, tells from it whether a write it cut short
  // had already replaced its target.
  static unsigned PlacedCount();

 private:
  friend class HeldOutputs;
  AtomicFile() = default;
  // A new AtomicFile that goes on with this one's written temporary file; this one is done.
  std::unique_ptr<AtomicFile> Handover();
  // Gives the written file its name beside the target and checks the target once more.
  bool Ready();
  // Puts the ready file in the target's place, settles it and syncs the folder, with the
  // ending signals held.
  bool Place();
  // The caller holds the ending signals for these three. Swap puts the ready file in the
  // target's place, the earlier file kept aside; then either Settle removes the earlier file
  // and the file is placed, or PutBack puts the earlier file back (or takes the name away
  // again where there was none) and the file is dropped with this object. PutBack answers
  // false when that failed; the error then says why.
  bool Swap();
  void Settle();
  bool PutBack();
  // Keeps the earlier file `name` of the folder that Settle could not remove, for
  // LeftBehind() and the program.
  void NoteLeft(const std::string& name, int error);
  // Swap on a file system that cannot exchange two names: the earlier file gets a second name
  // beside it, or, where the file system links no second name, is moved to one.
  bool SwapWithoutExchange();
  // Gives the earlier target the name aside_, by a link or a rename; false when it could not.
  bool KeepAside(bool link);
  int CallRename(const std::string& from, const std::string& to, unsigned flags) const;
  int CallLink(const std::string& from, const std::string& to) const;
  int CallRemove(const std::string& name) const;
  // False (failed) when the target as it is now may not be replaced.
  bool CheckReplaceable();
  bool Refuse(int error, std::string reason);
  // Syncs the target's folder: 0, else the errno.
  int SyncFolder();
  bool Fail(int error);
  // False (failed) when the target is now an input of the run.
  bool CheckInput();
  bool OpenTemporary(Temporary temporary);
  bool OpenNamed();
  // The longest name the target's folder takes.
  size_t NameMax() const;
  bool WriteAll(const char* data, size_t size);
  // Links the unnamed file in under a new name beside the target.
  bool LinkUnnamed();
  // Makes the file under a new unique name beside the target (`make` answers false with errno
  // EEXIST when the name is taken) and notes that name for an ending.
  bool TakeFreshName(const std::function<bool(const std::string& name)>& make);
  void RemoveTemporary();
  // Records where a signal handler finds it, in place of what was recorded: the file `name`
  // to remove, or the earlier file there to put back under `back`. Forgets it again.
  void NotePending(const std::string& name, const std::string& back = {});
  void ForgetPending();
  // The same for the earlier file's name aside_.
  void NoteAside();
  void ForgetAside();

  // Where the earlier target is while the file holds its place, before Settle or PutBack.
  enum class Swapped {
    kNot,        // not in its place
    kExchanged,  // under temporaryName_
    kAside,      // also under aside_
    kMoved,      // only under aside_, moved there by a rename
    kNone,       // there was none
  };

  int error_ = 0;
  std::string reason_;  // why the file was refused, when the system's text does not say it
  InputRule rule_ = InputRule::kRefuseInputs;
  std::filesystem::path input_;  // the input the target was found to be
  int folderSyncError_ = 0;
  LeftBehindFile leftBehind_;
  int folder_ = -1;                         // the folder the file goes into
  std::filesystem::path folderPath_;        // its path, the target's links followed ("" for
                                            // the current folder)
  int file_ = -1;                           // the temporary file
  std::string name_;                        // the target's name in that folder
  std::filesystem::path target_;            // the target as named, for the hooks
  std::string temporaryName_;               // the temporary file's name there, "" while it has none
  PendingNames::Entry* pending_ = nullptr;  // where NotePending recorded that name
  Swapped swapped_ = Swapped::kNot;
  std::string aside_;  // the earlier target's second name, for Swapped::kAside and kMoved
  PendingNames::Entry* asidePending_ = nullptr;  // where NoteAside recorded it
  mode_t mode_ = 0;                              // the mode the file gets
  bool replaces_ = false;                        // whether a target was there to replace
  std::string buffer_;
  bool committed_ = false;
};

// Whether a file of this mode may be replaced by a new regular file: 0 for a regular file,
// EISDIR for a folder, EINVAL for anything else (a FIFO, a device, a socket), whose readers
// or writers expect that file and no other.
int TargetKindError(mode_t mode);

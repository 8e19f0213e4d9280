#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/LeftBehind.h"

class AtomicFile;

// The outputs of a run that take their places together. While a HeldOutputs lives, every
// output an AtomicFile commits (not an input rewritten by its own writer) is written, synced
// and given its mode, and then waits in its temporary file; Place puts them all in their
// targets' places at the end of the run, after every one of them was written. A run that
// fails before drops them with the holder, so it changes no output of an earlier run.
class HeldOutputs {
 public:
  // How one waiting output came out: error 0 when it is in its target's place.
  struct Placed {
    std::filesystem::path target;
    int error = 0;
    std::string errorText;    // the reason, for a message (the input it now is, or the system's)
    int folderSyncError = 0;  // the folder's sync after the rename failed: warn
    // The earlier file that could not be removed once this one took its place (hidden empty
    // for none): it is left beside it, under a hidden name: warn.
    LeftBehindFile leftBehind;
  };

  // What the run does while its outputs take their places, under the same hold of the
  // ending signals (EndingHold.h).
  struct Steps {
    // Once every output is ready and none is placed yet: says what the run must say; false
    // when that could not be said, and none is placed then.
    std::function<bool()> say;
    // Once every output is placed, before the folders are synced: removes what an earlier
    // run left beside them that would pass for this run's. Not called when any is not placed.
    std::function<void()> alongside;
  };

  HeldOutputs();
  // Drops every output still waiting.
  ~HeldOutputs();
  HeldOutputs(const HeldOutputs&) = delete;
  HeldOutputs& operator=(const HeldOutputs&) = delete;

  // Puts every waiting output in its place, in the order they were committed. Each is first
  // given its name beside the target and checked against the run's inputs and for what would
  // refuse its rename; when one of them fails there, or the run's words cannot be said, none
  // is placed. When a rename still fails, the outputs placed before it are put back, the
  // earlier files in their places: the run then changes no output. A folder that cannot be
  // synced once all are placed does not undo them (Placed::folderSyncError), nor does an
  // earlier file that cannot be removed then (Placed::leftBehind). The ending signals
  // wait from the first step to the last folder sync: a signal that comes meanwhile ends the run
  // once every output is placed, or once none is and no temporary file is left. Answers each
  // output's outcome.
  std::vector<Placed> Place(const Steps& steps = {});

  // Whether the outputs committed now wait.
  static bool Holding();

 private:
  friend class AtomicFile;
  static void Keep(std::unique_ptr<AtomicFile> file);
};

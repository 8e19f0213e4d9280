#include "platform/files/HeldOutputs.h"

#include <atomic>
#include <cerrno>
#include <mutex>

#include "platform/files/AtomicFile.h"
#include "platform/sys/EndingHold.h"

namespace {

std::atomic<bool> g_holding{false};
std::mutex g_mutex;

std::vector<std::unique_ptr<AtomicFile>>& Waiting() {
  static auto* waiting = new std::vector<std::unique_ptr<AtomicFile>>;
  return *waiting;
}

}  // namespace

HeldOutputs::HeldOutputs() { g_holding.store(true); }

HeldOutputs::~HeldOutputs() {
  g_holding.store(false);
  std::vector<std::unique_ptr<AtomicFile>> dropped;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    dropped.swap(Waiting());
  }
}

bool HeldOutputs::Holding() { return g_holding.load(); }

void HeldOutputs::Keep(std::unique_ptr<AtomicFile> file) {
  std::lock_guard<std::mutex> lock(g_mutex);
  Waiting().push_back(std::move(file));
}

std::vector<HeldOutputs::Placed> HeldOutputs::Place(const Steps& steps) {
  g_holding.store(false);
  // Declared first, so that the outputs not placed are dropped, their temporaries removed,
  // before the signals that waited may end the run.
  const EndingHold hold;
  std::vector<std::unique_ptr<AtomicFile>> files;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    files.swap(Waiting());
  }
  std::vector<Placed> placed(files.size());
  // An ending that began on another thread: no output is placed any more.
  bool ready = !hold.Refused();
  const char* notPlaced =
      ready ? "another output of this run could not be written" : "the program is ending";
  for (std::size_t i = 0; i < files.size(); ++i) {
    placed[i].target = files[i]->target_;
    ready = !hold.Refused() && files[i]->Ready() && ready;
  }
  if (ready && steps.say && !steps.say()) {
    ready = false;
    notPlaced = "what the run had to say could not be written";
  }
  // Each output takes its place with the earlier file kept aside; when one cannot, those
  // placed before it give the places back, so the run changes no output.
  std::size_t swapped = 0;
  while (ready && swapped < files.size() && files[swapped]->Swap()) ++swapped;
  const bool all = ready && swapped == files.size();
  for (std::size_t i = all ? 0 : swapped; i-- > 0;) files[i]->PutBack();
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (all) {
      files[i]->Settle();
      continue;
    }
    // Not ready, or left out or put back because another was not: dropped with its reason.
    const bool own = files[i]->Error() != 0;
    placed[i].error = own ? files[i]->Error() : ECANCELED;
    placed[i].errorText = own ? files[i]->ErrorText() : notPlaced;
  }
  if (!all) return placed;
  // What an earlier run left beside them goes only once all of them are in place.
  if (steps.alongside) steps.alongside();
  for (std::size_t i = 0; i < files.size(); ++i) placed[i].folderSyncError = files[i]->SyncFolder();
  // The earlier files that could not be removed, once nothing of the placing waits any more.
  for (std::size_t i = 0; i < files.size(); ++i) placed[i].leftBehind = files[i]->LeftBehind();
  return placed;
}

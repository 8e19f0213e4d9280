#include "platform/ui/qt/PaintingThread.h"

#include <QSemaphore>
#include <QThreadPool>
#include <memory>

namespace {

// A thread that is made runs the first piece at once; one that is not never will.
constexpr int kFirstPieceMs = 30 * 1000;

}  // namespace

bool KeepOnePaintingThread() {
  QThreadPool* pool = QThreadPool::globalInstance();
  pool->setMaxThreadCount(1);
  pool->setExpiryTimeout(-1);
  auto ran = std::make_shared<QSemaphore>();
  pool->start([ran] { ran->release(); });
  return ran->tryAcquire(1, kFirstPieceMs);
}

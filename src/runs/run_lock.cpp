#include "runs/run_lock.h"

namespace tarn {

RunLock takeRunLock(FolderLock& lock) {
  switch (lock.take()) {
    case LockStatus::Held:
    case LockStatus::Unavailable:
      return RunLock::goOn;
    case LockStatus::Busy:
      return RunLock::busy;
    case LockStatus::Failed:
      break;
  }
  return RunLock::failed;
}

}  // namespace tarn

/*
 * Keeps one lock answer, even Busy, until release clears it.
 */
#include "files/folder_lock.h"

namespace tarn {

LockStatus FolderLock::take() {
  if (!status_) status_ = files_.lockFolder(patience_, linked_);
  return *status_;
}

void FolderLock::release() {
  // Empty status never equals Held, so releasing twice unlocks once.
  if (status_ == LockStatus::Held) files_.unlockFolder();
  status_.reset();
}

}  // namespace tarn

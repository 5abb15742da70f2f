/*
 * Reduces the folder lock's four answers to the three a run acts on, and sets up the lock for the
 * settings, append and page files.
 */
#include "runs/run_lock.h"

#include "core/file_names.h"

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

FolderLock runFolderLock(const RunContext& context) {
  return FolderLock(context.files, context.lockPatience,
                    {kSettingsFileName, kAppendFileName, kPageFileName});
}

}  // namespace tarn

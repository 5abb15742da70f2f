// What the folder lock means for a run.
#pragma once

#include "files/folder_lock.h"
#include "runs/run_context.h"

namespace tarn {

/// What taking the folder lock came to, for a run about to read or write
/// a file it replaces.
enum class RunLock {
  /// The lock is held, or the folder cannot be locked (a file system
  /// without locks, a folder that may not be read), which is written
  /// without it: the run goes on.
  goOn,
  /// Another run kept the lock throughout the wait: the run is refused as
  /// "Another TARN run is writing in this folder.", every file as it was.
  busy,
  /// The lock could not be had for another reason: the run is refused as
  /// if the file it was about to write could not be written.
  failed,
};

/// Takes `lock` (or gives its first answer again) and says what that means
/// for the run.
RunLock takeRunLock(FolderLock& lock);

/// The hold a run takes: the current folder, and the folders that hold the
/// files its working files lead to when they are symbolic links, waiting
/// up to the context's patience.
FolderLock runFolderLock(const RunContext& context);

}  // namespace tarn

// What every run works with.
#pragma once

#include <chrono>

#include "core/memory.h"
#include "files/file_system.h"
#include "files/folder_lock.h"

namespace tarn {

/// The file system a run reads and writes, the memory grant its buffers
/// grow through, and how long it waits for the folder lock.
struct RunContext {
  FileSystem& files;
  Memory& memory;
  /// How long a run waits for another run to give the folder lock back.
  std::chrono::milliseconds lockPatience = kLockPatience;
};

}  // namespace tarn

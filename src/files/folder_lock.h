// The folder lock as one run holds it: taken once, where the run is about to
// read what it will replace, and given back when its last file is renamed.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "files/file_system.h"

namespace tarn {

/// How long the program's runs wait for another run to give the lock back.
constexpr std::chrono::seconds kLockPatience{10};

/// One run's hold on the current folder's lock. Every flow that writes
/// working files (an extraction, a build) keeps one for its whole run, takes
/// it just before it first reads a file it will replace, and lets it go
/// after its last rename.
class FolderLock {
 public:
  /// A hold that, when taken, waits up to `patience` for another run, on
  /// the current folder and on the folders that `linked` lead to
  /// (FileSystem::lockFolder).
  FolderLock(FileSystem& files, std::chrono::milliseconds patience,
             std::vector<std::string> linked = {})
      : files_(files), patience_(patience), linked_(std::move(linked)) {}
  ~FolderLock() { release(); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  /// Asks for the lock the first time, waiting up to its patience for
  /// another run; later calls give the first answer again without asking.
  LockStatus take();

  /// Gives the lock back if this run holds it; a later take asks afresh.
  void release();

 private:
  FileSystem& files_;
  std::chrono::milliseconds patience_;
  std::vector<std::string> linked_;
  std::optional<LockStatus> status_;
};

}  // namespace tarn

// The file system of the machine the program runs on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "files/file_system.h"
#include "files/held_signals.h"

namespace tarn {

/// The FileSystem contract carried out on the machine's own disk. Names are
/// taken relative to the current folder; letter case is folded for A to Z only.
class RealFileSystem : public FileSystem {
 public:
  RealFileSystem() = default;
  ~RealFileSystem() override { unlockFolder(); }
  RealFileSystem(const RealFileSystem&) = delete;
  RealFileSystem& operator=(const RealFileSystem&) = delete;

  FoundFile find(const std::string& name) override;
  FsStatus read(const std::string& path, std::size_t limit,
                std::vector<std::uint8_t>& out) override;
  bool writable(const std::string& path) override;
  FsStatus replace(const std::string& path, std::span<const std::uint8_t> data) override;
  FsStatus replaceWith(const std::string& path, const FileWriter& writer) override;
  bool samePlace(const std::string& a, const std::string& b) override;
  std::optional<FileIdentity> identity(const std::string& path) override;
  std::string folderName() override;
  FsStatus readFolder(const std::string& path, std::vector<FolderEntry>& entries) override;
  /// An exclusive flock on the current folder, opened for reading only, so
  /// that nothing new stands in the folder and a read-only folder locks too.
  /// Locks are not supported where flock says so (or where it cannot take an
  /// exclusive lock through a descriptor opened for reading, as on NFS).
  LockStatus lockFolder(std::chrono::milliseconds patience,
                        const std::vector<std::string>& linked) override;
  void unlockFolder() override;

 private:
  /// The folders locked, open while the lock is held; none otherwise.
  std::vector<int> lockFds_;
  /// The stop signals, held back while the lock is.
  std::optional<HeldSignals> stopsHeld_;
};

}  // namespace tarn

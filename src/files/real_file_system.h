// The file system of the machine the program runs on.
#pragma once

#include "files/file_system.h"

namespace tarn {

/// The FileSystem contract carried out on the machine's own disk. Names are
/// taken relative to the current folder; letter case is folded for A to Z only.
class RealFileSystem : public FileSystem {
 public:
  FoundFile find(const std::string& name) override;
  FsStatus read(const std::string& path, std::size_t limit, std::vector<std::uint8_t>& out) override;
  bool writable(const std::string& path) override;
  FsStatus replace(const std::string& path, std::span<const std::uint8_t> data) override;
  bool samePlace(const std::string& a, const std::string& b) override;
};

}  // namespace tarn

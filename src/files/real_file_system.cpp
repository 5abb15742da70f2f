#include "files/real_file_system.h"

namespace tarn {

FoundFile RealFileSystem::find(const std::string&) { return {}; }
FsStatus RealFileSystem::read(const std::string&, std::size_t, std::vector<std::uint8_t>&) {
  return FsStatus::Failed;
}
bool RealFileSystem::writable(const std::string&) { return false; }
FsStatus RealFileSystem::replace(const std::string&, std::span<const std::uint8_t>) {
  return FsStatus::Failed;
}
bool RealFileSystem::samePlace(const std::string&, const std::string&) { return false; }

}  // namespace tarn

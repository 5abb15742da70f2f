#include "support/memory_file_system.h"

#include <algorithm>
#include <stdexcept>

#include "core/text.h"

namespace tarn::test {

namespace {

// Keeps the trailing slash: "a/b.txt" gives "a/" and "b.txt" gives an empty string, the form in
// which find builds its own folder for comparison.
std::string folderOf(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

/// Resolves "." and ".." textually; enough for the names tests use.
std::string normal(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string part = path.substr(start, end - start);
    if (part == "..") {
      if (!parts.empty() && parts.back() != "..")
        parts.pop_back();
      else
        parts.push_back(part);
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string joined;
  for (const auto& p : parts) joined += (joined.empty() ? "" : "/") + p;
  return joined;
}

}  // namespace

void MemoryFileSystem::put(const std::string& path, std::string_view bytes, bool writable) {
  files_[path] = File{{bytes.begin(), bytes.end()}, writable, true};
  ids_.emplace(path, ids_.size() + 1);
}

std::string MemoryFileSystem::text(const std::string& path) const {
  const auto& bytes = files_.at(path).bytes;
  return {bytes.begin(), bytes.end()};
}

bool MemoryFileSystem::failsNow(const char* kind, const std::string& path) {
  log_.push_back({kind, path});
  // Counting starts at 1, so a failAt_ of 0 never matches. The comparison is for equality, so
  // operations after the chosen one work again.
  return ++operations_ == failAt_;
}

bool MemoryFileSystem::isFolder(const std::string& path) const {
  if (folders_.count(path)) return true;
  const std::string prefix = path + "/";
  // If any key starts with the prefix, the first key not below it does too. With "a.txt" and "a/b"
  // stored, the search for "a/" passes "a.txt" and lands on "a/b".
  auto it = files_.lower_bound(prefix);
  return it != files_.end() && it->first.starts_with(prefix);
}

FoundFile MemoryFileSystem::find(const std::string& name) {
  if (failsNow("find", name)) return {FsStatus::Failed, "", 0};
  // Each folder part as the real disk finds it: the exact name, else the
  // lowest folder equal to it ignoring case, settled before the next part.
  std::string folder;
  std::size_t at = 0;
  for (std::size_t slash = name.find('/'); slash != std::string::npos;
       at = slash + 1, slash = name.find('/', at)) {
    const std::string part = name.substr(at, slash - at);
    if (!part.empty() && !isFolder(folder + part)) {
      std::string best;
      for (const auto& [path, file] : files_) {
        if (!path.starts_with(folder)) continue;
        const std::string rest = path.substr(folder.size());
        const std::string first = rest.substr(0, rest.find('/'));
        // A first part shorter than the rest has a slash behind it, so it names a folder and not a
        // file. The lowest match in byte order wins: for "data", "Data" is taken before "dATA".
        if (first.size() < rest.size() && equalIgnoringCase(first, part) &&
            (best.empty() || first < best))
          best = first;
      }
      for (const std::string& path : folders_) {
        // The start is clamped because substr throws when it lies beyond the end, as it would for
        // a path shorter than folder.
        const std::string rest = path.substr(std::min(path.size(), folder.size()));
        if (path.starts_with(folder) && rest.find('/') == std::string::npos &&
            equalIgnoringCase(rest, part) && (best.empty() || rest < best))
          best = rest;
      }
      if (best.empty()) return {FsStatus::NotFound, "", 0};
      folder += best;
    } else {
      folder += part;
    }
    folder += '/';
  }
  const std::string exact = folder + name.substr(at);
  // An exact name wins even when another file that differs only in case sorts before it.
  if (auto it = files_.find(exact); it != files_.end())
    return {FsStatus::Ok, exact, it->second.bytes.size()};
  const std::string wanted = name.substr(at);
  for (const auto& [path, file] : files_) {  // std::map: byte order
    if (folderOf(path) == folder && equalIgnoringCase(path.substr(folder.size()), wanted))
      return {FsStatus::Ok, path, file.bytes.size()};
  }
  return {FsStatus::NotFound, "", 0};
}

FsStatus MemoryFileSystem::read(const std::string& path, std::size_t limit,
                                std::vector<std::uint8_t>& out) {
  out.clear();
  auto it = files_.find(path);
  // Asked before the check for a missing file, so that such a read is logged and counted as well.
  bool fails = failsNow("read", path);
  if (it == files_.end() || !it->second.readable) return FsStatus::Failed;
  const auto& bytes = it->second.bytes;
  if (fails) {
    // The caller's limit still holds for a failing read: with partialRead_ 4, a file of 10 bytes
    // and a limit of 3, 3 bytes are delivered.
    out.assign(bytes.begin(), bytes.begin() + std::min({partialRead_, bytes.size(), limit}));
    return FsStatus::Failed;
  }
  out.assign(bytes.begin(), bytes.begin() + std::min(limit, bytes.size()));
  return FsStatus::Ok;
}

bool MemoryFileSystem::writable(const std::string& path) {
  if (failsNow("writable", path)) return false;
  auto it = files_.find(path);
  return it != files_.end() && it->second.writable;
}

FsStatus MemoryFileSystem::replace(const std::string& path, std::span<const std::uint8_t> data) {
  replaced_.push_back(path);
  if (failsNow("replace", path)) return FsStatus::Failed;
  auto it = files_.find(path);
  if (it != files_.end() && !it->second.writable) return FsStatus::Failed;
  if (folders_.count(path)) return FsStatus::Failed;
  files_[path].bytes.assign(data.begin(), data.end());
  ids_.emplace(path, ids_.size() + 1);
  return FsStatus::Ok;
}

FsStatus MemoryFileSystem::replaceWith(const std::string& path, const FileWriter& writer) {
  std::vector<std::uint8_t> data;
  const bool written = writer([&data](std::span<const std::uint8_t> piece) {
    data.insert(data.end(), piece.begin(), piece.end());
    return true;
  });
  if (!written) {
    replaced_.push_back(path);
    failsNow("replace", path);
    return FsStatus::Failed;
  }
  return replace(path, data);
}

bool MemoryFileSystem::samePlace(const std::string& a, const std::string& b) {
  if (failsNow("samePlace", a)) return false;
  return equalIgnoringCase(normal(a), normal(b));
}

std::optional<FileIdentity> MemoryFileSystem::identity(const std::string& path) {
  if (failsNow("identity", path)) return std::nullopt;
  const std::string name = normal(path);
  const auto it = files_.find(name);
  if (it == files_.end()) return std::nullopt;
  return FileIdentity{0, ids_.at(name)};
}

FsStatus MemoryFileSystem::readFolder(const std::string& path, std::vector<FolderEntry>& entries) {
  entries.clear();
  if (failsNow("readFolder", path)) return FsStatus::Failed;
  const std::string folder = normal(path);
  if (!folder.empty() && !isFolder(folder)) return FsStatus::NotFound;
  const std::string prefix = folder.empty() ? "" : folder + "/";
  std::set<std::string> subfolders;
  for (const auto& [name, file] : files_) {
    if (!name.starts_with(prefix)) continue;
    const std::string rest = name.substr(prefix.size());
    const std::size_t slash = rest.find('/');
    if (slash == std::string::npos)
      entries.push_back({rest, FolderEntry::Kind::file, {0, ids_.at(name)}});
    else
      subfolders.insert(rest.substr(0, slash));
  }
  for (const std::string& name : folders_) {
    if (name.starts_with(prefix) && name.size() > prefix.size() &&
        name.find('/', prefix.size()) == std::string::npos)
      subfolders.insert(name.substr(prefix.size()));
  }
  for (const std::string& name : subfolders)
    entries.push_back({name, FolderEntry::Kind::folder, {}});
  return FsStatus::Ok;
}

LockStatus MemoryFileSystem::lockFolder(std::chrono::milliseconds patience,
                                        const std::vector<std::string>& linked) {
  lockLinked_ = linked;
  if (lockHeld_) throw std::logic_error("the folder lock is taken twice");
  lockPatience_ = patience;
  if (failsNow("lock", ".")) return LockStatus::Failed;
  lockHeld_ = lockAnswer_ == LockStatus::Held;
  return lockAnswer_;
}

void MemoryFileSystem::unlockFolder() {
  failsNow("unlock", ".");
  lockHeld_ = false;
}

}  // namespace tarn::test

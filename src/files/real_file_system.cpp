#include "files/real_file_system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

#include "core/signal_lists.h"
#include "core/text.h"
#include "files/folder_listing.h"
#include "files/path_parts.h"
#include "files/replace_file.h"

namespace tarn {

namespace {

/// Bytes asked of the system per read call.
constexpr std::size_t kReadChunk = 65536;

/// Between two tries at a lock that another run holds.
constexpr long kLockRetryNanoseconds = 5'000'000;

/// Failures that mean "there is no such file", as opposed to "cannot look".
bool isAbsence(int error) { return error == ENOENT || error == ENOTDIR; }

/// Failures of flock that mean this folder cannot be locked at all.
bool locksUnsupported(int error) {
  return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL ||
         error == EBADF;
}

/// The folder of `name` to hand to the system: its folder part, or "." for a bare name.
std::string folderOrCurrent(const std::string& name) {
  std::string folder = folderPart(name);
  return folder.empty() ? std::string(".") : folder;
}

/// Where `name` leads: the whole name with its links resolved when it names
/// an existing file (so a link to another file leads to that file), else its
/// resolved folder and its own name. No value when the folder cannot be
/// resolved.
std::optional<std::string> resolvedPlace(const std::string& name) {
  std::unique_ptr<char, decltype(&std::free)> whole(::realpath(name.c_str(), nullptr), &std::free);
  if (whole) return std::string(whole.get());
  std::unique_ptr<char, decltype(&std::free)> folder(
      ::realpath(folderOrCurrent(name).c_str(), nullptr), &std::free);
  if (!folder) return std::nullopt;
  return std::string(folder.get()) + "/" + lastComponent(name);
}

/// What a name must be to count: the file looked for, or a folder on the
/// way to it (a symbolic link to one counts as one).
enum class Kind { file, folder };

bool isKind(const struct stat& st, Kind kind) {
  return kind == Kind::file ? S_ISREG(st.st_mode) : S_ISDIR(st.st_mode);
}

/// Finds `part` in `folder` (a folder part as find settled it: "" for the
/// current folder, else ending in '/') by the case rule: the exact name
/// first, then the lowest in byte order of the names that equal it
/// ignoring ASCII letter case. The path found is `folder` and the name as
/// it stands there.
FoundFile findIn(const std::string& folder, const std::string& part, Kind kind) {
  struct stat st {};
  const std::string exact = folder + part;
  if (::stat(exact.c_str(), &st) == 0) {
    if (isKind(st, kind)) return {FsStatus::Ok, exact, static_cast<std::uint64_t>(st.st_size)};
  } else if (!isAbsence(errno)) {
    return {FsStatus::Failed, "", 0};
  }

  const FolderListing dir = listFolder(folder);
  if (!dir) return {isAbsence(errno) ? FsStatus::NotFound : FsStatus::Failed, "", 0};
  FoundFile best;
  std::string bestEntry;
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(dir.get());
    if (entry == nullptr) {
      if (errno != 0) return {FsStatus::Failed, "", 0};
      break;
    }
    std::string_view entryName = entry->d_name;
    if (!equalIgnoringCase(entryName, part)) continue;
    // Byte order: std::char_traits<char> compares as unsigned char.
    if (best.status == FsStatus::Ok && entryName >= bestEntry) continue;
    if (::fstatat(::dirfd(dir.get()), entry->d_name, &st, 0) != 0) {
      if (isAbsence(errno)) continue;  // a dangling link, or gone meanwhile
      return {FsStatus::Failed, "", 0};
    }
    if (!isKind(st, kind)) continue;
    bestEntry = entryName;
    best = {FsStatus::Ok, folder + bestEntry, static_cast<std::uint64_t>(st.st_size)};
  }
  return best;
}

/// The identity that `st` gives: its device and inode.
FileIdentity identityOf(const struct stat& st) {
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

/// The identity of the open folder `fd`.
FileIdentity folderIdentity(int fd) {
  struct stat st {};
  // fstatat with an empty path is fstat: the symbol the program binds already.
  ::fstatat(fd, "", &st, AT_EMPTY_PATH);
  return identityOf(st);
}

/// When `found` is a symbolic link: the folder that holds the file it leads
/// to, opened for reading; -1 otherwise, or when that cannot be opened.
int linkedFolder(const FoundFile& found) {
  struct stat st {};
  if (found.status != FsStatus::Ok || ::lstat(found.path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
    return -1;
  std::unique_ptr<char, decltype(&std::free)> target(::realpath(found.path.c_str(), nullptr),
                                                     &std::free);
  if (!target) return -1;
  return ::open(folderOrCurrent(target.get()).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

FoundFile RealFileSystem::find(const std::string& name) {
  // The folder parts from left to right, each settled before the next is
  // looked for in it. An empty part (a leading '/', or "//") stays as it is.
  std::string folder;
  std::size_t at = 0;
  for (std::size_t slash = name.find('/'); slash != std::string::npos;
       at = slash + 1, slash = name.find('/', at)) {
    const std::string part = name.substr(at, slash - at);
    if (!part.empty()) {
      FoundFile found = findIn(folder, part, Kind::folder);
      if (found.status != FsStatus::Ok) return {found.status, "", 0};
      folder = found.path;
    }
    folder += '/';
  }
  return findIn(folder, name.substr(at), Kind::file);
}

FsStatus RealFileSystem::read(const std::string& path, std::size_t limit,
                              std::vector<std::uint8_t>& out) {
  out.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return FsStatus::Failed;
  FsStatus status = FsStatus::Ok;
  while (out.size() < limit) {
    const std::size_t before = out.size();
    // Within the room the caller reserved while there is some, so that a
    // file of the size found (and the read that meets its end) takes no more.
    const std::size_t room = out.capacity() > before ? out.capacity() - before : kReadChunk;
    const std::size_t chunk = std::min({limit - before, room, kReadChunk});
    out.resize(before + chunk);
    const ssize_t got = ::read(fd, out.data() + before, chunk);
    out.resize(before + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) status = FsStatus::Failed;
    if (got <= 0) break;
  }
  ::close(fd);
  return status;
}

bool RealFileSystem::writable(const std::string& path) {
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

FsStatus RealFileSystem::replace(const std::string& path, std::span<const std::uint8_t> data) {
  return replaceFile(path, data, !lockFds_.empty()) ? FsStatus::Ok : FsStatus::Failed;
}

FsStatus RealFileSystem::replaceWith(const std::string& path, const FileWriter& writer) {
  return replaceFile(path, writer, !lockFds_.empty()) ? FsStatus::Ok : FsStatus::Failed;
}

LockStatus RealFileSystem::lockFolder(std::chrono::milliseconds patience,
                                      const std::vector<std::string>& linked) {
  const int here = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (here < 0) return errno == EACCES ? LockStatus::Unavailable : LockStatus::Failed;
  std::vector<std::pair<FileIdentity, int>> folders = {{folderIdentity(here), here}};
  for (const std::string& name : linked) {
    const int fd = linkedFolder(find(name));
    if (fd < 0) continue;
    const FileIdentity identity = folderIdentity(fd);
    if (std::any_of(folders.begin(), folders.end(),
                    [&](const auto& folder) { return folder.first == identity; })) {
      ::close(fd);
      continue;
    }
    folders.emplace_back(identity, fd);
  }
  std::sort(folders.begin(), folders.end());
  auto closeAll = [&folders] {
    for (const auto& folder : folders) ::close(folder.second);  // gives each lock back
  };

  const auto deadline = std::chrono::steady_clock::now() + patience;
  std::size_t held = 0;
  while (held < folders.size()) {
    // Held back before the first lock is had, so that no stop can fall
    // between; while none is held, a stop may come between two tries.
    if (!stopsHeld_) stopsHeld_.emplace(kLockHeldSignals);
    const int fd = folders[held].second;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      ++held;
      continue;
    }
    const int error = errno;
    if (error == EINTR) continue;
    if (fd != here && error != EWOULDBLOCK && locksUnsupported(error)) {
      ::close(fd);  // a folder a link leads to that cannot be locked
      folders.erase(folders.begin() + static_cast<std::ptrdiff_t>(held));
      continue;
    }
    if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
      closeAll();
      stopsHeld_.reset();
      if (error == EWOULDBLOCK) return LockStatus::Busy;
      return locksUnsupported(error) ? LockStatus::Unavailable : LockStatus::Failed;
    }
    if (held == 0) stopsHeld_.reset();
    const timespec pause{0, kLockRetryNanoseconds};
    ::nanosleep(&pause, nullptr);
  }
  for (const auto& folder : folders) lockFds_.push_back(folder.second);
  return LockStatus::Held;
}

void RealFileSystem::unlockFolder() {
  if (lockFds_.empty()) return;
  for (int fd : lockFds_) ::close(fd);  // gives the locks back
  lockFds_.clear();
  stopsHeld_.reset();  // a stop that came meanwhile takes effect now
}

bool RealFileSystem::samePlace(const std::string& a, const std::string& b) {
  std::optional<std::string> placeA = resolvedPlace(a);
  std::optional<std::string> placeB = resolvedPlace(b);
  return placeA && placeB && folderPart(*placeA) == folderPart(*placeB) &&
         equalIgnoringCase(lastComponent(*placeA), lastComponent(*placeB));
}

FsStatus RealFileSystem::readFolder(const std::string& path, std::vector<FolderEntry>& entries) {
  entries.clear();
  const FolderListing dir = listFolder(path);
  if (!dir) return isAbsence(errno) ? FsStatus::NotFound : FsStatus::Failed;
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(dir.get());
    if (entry == nullptr) return errno == 0 ? FsStatus::Ok : FsStatus::Failed;
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    FolderEntry listed{std::string(name), FolderEntry::Kind::other, {}};
    struct stat st {};
    if (::fstatat(::dirfd(dir.get()), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (isAbsence(errno)) continue;  // gone meanwhile
      return FsStatus::Failed;
    }
    // A link counts as the file it leads to, never as a folder.
    const bool link = S_ISLNK(st.st_mode);
    if (link && ::fstatat(::dirfd(dir.get()), entry->d_name, &st, 0) != 0) st = {};
    if (S_ISREG(st.st_mode)) {
      listed.kind = FolderEntry::Kind::file;
      listed.identity = identityOf(st);
    } else if (S_ISDIR(st.st_mode) && !link) {
      listed.kind = FolderEntry::Kind::folder;
    }
    entries.push_back(std::move(listed));
  }
}

std::optional<FileIdentity> RealFileSystem::identity(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return identityOf(st);
}

std::string RealFileSystem::folderName() {
  std::unique_ptr<char, decltype(&std::free)> path(::getcwd(nullptr, 0), &std::free);
  if (!path) return {};
  const std::string_view whole(path.get());
  if (whole == "/") return "/";
  return std::string(whole.substr(whole.rfind('/') + 1));
}

}  // namespace tarn

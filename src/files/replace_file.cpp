#include "files/replace_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <optional>
#include <string_view>
#include <vector>

#include "core/signal_lists.h"
#include "core/write_all.h"
#include "files/folder_listing.h"
#include "files/held_signals.h"
#include "files/path_parts.h"

namespace tarn {

namespace {

/// Links followed before a chain counts as a loop, as the kernel does.
constexpr int kMaxLinkHops = 40;

constexpr std::string_view kTemporaryEnd = ".tmp";

/// The file a name leads to once its symbolic links are followed.
struct Target {
  std::string path;
  bool exists = false;
  /// The file's mode, owner and group, when it exists.
  struct stat status {};
};

/// The target of the symbolic link `link`, relative to the link's folder as
/// the system reads it; nullopt when it cannot be read.
std::optional<std::string> readLink(const std::string& link) {
  std::vector<char> buffer(PATH_MAX);
  const ssize_t length = ::readlink(link.c_str(), buffer.data(), buffer.size());
  if (length <= 0 || static_cast<std::size_t>(length) == buffer.size()) return std::nullopt;
  std::string target(buffer.data(), static_cast<std::size_t>(length));
  return target.front() == '/' ? target : folderPart(link) + target;
}

/// Follows `path` through symbolic links; nullopt when the chain cannot be
/// followed (unreadable, looping, or a folder that cannot be searched).
std::optional<Target> followLinks(std::string path) {
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
      if (errno == ENOENT) return Target{path, false, {}};
      return std::nullopt;
    }
    if (!S_ISLNK(st.st_mode)) return Target{path, true, st};
    std::optional<std::string> next = readLink(path);
    if (!next) return std::nullopt;
    path = *next;
  }
  return std::nullopt;
}

/// The temporary file this process writes `name` through: ".NAME.PID.tmp".
std::string temporaryName(const std::string& name) {
  return "." + name + "." + std::to_string(::getpid()) + std::string(kTemporaryEnd);
}

/// Whose temporary file of `name` the folder entry `entry` is: the process
/// id of a ".NAME.PID.tmp", no value when it is none.
std::optional<pid_t> temporaryOwner(std::string_view entry, std::string_view name) {
  if (!entry.starts_with('.') || !entry.ends_with(kTemporaryEnd)) return std::nullopt;
  entry.remove_prefix(1);
  entry.remove_suffix(kTemporaryEnd.size());
  if (!entry.starts_with(name)) return std::nullopt;
  entry.remove_prefix(name.size());
  if (!entry.starts_with('.') || entry.size() < 2 || entry[1] == '0') return std::nullopt;
  entry.remove_prefix(1);
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), pid);
  if (error != std::errc() || end != entry.data() + entry.size() || pid <= 0) return std::nullopt;
  return pid;
}

/// Whether no process with the id `pid` lives (one of another user counts
/// as living).
bool processGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

/// Removes from `folder` the temporary files of `name` that runs now gone
/// left behind. Only while the folder lock is held: then no run is between
/// making its temporary file and renaming it, and the check of the process
/// id keeps the file of a run that writes without the lock. A folder that
/// cannot be listed is left as it is.
void removeStaleTemporaries(const std::string& folder, const std::string& name) {
  const FolderListing dir = listFolder(folder);
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::optional<pid_t> owner = temporaryOwner(entry->d_name, name);
    if (owner && processGone(*owner)) ::unlinkat(::dirfd(dir.get()), entry->d_name, 0);
  }
}

/// Gives the fresh temporary file `fd` the owner and group of the file it
/// replaces where this user may: root sets both; a member of the old group
/// sets that; otherwise they stay as the file was made.
void keepOwner(int fd, const struct stat& old) {
  if (::fchown(fd, old.st_uid, old.st_gid) == 0) return;
  if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
    // Neither may be set: the file stays this user's, as it was made.
  }
}

/// Fills the fresh temporary file `fd` and makes it ready to take the old
/// file's place: the old owner and group first, then the old permission
/// bits, which a change of owner must not undo.
bool fillTemporary(int fd, const Target& target, const FileWriter& writer) {
  if (!writer([fd](std::span<const std::uint8_t> piece) { return writeAll(fd, piece); }))
    return false;
  if (target.exists) {
    keepOwner(fd, target.status);
    if (::fchmod(fd, target.status.st_mode & 0777) != 0) return false;
  }
  return ::fsync(fd) == 0;
}

}  // namespace

bool replaceFile(const std::string& path, const FileWriter& writer, bool lockHeld) {
  const std::optional<Target> target = followLinks(path);
  if (!target || lastComponent(target->path).empty()) return false;
  if (target->exists) {
    if (!S_ISREG(target->status.st_mode)) return false;
    if (::faccessat(AT_FDCWD, target->path.c_str(), W_OK, AT_EACCESS) != 0) return false;
  }
  const std::string folder = folderPart(target->path);
  const std::string name = lastComponent(target->path);
  const std::string temporary = folder + temporaryName(name);

  HeldSignals held(kSignalsHeldByWrites);
  if (lockHeld) removeStaleTemporaries(folder, name);
  ::unlink(temporary.c_str());  // one of an earlier process with this id, long gone
  const int fd =
      ::open(temporary.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool done = fillTemporary(fd, *target, writer);
  done = ::close(fd) == 0 && done;
  done = done && ::rename(temporary.c_str(), target->path.c_str()) == 0;
  if (!done) ::unlink(temporary.c_str());
  return done;
}

bool replaceFile(const std::string& path, std::span<const std::uint8_t> data, bool lockHeld) {
  return replaceFile(
      path, [data](const ByteSink& sink) { return sink(data); }, lockHeld);
}

}  // namespace tarn

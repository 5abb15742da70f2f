#include "files/replace_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>
#include <vector>

#include "core/signals.h"
#include "core/write_all.h"
#include "files/path_parts.h"

namespace tarn {

namespace {

/// Links followed before a chain counts as a loop, as the kernel does.
constexpr int kMaxLinkHops = 40;

/// The file a name leads to once its symbolic links are followed.
struct Target {
  std::string path;
  bool exists = false;
  mode_t mode = 0;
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
      if (errno == ENOENT) return Target{path, false, 0};
      return std::nullopt;
    }
    if (!S_ISLNK(st.st_mode)) return Target{path, true, st.st_mode};
    std::optional<std::string> next = readLink(path);
    if (!next) return std::nullopt;
    path = *next;
  }
  return std::nullopt;
}

/// Holds back the signals a write must not be cut by while it lives; one
/// that arrives meanwhile is delivered when the old mask returns.
class WriteSignalsHeld {
 public:
  WriteSignalsHeld() {
    sigset_t held;
    ::sigemptyset(&held);
    for (int signal : kSignalsHeldByWrites) ::sigaddset(&held, signal);
    ::sigprocmask(SIG_BLOCK, &held, &previous_);
  }
  ~WriteSignalsHeld() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  WriteSignalsHeld(const WriteSignalsHeld&) = delete;
  WriteSignalsHeld& operator=(const WriteSignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

/// Fills the fresh temporary file `fd` and makes it ready to take the old
/// file's place.
bool fillTemporary(int fd, const Target& target, std::span<const std::uint8_t> data) {
  if (!writeAll(fd, data)) return false;
  if (target.exists && ::fchmod(fd, target.mode & 0777) != 0) return false;
  return ::fsync(fd) == 0;
}

}  // namespace

bool replaceFile(const std::string& path, std::span<const std::uint8_t> data) {
  const std::optional<Target> target = followLinks(path);
  if (!target || lastComponent(target->path).empty()) return false;
  if (target->exists) {
    if (!S_ISREG(target->mode)) return false;
    if (::faccessat(AT_FDCWD, target->path.c_str(), W_OK, AT_EACCESS) != 0) return false;
  }
  const std::string temporary =
      folderPart(target->path) + "." + lastComponent(target->path) + ".tmp";

  WriteSignalsHeld held;
  ::unlink(temporary.c_str());  // a stale one from a killed run; usually there is none
  const int fd = ::open(temporary.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool done = fillTemporary(fd, *target, data);
  done = ::close(fd) == 0 && done;
  done = done && ::rename(temporary.c_str(), target->path.c_str()) == 0;
  if (!done) ::unlink(temporary.c_str());
  return done;
}

}  // namespace tarn

// Helpers for tests on the real disk: a fresh folder that is the current
// folder while a test runs, and child processes that run as another user or
// under limits the test process itself must not take on.
#pragma once

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace tarn::test {

/// The user that permission tests run as when the tests run as root.
constexpr uid_t kUnprivilegedId = 65534;

/// A TempFolder made the current folder for its lifetime; the old current
/// folder comes back before it is removed.
class ScratchFolder {
 public:
  ScratchFolder() : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder_.path());
  }
  ~ScratchFolder() { std::filesystem::current_path(previous_); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  /// The folder's absolute name, without a trailing '/'.
  const std::string& root() const { return folder_.path(); }

 private:
  std::filesystem::path previous_;
  TempFolder folder_;
};

/// Writes `bytes` to `name` (relative to the current folder) with mode `mode`.
inline void writeFile(const std::string& name, const std::string& bytes, mode_t mode = 0644) {
  std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
  ::chmod(name.c_str(), mode);
}

/// The bytes of `name`.
inline std::string fileText(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Whether `name` exists as anything, a dangling link included.
inline bool entryExists(const std::string& name) {
  struct stat st {};
  return ::lstat(name.c_str(), &st) == 0;
}

/// The temporary files in `folder`: its hidden entries whose names end in
/// ".tmp", in the order of their names.
inline std::vector<std::string> temporaryFiles(const std::string& folder = ".") {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (name.starts_with('.') && name.ends_with(".tmp")) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

inline mode_t permissionBits(const std::string& name) {
  struct stat st {};
  ::stat(name.c_str(), &st);
  return st.st_mode & 07777;
}

/// Who owns a file: its user and its group.
struct Owner {
  uid_t user;
  gid_t group;
  bool operator==(const Owner&) const = default;
  friend void PrintTo(const Owner& owner, std::ostream* os) {
    *os << owner.user << ":" << owner.group;
  }
};

inline Owner ownerOf(const std::string& name) {
  struct stat st {};
  ::stat(name.c_str(), &st);
  return {st.st_uid, st.st_gid};
}

/// Runs `body` in a forked child and returns the child's wait status. The
/// body's result is the exit status; the child never returns into the tests.
inline int inChild(const std::function<int()>& body) {
  pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork");
  if (child == 0) ::_exit(body());
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

/// Runs `body` in a child as the unprivileged user when the tests run as root
/// (for anyone else permissions bind already) and returns its exit status,
/// or -1 when the child did not exit normally or could not change user.
inline int asUnprivileged(const std::function<int()>& body) {
  int status = inChild([&] {
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 ||
                             ::setresgid(kUnprivilegedId, kUnprivilegedId, kUnprivilegedId) != 0 ||
                             ::setresuid(kUnprivilegedId, kUnprivilegedId, kUnprivilegedId) != 0)) {
      return 255;
    }
    return body();
  });
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 255) return -1;
  return WEXITSTATUS(status);
}

}  // namespace tarn::test

// Starting the real program as children that a test steers: many at one
// moment, as another user with groups of its own, in a process group of its
// own; and waiting for them.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"

namespace tarn::test {

/// How one child starts.
struct Start {
  /// The folder it runs in.
  std::string folder;
  /// Its standard input, closed after these bytes (at most a pipe's worth).
  std::string keys;
  /// Files that take its standard output and standard error; /dev/null when empty.
  std::string out;
  std::string err;
  /// When set, the child runs as this user, with `group` and `groups` as its
  /// group and supplementary groups (the tests must run as root).
  std::optional<uid_t> user;
  gid_t group = 0;
  std::vector<gid_t> groups;
  /// A process group of its own, whose parent (the test) stands outside it:
  /// a stop then stops it, as it would a job of a shell.
  bool ownProcessGroup = false;
  /// The child's whole environment (NAME=VALUE each); the test's own when unset.
  std::optional<std::vector<std::string>> environment;
};

/// A gate that children wait at until it opens for all of them at once.
class StartGate {
 public:
  StartGate() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    read_ = fds[0];
    write_ = fds[1];
  }
  ~StartGate() {
    open();
    ::close(read_);
  }
  StartGate(const StartGate&) = delete;
  StartGate& operator=(const StartGate&) = delete;

  /// Lets every child waiting at the gate go.
  void open() {
    if (write_ >= 0) ::close(write_);
    write_ = -1;
  }
  /// In a child: waits until the gate opens. Async-signal-safe.
  void pass() const {
    if (write_ >= 0) ::close(write_);  // the child's copy, or the gate never opens
    char byte;
    while (::read(read_, &byte, 1) < 0 && errno == EINTR) {
    }
  }

 private:
  int read_ = -1;
  int write_ = -1;
};

/// Starts `binary` as `start` says, after `gate` opens when one is given.
/// A child that cannot be set up ends with status 126, one whose binary
/// cannot be started with 127.
inline pid_t startTarn(const std::string& binary, const Start& start,
                       const StartGate* gate = nullptr) {
  int keys[2];
  if (::pipe2(keys, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  if (::write(keys[1], start.keys.data(), start.keys.size()) !=
      static_cast<ssize_t>(start.keys.size()))
    throw std::runtime_error("keys do not fit the pipe");
  ::close(keys[1]);
  const std::string out = start.out.empty() ? "/dev/null" : start.out;
  const std::string err = start.err.empty() ? "/dev/null" : start.err;
  std::vector<char*> environment;
  if (start.environment) {
    for (const std::string& variable : *start.environment)
      environment.push_back(const_cast<char*>(variable.c_str()));
    environment.push_back(nullptr);
  }
  char* const argv[] = {const_cast<char*>(binary.c_str()), nullptr};
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork");
  if (child == 0) {
    const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (outFd < 0 || errFd < 0 || ::dup2(keys[0], 0) < 0 || ::dup2(outFd, 1) < 0 ||
        ::dup2(errFd, 2) < 0 || ::chdir(start.folder.c_str()) != 0)
      ::_exit(126);
    if (start.ownProcessGroup && ::setpgid(0, 0) != 0) ::_exit(126);
    if (start.user && (::setgroups(start.groups.size(), start.groups.data()) != 0 ||
                       ::setresgid(start.group, start.group, start.group) != 0 ||
                       ::setresuid(*start.user, *start.user, *start.user) != 0))
      ::_exit(126);
    ::signal(SIGPIPE, SIG_DFL);
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    if (gate) gate->pass();
    ::execve(binary.c_str(), argv, start.environment ? environment.data() : environ);
    ::_exit(127);
  }
  // The group is set here as well, so that it stands before the caller sends
  // the child a signal, whichever of the two runs first.
  if (start.ownProcessGroup) ::setpgid(child, child);
  ::close(keys[0]);
  return child;
}

/// Waits for the child `pid` to end (or, with WUNTRACED in `options`, to
/// stop) and returns its wait status. A child still running after a minute
/// is killed (SIGKILL), so that a hanging program fails its test instead of
/// stopping the whole run.
inline int waitFor(pid_t pid, int options = 0) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  for (;;) {
    int status = 0;
    const pid_t got = ::waitpid(pid, &status, options | WNOHANG);
    if (got == pid) return status;
    if (got < 0 && errno != EINTR) throw std::runtime_error("waitpid");
    if (std::chrono::steady_clock::now() > deadline) ::kill(pid, SIGKILL);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

/// The exit status of a child that ended by itself, or -1.
inline int exitStatusOf(int waitStatus) {
  return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
}

}  // namespace tarn::test

#include "support/run_binary.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_folder.h"

namespace tarn::test {

namespace {

constexpr uid_t kNobody = 65534;
constexpr auto kHangLimit = std::chrono::seconds(60);

void makePipe(int fds[2]) {
  // Close-on-exec drops the child's original pipe ends at execv, while the dup2 copies stay open.
  // Otherwise the child would hold the write end of its own input and never see it end.
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
}

/// Sets up the child's side and starts the binary; never returns.
[[noreturn]] void startChild(const char* path, const RunOptions& options, int in, int out,
                             int err) {
  if (dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(126);
  std::signal(SIGPIPE, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  if (chdir(options.folder.c_str()) != 0) _exit(126);
  if (options.fileSizeLimit) {
    rlimit limit{*options.fileSizeLimit, *options.fileSizeLimit};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
  }
  if (options.memoryLimit) {
    rlimit limit{*options.memoryLimit, *options.memoryLimit};
    if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
  }
  // Anyone but root is bound by permissions already and runs as itself.
  if (options.unprivileged && geteuid() == 0 &&
      (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
    _exit(126);
  std::vector<char*> argv = {const_cast<char*>(path)};
  for (const std::string& argument : options.arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  execv(path, argv.data());
  _exit(127);
}

/// Reads what `fd` has into `into`; false once it is at its end.
bool drain(int fd, std::string& into) {
  char buf[4096];
  ssize_t n = read(fd, buf, sizeof buf);
  if (n > 0) into.append(buf, static_cast<std::size_t>(n));
  return n > 0 || (n < 0 && errno == EINTR);
}

}  // namespace

RunResult runBinary(const std::string& binary, const RunOptions& options) {
  std::optional<PublicCopy> copy;
  if (options.unprivileged) copy.emplace(binary);
  std::string path = copy ? copy->path() : binary;

  // The child may end without reading all its input.
  std::signal(SIGPIPE, SIG_IGN);
  int in[2], out[2], err[2];
  makePipe(in);
  makePipe(out);
  makePipe(err);
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) startChild(path.c_str(), options, in[0], out[1], err[1]);
  // While the parent held these write ends, its reads would never reach the end of the output.
  close(out[1]);
  close(err[1]);
  bool signalling = options.signalOnceRead != 0;
  if (!signalling) close(in[0]);  // kept to see how much the child has read
  // A write then takes what fits instead of blocking while the child itself waits for its output
  // to be read.
  fcntl(in[1], F_SETFL, O_NONBLOCK);

  RunResult result;
  std::size_t written = 0;
  bool outOpen = true, errOpen = true;
  auto deadline = std::chrono::steady_clock::now() + kHangLimit;
  while (outOpen || errOpen) {
    if (written == options.input.size() && in[1] >= 0 && !signalling) {
      close(in[1]);
      in[1] = -1;
    }
    if (signalling && written == options.input.size()) {
      int unread = 0;
      // With all input written, no unread bytes in the pipe means that the child has taken
      // everything.
      if (ioctl(in[0], FIONREAD, &unread) == 0 && unread == 0) {
        kill(pid, options.signalOnceRead);
        signalling = false;
      }
    }
    pollfd fds[3] = {{out[0], short(outOpen ? POLLIN : 0), 0},
                     {err[0], short(errOpen ? POLLIN : 0), 0},
                     {in[1], short(in[1] >= 0 && written < options.input.size() ? POLLOUT : 0), 0}};
    // Nothing wakes poll when the child reads, so the wait is cut to 1 ms while the signal is
    // pending.
    int ready = poll(fds, 3, signalling ? 1 : 100);
    if (std::chrono::steady_clock::now() > deadline) kill(pid, SIGKILL);
    if (ready <= 0) continue;
    if (fds[0].revents) outOpen = drain(out[0], result.out);
    if (fds[1].revents) errOpen = drain(err[0], result.err);
    if (fds[2].revents & POLLOUT) {
      ssize_t n = write(in[1], options.input.data() + written, options.input.size() - written);
      // If the pipe takes 65536 of 100000 bytes, the next write starts there with 34464 left.
      if (n > 0) written += static_cast<std::size_t>(n);
    } else if (fds[2].revents) {
      written = options.input.size();  // the child has closed its input
    }
  }
  if (in[1] >= 0) close(in[1]);
  if (options.signalOnceRead != 0) close(in[0]);
  close(out[0]);
  close(err[0]);

  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // Only one of the two cases applies, and the other field keeps its default.
  if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}

}  // namespace tarn::test

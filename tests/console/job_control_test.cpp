// Stopping and going on: Ctrl-Z and SIGTSTP on the real binary under a shell
// with job control, a stop that a file write holds back, and the stop
// handling of the console on a terminal of its own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "console/signals.h"
#include "console/tmux_run.h"
#include "files/replace_file.h"
#include "files/scratch_folder.h"

namespace tarn {
namespace {

/// The state letter of process `pid` (R, S, T, ...) from /proc, or 0.
char processState(pid_t pid) {
  std::string stat = test::contents("/proc/" + std::to_string(pid) + "/stat");
  std::size_t close = stat.rfind(')');
  return close == std::string::npos || close + 2 >= stat.size() ? 0 : stat[close + 2];
}

/// An interactive bash with job control in a tmux pane of 80 x 25, in a
/// fresh folder; tarn is started from its prompt as a user would.
class ShellSession : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::tmuxInstalled()) << "tmux is missing: scripts/install-deps test installs it";
    tmux.emplace(folder);
    tmux->run("new-session -d -x 80 -y 25 -s t \"cd '" + folder +
              "' && exec env PS1='$ ' bash --norc --noprofile -i\"");
    ASSERT_TRUE(test::eventually([&] { return row(0).rfind("$", 0) == 0; })) << row(0);
    // Each command writes a file of its own, complete once it is there.
    command("stty -a > b.tmp; mv b.tmp before.txt");
    ASSERT_TRUE(test::eventually([&] { return exists("before.txt"); }));
    command("clear; LC_ALL=C.UTF-8 '" TARN_BINARY "'");
    ASSERT_TRUE(test::eventually([&] { return row(0).rfind("TARN Vs 1.5", 0) == 0; })) << row(0);
    std::string shell = tmux->run("display -p -t t '#{pane_pid}'");
    std::string children = test::contents("/proc/" + shell.substr(0, shell.find('\n')) + "/task/" +
                                          shell.substr(0, shell.find('\n')) + "/children");
    ASSERT_FALSE(children.empty());
    tarn = std::stoi(children);
    type("ab");
    ASSERT_TRUE(test::eventually([&] { return row(13) == "Enter Source Name: ab"; })) << row(13);
  }
  void TearDown() override { tmux.reset(); }

  std::string row(std::size_t r) {
    std::istringstream in(tmux->run("capture-pane -p -t t"));
    std::string line;
    for (std::size_t i = 0; std::getline(in, line); ++i)
      if (i == r) return line;
    return "";
  }
  std::string screen() { return tmux->run("capture-pane -p -t t"); }
  std::string cursor() {
    std::string at = tmux->run("display -p -t t '#{cursor_y},#{cursor_x}'");
    return at.substr(0, at.find('\n'));
  }
  void type(const std::string& text) { tmux->run("send-keys -t t -l '" + text + "'"); }
  void command(const std::string& line) {
    type(line);
    tmux->run("send-keys -t t Enter");
  }
  bool exists(const std::string& name) { return std::filesystem::exists(folder + "/" + name); }
  std::string settings(const std::string& name) {
    return test::settingsPart(test::contents(folder + "/" + name));
  }

  /// Once tarn has stopped: the shell has the terminal, with the settings
  /// it had before tarn started; `fg` then brings tarn back whole, and its
  /// keys act.
  void expectStoppedThenBackWithFg() {
    ASSERT_TRUE(test::eventually([&] { return processState(tarn) == 'T'; })) << processState(tarn);
    ASSERT_TRUE(test::eventually([&] { return screen().find("Stopped") != std::string::npos; }))
        << screen();
    command("stty -a > d.tmp; mv d.tmp during.txt");
    ASSERT_TRUE(test::eventually([&] { return exists("during.txt"); }));
    EXPECT_EQ(settings("during.txt"), settings("before.txt"));

    command("fg");
    ASSERT_TRUE(test::eventually([&] {
      std::string now = screen();
      return now.rfind("TARN Vs 1.5", 0) == 0 && now.find("Stopped") == std::string::npos &&
             row(13) == "Enter Source Name: ab";
    })) << screen();
    EXPECT_NE(row(9).find("\u2191\u2193 Last APP=1"), std::string::npos) << row(9);
    EXPECT_TRUE(test::eventually([&] { return cursor() == "13,21"; })) << cursor();
    type("c");
    EXPECT_TRUE(test::eventually([&] { return row(13) == "Enter Source Name: abc"; })) << row(13);

    tmux->run("send-keys -t t Escape");
    ASSERT_TRUE(test::eventually(
        [&] { return screen().find("Terminated by User.") != std::string::npos; }));
    command("echo $? > s.tmp; mv s.tmp status.txt; stty -a > a.tmp; mv a.tmp after.txt");
    ASSERT_TRUE(test::eventually([&] { return exists("after.txt"); }));
    EXPECT_EQ(test::contents(folder + "/status.txt"), "0\n");
    EXPECT_EQ(settings("after.txt"), settings("before.txt"));
  }

  test::TempFolder temp;
  std::string folder = temp.path();
  std::optional<test::Tmux> tmux;
  pid_t tarn = 0;
};

TEST_F(ShellSession, CtrlZSuspendsAndFgBringsTheWholeScreenBack) {
  tmux->run("send-keys -t t C-z");
  expectStoppedThenBackWithFg();
}

TEST_F(ShellSession, ASigtstpFromOutsideSuspendsLikeCtrlZ) {
  kill(tarn, SIGTSTP);
  expectStoppedThenBackWithFg();
}

/// A fresh folder to work in, and back to the old one at the end.
class InFreshFolder : public testing::Test {
 private:
  test::ScratchFolder scratch_;
};

std::span<const std::uint8_t> bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST_F(InFreshFolder, AStopWaitsUntilTheFileBeingReplacedIsWhole) {
  const std::string first(60000, 'a');
  const std::string second(30000, 'b');
  ASSERT_TRUE(replaceFile("tarnapp.htl", bytes(first), false));
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A group of its own, whose parent stands in the same session: a stop
    // sent to an orphaned group (as the tests' own group is when no shell
    // with job control started them) would be thrown away.
    setpgid(0, 0);
    for (int round = 0;; ++round)
      replaceFile("tarnapp.htl", bytes(round % 2 ? first : second), false);
  }
  // The parent sets the group too, so that it stands before the first stop
  // is sent, whichever of the two runs first.
  setpgid(child, child);
  for (int stop = 0; stop < 20; ++stop) {
    usleep(static_cast<useconds_t>(1000 + stop * 700));
    kill(child, SIGTSTP);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status));
    std::ifstream in("tarnapp.htl", std::ios::binary);
    std::string now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(now == first || now == second) << "stop " << stop << ": " << now.size() << " bytes";
    for (const auto& entry : std::filesystem::directory_iterator("."))
      EXPECT_EQ(entry.path().filename(), "tarnapp.htl") << "stop " << stop << ": a write was cut";
    kill(child, SIGCONT);
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

/// What went wrong in the stop on a terminal of its own, by exit status.
const char* stopFault(int status) {
  switch (status) {
    case 0:
      return "";
    case 20:
      return "a held stop stopped the process at once";
    case 21:
      return "the stop did not come once let go";
    case 22:
      return "the terminal did not get its settings back before the stop";
    case 23:
      return "the cursor bytes did not reach the terminal before the stop";
    case 30:
      return "going on was not reported";
    case 31:
      return "the terminal did not get the program's settings again";
    default:
      return "the set-up failed";
  }
}

/// The program's side: a process that owns the terminal `slave` and holds
/// SIGTSTP back while it raises it; returns when it has gone on.
[[noreturn]] void heldStopProgram(int slave, int toParent, int fromParent) {
  char go = 0;
  if (read(fromParent, &go, 1) != 1) _exit(10);  // the terminal is ours now
  termios saved{};
  if (tcgetattr(slave, &saved) != 0) _exit(11);
  termios raw = saved;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  if (tcsetattr(slave, TCSANOW, &raw) != 0) _exit(12);
  protectTerminal(slave, slave, saved, raw);
  noteLeaving("<below>");
  installStopHandling();

  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_BLOCK, &stop, nullptr);
  raise(SIGTSTP);
  if (write(toParent, "h", 1) != 1 || read(fromParent, &go, 1) != 1) _exit(13);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);  // the stop comes here
  termios now{};
  if (!takeContinued()) _exit(30);
  if (tcgetattr(slave, &now) != 0 || (now.c_lflag & ICANON) != 0) _exit(31);
  _exit(0);
}

/// The shell's side: leads a session on the terminal, runs the program in
/// a process group of its own in the foreground, watches it stop and lets
/// it go on. Exits with the program's status or its own finding.
[[noreturn]] void heldStopShell(int master, int slave) {
  if (setsid() < 0 || ioctl(slave, TIOCSCTTY, 0) != 0) _exit(14);
  int down[2], up[2];
  if (pipe(down) != 0 || pipe(up) != 0) _exit(15);
  signal(SIGTTOU, SIG_IGN);
  pid_t program = fork();
  if (program < 0) _exit(16);
  if (program == 0) {
    setpgid(0, 0);
    heldStopProgram(slave, up[1], down[0]);
  }
  setpgid(program, program);
  if (tcsetpgrp(slave, program) != 0 || write(down[1], "f", 1) != 1) _exit(17);
  char held = 0;
  if (read(up[0], &held, 1) != 1) _exit(18);
  int status = 0;
  if (waitpid(program, &status, WNOHANG | WUNTRACED) != 0) _exit(20);
  if (write(down[1], "g", 1) != 1) _exit(19);
  if (waitpid(program, &status, WUNTRACED) != program || !WIFSTOPPED(status)) _exit(21);
  termios given{};
  if (tcgetattr(slave, &given) != 0 || (given.c_lflag & ICANON) == 0) _exit(22);
  char shown[64] = {};
  fcntl(master, F_SETFL, O_NONBLOCK);
  ssize_t n = read(master, shown, sizeof shown - 1);
  if (n <= 0 ||
      std::string(shown, static_cast<std::size_t>(n)).find("<below>") == std::string::npos)
    _exit(23);
  tcsetpgrp(slave, program);
  kill(program, SIGCONT);
  if (waitpid(program, &status, 0) != program || !WIFEXITED(status)) _exit(24);
  _exit(WEXITSTATUS(status));
}

TEST(StopHandling, AStopHeldBackComesOnceLetGoAndTheTerminalIsGivenBackMeanwhile) {
  int master = -1, slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  pid_t shell = fork();
  ASSERT_GE(shell, 0);
  if (shell == 0) heldStopShell(master, slave);
  close(slave);
  int status = 0;
  ASSERT_EQ(waitpid(shell, &status, 0), shell);
  close(master);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << stopFault(WEXITSTATUS(status));
}

}  // namespace
}  // namespace tarn

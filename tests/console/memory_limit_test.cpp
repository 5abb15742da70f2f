// The real binary under every address-space limit (`ulimit -v`) of a band
// from below what it needs to start to above what its whole run needs:
// each limit ends the program cleanly, with the bell and status 1, the
// terminal restored and no file changed, or lets the run complete. Scripted
// runs and runs on a terminal of their own sweep the band; a few limits of
// it run in tmux too.
//
// The sanitizer build reserves more address space than any such limit
// allows, so these tests are built without it only.
#include <gtest/gtest.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARN_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TARN_ADDRESS_SANITIZER 1
#endif

#ifndef TARN_ADDRESS_SANITIZER

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "console/tmux_run.h"
#include "e2e/run_folder.h"

namespace tarn {
namespace {

using test::RunFolder;

constexpr std::uint64_t kKb = 1024;
/// The steps of the sweep, and how far it reaches past the band's ends.
constexpr std::uint64_t kStepKb = 4;
constexpr std::uint64_t kMarginKb = 48;

std::string number(int n) { return std::to_string(n); }

/// What one limit gave.
enum class Outcome {
  NotStarted,       ///< the system could not load the program (status 127)
  NoMemoryAtStart,  ///< bell, status 1, nothing shown
  NoMemoryInRun,    ///< bell, status 1, the screen as it stood
  Completed,        ///< the run did its work
  Fault,            ///< anything else: an abort, a signal, a file changed
};

const char* name(Outcome outcome) {
  switch (outcome) {
    case Outcome::NotStarted:
      return "not started";
    case Outcome::NoMemoryAtStart:
      return "no memory at start";
    case Outcome::NoMemoryInRun:
      return "no memory in the run";
    case Outcome::Completed:
      return "completed";
    case Outcome::Fault:
      return "FAULT";
  }
  return "";
}

/// A run to put under the limits: the files it starts with and its keys.
struct Scenario {
  const char* name;
  std::map<std::string, std::string> files;
  std::string keys;
};

/// Words that the screen shows, found whole in what the painter sends too
/// (it moves the cursor over blanks): on the main screen, and at the end
/// of a completed run.
const std::string kMainScreenWord = "Brackenfold";
const std::string kNameWord = "Name:";
const std::string kCompletedWord = "Completed.......Thank";

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

std::vector<Scenario> scenarios() {
  std::string page = "<p>\r\n";
  std::string linkLines;
  for (int i = 1; i <= 300; ++i)
    page += "<a href=\"http://site" + number(i) + ".org/\">Link " + number(i * 7919 % 1000) +
            "</a>\r\n";
  // An append file near the limit, so that the append needs more memory
  // than start-up does.
  for (int i = 1; i <= 1000; ++i)
    linkLines += "<A HREF=\"http://site" + number(i) + ".org/\">Link " + number(i) + "</A><BR>\r\n";
  page += "</p>\r\n";
  // A page in Shift_JIS, which link type 5 converts through the system's
  // converter: opening it takes memory too.
  const std::string shiftJis = "<meta charset=shift_jis>\r\n" + page + "<a href=x>\x95\x5c</a>\r\n";
  using namespace test::keys;
  return {
      {"AppendToAFullAppendFile", {{"tarnapp.htl", linkLines}, {"a.htm", page}}, "a.htm" + kEnter},
      {"SortedDirectOutput", {{"a.htm", page}}, kF5 + "a.htm" + kEnter},
      {"ConvertedPage", {{"a.htm", shiftJis}}, kF9 + "a.htm" + kEnter},
  };
}

/// What a run under a limit left.
struct Result {
  int exitStatus = -1;
  int signal = 0;
  bool bell = false;
  /// Whether the program wrote anything but its bell where the user sees it
  /// (an abort's message, say).
  bool otherMessages = false;
  bool screenShown = false;
  bool completedShown = false;
  bool terminalRestored = true;
  std::map<std::string, std::string> files;
};

Outcome classify(const Result& r, const std::map<std::string, std::string>& before,
                 const std::map<std::string, std::string>& completed) {
  if (r.exitStatus == 127 && !r.screenShown && r.files == before) return Outcome::NotStarted;
  if (r.signal != 0 || r.otherMessages || !r.terminalRestored) return Outcome::Fault;
  if (r.exitStatus == 1 && r.bell && r.files == before)
    return r.screenShown ? Outcome::NoMemoryInRun : Outcome::NoMemoryAtStart;
  if (r.exitStatus == 0 && !r.bell && r.completedShown && r.files == completed)
    return Outcome::Completed;
  return Outcome::Fault;
}

/// Runs `scenario` with standard input and output as pipes.
Result scripted(const Scenario& scenario, std::optional<std::uint64_t> limitKb) {
  RunFolder folder;
  for (const auto& [file, text] : scenario.files) folder.put(file, text);
  test::RunOptions options;
  if (limitKb) options.memoryLimit = *limitKb * kKb;
  test::Run run = folder.run(scenario.keys, options);
  Result r;
  r.exitStatus = run.result.exitStatus;
  r.signal = run.result.signal;
  r.bell = run.result.err == "\a";
  r.otherMessages = !run.result.err.empty() && !r.bell;
  r.screenShown = run.screen.size() == 25;
  r.completedShown = run.result.out.find(kCompletedWord) != std::string::npos;
  r.files = folder.files();
  return r;
}

/// Runs `scenario` on a terminal of its own (a pseudo-terminal of 80 x 25),
/// typing its keys once the main screen is drawn.
Result onTerminal(const Scenario& scenario, std::optional<std::uint64_t> limitKb) {
  RunFolder folder;
  for (const auto& [file, text] : scenario.files) folder.put(file, text);
  int master = -1, slave = -1;
  winsize size{25, 80, 0, 0};
  if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) return {};
  termios before{};
  tcgetattr(slave, &before);
  pid_t child = fork();
  if (child == 0) {
    setsid();
    ioctl(slave, TIOCSCTTY, 0);
    dup2(slave, 0);
    dup2(slave, 1);
    dup2(slave, 2);
    close(slave);
    close(master);  // else the terminal could never hang up
    if (chdir(folder.path().c_str()) != 0) _exit(126);
    setenv("LC_ALL", "C.UTF-8", 1);
    if (limitKb) {
      rlimit limit{*limitKb * kKb, *limitKb * kKb};
      if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
    }
    execl(TARN_BINARY, TARN_BINARY, static_cast<char*>(nullptr));
    _exit(127);
  }
  std::string shown;
  bool typed = false;
  int status = 0;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (;;) {
    pollfd output{master, POLLIN, 0};
    if (poll(&output, 1, 10) > 0) {
      char buf[4096];
      ssize_t n = read(master, buf, sizeof buf);
      if (n > 0) shown.append(buf, static_cast<std::size_t>(n));
    }
    if (!typed && shown.find(kNameWord) != std::string::npos) {
      typed = write(master, scenario.keys.data(), scenario.keys.size()) ==
              static_cast<ssize_t>(scenario.keys.size());
    }
    if (waitpid(child, &status, WNOHANG) == child) break;
    if (std::chrono::steady_clock::now() > deadline) kill(child, SIGKILL);
  }
  for (pollfd output{master, POLLIN, 0}; poll(&output, 1, 0) > 0;) {
    char buf[4096];
    ssize_t n = read(master, buf, sizeof buf);
    if (n <= 0) break;
    shown.append(buf, static_cast<std::size_t>(n));
  }
  termios after{};
  tcgetattr(slave, &after);
  close(master);
  close(slave);

  Result r;
  r.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  r.bell = shown.find('\a') != std::string::npos;
  r.screenShown = shown.find(kMainScreenWord) != std::string::npos;
  r.otherMessages = !r.screenShown && shown != "\a" && !shown.empty();
  r.completedShown = shown.find(kCompletedWord) != std::string::npos;
  r.terminalRestored =
      after.c_iflag == before.c_iflag && after.c_oflag == before.c_oflag &&
      after.c_cflag == before.c_cflag && after.c_lflag == before.c_lflag &&
      std::equal(std::begin(after.c_cc), std::end(after.c_cc), std::begin(before.c_cc));
  r.files = folder.files();
  return r;
}

using Runner = std::function<Result(const Scenario&, std::optional<std::uint64_t>)>;

/// The least limit, in KB, at which `reached` holds, for limits that only
/// help as they grow; `low` must not reach it, `high` must.
std::uint64_t leastLimit(std::uint64_t low, std::uint64_t high,
                         const std::function<bool(std::uint64_t)>& reached) {
  while (high - low > 1) {
    std::uint64_t middle = (low + high) / 2;
    (reached(middle) ? high : low) = middle;
  }
  return high;
}

/// Where the limits that matter for a scenario lie, in KB.
struct Band {
  std::uint64_t started;  ///< the least limit at which the program starts
  std::uint64_t whole;    ///< the least limit at which the run completes
};

/// The folder a scenario starts from, and the one its completed run leaves.
struct Folders {
  std::map<std::string, std::string> before;
  std::map<std::string, std::string> completed;
};

Folders folders(const Scenario& scenario, const Runner& runner) {
  RunFolder start;
  for (const auto& [file, text] : scenario.files) start.put(file, text);
  const Result unlimited = runner(scenario, std::nullopt);
  EXPECT_EQ(unlimited.exitStatus, 0) << scenario.name;
  EXPECT_TRUE(unlimited.completedShown) << scenario.name;
  return {start.files(), unlimited.files};
}

Band findBand(const Scenario& scenario, const Runner& runner, const Folders& f) {
  auto outcome = [&](std::uint64_t kb) {
    return classify(runner(scenario, kb), f.before, f.completed);
  };
  const std::uint64_t started = leastLimit(
      256, 1 << 20, [&](std::uint64_t kb) { return outcome(kb) != Outcome::NotStarted; });
  const std::uint64_t whole = leastLimit(
      started, 1 << 20, [&](std::uint64_t kb) { return outcome(kb) == Outcome::Completed; });
  std::cout << scenario.name << ": starts at " << started << " KB, completes from " << whole
            << " KB\n";
  return {started, whole};
}

/// Sweeps the band for `scenario` with `runner`: every limit must end in
/// one of the clean outcomes, and the band must hold the memory ending at
/// start-up and the completed run. Returns the outcomes seen.
std::set<Outcome> sweep(const Scenario& scenario, const Runner& runner) {
  const Folders f = folders(scenario, runner);
  const Band band = findBand(scenario, runner, f);
  std::set<Outcome> seen;
  std::ostringstream report;
  for (std::uint64_t kb = band.started - kMarginKb; kb <= band.whole + kMarginKb; kb += kStepKb) {
    Outcome o = classify(runner(scenario, kb), f.before, f.completed);
    seen.insert(o);
    report << kb << " KB: " << name(o) << "\n";
    EXPECT_NE(o, Outcome::Fault) << scenario.name << " at " << kb << " KB";
  }
  EXPECT_TRUE(seen.count(Outcome::NoMemoryAtStart)) << scenario.name;
  EXPECT_TRUE(seen.count(Outcome::Completed)) << scenario.name;
  if (testing::Test::HasFailure()) std::cout << report.str();
  return seen;
}

class MemoryLimit : public testing::TestWithParam<Scenario> {};

TEST_P(MemoryLimit, ScriptedRunsEndCleanlyAcrossTheBand) {
  std::set<Outcome> seen = sweep(GetParam(), scripted);
  if (std::string(GetParam().name) == "AppendToAFullAppendFile") {
    EXPECT_TRUE(seen.count(Outcome::NoMemoryInRun))
        << "the band holds limits at which the append itself runs out";
  }
}

TEST_P(MemoryLimit, RunsOnATerminalEndCleanlyAcrossTheBand) { sweep(GetParam(), onTerminal); }

INSTANTIATE_TEST_SUITE_P(Runs, MemoryLimit, testing::ValuesIn(scenarios()),
                         [](const testing::TestParamInfo<Scenario>& info) {
                           return std::string(info.param.name);
                         });

TEST(MemoryLimitInTmux, LimitsAcrossTheBandRestoreTheTerminalAndChangeNoFileOnFailure) {
  ASSERT_TRUE(test::tmuxInstalled()) << "tmux is missing: scripts/install-deps test installs it";
  const Scenario scenario = scenarios().front();
  const Band band = findBand(scenario, onTerminal, folders(scenario, onTerminal));
  // Five limits spread over the band, from just above the least that starts.
  std::vector<std::uint64_t> limits;
  const std::uint64_t first = band.started + 2 * kStepKb;
  for (std::uint64_t i = 0; i < 5; ++i) limits.push_back(first + i * (band.whole - first) / 4);

  bool failed = false;
  for (std::uint64_t kb : limits) {
    test::TmuxOptions options;
    options.files = scenario.files;
    options.before = "ulimit -v " + std::to_string(kb) + ";";
    test::TmuxRun run(options);
    // A run that starts gets its keys once the screen is there; one that
    // cannot start ends by itself.
    if (test::eventually([&] {
          return run.row(13).rfind("Enter Source Name:", 0) == 0 || run.exists("status.txt");
        }) &&
        !run.exists("status.txt")) {
      run.type("a.htm");
      run.keys("Enter");
    }
    auto status = run.endStatus();
    ASSERT_TRUE(status) << kb << " KB";
    EXPECT_TRUE(*status == "0\n" || *status == "1\n") << kb << " KB: " << *status;
    EXPECT_EQ(run.settingsAfter(), run.settingsBefore()) << kb << " KB";
    if (*status == "1\n") {
      failed = true;
      EXPECT_EQ(run.file("tarnapp.htl"), scenario.files.at("tarnapp.htl")) << kb << " KB";
      EXPECT_FALSE(run.exists("tarn.cfg")) << kb << " KB";
    } else {
      EXPECT_TRUE(run.shows("Task Completed.......Thank you.")) << kb << " KB";
    }
  }
  EXPECT_TRUE(failed) << "at least one of the limits runs out of memory";
}

}  // namespace
}  // namespace tarn

#endif  // TARN_ADDRESS_SANITIZER

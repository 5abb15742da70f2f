// The folder lock on the real disk: a folder that another run keeps
// locked, a run that waits for it, a folder that cannot be locked, and stops
// (SIGTSTP) that come while a run holds it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "faults/binary_faults.h"
#include "faults/spawn.h"
#include "files/real_file_system.h"
#include "shell/program.h"
#include "support/fake_terminal.h"

namespace tarn::test {
namespace {

using Clock = std::chrono::steady_clock;

/// The lock on `folder` as another run holds it, for the holder's lifetime.
class HeldLock {
 public:
  explicit HeldLock(const std::string& folder)
      : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0 || ::flock(fd_, LOCK_EX | LOCK_NB) != 0) throw std::runtime_error("lock " + folder);
  }
  ~HeldLock() { release(); }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;
  void release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

/// Whether some process holds the lock on `folder` now.
bool lockTaken(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("open " + folder);
  const bool taken = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  ::close(fd);
  return taken;
}

/// What a child left: its status and the files it wrote its output to.
RunResult resultOf(int waitStatus, const std::string& out, const std::string& err) {
  RunResult run;
  run.out = fileText(out);
  run.err = fileText(err);
  run.exitStatus = exitStatusOf(waitStatus);
  run.signal = WIFSIGNALED(waitStatus) ? WTERMSIG(waitStatus) : 0;
  return run;
}

struct LockFlow {
  const char* name;
  Files files;
  std::string keys;
};

const LockFlow kLockFlows[] = {
    {"append",
     {{"index.htm", kSmallPage},
      {"tarnapp.htl", entry(1, "http://z.org/", "Zulu")},
      {"tarn.cfg", settingsFile(kYes, kYes, 1)}},
     "index.htm" + keys::kEnter},
    {"direct link lines",
     {{"index.htm", kSmallPage},
      {"index.htl", "old output\r\n"},
      {"tarn.cfg", settingsFile(kNo, kNo)}},
     "index.htm" + keys::kEnter},
    {"F10 after the question",
     {{"tarnapp.htl", linkLine("http://z.org/", "Zulu")},
      {"tarn.htm", "old page\r\n"},
      {"tarn.cfg", settingsFile(kNo, kYes)}},
     keys::kF10 + "y"},
};

const char* kBusy = "Another TARN run is writing in this folder.";

/// The keys of each of kLockFlows, as the main screen's key loop reads them.
std::vector<std::uint16_t> loopKeys(const LockFlow& flow) {
  if (flow.keys == keys::kF10 + "y") return {key::kF10, 'y'};
  std::vector<std::uint16_t> typed(flow.keys.begin(), flow.keys.end() - keys::kEnter.size());
  typed.push_back(key::kEnter);
  return typed;
}

TEST(FolderLock, ARunThatFindsTheFolderLockedWaitsItsPatienceThenRefuses) {
  // The program's own runs wait kLockPatience, 10 s (the shell's and the
  // batch's tests check that they ask for it); these runs on the real disk
  // are given a short one.
  constexpr std::chrono::milliseconds kPatience{200};
  for (const LockFlow& flow : kLockFlows) {
    SCOPED_TRACE(flow.name);
    ScratchFolder scratch;
    putFiles(".", flow.files);
    const Files before = folderState(".");
    HeldLock lock(".");
    FakeTerminal terminal;
    for (std::uint16_t k : loopKeys(flow)) terminal.press({k});
    Console console(terminal);
    RealFileSystem files;
    SystemMemory memory;
    ProgramState state(console, files, memory);
    state.run.lockPatience = kPatience;
    const auto start = Clock::now();
    EXPECT_EQ(runProgram(state), Ending{1});
    EXPECT_GE(Clock::now() - start, kPatience) << "refused before the wait";
    EXPECT_EQ(terminal.bells, 1);
    bool busyShown = false;
    for (int row = 0; row < kRows; ++row)
      busyShown |= console.screen.rowText(row).starts_with(kBusy);
    EXPECT_TRUE(busyShown);
    EXPECT_EQ(folderState("."), before);
  }
}

TEST(FolderLock, ARunWaitsForTheLockAndGoesOnOnceItIsGivenBack) {
  ScratchFolder scratch;
  for (const LockFlow& flow : kLockFlows) {
    SCOPED_TRACE(flow.name);
    const std::string folder = scratch.root() + "/" + flow.name;
    std::filesystem::create_directory(folder);
    putFiles(folder, flow.files);
    const Files before = folderState(folder);
    HeldLock lock(folder);
    Start start;
    start.folder = folder;
    start.keys = flow.keys;
    start.out = folder + ".out";
    const pid_t child = startTarn(TARN_BINARY, start);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(::waitpid(child, nullptr, WNOHANG), 0) << "the run did not wait";
    EXPECT_EQ(folderState(folder), before);
    lock.release();
    const RunResult run = resultOf(waitFor(child), folder + ".out", "/dev/null");
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(showsRow(run, "Task Completed.......Thank you.")) << run.out;
    EXPECT_NE(folderState(folder), before);
  }
}

TEST(FolderLock, AFolderThatCannotBeLockedIsWrittenAsBefore) {
  // One that this user may write but not read cannot be opened to be locked.
  ScratchFolder scratch;
  const std::string folder = scratch.root() + "/unreadable";
  std::filesystem::create_directory(folder);
  putFiles(folder, kLockFlows[0].files, 0666);
  ::chmod(folder.c_str(), 0333);
  RunOptions options;
  options.unprivileged = true;
  const RunResult run = runIn(folder, kLockFlows[0].keys, options);
  ::chmod(folder.c_str(), 0755);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_TRUE(showsRow(run, "File APPENDED to TARNAPP.HTL")) << run.out;
  EXPECT_NE(fileText(folder + "/tarnapp.htl"), kLockFlows[0].files.at("tarnapp.htl"));
}

/// The test's environment, with the leak check of a sanitizer build turned
/// off: at the end of the run it stops the process with a tracer, which a
/// stop from outside can leave hanging. The leaks are checked by every other
/// run.
std::vector<std::string> withoutLeakCheck() {
  std::vector<std::string> variables;
  std::string options = "ASAN_OPTIONS=detect_leaks=0";
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view text = *variable;
    if (text.starts_with("ASAN_OPTIONS="))
      options += ":" + std::string(text.substr(std::string_view("ASAN_OPTIONS=").size()));
    else
      variables.emplace_back(text);
  }
  variables.push_back(options);
  return variables;
}

TEST(FolderLock, AStopThatComesWhileTheLockIsHeldWaitsUntilItIsGivenBack) {
  // Stops spread over whole runs; each run that stopped must not hold the
  // lock, and must have written all its files or none.
  constexpr int kStops = 40;
  ScratchFolder scratch;
  const LockFlow& flow = kLockFlows[0];
  const std::string folder = scratch.root() + "/stopped";
  std::filesystem::create_directory(folder);

  std::vector<std::chrono::microseconds> took;
  for (int i = 0; i < 3; ++i) {
    putFiles(folder, flow.files);
    Start start;
    start.folder = folder;
    start.keys = flow.keys;
    start.environment = withoutLeakCheck();
    const auto begin = Clock::now();
    ASSERT_EQ(exitStatusOf(waitFor(startTarn(TARN_BINARY, start))), 0);
    took.push_back(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - begin));
  }
  std::sort(took.begin(), took.end());
  const Files old = [&] {
    putFiles(folder, flow.files);
    return folderState(folder);
  }();

  std::mt19937 random(20261223);
  int beforeAnyWrite = 0, afterEveryWrite = 0, stoppedRuns = 0;
  for (int stop = 0; stop < kStops; ++stop) {
    SCOPED_TRACE("stop " + std::to_string(stop));
    putFiles(folder, flow.files);
    Start start;
    start.folder = folder;
    start.keys = flow.keys;
    start.ownProcessGroup = true;
    start.environment = withoutLeakCheck();
    const double at = 1.2 * (stop + std::uniform_real_distribution<>(0, 1)(random)) / kStops;
    const pid_t child = startTarn(TARN_BINARY, start);
    std::this_thread::sleep_for(took[1] * at);
    ::kill(child, SIGTSTP);
    int status = waitFor(child, WUNTRACED);
    if (WIFSTOPPED(status)) {
      ++stoppedRuns;
      EXPECT_FALSE(lockTaken(folder)) << "a stopped run holds the lock";
      const Files now = folderState(folder);
      const bool appended = now.at("tarnapp.htl") != old.at("tarnapp.htl");
      const bool saved = now.at("tarn.cfg") != old.at("tarn.cfg");
      EXPECT_EQ(appended, saved) << "stopped between its two writes";
      beforeAnyWrite += !appended;
      afterEveryWrite += appended;
      ::kill(child, SIGCONT);
      status = waitFor(child);
    }
    EXPECT_EQ(exitStatusOf(status), 0);
  }
  std::printf(
      "%d stops, run %ld us: %d stopped the run before it wrote, %d after every write, %d came "
      "after its end\n",
      kStops, static_cast<long>(took[1].count()), beforeAnyWrite, afterEveryWrite,
      kStops - stoppedRuns);
}

}  // namespace
}  // namespace tarn::test

// The real program killed (SIGKILL, which nothing can hold back) at moments
// spread over its run, on inputs of nearly 64k: every working file must
// be the old one or the new one, and a temporary file that a kill leaves must
// go on the next run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "faults/binary_faults.h"

namespace tarn::test {
namespace {

using Clock = std::chrono::steady_clock;
using Micros = std::chrono::microseconds;

constexpr int kKillsPerFlow = 20;
/// The kills spread over this much more than a clean run takes, so that the
/// last ones may also come after the end.
constexpr double kSpread = 1.25;

std::string number(int n) { return std::to_string(n); }

/// A page of about 63,000 bytes: paragraphs, every third followed by a link.
std::string largePage() {
  std::string page = "<html>\r\n<body>\r\n";
  for (int i = 1; page.size() < 63000; ++i) {
    page +=
        "<p>Paragraph " + number(i) + " of filler text that carries no link, only words.</p>\r\n";
    if (i % 3 == 0)
      page += "<a href=\"http://site" + number(i) + ".org/page.htm\">Link number " +
              number(i * 7919 % 1000) + "</a>\r\n";
  }
  return page + "</body>\r\n</html>\r\n";
}

/// Site-search entries 1, 2, ... up to about `bytes` bytes.
std::string entries(std::size_t bytes) {
  std::string text;
  for (int i = 1; text.size() < bytes; ++i)
    text += entry(i, "http://host" + number(i) + ".org/", "Topic " + number(i * 7919 % 1000));
  return text;
}

/// Link lines up to about `bytes` bytes.
std::string linkLines(std::size_t bytes) {
  std::string text;
  for (int i = 1; text.size() < bytes; ++i)
    text += linkLine("http://host" + number(i) + ".org/", "Topic " + number(i * 7919 % 1000));
  return text;
}

struct KillFlow {
  const char* name;
  Files files;
  std::string keys;
  /// The files the run replaces; ".NAME.PID.tmp" of these may be left.
  std::vector<std::string> written;
};

std::vector<KillFlow> killFlows() {
  const std::string page = largePage();
  const std::string oldEntries = entries(30000);
  const auto oldCount =
      static_cast<std::int16_t>(std::count(oldEntries.begin(), oldEntries.end(), '\n') / 2);
  return {
      {"append run",
       {{"index.htm", page},
        {"tarnapp.htl", oldEntries},
        {"tarn.cfg", settingsFile(kYes, kYes, oldCount)}},
       "index.htm" + keys::kEnter,
       {"tarnapp.htl", "tarn.cfg"}},
      {"direct output",
       {{"index.htm", page}, {"index.htl", "old output\r\n"}, {"tarn.cfg", settingsFile(kNo, kNo)}},
       // Up gives the settings a new Last APP to save.
       keys::kUp + "index.htm" + keys::kEnter,
       {"index.htl", "tarn.cfg"}},
      {"F10 site search",
       {{"tarnapp.htl", entries(63000)},
        {"tarn.htm", "old page\r\n"},
        {"tarn.cfg", settingsFile(kYes, kYes)}},
       keys::kF10 + "y",
       {"tarn.htm"}},
      {"F10 link list",
       {{"tarnapp.htl", linkLines(63000)},
        {"tarn.htm", "old page\r\n"},
        {"tarn.cfg", settingsFile(kNo, kYes)}},
       keys::kF10 + "y",
       {"tarn.htm"}},
  };
}

/// Starts the program in `folder` with `keys` as its standard input and, when
/// `killAfter` is set, sends SIGKILL that long after the start; returns how
/// long the run took. A run that ends otherwise than by the kill or with
/// status 0 throws.
Micros runAndKill(const std::string& folder, const std::string& keys,
                  std::optional<Micros> killAfter) {
  int in[2];
  if (::pipe2(in, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  const auto start = Clock::now();
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork");
  if (child == 0) {
    const int nothing = ::open("/dev/null", O_WRONLY);
    if (::dup2(in[0], 0) < 0 || ::dup2(nothing, 1) < 0 || ::dup2(nothing, 2) < 0 ||
        ::chdir(folder.c_str()) != 0)
      ::_exit(126);
    ::signal(SIGPIPE, SIG_DFL);
    ::execl(TARN_BINARY, TARN_BINARY, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(in[0]);
  // The keys fit in the pipe, so this never waits for the child.
  const bool sent = ::write(in[1], keys.data(), keys.size()) == static_cast<ssize_t>(keys.size());
  ::close(in[1]);
  if (killAfter) {
    std::this_thread::sleep_until(start + *killAfter);
    ::kill(child, SIGKILL);  // a child that has ended stays a zombie until waited for
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  const auto took = std::chrono::duration_cast<Micros>(Clock::now() - start);
  if (!sent) throw std::runtime_error("keys not sent");
  const bool killed = killAfter && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  if (!killed && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
    throw std::runtime_error("the run did not complete");
  return took;
}

TEST(KilledRun, EveryFileIsOldOrNewAndALeftTemporaryFileGoesNextRun) {
  ScratchFolder scratch;
  std::mt19937 random(20261222);
  const std::vector<KillFlow> flows = killFlows();
  for (std::size_t f = 0; f < flows.size(); ++f) {
    const KillFlow& flow = flows[f];
    SCOPED_TRACE(flow.name);
    for (const auto& [name, bytes] : flow.files) ASSERT_LE(bytes.size(), 65535u) << name;

    // The new files, and how long a clean run takes.
    const std::string clean = scratch.root() + "/clean";
    std::vector<Micros> took;
    Files oldState, newState;
    for (int i = 0; i < 3; ++i) {
      std::filesystem::remove_all(clean);
      std::filesystem::create_directory(clean);
      putFiles(clean, flow.files);
      oldState = folderState(clean);
      took.push_back(runAndKill(clean, flow.keys, std::nullopt));
      newState = folderState(clean);
    }
    std::sort(took.begin(), took.end());
    const Micros runTime = took[took.size() / 2];
    for (const std::string& name : flow.written)
      ASSERT_NE(newState.at(name), oldState.at(name)) << name;

    const std::string folder = scratch.root() + "/killed-" + std::to_string(f);
    std::filesystem::create_directory(folder);
    int allOld = 0, allNew = 0, between = 0, leftTemporary = 0;
    bool mustCleanUp = false;
    for (int kill = 0; kill < kKillsPerFlow || mustCleanUp;) {
      putFiles(folder, flow.files);  // a temporary file a kill left stays
      if (mustCleanUp) {
        runAndKill(folder, flow.keys, std::nullopt);
        EXPECT_EQ(folderState(folder), newState) << "after a run that a kill interrupted";
        mustCleanUp = false;
        continue;
      }
      const double at =
          kSpread * (kill + std::uniform_real_distribution<>(0, 1)(random)) / kKillsPerFlow;
      const auto delay = Micros(static_cast<long>(at * static_cast<double>(runTime.count())));
      SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(delay.count()) +
                   " us");
      runAndKill(folder, flow.keys, delay);
      ++kill;

      const Files now = folderState(folder);
      int olds = 0, news = 0;
      for (const auto& [name, bytes] : now) {
        const bool temporary =
            std::any_of(flow.written.begin(), flow.written.end(),
                        [&name = name](const std::string& w) { return isTemporaryOf(name, w); });
        if (temporary) {
          mustCleanUp = true;
          continue;
        }
        ASSERT_TRUE(oldState.count(name)) << "unexpected " << name;
        const bool isOld = bytes == oldState.at(name);
        const bool isNew = bytes == newState.at(name);
        EXPECT_TRUE(isOld || isNew)
            << name << ": " << bytes.size() << " bytes, a fragment or a mix";
        olds += isOld && !isNew;
        news += isNew && !isOld;
      }
      for (const auto& [name, bytes] : oldState) EXPECT_TRUE(now.count(name)) << name << " is gone";
      leftTemporary += mustCleanUp;
      if (news == 0)
        ++allOld;
      else if (olds == 0)
        ++allNew;
      else
        ++between;
    }
    std::printf(
        "%s: run %ld us; %d kills: %d before any file was replaced, %d after all, %d between; "
        "%d left a temporary file, removed by the next run\n",
        flow.name, static_cast<long>(runTime.count()), kKillsPerFlow, allOld, allNew, between,
        leftTemporary);
  }
}

}  // namespace
}  // namespace tarn::test

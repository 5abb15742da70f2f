#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "files/real_file_system.h"
#include "files/scratch_folder.h"

namespace tarn::test {
namespace {

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

class RealReplace : public ::testing::Test {
 protected:
  FsStatus replace(const std::string& path, const std::string& text) {
    return files.replace(path, bytesOf(text));
  }

  ScratchFolder scratch;
  RealFileSystem files;
};

TEST_F(RealReplace, ANewFileGetsTheUsualModeLessTheUmask) {
  mode_t old = ::umask(027);
  EXPECT_EQ(replace("tarn.htm", "<HTML>"), FsStatus::Ok);
  ::umask(old);
  EXPECT_EQ(fileText("tarn.htm"), "<HTML>");
  EXPECT_EQ(permissionBits("tarn.htm"), 0640u);
  EXPECT_FALSE(entryExists(".tarn.htm.tmp"));
}

TEST_F(RealReplace, AnOldFileIsReplacedWholeAndKeepsItsPermissionBits) {
  writeFile("tarnapp.htl", "a long old text that is longer than the new one", 0604);
  ASSERT_EQ(::link("tarnapp.htl", "copy.htl"), 0);  // shares the old file's bytes, not its name
  EXPECT_EQ(replace("tarnapp.htl", "new"), FsStatus::Ok);
  EXPECT_EQ(fileText("tarnapp.htl"), "new");
  EXPECT_EQ(permissionBits("tarnapp.htl"), 0604u);
  EXPECT_EQ(fileText("copy.htl"), "a long old text that is longer than the new one");
  EXPECT_EQ(replace("tarnapp.htl", ""), FsStatus::Ok);
  EXPECT_EQ(fileText("tarnapp.htl"), "");
  EXPECT_FALSE(entryExists(".tarnapp.htl.tmp"));
}

TEST_F(RealReplace, ALinkStaysALinkAndItsTargetIsReplaced) {
  ::mkdir("pages", 0755);
  ::mkdir("real", 0755);
  writeFile("real/tarn.htm", "old", 0600);
  ASSERT_EQ(::symlink("../real/tarn.htm", "pages/tarn.htm"), 0);
  ASSERT_EQ(::symlink("pages/tarn.htm", "chain.htm"), 0);
  ASSERT_EQ(::symlink(scratch.root().c_str(), "here"), 0);

  for (const char* name : {"pages/tarn.htm", "chain.htm", "here/pages/tarn.htm"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(replace(name, name), FsStatus::Ok);
    EXPECT_EQ(fileText("real/tarn.htm"), name);
    EXPECT_EQ(permissionBits("real/tarn.htm"), 0600u);
  }
  std::error_code ignored;
  EXPECT_EQ(std::filesystem::read_symlink("pages/tarn.htm", ignored), "../real/tarn.htm");
  EXPECT_EQ(std::filesystem::read_symlink("chain.htm", ignored), "pages/tarn.htm");
  EXPECT_FALSE(entryExists("real/.tarn.htm.tmp"));
  EXPECT_FALSE(entryExists("pages/.tarn.htm.tmp"));
  EXPECT_FALSE(entryExists(".chain.htm.tmp"));
}

TEST_F(RealReplace, ALinkToNothingGetsItsTargetCreated) {
  ASSERT_EQ(::symlink("made.htm", "link.htm"), 0);
  EXPECT_EQ(replace("link.htm", "made"), FsStatus::Ok);
  EXPECT_EQ(fileText("made.htm"), "made");
  EXPECT_TRUE(std::filesystem::is_symlink("link.htm"));
}

TEST_F(RealReplace, AStaleTemporaryFileIsRemovedNeverWrittenThrough) {
  writeFile(".tarn.cfg.tmp", "left by a killed run");
  EXPECT_EQ(replace("tarn.cfg", "cfg"), FsStatus::Ok);
  EXPECT_EQ(fileText("tarn.cfg"), "cfg");
  EXPECT_FALSE(entryExists(".tarn.cfg.tmp"));

  writeFile("victim.htm", "must stay");
  ASSERT_EQ(::symlink("victim.htm", ".tarn.htm.tmp"), 0);
  EXPECT_EQ(replace("tarn.htm", "page"), FsStatus::Ok);
  EXPECT_EQ(fileText("tarn.htm"), "page");
  EXPECT_EQ(fileText("victim.htm"), "must stay");
  EXPECT_FALSE(entryExists(".tarn.htm.tmp"));
}

TEST_F(RealReplace, WhatCannotBeReplacedFailsAndStaysAsItWas) {
  ::mkdir("folder.htm", 0755);
  ASSERT_EQ(::symlink("link-loop.htm", "link-loop.htm"), 0);
  ::mkdir(".temp-taken.htm.tmp", 0755);  // a stale name that cannot be removed
  writeFile("temp-taken.htm", "old");
  for (const char* name :
       {"folder.htm", "missing/tarn.htm", "link-loop.htm", "temp-taken.htm", "", "folder.htm/"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(replace(name, "new"), FsStatus::Failed);
  }
  EXPECT_TRUE(std::filesystem::is_directory("folder.htm"));
  EXPECT_EQ(fileText("temp-taken.htm"), "old");
  EXPECT_TRUE(std::filesystem::is_directory(".temp-taken.htm.tmp"));
  EXPECT_FALSE(entryExists(".folder.htm.tmp"));
  EXPECT_FALSE(entryExists(".link-loop.htm.tmp"));
  EXPECT_FALSE(entryExists("..tmp"));
}

TEST_F(RealReplace, AWriteFailingPartWayLeavesTheOldFile) {
  const std::string old = "old settings text";
  writeFile("tarn.htm", old, 0644);
  int status = inChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);  // as the program runs: the write fails with EFBIG
    rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    return replace("tarn.htm", std::string(10000, 'x')) == FsStatus::Failed ? 0 : 1;
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(fileText("tarn.htm"), old);
  EXPECT_FALSE(entryExists(".tarn.htm.tmp"));
}

TEST_F(RealReplace, TerminationWaitsUntilTheFileIsWhole) {
  const std::string first(4 << 20, 'a');
  const std::string second(4 << 20, 'b');
  writeFile("tarnapp.htl", first);
  for (int delayMs : {0, 2, 5, 11, 23}) {
    SCOPED_TRACE(delayMs);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      char go = 1;
      if (::write(ready[1], &go, 1) != 1) ::_exit(2);
      // Replaces until the signal ends it; running out of rounds is a failure.
      for (int round = 0; round < 1000; ++round) replace("tarnapp.htl", round % 2 ? first : second);
      ::_exit(3);
    }
    char go = 0;
    const bool started = ::read(ready[0], &go, 1) == 1;
    ::usleep(static_cast<useconds_t>(delayMs * 1000));
    ::kill(child, SIGTERM);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_TRUE(started);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    std::string now = fileText("tarnapp.htl");
    EXPECT_TRUE(now == first || now == second) << now.size() << " bytes";
    EXPECT_FALSE(entryExists(".tarnapp.htl.tmp"));
  }
}

TEST_F(RealReplace, TheSignalMaskIsRestored) {
  sigset_t blocked, before, after;
  ::sigemptyset(&blocked);
  ::sigaddset(&blocked, SIGHUP);
  ::sigprocmask(SIG_BLOCK, &blocked, &before);
  EXPECT_EQ(replace("tarn.cfg", "cfg"), FsStatus::Ok);
  ::sigprocmask(SIG_SETMASK, &before, &after);
  EXPECT_EQ(::sigismember(&after, SIGHUP), 1);  // blocked before, still blocked
  EXPECT_EQ(::sigismember(&after, SIGTERM), ::sigismember(&before, SIGTERM));
  EXPECT_EQ(::sigismember(&after, SIGINT), ::sigismember(&before, SIGINT));
}

TEST_F(RealReplace, AFileThisUserMayNotWriteIsNeverReplaced) {
  ::chmod(".", 0777);
  writeFile("readonly.htm", "kept", 0444);
  ::mkdir("shut", 0755);
  writeFile("shut/open.htm", "kept", 0666);
  ::chmod("shut", 0555);
  int result = asUnprivileged([&] {
    return (!files.writable("readonly.htm") ? 0 : 1) |
           (replace("readonly.htm", "new") == FsStatus::Failed ? 0 : 2) |
           (files.writable("shut/open.htm") ? 0 : 4) |
           (replace("shut/open.htm", "new") == FsStatus::Failed ? 0 : 8) |  // no temporary file can be made
           (!files.writable("missing.htm") ? 0 : 16);
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(fileText("readonly.htm"), "kept");
  EXPECT_EQ(fileText("shut/open.htm"), "kept");
  EXPECT_FALSE(entryExists(".readonly.htm.tmp"));
  EXPECT_FALSE(entryExists("shut/.open.htm.tmp"));
}

class RealSamePlace : public ::testing::Test {
 protected:
  ScratchFolder scratch;
  RealFileSystem files;
};

TEST_F(RealSamePlace, ComparesResolvedFoldersAndNamesIgnoringCase) {
  ::mkdir("sub", 0755);
  ::mkdir("real", 0755);
  ASSERT_EQ(::symlink("real", "lnk"), 0);
  ::close(::open("tarnapp.htl", O_CREAT | O_WRONLY, 0644));
  ASSERT_EQ(::symlink("tarnapp.htl", "linked.htl"), 0);
  ASSERT_EQ(::symlink("sub/nowhere.htl", "dangling.htl"), 0);
  struct Case {
    std::string a;
    std::string b;
    bool same;
  };
  const Case cases[] = {
      {"index.htl", "index.htl", true},
      {"index.htl", "INDEX.HTL", true},
      {"./index.htl", "index.htl", true},
      {"sub/../index.htl", "index.htl", true},
      {"lnk/index.htl", "real/Index.htl", true},
      {scratch.root() + "/index.htl", "index.htl", true},
      {"index.htl", "tarnapp.htl", false},
      {"sub/index.htl", "index.htl", false},
      {"@.htl", "`.htl", false},
      {"missing/index.htl", "missing/index.htl", false},
      {"linked.htl", "TARNAPP.HTL", true},
      {"dangling.htl", "tarnapp.htl", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a + " / " + c.b);
    EXPECT_EQ(files.samePlace(c.a, c.b), c.same);
    EXPECT_EQ(files.samePlace(c.b, c.a), c.same);
  }
}

}  // namespace
}  // namespace tarn::test

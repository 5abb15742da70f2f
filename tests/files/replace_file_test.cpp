/*
 * Exercises how RealFileSystem replaces a file whole: the new bytes go to a hidden temporary file
 * named after the target and the process id, which then takes the target's place. The tests call
 * replace or replaceWith in a scratch folder and read the outcome back from the disk: bytes, mode,
 * owner, links and leftover temporary files. Whatever would change the test process for good, such
 * as another user, a file size limit or a deadly signal, happens in a forked child. Tests about
 * leftovers of dead runs take the folder lock first, because it decides what may be removed.
 */
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "files/real_file_system.h"
#include "files/scratch_folder.h"
#include "support/as_root.h"

namespace tarn::test {
namespace {

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// Gives the tests a replace that takes text; the bytes and the status pass through unchanged.
class RealReplace : public ::testing::Test {
 protected:
  FsStatus replace(const std::string& path, const std::string& text) {
    return files.replace(path, bytesOf(text));
  }

  ScratchFolder scratch;
  RealFileSystem files;
};

TEST_F(RealReplace, ANewFileGetsTheUsualModeLessTheUmask) {
  // A new file starts from 0666, and 0666 less 027 is 0640. The old umask is put back before the
  // checks, as it belongs to the whole process.
  mode_t old = ::umask(027);
  EXPECT_EQ(replace("tarn.htm", "<HTML>"), FsStatus::Ok);
  ::umask(old);
  EXPECT_EQ(fileText("tarn.htm"), "<HTML>");
  EXPECT_EQ(permissionBits("tarn.htm"), 0640u);
  EXPECT_TRUE(temporaryFiles().empty());
}

TEST_F(RealReplace, AnOldFileIsReplacedWholeAndKeepsItsPermissionBits) {
  // The old text is longer than the new, so a tail left over would show, and 0604 is a mode that a
  // newly made file would hardly get by itself.
  writeFile("tarnapp.htl", "a long old text that is longer than the new one", 0604);
  // Had the new text been written into the old file, copy.htl would change with it. Its old text
  // shows that the name was given to another file.
  ASSERT_EQ(::link("tarnapp.htl", "copy.htl"), 0);  // shares the old file's bytes, not its name
  EXPECT_EQ(replace("tarnapp.htl", "new"), FsStatus::Ok);
  EXPECT_EQ(fileText("tarnapp.htl"), "new");
  EXPECT_EQ(permissionBits("tarnapp.htl"), 0604u);
  EXPECT_EQ(fileText("copy.htl"), "a long old text that is longer than the new one");
  EXPECT_EQ(replace("tarnapp.htl", ""), FsStatus::Ok);
  EXPECT_EQ(fileText("tarnapp.htl"), "");
  EXPECT_TRUE(temporaryFiles().empty());
}

/// A group that no account needs to have.
constexpr gid_t kSiteGroup = 4242;

TEST_F(RealReplace, RootKeepsTheOldOwnerAndGroup) {
  if (!runsAsRoot()) return;  // only root may give a file to another user
  writeFile("tarnapp.htl", "old", 0640);
  // The user and the group differ from each other and from root's, so neither can be kept by
  // accident or mistaken for the other.
  ASSERT_EQ(::chown("tarnapp.htl", kUnprivilegedId, kSiteGroup), 0);
  EXPECT_EQ(replace("tarnapp.htl", "new"), FsStatus::Ok);
  EXPECT_EQ(fileText("tarnapp.htl"), "new");
  EXPECT_EQ(ownerOf("tarnapp.htl"), (Owner{kUnprivilegedId, kSiteGroup}));
  EXPECT_EQ(permissionBits("tarnapp.htl"), 0640u);  // the change of owner did not undo them
}

// An ordinary user who replaces another's file becomes its owner, but can hand the new file to a
// group he belongs to. The member's file stays in group 4242; the stranger's, in 4243, falls back
// to the user's own group, and that is no failure.
TEST_F(RealReplace, AGroupMemberKeepsTheGroupItBelongsTo) {
  if (!runsAsRoot()) return;  // setting up another user's groups takes root
  ::chmod(".", 0777);
  struct Case {
    const char* name;
    gid_t group;
    Owner after;
  };
  const Case cases[] = {
      {"member.htm", kSiteGroup, {kUnprivilegedId, kSiteGroup}},
      {"stranger.htm", kSiteGroup + 1, {kUnprivilegedId, kUnprivilegedId}},
  };
  for (const Case& c : cases) {
    // Open to everyone for writing, since a file the user may not write is refused. Made and given
    // away here, while the process is still root.
    writeFile(c.name, "old", 0666);
    ASSERT_EQ(::chown(c.name, 0, c.group), 0);
  }
  // asUnprivileged will not do here, because it drops the supplementary groups that this test is
  // about.
  const int status = inChild([&] {
    const gid_t groups[] = {kSiteGroup};
    // The user id changes last: once it is no longer root's, the groups could not be set any more.
    if (::setgroups(1, groups) != 0 ||
        ::setresgid(kUnprivilegedId, kUnprivilegedId, kUnprivilegedId) != 0 ||
        ::setresuid(kUnprivilegedId, kUnprivilegedId, kUnprivilegedId) != 0)
      return 2;
    int failed = 0;
    // Each file is tried even after one has failed, since |= does not cut the call short.
    for (const Case& c : cases) failed |= replace(c.name, "new") != FsStatus::Ok;
    return failed;
  });
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fileText(c.name), "new");
    EXPECT_EQ(ownerOf(c.name), c.after);
    EXPECT_EQ(permissionBits(c.name), 0666u);
  }
}

TEST_F(RealReplace, ALinkStaysALinkAndItsTargetIsReplaced) {
  ::mkdir("pages", 0755);
  ::mkdir("real", 0755);
  writeFile("real/tarn.htm", "old", 0600);
  // A relative target counts from the folder of the link, not from the current one: "../real" is
  // seen from pages. Resolving it from the scratch folder would lead outside.
  ASSERT_EQ(::symlink("../real/tarn.htm", "pages/tarn.htm"), 0);
  ASSERT_EQ(::symlink("pages/tarn.htm", "chain.htm"), 0);
  // An absolute link in the folder part of a name, so that following links in the last part alone
  // is not enough.
  ASSERT_EQ(::symlink(scratch.root().c_str(), "here"), 0);

  for (const char* name : {"pages/tarn.htm", "chain.htm", "here/pages/tarn.htm"}) {
    SCOPED_TRACE(name);
    // The name serves as the text, so each round writes other bytes and a round that wrote nothing
    // would show.
    EXPECT_EQ(replace(name, name), FsStatus::Ok);
    EXPECT_EQ(fileText("real/tarn.htm"), name);
    EXPECT_EQ(permissionBits("real/tarn.htm"), 0600u);
  }
  std::error_code ignored;
  // The links must still hold the very text they were made with, so they were neither replaced nor
  // rewritten.
  EXPECT_EQ(std::filesystem::read_symlink("pages/tarn.htm", ignored), "../real/tarn.htm");
  EXPECT_EQ(std::filesystem::read_symlink("chain.htm", ignored), "pages/tarn.htm");
  for (const char* folder : {".", "real", "pages"}) EXPECT_TRUE(temporaryFiles(folder).empty());
}

// A dangling link is no error: the file it names is made, and the link stays.
TEST_F(RealReplace, ALinkToNothingGetsItsTargetCreated) {
  ASSERT_EQ(::symlink("made.htm", "link.htm"), 0);
  EXPECT_EQ(replace("link.htm", "made"), FsStatus::Ok);
  EXPECT_EQ(fileText("made.htm"), "made");
  EXPECT_TRUE(std::filesystem::is_symlink("link.htm"));
}

/// The id of a process that has ended and been waited for.
pid_t goneProcess() {
  // Without the wait the ended child would remain as a zombie, whose id still counts as a process.
  // After it, the id belongs to nobody until the system hands it out again.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// For "tarn.cfg" and 123 this gives ".tarn.cfg.123.tmp". It has to match the names RealFileSystem
// makes, or the tests would plant files that mean nothing to it.
std::string temporaryOf(const std::string& name, pid_t pid) {
  return "." + name + "." + std::to_string(pid) + ".tmp";
}

// Replacing tarn.cfg also clears away its own leftovers, and the cases fix how far that goes. A
// dead run's file goes under the lock alone. This process's own goes either way, because its name
// is needed for the new file. A living run's stays even under the lock.
TEST_F(RealReplace, ATemporaryFileOfARunThatIsGoneIsRemovedOnlyUnderTheLock) {
  const pid_t gone = goneProcess();
  // The parent process serves as a run that is surely alive and is not this one.
  const pid_t living = ::getppid();
  struct Case {
    const char* what;
    std::string name;
    bool removedUnderLock;
    bool removedWithout;
  };
  // A name must match exactly to be removed. An id with a leading 0 is not how a process id is
  // written, so that file stays although the number itself is that of a dead process.
  const Case cases[] = {
      {"a run that is gone", temporaryOf("tarn.cfg", gone), true, false},
      {"a living run", temporaryOf("tarn.cfg", living), false, false},
      {"this process's own, left earlier", temporaryOf("tarn.cfg", ::getpid()), true, true},
      {"no process id and no full stop before it", ".tarn.cfg.tmp", false, false},
      {"another file's", temporaryOf("tarnapp.htl", gone), false, false},
      {"a name that only looks like one", ".tarn.cfg.0" + std::to_string(gone) + ".tmp", false,
       false},
      {"no process id", ".tarn.cfg.x.tmp", false, false},
  };
  for (bool underLock : {true, false}) {
    // Planted anew in each round, because the round under the lock removes some of them.
    for (const Case& c : cases) writeFile(c.name, "left");
    if (underLock) {
      ASSERT_EQ(files.lockFolder(std::chrono::milliseconds(0), {}), LockStatus::Held);
    }
    EXPECT_EQ(replace("tarn.cfg", "cfg"), FsStatus::Ok);
    // In the second round nothing is locked, and unlocking then does nothing.
    files.unlockFolder();
    EXPECT_EQ(fileText("tarn.cfg"), "cfg");
    for (const Case& c : cases) {
      const bool removed = underLock ? c.removedUnderLock : c.removedWithout;
      EXPECT_EQ(entryExists(c.name), !removed)
          << c.what << (underLock ? ", under the lock" : ", without the lock");
    }
    for (const Case& c : cases) ::unlink(c.name.c_str());
  }
}

// Both leftovers are links to victim.htm. Opening one of them for writing would overwrite the
// victim, so they have to be unlinked and the new file made afresh.
TEST_F(RealReplace, AStaleTemporaryFileIsRemovedNeverWrittenThrough) {
  writeFile("victim.htm", "must stay");
  const std::string own = temporaryOf("tarn.htm", ::getpid());
  const std::string gone = temporaryOf("tarn.htm", goneProcess());
  ASSERT_EQ(::symlink("victim.htm", own.c_str()), 0);
  ASSERT_EQ(::symlink("victim.htm", gone.c_str()), 0);
  // Needed for the dead run's link, which without the lock would stay and be counted among the
  // temporary files below.
  ASSERT_EQ(files.lockFolder(std::chrono::milliseconds(0), {}), LockStatus::Held);
  EXPECT_EQ(replace("tarn.htm", "page"), FsStatus::Ok);
  files.unlockFolder();
  EXPECT_EQ(fileText("tarn.htm"), "page");
  EXPECT_EQ(fileText("victim.htm"), "must stay");
  EXPECT_TRUE(temporaryFiles().empty());
}

TEST_F(RealReplace, WhatCannotBeReplacedFailsAndStaysAsItWas) {
  ::mkdir("folder.htm", 0755);
  ASSERT_EQ(::symlink("link-loop.htm", "link-loop.htm"), 0);
  // A folder cannot be unlinked like a file, so the name this process needs for its temporary file
  // stays taken and the replacement has to fail.
  const std::string taken = ".temp-taken.htm." + std::to_string(::getpid()) + ".tmp";
  ::mkdir(taken.c_str(), 0755);  // this process's own name, and it cannot be removed
  writeFile("temp-taken.htm", "old");
  for (const char* name :
       {"folder.htm", "missing/tarn.htm", "link-loop.htm", "temp-taken.htm", "", "folder.htm/"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(replace(name, "new"), FsStatus::Failed);
  }
  EXPECT_TRUE(std::filesystem::is_directory("folder.htm"));
  EXPECT_EQ(fileText("temp-taken.htm"), "old");
  EXPECT_TRUE(std::filesystem::is_directory(taken));
  // The planted folder alone may remain; the failed attempts must leave no temporary file of their
  // own.
  EXPECT_EQ(temporaryFiles(), std::vector<std::string>{taken});
}

TEST_F(RealReplace, AWriteFailingPartWayLeavesTheOldFile) {
  const std::string old = "old settings text";
  writeFile("tarn.htm", old, 0644);
  // Done in a child because an ordinary user cannot raise a hard limit again once it is lowered,
  // and the tests that follow would suffer.
  int status = inChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);  // as the program runs: the write fails with EFBIG
    rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // Of the 10000 bytes the first 4096 fit under the limit, so the failure comes with a part
    // already written. That part must be thrown away with the temporary file.
    return replace("tarn.htm", std::string(10000, 'x')) == FsStatus::Failed ? 0 : 1;
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(fileText("tarn.htm"), old);
  EXPECT_TRUE(temporaryFiles().empty());
}

TEST_F(RealReplace, AWriterGivesTheFileInPiecesOrStopsItWhole) {
  writeFile("tarn.htm", "old", 0600);
  // Builds a writer that hands over three pieces, the middle one empty, and stops as soon as the
  // sink refuses one. An empty piece must not be taken for the end. With `last` false, the writer
  // reports failure after giving everything, which must still leave the old file.
  const auto pieces = [](bool last) {
    return [last](const ByteSink& sink) {
      return sink(bytesOf("<A HREF=\"x\">")) && sink({}) && sink(bytesOf("x</A>\n")) && last;
    };
  };
  EXPECT_EQ(files.replaceWith("tarn.htm", pieces(false)), FsStatus::Failed);
  EXPECT_EQ(fileText("tarn.htm"), "old");
  EXPECT_TRUE(temporaryFiles().empty());
  EXPECT_EQ(files.replaceWith("tarn.htm", pieces(true)), FsStatus::Ok);
  EXPECT_EQ(fileText("tarn.htm"), "<A HREF=\"x\">x</A>\n");
  EXPECT_EQ(std::filesystem::status("tarn.htm").permissions(), std::filesystem::perms(0600));
}

TEST_F(RealReplace, TerminationWaitsUntilTheFileIsWhole) {
  // The two texts are equally long, so a mixture can be told by its bytes though not by its size.
  // At 4 MiB a replacement takes long enough for the signal to arrive in the middle of one.
  const std::string first(4 << 20, 'a');
  const std::string second(4 << 20, 'b');
  writeFile("tarnapp.htl", first);
  // The different delays aim the signal at different points of a replacement. Whichever text one
  // round leaves is the starting file of the next.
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
    // Kept and checked further down, after the child has been killed and waited for, so that a
    // failure here leaves no child behind.
    const bool started = ::read(ready[0], &go, 1) == 1;
    ::usleep(static_cast<useconds_t>(delayMs * 1000));
    ::kill(child, SIGTERM);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_TRUE(started);
    // The signal may be held back but not lost: the child must die of it, and not end with 3 after
    // running out of rounds.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    std::string now = fileText("tarnapp.htl");
    // Either whole text will do, since the signal may come before or after the exchange.
    EXPECT_TRUE(now == first || now == second) << now.size() << " bytes";
    EXPECT_TRUE(temporaryFiles().empty());
  }
}

TEST_F(RealReplace, TheSignalMaskIsRestored) {
  // `before` holds the mask from before SIGHUP was blocked. The last sigprocmask call puts it back
  // and at the same time reports in `after` the mask that replace left.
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

// Renaming over a file asks for rights in the folder, not on the file, so in a folder open to all
// a read-only file could be replaced. The file's own mode must therefore be checked first.
TEST_F(RealReplace, AFileThisUserMayNotWriteIsNeverReplaced) {
  ::chmod(".", 0777);
  writeFile("readonly.htm", "kept", 0444);
  ::mkdir("shut", 0755);
  // Made before the folder is shut, and writable itself, so that the folder's mode is the one
  // obstacle.
  writeFile("shut/open.htm", "kept", 0666);
  ::chmod("shut", 0555);
  int result = asUnprivileged([&] {
    // The bits 1 to 16 tell which check failed. For shut/open.htm, writable says yes and replace
    // still fails: it answers for the file, not for the folder.
    return (!files.writable("readonly.htm") ? 0 : 1) |
           (replace("readonly.htm", "new") == FsStatus::Failed ? 0 : 2) |
           (files.writable("shut/open.htm") ? 0 : 4) |
           (replace("shut/open.htm", "new") == FsStatus::Failed
                ? 0
                : 8) |  // no temporary file can be made
           (!files.writable("missing.htm") ? 0 : 16);
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(fileText("readonly.htm"), "kept");
  EXPECT_EQ(fileText("shut/open.htm"), "kept");
  EXPECT_TRUE(temporaryFiles().empty());
  EXPECT_TRUE(temporaryFiles("shut").empty());
}

class RealSamePlace : public ::testing::Test {
 protected:
  ScratchFolder scratch;
  RealFileSystem files;
};

// Two names are the same place when their folders resolve to one folder and the last parts are
// equal ignoring the case of A to Z. The file need not exist: index.htl is not made here.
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
  // A folder that is missing cannot be resolved, so missing/index.htl is not even the same place
  // as itself. A link to a file counts as its target: linked.htl leads to tarnapp.htl, which
  // equals TARNAPP.HTL ignoring case.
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
    // Asked the other way round too, as the answer may not depend on which name comes first.
    EXPECT_EQ(files.samePlace(c.b, c.a), c.same);
  }
}

}  // namespace
}  // namespace tarn::test

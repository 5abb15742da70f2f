/*
 * Exercises RealFileSystem on a real disk: naming and listing folders, finding a file by the case
 * rule, reading, and locking the current folder. Each fixture holds a ScratchFolder, so relative
 * names land in a fresh current folder that goes away with the test. Permission checks run in a
 * forked child through asUnprivileged, because root would pass them, and come back as its exit
 * status, 0 when they held. The lock tests set two RealFileSystem objects, or a forked child and
 * the test, against each other.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sys/wait.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "files/real_file_system.h"
#include "files/scratch_folder.h"

namespace tarn::test {
namespace {

class RealFind : public ::testing::Test {
 protected:
  // Declared before `files`, so it is built first and destroyed last: the old current folder comes
  // back after `files` is gone.
  ScratchFolder scratch;
  RealFileSystem files;
};

// The name that titles the TODAY search page: the current folder's own,
// blanks and bytes from 80h on as they stand; the root is "/".
TEST_F(RealFind, FolderNameIsTheLastPartOfTheCurrentFolder) {
  ASSERT_EQ(::mkdir("Fell walks \xc3\xa9", 0755), 0);
  ASSERT_EQ(::chdir("Fell walks \xc3\xa9"), 0);
  EXPECT_EQ(files.folderName(), "Fell walks \xc3\xa9");
  // Leaving the scratch folder does no harm to the clean-up, since ScratchFolder goes back to the
  // absolute path it saved.
  ASSERT_EQ(::chdir("/"), 0);
  EXPECT_EQ(files.folderName(), "/");
}

TEST_F(RealFind, ReadFolderTellsFilesFromFoldersAndLinksToFolders) {
  ::mkdir("site", 0755);
  ::mkdir("site/sub", 0755);
  writeFile("site/page.htm", "page");
  ASSERT_EQ(::symlink("page.htm", "site/to-page.htm"), 0);
  ASSERT_EQ(::symlink("sub", "site/to-sub"), 0);
  // A link whose target does not exist must still be listed, as Kind::other, and not be dropped or
  // fail the listing.
  ASSERT_EQ(::symlink("gone", "site/dangling"), 0);
  std::vector<FolderEntry> entries;
  ASSERT_EQ(files.readFolder("site/", entries), FsStatus::Ok);
  std::map<std::string, FolderEntry::Kind> kinds;
  // Keyed by name, so that the comparison does not depend on the order in which the disk delivers
  // the entries.
  for (const FolderEntry& entry : entries) kinds[entry.name] = entry.kind;
  using Kind = FolderEntry::Kind;
  EXPECT_EQ(kinds, (std::map<std::string, Kind>{{"dangling", Kind::other},
                                                {"page.htm", Kind::file},
                                                {"sub", Kind::folder},
                                                {"to-page.htm", Kind::file},
                                                {"to-sub", Kind::other}}));
  // A link to a file is that file.
  EXPECT_EQ(files.identity("site/page.htm"), files.identity("site/to-page.htm"));
  // Both page.htm and to-page.htm come through here, so an entry's identity has to be that of the
  // file a link leads to, not of the link.
  for (const FolderEntry& entry : entries) {
    if (entry.kind == Kind::file) {
      EXPECT_EQ(entry.identity, *files.identity("site/page.htm"));
    }
  }

  // A file in place of a folder gives NotFound, the same as a name that does not exist.
  EXPECT_EQ(files.readFolder("site/page.htm", entries), FsStatus::NotFound);
  EXPECT_EQ(files.readFolder("nothing", entries), FsStatus::NotFound);
}

TEST_F(RealFind, FollowsTheCaseRule) {
  writeFile("index.htm", "12345");
  // In byte order capitals come before small letters, so INDEX.HTM is the lowest of these: it
  // parts from INdex.htm at 'D' (44h) against 'd' (64h). The text is 7 bytes long where index.htm
  // has 5, so that a size tells which file was found.
  for (const char* variant : {"INDEX.HTM", "INdex.htm", "Index.htm", "iNDEX.HTM", "index.HTm"})
    writeFile(variant, "variant");
  ::mkdir("page.htm", 0755);
  ::mkdir("PAGE.htm", 0755);
  // The one file among three names equal ignoring case. PAGE.htm is lower in byte order but is a
  // folder, so the search has to pass over it and go on.
  writeFile("Page.Htm", "page");
  ::mkdir("only.dir", 0755);
  ASSERT_EQ(::symlink("index.htm", "Linked.htm"), 0);
  ASSERT_EQ(::symlink("page.htm", "dirlink.htm"), 0);
  ASSERT_EQ(::symlink("missing.htm", "dangling.htm"), 0);
  // '@' (40h) and '`' (60h) differ by 20h, just as 'A' and 'a' do, and so do C9h and E9h below.
  // Folding by that bit alone, without checking for a letter, would wrongly match them.
  writeFile("@.htm", "at");
  writeFile("\xC9.htm", "e acute");
  ::mkdir("sub", 0755);
  writeFile("sub/a.txt", "sub");

  struct Case {
    const char* name;
    FsStatus status;
    const char* path;
  };
  const Case cases[] = {
      {"index.htm", FsStatus::Ok, "index.htm"},    // exact name first
      {"index.HTm", FsStatus::Ok, "index.HTm"},    // exact, though lower ones exist
      {"INDEX.htm", FsStatus::Ok, "INDEX.HTM"},    // lowest in byte order
      {"page.htm", FsStatus::Ok, "Page.Htm"},      // the exact name is a folder
      {"ONLY.DIR", FsStatus::NotFound, ""},        // folders never count
      {"linked.HTM", FsStatus::Ok, "Linked.htm"},  // a link to a file counts
      {"dirlink.htm", FsStatus::NotFound, ""},     // a link to a folder does not
      {"dangling.htm", FsStatus::NotFound, ""},    // nor a link to nothing
      {"@.HTM", FsStatus::Ok, "@.htm"},
      {"`.htm", FsStatus::NotFound, ""},                       // '@' and '`' are no letters
      {"\xE9.htm", FsStatus::NotFound, ""},                    // only A to Z fold
      {"sub/../sub/A.TXT", FsStatus::Ok, "sub/../sub/a.txt"},  // folder part as given
      {"missing/a.txt", FsStatus::NotFound, ""},
      {"index.htm/a.txt", FsStatus::NotFound, ""},  // a file in the folder part
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FoundFile found = files.find(c.name);
    EXPECT_EQ(found.status, c.status);
    // The path is compared for found files here; the next test also requires it to be empty after
    // a failure.
    if (c.status == FsStatus::Ok) {
      EXPECT_EQ(found.path, c.path);
    }
  }
  // No file has exactly this name, so the lowest variant, INDEX.HTM, is taken, with the 7 bytes of
  // "variant".
  EXPECT_EQ(files.find("INDEX.htm").size, 7u);
  EXPECT_EQ(files.find("linked.htm").size, 5u);  // the size of the file the link leads to
}

// Each folder in a name is settled by the same rule as the file: the exact name first, then the
// lowest in byte order. A choice once made stands, even when the rest of the name is then not
// found under it.
TEST_F(RealFind, FolderPartsFollowTheCaseRuleFromLeftToRight) {
  for (const char* folder :
       {"Site", "Site/Old", "Pages", "PAGES", "exact", "Exact", "Linked", "FILE"})
    ::mkdir(folder, 0755);
  writeFile("Site/Links.htm", "links");
  writeFile("Site/Old/a.htm", "old a");
  writeFile("Pages/one.htm", "in Pages");
  // PAGES is lower than Pages ('A' is 41h, 'a' is 61h), so "pages/" leads here: two.htm is found
  // and one.htm, which is in Pages, is not.
  writeFile("PAGES/two.htm", "in PAGES");
  writeFile("Exact/b.htm", "b in Exact");
  writeFile("Linked/c.htm", "c");
  ASSERT_EQ(::symlink("Linked", "Via"), 0);
  writeFile("File", "a file, no folder");
  writeFile("FILE/d.htm", "d");

  struct Case {
    const char* name;
    FsStatus status;
    const char* path;
  };
  // The expected paths also show that ".", ".." and a doubled '/' stay as they were given, while
  // each named part takes the spelling on the disk.
  const Case cases[] = {
      {"site/links.htm", FsStatus::Ok, "Site/Links.htm"},
      {"SITE/OLD/A.HTM", FsStatus::Ok, "Site/Old/a.htm"},
      // The lowest of the folders equal ignoring case is settled first, and
      // the name is looked for in it alone.
      {"pages/one.htm", FsStatus::NotFound, ""},
      {"pages/two.htm", FsStatus::Ok, "PAGES/two.htm"},
      // The exact folder first, though another holds the file.
      {"exact/b.htm", FsStatus::NotFound, ""},
      {"EXACT/b.htm", FsStatus::Ok, "Exact/b.htm"},
      {"via/C.htm", FsStatus::Ok, "Via/c.htm"},    // a link to a folder counts
      {"file/d.htm", FsStatus::Ok, "FILE/d.htm"},  // a file of that name does not
      {"./site//../SITE/links.htm", FsStatus::Ok, "./Site//../Site/Links.htm"},
      {"site/nothing/links.htm", FsStatus::NotFound, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FoundFile found = files.find(c.name);
    EXPECT_EQ(found.status, c.status);
    EXPECT_EQ(found.path, c.path);
  }
}

TEST_F(RealFind, ACaseVariantIsFoundByAbsoluteName) {
  // The scratch folder's own name is given exactly, so just the last part has to be matched
  // ignoring case.
  writeFile("Tarn.Cfg", "x");
  FoundFile found = files.find(scratch.root() + "/TARN.CFG");
  EXPECT_EQ(found.status, FsStatus::Ok);
  EXPECT_EQ(found.path, scratch.root() + "/Tarn.Cfg");
}

// A folder that may not be looked into must give Failed, not NotFound: the file may well be there.
// An exact name needs just the right to enter the folder, while a case variant needs a listing
// too.
TEST_F(RealFind, AFolderThatCannotBeLookedIntoFails) {
  ::mkdir("locked", 0755);
  // Written before the folder's mode is cut down, since a run without root's rights could not
  // create it afterwards.
  writeFile("locked/index.htm", "locked");
  ::chmod("locked", 0111);  // may be entered, not listed
  ::mkdir("dark", 0755);
  writeFile("dark/index.htm", "dark");
  ::chmod("dark", 0);  // may be neither
  // Each check has a bit of its own, so the exit status names the ones that failed: 6, for
  // instance, means the second and the third. It is -1 when the child could not change user.
  int result = asUnprivileged([&] {
    return (files.find("locked/index.htm").status == FsStatus::Ok ? 0 : 1) |  // no listing needed
           (files.find("locked/INDEX.HTM").status == FsStatus::Failed ? 0 : 2) |
           (files.find("dark/index.htm").status == FsStatus::Failed ? 0 : 4) |
           (files.find("dark/INDEX.HTM").status == FsStatus::Failed ? 0 : 8);
  });
  EXPECT_EQ(result, 0);
}

class RealRead : public ::testing::Test {
 protected:
  ScratchFolder scratch;
  RealFileSystem files;
};

TEST_F(RealRead, ReadsUpToTheLimitOrTheEnd) {
  std::string big(200001, '\0');
  // The pattern makes a lost, repeated or swapped block show. At a distance of 4096 bytes, i * 7
  // has the same low byte again, but i / 251 has grown by 16 or 17, so the bytes differ.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 + i / 251);
  writeFile("big.htm", big);
  writeFile("small.htm", "<A HREF=\"x\">");
  writeFile("empty.htm", "");
  ::mkdir("folder.htm", 0755);

  struct Case {
    const char* name;
    std::size_t limit;
    FsStatus status;
    std::string bytes;
  };
  // The limit cuts a longer file short without an error, and a limit past the end gives the whole
  // file. Reading nothing, from an empty file or with limit 0, is Ok; a missing file is Failed
  // here, where find says NotFound.
  const Case cases[] = {
      {"small.htm", 65536, FsStatus::Ok, "<A HREF=\"x\">"},
      {"small.htm", 5, FsStatus::Ok, "<A HR"},
      {"big.htm", 150000, FsStatus::Ok, big.substr(0, 150000)},
      {"big.htm", 1 << 20, FsStatus::Ok, big},
      {"empty.htm", 18, FsStatus::Ok, ""},
      {"small.htm", 0, FsStatus::Ok, ""},
      {"missing.htm", 18, FsStatus::Failed, ""},
      {"folder.htm", 18, FsStatus::Failed, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.limit));
    // Starts with old bytes, to show that read replaces what the vector held and leaves it empty
    // on failure.
    std::vector<std::uint8_t> out{'o', 'l', 'd'};
    EXPECT_EQ(files.read(c.name, c.limit, out), c.status);
    EXPECT_EQ(std::string(out.begin(), out.end()), c.bytes);
  }
}

TEST_F(RealRead, AFileThisUserMayNotReadFails) {
  // Mode 0200 gives nobody the right to read, so the check holds whether the child changes user or
  // the tests already run as an ordinary one.
  writeFile("secret.htm", "secret", 0200);
  int result = asUnprivileged([&] {
    std::vector<std::uint8_t> out;
    return files.read("secret.htm", 100, out) == FsStatus::Failed && out.empty() ? 0 : 1;
  });
  EXPECT_EQ(result, 0);
}

// Two RealFileSystem objects stand for two runs of the program inside one process. They must shut
// each other out, so the lock has to belong to an open of the folder; one owned by the process,
// like a classic fcntl record lock, would let both in.
class RealLock : public ::testing::Test {
 protected:
  /// Whether SIGTSTP is held back now.
  static bool stopsHeld() {
    // With no new set given, sigprocmask changes nothing and just reports the current mask.
    sigset_t mask;
    ::sigprocmask(SIG_SETMASK, nullptr, &mask);
    return ::sigismember(&mask, SIGTSTP) == 1;
  }

  ScratchFolder scratch;
  RealFileSystem first;
  RealFileSystem second;  // another run: another open of the folder
};

constexpr std::chrono::milliseconds kNoWait{0};

TEST_F(RealLock, OneRunAtATimeAndNothingNewInTheFolder) {
  writeFile("tarnapp.htl", "old");
  ASSERT_EQ(first.lockFolder(kNoWait, {}), LockStatus::Held);
  // The holder is in this same thread and cannot let go meanwhile, so the wait has to run out and
  // end in Busy.
  EXPECT_EQ(second.lockFolder(std::chrono::milliseconds(30), {}), LockStatus::Busy);
  first.unlockFolder();
  EXPECT_EQ(second.lockFolder(kNoWait, {}), LockStatus::Held);
  second.unlockFolder();
  second.unlockFolder();  // nothing held: nothing to do
  std::vector<std::string> names;
  // The folder must hold what it held before: locking may not leave a lock file behind.
  for (const auto& entry : std::filesystem::directory_iterator("."))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"tarnapp.htl"});
}

// Two folders whose working file links to one shared file must not be worked in at once, though
// each folder could be locked alone. Locking a therefore has to lock common as well, and the run
// in b meets that lock.
TEST_F(RealLock, AWorkingFileThatIsALinkLocksTheFolderOfItsTargetToo) {
  for (const char* folder : {"common", "a", "b"}) ::mkdir(folder, 0755);
  writeFile("common/tarnapp.htl", "");
  ASSERT_EQ(::symlink("../common/tarnapp.htl", "a/tarnapp.htl"), 0);
  // Spelled in capitals while the list below has small letters, so the link must be found by the
  // case rule.
  ASSERT_EQ(::symlink("../common/tarnapp.htl", "b/TARNAPP.HTL"), 0);
  // The other two names exist in neither folder; a missing working file must not keep the lock
  // from being taken.
  const std::vector<std::string> linked = {"tarn.cfg", "tarnapp.htl", "tarn.htm"};
  // lockFolder takes no folder name: it locks the current one, so each run changes folder first.
  ASSERT_EQ(::chdir("a"), 0);
  ASSERT_EQ(first.lockFolder(kNoWait, linked), LockStatus::Held);
  ASSERT_EQ(::chdir("../b"), 0);
  EXPECT_EQ(second.lockFolder(kNoWait, linked), LockStatus::Busy);
  EXPECT_EQ(second.lockFolder(kNoWait, {}), LockStatus::Held);  // b itself is free
  second.unlockFolder();
  // The current folder is b by now, so giving back a and common may not depend on where the
  // process stands.
  first.unlockFolder();
  EXPECT_EQ(second.lockFolder(kNoWait, linked), LockStatus::Held);
  second.unlockFolder();
  ASSERT_EQ(::chdir(".."), 0);
}

TEST_F(RealLock, AWaitingRunGetsTheLockOnceItIsGivenBack) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    RealFileSystem files;
    char held = files.lockFolder(kNoWait, {}) == LockStatus::Held;
    // The byte goes out after the attempt to lock, so the test's read returns when the child
    // already holds the folder and the wait below really has something to wait for.
    if (::write(ready[1], &held, 1) != 1) ::_exit(2);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    files.unlockFolder();
    ::_exit(0);
  }
  char held = 0;
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  EXPECT_TRUE(held);
  // The child gives the lock back after about 100 ms; 30 seconds leaves room for a slow machine
  // without making the usual run longer.
  EXPECT_EQ(second.lockFolder(std::chrono::seconds(30), {}), LockStatus::Held);
  second.unlockFolder();
  ::waitpid(child, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
}

// A run that is killed has no chance to unlock, so the lock must vanish with its process and may
// not leave the folder shut for later runs.
TEST_F(RealLock, TheLockGoesWithTheProcess) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    RealFileSystem files;
    char held = files.lockFolder(kNoWait, {}) == LockStatus::Held;
    if (::write(ready[1], &held, 1) != 1) ::_exit(2);
    ::pause();  // until killed, the lock still held
    ::_exit(3);
  }
  char held = 0;
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  EXPECT_TRUE(held);
  // The child sits in pause() with the lock, so this must be Busy. The Held further down counts
  // after waitpid, when the child has surely ended and its open files are closed.
  EXPECT_EQ(first.lockFolder(kNoWait, {}), LockStatus::Busy);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  EXPECT_EQ(first.lockFolder(kNoWait, {}), LockStatus::Held);
  first.unlockFolder();
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST_F(RealLock, StopsWaitWhileTheLockIsHeld) {
  // If SIGTSTP were blocked from the start, the checks below would say nothing about the lock.
  ASSERT_FALSE(stopsHeld());
  ASSERT_EQ(first.lockFolder(kNoWait, {}), LockStatus::Held);
  EXPECT_TRUE(stopsHeld());
  // A failed attempt has to undo its own blocking without lifting that of the holder, since both
  // share one signal mask.
  EXPECT_EQ(second.lockFolder(kNoWait, {}), LockStatus::Busy);
  EXPECT_TRUE(stopsHeld());  // still the first one's
  first.unlockFolder();
  EXPECT_FALSE(stopsHeld());

  // The second half blocks SIGTSTP before locking: unlocking must restore the mask it found, not
  // simply unblock the signal.
  sigset_t stop, before;
  ::sigemptyset(&stop);
  ::sigaddset(&stop, SIGTSTP);
  ::sigprocmask(SIG_BLOCK, &stop, &before);
  ASSERT_EQ(first.lockFolder(kNoWait, {}), LockStatus::Held);
  first.unlockFolder();
  EXPECT_TRUE(stopsHeld());  // held before the lock, so held after it
  ::sigprocmask(SIG_SETMASK, &before, nullptr);
}

// Mode 0555 lets a folder be opened for reading, which must be enough to lock it. Mode 0333 lets
// it be entered but not opened for reading, so the lock is Unavailable, which is told apart from
// Busy.
TEST_F(RealLock, AReadOnlyFolderLocksAndAnUnreadableOneCannotBeLocked) {
  ::mkdir("read-only", 0555);
  ::mkdir("unreadable", 0333);
  // The child changes folder on its own, so the test's current folder stays put. Its result is 1
  // when a chdir fails, otherwise the sum of 2, 4 and 8 for the checks that failed.
  const int result = asUnprivileged([] {
    RealFileSystem files;
    int failed = 0;
    if (::chdir("read-only") != 0) return 1;
    failed |= files.lockFolder(kNoWait, {}) == LockStatus::Held ? 0 : 2;
    files.unlockFolder();
    if (::chdir("../unreadable") != 0) return 1;
    failed |= files.lockFolder(kNoWait, {}) == LockStatus::Unavailable ? 0 : 4;
    // A lock that could not be taken must not leave stops blocked.
    failed |= stopsHeld() ? 8 : 0;
    return failed;
  });
  EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace tarn::test

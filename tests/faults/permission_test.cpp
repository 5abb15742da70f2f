// The real program against folders and files it may not write or read (run
// as the unprivileged user, since the tests may run as root), files with
// their own permission bits, and working files that are symbolic links.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "faults/binary_faults.h"
#include "faults/spawn.h"
#include "support/as_root.h"

namespace tarn::test {
namespace {

// One run of the program: the files laid out beforehand and the bytes typed at it. `files` is also
// the picture of the state before the run, since the tests compare a replaced file with
// `files.at(name)`; a name listed in a case but absent here makes `at` throw.
struct BinaryFlow {
  Files files;
  std::string keys;
};

// Up gives the settings a new Last APP, so that a save would show.
const BinaryFlow kAppendRun = {{{"index.htm", kSmallPage},
                                {"tarnapp.htl", entry(1, "http://z.org/", "Zulu")},
                                {"tarn.cfg", settingsFile(kYes, kYes, 1)}},
                               keys::kUp + "index.htm" + keys::kEnter};
// Lacks tarnapp.htl, unlike kAppendRun, so no exact name answers the search for the append file
// and the folder has to be listed.
const BinaryFlow kFirstAppend = {
    {{"index.htm", kSmallPage}, {"tarn.cfg", settingsFile(kYes, kYes, 1)}},
    keys::kUp + "index.htm" + keys::kEnter};
const BinaryFlow kDirectRun = {{{"index.htm", kSmallPage},
                                {"index.htl", "old output\r\n"},
                                {"tarn.cfg", settingsFile(kNo, kNo)}},
                               keys::kUp + "index.htm" + keys::kEnter};
const BinaryFlow kBuild = {{{"tarnapp.htl", entry(1, "http://z.org/", "Zulu")},
                            {"tarn.htm", "old page\r\n"},
                            {"tarn.cfg", settingsFile(kYes, kYes)}},
                           keys::kF10 + "y"};

const char* kCannotAppend = "Can not write TARNAPP.HTL ! Nothing appended.";
const char* kCannotWriteOutput = "Can not write INDEX.HTL !";
const char* kCannotWritePage = "Can not write TARN.HTM !";

/// A fresh folder `name` in the scratch folder, holding `flow`'s files.
std::string caseFolder(const ScratchFolder& scratch, const std::string& name,
                       const BinaryFlow& flow, mode_t fileMode = 0644) {
  std::string folder = scratch.root() + "/" + name;
  // create_directory returns false when the folder is there already, so two cases of one test
  // sharing a name stop it here instead of mixing their files.
  if (!std::filesystem::create_directory(folder)) throw std::runtime_error(folder + " exists");
  putFiles(folder, flow.files, fileMode);
  return folder;
}

TEST(Permissions, WhatTheUserMayNotWriteOrReadIsRefusedAndLeftAlone) {
  struct Case {
    const char* name;
    const BinaryFlow& flow;
    mode_t folderMode;
    /// The one file with a mode of its own; the others are open to anyone.
    const char* lockedFile;
    mode_t lockedMode;
    const char* message;
  };
  const Case cases[] = {
      {"folder-append", kAppendRun, 0555, nullptr, 0, kCannotAppend},
      {"folder-direct", kDirectRun, 0555, nullptr, 0, kCannotWriteOutput},
      {"folder-build", kBuild, 0555, nullptr, 0, kCannotWritePage},
      {"read-only-append-file", kAppendRun, 0777, "tarnapp.htl", 0444, kCannotAppend},
      {"read-only-output", kDirectRun, 0777, "index.htl", 0444, kCannotWriteOutput},
      {"read-only-page", kBuild, 0777, "tarn.htm", 0444, kCannotWritePage},
      // Found by exact name, the page and tarn.cfg are read; the append
      // file that is not there cannot be told from one in another case.
      {"unlistable-folder", kFirstAppend, 0333, nullptr, 0, kCannotAppend},
      {"unreadable-append-file", kBuild, 0777, "tarnapp.htl", 0000, "Can not read TARNAPP.HTL !"},
  };
  ScratchFolder scratch;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = caseFolder(scratch, c.name, c.flow, 0666);
    const std::string locked = c.lockedFile ? folder + "/" + c.lockedFile : "";
    const Files before = folderState(folder);
    if (c.lockedFile) ::chmod(locked.c_str(), c.lockedMode);
    ::chmod(folder.c_str(), c.folderMode);

    RunOptions options;
    options.unprivileged = true;
    const RunResult run = runIn(folder, c.flow.keys, options);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, "\a");
    EXPECT_TRUE(showsRow(run, c.message)) << run.out;
    EXPECT_FALSE(showsRow(run, "Task Completed.......Thank you.")) << run.out;
    EXPECT_EQ(permissionBits(folder), c.folderMode);
    if (c.lockedFile) {
      EXPECT_EQ(permissionBits(locked), c.lockedMode);
    }
    // Where the tests do not run as root, the program ran as their own user,
    // the owner, whom the modes shut out as well: the folder and the file are
    // opened to the owner again for the look at what they hold.
    ::chmod(folder.c_str(), 0700);
    if (c.lockedFile) ::chmod(locked.c_str(), 0600);
    EXPECT_EQ(folderState(folder), before);
  }
}

// None of the modes below is 0644, the mode caseFolder gives and a new file usually gets under
// umask 022. A file created anew without the old bits would thus fail the check.
TEST(Permissions, AReplacedFileKeepsItsPermissionBits) {
  struct Case {
    const char* name;
    const BinaryFlow& flow;
    std::vector<std::pair<const char*, mode_t>> modes;
  };
  const Case cases[] = {
      {"append", kAppendRun, {{"tarnapp.htl", 0604}, {"tarn.cfg", 0660}}},
      {"direct", kDirectRun, {{"index.htl", 0620}, {"tarn.cfg", 0600}}},
      {"build", kBuild, {{"tarn.htm", 0640}}},
  };
  ScratchFolder scratch;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = caseFolder(scratch, c.name, c.flow);
    for (auto [name, mode] : c.modes) ::chmod((folder + "/" + name).c_str(), mode);
    ASSERT_EQ(runIn(folder, c.flow.keys).exitStatus, 0);
    for (auto [name, mode] : c.modes) {
      const std::string path = folder + "/" + name;
      // Without this, a run that wrote nothing would pass the mode check below.
      EXPECT_NE(fileText(path), c.flow.files.at(name)) << name << " was not replaced";
      EXPECT_EQ(permissionBits(path), mode) << name;
    }
  }
}

TEST(Permissions, ALinkToAWorkingFileStaysALinkAndItsTargetIsReplaced) {
  struct Case {
    const char* name;
    const BinaryFlow& flow;
    std::vector<std::string> linked;
  };
  const Case cases[] = {
      {"append", kAppendRun, {"tarnapp.htl", "tarn.cfg"}},
      {"direct", kDirectRun, {"index.htl", "tarn.cfg"}},
      {"build", kBuild, {"tarn.htm"}},
  };
  ScratchFolder scratch;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same run on plain files shows what the targets must hold.
    const std::string plain = caseFolder(scratch, std::string(c.name) + "-plain", c.flow);
    ASSERT_EQ(runIn(plain, c.flow.keys).exitStatus, 0);
    // The two runs take place in folders of different names and at different moments, so equal
    // results also require output that depends on neither.
    Files expected = folderState(plain);

    const std::string folder = caseFolder(scratch, c.name, c.flow);
    std::filesystem::create_directory(folder + "/store");
    // In these maps "/" stands for a folder and "-> target" for a link. For tarn.cfg the loop
    // first copies the plain run's text to "store/tarn.cfg" and then puts "-> store/tarn.cfg"
    // under the old key; the other order would lose the text.
    expected["store"] = "/";
    for (const std::string& name : c.linked) {
      std::filesystem::rename(folder + "/" + name, folder + "/store/" + name);
      std::filesystem::create_symlink("store/" + name, folder + "/" + name);
      expected["store/" + name] = expected[name];
      expected[name] = "-> store/" + name;
    }
    ASSERT_EQ(runIn(folder, c.flow.keys).exitStatus, 0);
    EXPECT_EQ(folderState(folder), expected);
  }
}

/// A group that no account needs to have.
constexpr gid_t kSiteGroup = 4242;

struct OwnerCase {
  const char* name;
  const BinaryFlow& flow;
  /// The files the run replaces, with the permission bits each has.
  std::vector<std::pair<const char*, mode_t>> replaced;
};

const OwnerCase kOwnerCases[] = {
    {"append", kAppendRun, {{"tarnapp.htl", 0640}, {"tarn.cfg", 0600}}},
    {"direct", kDirectRun, {{"index.htl", 0620}, {"tarn.cfg", 0664}}},
    {"build", kBuild, {{"tarn.htm", 0604}}},
};

TEST(Permissions, ARunByRootLeavesTheFilesToTheirOwnerAndGroup) {
  if (!runsAsRoot()) return;  // only root may give a file to another user
  ScratchFolder scratch;
  for (const OwnerCase& c : kOwnerCases) {
    SCOPED_TRACE(c.name);
    const std::string folder = caseFolder(scratch, c.name, c.flow);
    for (auto [name, mode] : c.replaced) {
      const std::string path = folder + "/" + name;
      ASSERT_EQ(::chown(path.c_str(), kUnprivilegedId, kSiteGroup), 0);
      ::chmod(path.c_str(), mode);
    }
    ASSERT_EQ(runIn(folder, c.flow.keys).exitStatus, 0);
    for (auto [name, mode] : c.replaced) {
      const std::string path = folder + "/" + name;
      EXPECT_NE(fileText(path), c.flow.files.at(name)) << name << " was not replaced";
      EXPECT_EQ(ownerOf(path), (Owner{kUnprivilegedId, kSiteGroup})) << name;
      EXPECT_EQ(permissionBits(path), mode) << name;
    }
  }
}

TEST(Permissions, ARunByAGroupMemberKeepsTheGroupOfAGroupWritableFile) {
  if (!runsAsRoot()) return;  // setting up another user's groups takes root
  ScratchFolder scratch;
  const PublicCopy binary(TARN_BINARY);
  for (const OwnerCase& c : kOwnerCases) {
    SCOPED_TRACE(c.name);
    const std::string folder = caseFolder(scratch, c.name, c.flow);
    ASSERT_EQ(::chown(folder.c_str(), 0, kSiteGroup), 0);
    ::chmod(folder.c_str(), 0775);
    for (const auto& [name, bytes] : c.flow.files) {
      const std::string path = folder + "/" + name;
      ASSERT_EQ(::chown(path.c_str(), 0, kSiteGroup), 0);
      ::chmod(path.c_str(), 0664);
    }
    Start start;
    start.folder = folder;
    start.keys = c.flow.keys;
    start.user = kUnprivilegedId;
    start.group = kUnprivilegedId;
    start.groups = {kSiteGroup};
    ASSERT_EQ(exitStatusOf(waitFor(startTarn(binary.path(), start))), 0);
    for (auto [name, mode] : c.replaced) {
      const std::string path = folder + "/" + name;
      EXPECT_NE(fileText(path), c.flow.files.at(name)) << name << " was not replaced";
      // The owner cannot be kept by another user; the group can, and with it
      // the owner's right to write the file.
      EXPECT_EQ(ownerOf(path), (Owner{kUnprivilegedId, kSiteGroup})) << name;
      EXPECT_EQ(permissionBits(path), 0664u) << name;
    }
  }
}

}  // namespace
}  // namespace tarn::test

// The real program under a file-size limit in bytes, so that the write of
// each working file in turn fails part-way.
#include <gtest/gtest.h>

#include "faults/binary_faults.h"

namespace tarn::test {
namespace {

const std::string kOldEntries = entry(1, "http://z.org/", "Zulu") + entry(2, "m.htm", "Mike");

struct LimitCase {
  const char* name;
  Files files;
  std::string keys;
  /// Below the size of the file the run writes, above every other one's.
  std::uint64_t limit;
  /// The file whose write the limit cuts.
  const char* cutFile;
  /// The row the final screen must show.
  const char* row;
  int exitStatus;
};

const LimitCase kCases[] = {
    {"the append",
     {{"index.htm", kSmallPage},
      {"tarnapp.htl", kOldEntries},
      {"tarn.cfg", settingsFile(kYes, kYes, 2)}},
     "index.htm" + keys::kEnter,
     kOldEntries.size() + 20,
     "tarnapp.htl",
     "Can not write TARNAPP.HTL ! Nothing appended.",
     1},
    {"a new append file",
     {{"index.htm", kSmallPage}, {"tarn.cfg", settingsFile(kYes, kYes, 2)}},
     "index.htm" + keys::kEnter,
     20,
     "tarnapp.htl",
     "Can not write TARNAPP.HTL ! Nothing appended.",
     1},
    {"the direct output file",
     {{"index.htm", kSmallPage},
      {"index.htl", "old output\r\n"},
      {"tarn.cfg", settingsFile(kNo, kNo)}},
     "index.htm" + keys::kEnter,
     40,
     "index.htl",
     "Can not write INDEX.HTL !",
     1},
    {"tarn.htm",
     {{"tarnapp.htl", kOldEntries},
      {"tarn.htm", "old page\r\n"},
      {"tarn.cfg", settingsFile(kYes, kYes)}},
     keys::kF10 + "y",
     1000,
     "tarn.htm",
     "Can not write TARN.HTM !",
     1},
    // A page without links appends nothing, so only the settings outgrow the
    // limit; Up gives them a new Last APP to save. Silent.
    {"tarn.cfg",
     {{"index.htm", "<html>\r\nno links here\r\n</html>\r\n"},
      {"tarnapp.htl", "old\r\n"},
      {"tarn.cfg", settingsFile(kNo, kYes)}},
     keys::kUp + "index.htm" + keys::kEnter,
     10,
     "tarn.cfg",
     "Task Completed.......Thank you.",
     0},
};

TEST(FileSizeLimit, AWriteCutPartWayLeavesTheOldFileAndNoTemporaryFile) {
  ScratchFolder scratch;
  for (const LimitCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string free = scratch.root() + "/free-" + c.name;
    const std::string limited = scratch.root() + "/limited-" + c.name;
    ASSERT_TRUE(std::filesystem::create_directory(free));
    ASSERT_TRUE(std::filesystem::create_directory(limited));
    putFiles(free, c.files);
    putFiles(limited, c.files);

    // Without the limit the run writes the file, and more than the limit.
    const RunResult control = runIn(free, c.keys);
    ASSERT_EQ(control.exitStatus, 0) << control.out;
    const Files written = folderState(free);
    if (auto old = c.files.find(c.cutFile); old != c.files.end()) {
      ASSERT_NE(written.at(c.cutFile), old->second);
    }
    ASSERT_GT(written.at(c.cutFile).size(), c.limit);

    const Files before = folderState(limited);
    RunOptions options;
    options.fileSizeLimit = c.limit;
    const RunResult run = runIn(limited, c.keys, options);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exitStatus, c.exitStatus);
    EXPECT_TRUE(showsRow(run, c.row)) << run.out;
    EXPECT_EQ(run.err, c.exitStatus == 0 ? "" : "\a");
    EXPECT_EQ(folderState(limited), before);
  }
}

}  // namespace
}  // namespace tarn::test

// The real program on append files that hold more than its own lines (a
// 1Ah byte that ends their text), and on a page that is the append file.
#include <gtest/gtest.h>

#include "faults/binary_faults.h"

namespace tarn::test {
namespace {

TEST(AppendFile, LinksAppendedToAFileWithA1AhReachThePage) {
  struct Case {
    const char* name;
    std::string oldLines;
    std::int16_t siteSearch;
    /// What the page must show of the old line and of each new link.
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"link lines",
       linkLine("http://z.org/", "Zulu"),
       kNo,
       {"Zulu", "Beta site", "Alpha one", "Gamma"}},
      {"site-search entries",
       entry(1, "http://z.org/", "Zulu"),
       kYes,
       {"z.org/", "http://b.org/", "alpha.htm", "http://c.org/x"}},
  };
  const std::string afterMark =
      "\x1A"
      "kept after the mark\r\n";
  ScratchFolder scratch;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = scratch.root() + "/" + c.name;
    std::filesystem::create_directory(folder);
    putFiles(folder, {{"index.htm", kSmallPage},
                      {"tarnapp.htl", c.oldLines + afterMark},
                      {"tarn.cfg", settingsFile(c.siteSearch, kYes, 1)}});
    const RunResult append = runIn(folder, "index.htm" + keys::kEnter);
    ASSERT_EQ(append.exitStatus, 0);
    EXPECT_TRUE(showsRow(append, "File APPENDED to TARNAPP.HTL")) << append.out;
    const std::string appended = fileText(folder + "/tarnapp.htl");
    EXPECT_TRUE(appended.starts_with(c.oldLines)) << appended;
    EXPECT_TRUE(appended.ends_with(afterMark)) << appended;
    EXPECT_GT(appended.size(), c.oldLines.size() + afterMark.size());

    ASSERT_EQ(runIn(folder, keys::kHome + keys::kF10).exitStatus, 0);
    const std::string page = fileText(folder + "/tarn.htm");
    for (const std::string& text : c.shown) EXPECT_NE(page.find(text), std::string::npos) << text;
  }
}

TEST(AppendFile, APageThatIsTheAppendFileIsNotAppendedToItself) {
  struct Case {
    const char* name;
    const char* typed;
    /// The page, when it is not the append file under its own name.
    const char* link;
  };
  const Case cases[] = {
      {"the append file", "tarnapp.htl", nullptr},
      {"in capitals", "TARNAPP.HTL", nullptr},
      {"a link to it", "mine.htm", "mine.htm"},
  };
  ScratchFolder scratch;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = scratch.root() + "/" + c.name;
    std::filesystem::create_directory(folder);
    putFiles(folder, {{"tarnapp.htl", "<p>\r\n<a href=\"http://b.org/\">Beta</a>\r\n"},
                      {"tarn.cfg", settingsFile(kNo, kYes)}});
    if (c.link) std::filesystem::create_symlink("tarnapp.htl", folder + "/" + c.link);
    const Files before = folderState(folder);
    const RunResult run = runIn(folder, std::string(c.typed) + keys::kEnter);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, "\a");
    EXPECT_TRUE(showsRow(run, "Output would replace TARNAPP.HTL. Nothing written.")) << run.out;
    EXPECT_EQ(folderState(folder), before);
  }
}

}  // namespace
}  // namespace tarn::test

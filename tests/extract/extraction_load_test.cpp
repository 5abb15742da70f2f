/*
 * Runs whole extractions against a Rig, which holds the files, screen, terminal and settings:
 * enterName puts in the page's name and runExtraction does the work. Where a run has to fail, a
 * snapshot of the files is taken before it and compared afterwards, since a refused page, a broken
 * tag, an entry number past the limit or refused memory must leave nothing written. One test
 * covers the pages that do load.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "extract/extraction.h"
#include "extraction_rig.h"
#include "settings/settings.h"

namespace tarn {
namespace {

using test::enterName;
using test::Rig;
using test::snapshot;

const std::string kPage = "<p>\r\n  <a href=\"a.htm\">Alpha</a>\r\n</p>\r\n";
const std::string kOldConfig(18, '\x07');

/// A folder that already holds the append file and the settings file.
void putWorkingFiles(Rig& rig) {
  // Both files hold something beforehand, so that an append, a rewrite or a removal shows in the
  // snapshot.
  rig.files.put("tarnapp.htl", "old\r\n");
  rig.files.put("tarn.cfg", kOldConfig);
}

TEST(ExtractionLoad, RefusedPagesLeaveEveryFileAsItWas) {
  struct Case {
    const char* what;
    // A function and not a text, because some cases need a folder or an unreadable file in place
    // of a plain page.
    std::function<void(Rig&)> page;
    const char* message;
    int row;
  };
  const Case cases[] = {
      {"no such file", [](Rig&) {}, "File Not found !", 15},
      {"a folder of that name", [](Rig& rig) { rig.files.addFolder("index.htm"); },
       "File Not found !", 15},
      {"unreadable",
       [](Rig& rig) {
         rig.files.put("index.htm", kPage);
         rig.files.file("index.htm").readable = false;
       },
       "File can not be opened !", 15},
      {"65,536 bytes",
       [](Rig& rig) { rig.files.put("index.htm", kPage + std::string(65536 - kPage.size(), 'x')); },
       "File is too large. Max file size 64k.", 15},
      {"no line break", [](Rig& rig) { rig.files.put("index.htm", "<a href=\"a\">A</a>\r\n"); },
       "File has been CRUNCHED. Please use UN-Crunched version.", 14},
  };
  for (const Case& c : cases) {
    Rig rig;
    putWorkingFiles(rig);
    c.page(rig);
    auto before = snapshot(rig.files);
    enterName(rig, "index.htm");
    EXPECT_EQ(runExtraction(rig.state), Ending{1}) << c.what;
    EXPECT_EQ(rig.row(c.row), c.message) << c.what;
    EXPECT_EQ(rig.terminal.bells, 1) << c.what;
    EXPECT_EQ(rig.screen().cursorRow(), 20) << c.what;
    EXPECT_EQ(rig.screen().cursorCol(), 0) << c.what;
    EXPECT_EQ(snapshot(rig.files), before) << c.what;
    // The snapshot alone would miss a file that was written again with the same bytes.
    EXPECT_TRUE(rig.files.replaced().empty()) << c.what;
  }
}

TEST(ExtractionLoad, LoadsPagesItMayOnlyRead) {
  struct Case {
    const char* what;
    std::string path;
    std::string typed;
    std::string page;
    bool writable;
  };
  // The last link ends in the page's very last bytes: it is written only
  // when the page was read whole.
  const std::string lastLink = "<a href=\"end\">E</a";
  // 65,535 bytes is the largest page taken; the refused one above has a single byte more. The
  // filler is sized so that lastLink, which lacks its closing >, ends exactly on the last byte.
  const std::string big = kPage + std::string(65535 - kPage.size() - lastLink.size(), 'x') + lastLink;
  const Case cases[] = {
      {"65,535 bytes, read whole", "index.htm", "index.htm", big, true},
      {"read-only", "index.htm", "index.htm", kPage, false},
      {"name in capitals on disk", "INDEX.HTM", "index.htm", kPage, true},
      {"in a folder", "s/Index.htm", "s/index.htm", kPage, true},
  };
  for (const Case& c : cases) {
    Rig rig;
    rig.state.settings.urlType = 1;
    rig.files.put(c.path, c.page, c.writable);
    enterName(rig, c.typed);
    EXPECT_EQ(runExtraction(rig.state), Ending{0}) << c.what;
    EXPECT_EQ(test::rowOf(rig, "File APPENDED to TARNAPP.HTL"), 15) << c.what;
    // The page in folder s gives the same line: with URL type 1 the address goes out as written,
    // without s/ in front.
    std::string lines = "<A HREF=\"a.htm\">Alpha</A><BR>\r\n";
    if (c.page == big) lines += "<A HREF=\"end\">E</A><BR>\r\n";
    EXPECT_EQ(rig.files.text("tarnapp.htl"), lines) << c.what;
    EXPECT_EQ(rig.files.text(c.path), c.page) << c.what;
  }
}

// The page loads and its first link is sound; the second holds an <img> tag that isn't closed. The
// failure comes while links are being collected, and Alpha must not reach the append file either.
TEST(ExtractionLoad, BadCommandEndsWhereTheScreenStands) {
  Rig rig;
  putWorkingFiles(rig);
  rig.state.settings.siteSearchOption = 0;
  rig.state.settings.urlType = 1;
  rig.files.put("index.htm", kPage + "<a href=\"b\">B<img src=\"x\"\r\n");
  auto before = snapshot(rig.files);
  enterName(rig, "index.htm");
  EXPECT_EQ(runExtraction(rig.state), Ending{1});
  EXPECT_EQ(rig.row(14), "Bad Command in this file");
  EXPECT_EQ(rig.screen().writeRow(), 15);
  EXPECT_EQ(rig.screen().writeCol(), 0);
  // Still behind the typed name: 19 columns of prompt and 9 of index.htm make 28. Unlike the other
  // refusals here, this one rings no bell and doesn't move the cursor to row 20.
  EXPECT_EQ(rig.screen().cursorRow(), 13);
  EXPECT_EQ(rig.screen().cursorCol(), 28);
  EXPECT_EQ(rig.terminal.bells, 0);
  EXPECT_EQ(snapshot(rig.files), before);
}

TEST(ExtractionLoad, EntryNumberPast9999IsRefused) {
  Rig rig;
  putWorkingFiles(rig);
  rig.state.settings.siteSearchOption = 0;
  rig.state.settings.urlType = 1;
  rig.state.settings.lastAppNumber = 9999;
  rig.files.put("index.htm", kPage);
  auto before = snapshot(rig.files);
  enterName(rig, "index.htm");
  EXPECT_EQ(runExtraction(rig.state), Ending{1});
  EXPECT_EQ(rig.row(15), "Entry number passes 9999. Please lower Last APP.");
  EXPECT_EQ(rig.terminal.bells, 1);
  EXPECT_EQ(rig.screen().cursorRow(), 20);
  EXPECT_EQ(snapshot(rig.files), before);
}

// Memory is refused from request n on, with n rising until a run completes. Each earlier n must
// leave the files alone, so nothing may be written ahead of a request that can still fail.
TEST(ExtractionLoad, MemoryRefusedAnywhereLeavesEveryFileAsItWas) {
  for (int n = 1;; ++n) {
    Rig rig;
    putWorkingFiles(rig);
    rig.files.put("index.htm", kPage);
    auto before = snapshot(rig.files);
    rig.memory.refuseFrom(n);
    enterName(rig, "index.htm");
    try {
      EXPECT_EQ(runExtraction(rig.state), Ending{0}) << n;
      EXPECT_GT(n, 1);
      break;
    } catch (const OutOfMemory&) {
      EXPECT_EQ(snapshot(rig.files), before) << n;
    }
  }
}

}  // namespace
}  // namespace tarn

/*
 * Runs whole extractions on a Rig, from the typed page name to the saved settings, and compares
 * files, screen rows, cursor, bell and the log of file operations. A test sets the options and
 * puts the files, takes a snapshot where nothing may change, types the name with enterName and
 * calls runExtraction. The page is loaded, its links go to the append file or to a direct output
 * file, and the settings are saved last, with the folder lock held from the write to that save.
 * Many tests make one step fail and check that the files stay as they were. The later ones cover
 * link type 5, which reads a page as written and fits relative addresses to the place of the
 * output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/limits.h"
#include "core/text.h"
#include "settings/settings_file.h"
#include "shell/extraction_run.h"
#include "sort/link_lines.h"
#include "support/extraction_rig.h"
#include "support/line_forms.h"

namespace tarn {
namespace {

using test::entryLines;

using test::bytesOf;
using test::enterName;
using test::Rig;
using test::rowOf;
using test::snapshot;

// Holds one link and line breaks between the tags, so the classic link types do not take it for a
// crunched page.
const std::string kPage = "<p>\r\n  <a href=\"a.htm\">Alpha</a>\r\n</p>\r\n";
// No settings encode to these 18 bytes, since an image written by a save has 20. A save that
// should not have happened therefore shows.
const std::string kOldConfig(18, '\x07');

/// A folder that already holds the append file and the settings file.
void putWorkingFiles(Rig& rig) {
  rig.files.put("tarnapp.htl", "old\r\n");
  rig.files.put("tarn.cfg", kOldConfig);
}

TEST(ExtractionRun, RefusedPagesLeaveEveryFileAsItWas) {
  struct Case {
    const char* what;
    std::function<void(Rig&)> page;
    std::string message;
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
      {"16,777,216 bytes",
       [](Rig& rig) {
         // The page starts like a good one and is filled up to exactly one byte over the limit, so
         // the size is the only ground for refusing it.
         rig.files.put("index.htm", kPage + std::string(kMaxFileBytes + 1 - kPage.size(), 'x'));
       },
       "File is too large. Max file size 16M.", 15},
      {"no line break", [](Rig& rig) { rig.files.put("index.htm", "<a href=\"a\">A</a>\r\n"); },
       "File has been CRUNCHED. Please use UN-Crunched version.", 14},
  };
  // Link type 5 finds, loads and refuses a page as the classic types do,
  // but takes a page of one line.
  for (std::int16_t urlType : {4, 5}) {
    for (const Case& c : cases) {
      // Type 5 accepts a page on one line, so the refusal expected by this case would not come.
      if (urlType == 5 && c.message.starts_with("File has been CRUNCHED")) continue;
      SCOPED_TRACE(std::string(c.what) + ", link type " + std::to_string(urlType));
      Rig rig;
      putWorkingFiles(rig);
      rig.state.settings.urlType = urlType;
      c.page(rig);
      auto before = snapshot(rig.files);
      enterName(rig, "index.htm");
      EXPECT_EQ(runExtraction(rig.state), Ending{1});
      EXPECT_EQ(rig.row(c.row), c.message);
      EXPECT_EQ(rig.terminal.bells, 1);
      EXPECT_EQ(rig.screen().cursorRow(), 20);
      EXPECT_EQ(rig.screen().cursorCol(), 0);
      EXPECT_EQ(snapshot(rig.files), before);
      // The snapshot alone would miss a file rewritten with the same bytes; the list of replaced
      // files does not.
      EXPECT_TRUE(rig.files.replaced().empty());
    }
  }
}

TEST(ExtractionRun, LoadsPagesItMayOnlyRead) {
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
  // Fills the gap so that the total is exactly the size asked for. For 100,000 bytes that is 40
  // for the page, 99,942 times x and 18 for the last link.
  const auto endingInALink = [&](std::size_t size) {
    return kPage + std::string(size - kPage.size() - lastLink.size(), 'x') + lastLink;
  };
  const Case cases[] = {
      {"100 KB, read whole", "index.htm", "index.htm", endingInALink(100000), true},
      {"16,777,215 bytes, read whole", "index.htm", "index.htm", endingInALink(kMaxFileBytes),
       true},
      {"read-only", "index.htm", "index.htm", kPage, false},
      {"name in capitals on disk", "INDEX.HTM", "index.htm", kPage, true},
      {"in a folder", "s/Index.htm", "s/index.htm", kPage, true},
  };
  for (const Case& c : cases) {
    Rig rig;
    // Only the link type is set here. The default settings already append, and they write link
    // lines, not site search entries.
    rig.state.settings.urlType = 1;
    rig.files.put(c.path, c.page, c.writable);
    enterName(rig, c.typed);
    EXPECT_EQ(runExtraction(rig.state), Ending{0}) << c.what;
    EXPECT_EQ(test::rowOf(rig, "File APPENDED to TARNAPP.HTL"), 15) << c.what;
    // Type 1 writes the address as it stands, so even the page in folder s gives a.htm and not
    // s/a.htm.
    std::string lines = "<A HREF=\"a.htm\">Alpha</A><BR>\r\n";
    if (c.page.ends_with(lastLink)) lines += "<A HREF=\"end\">E</A><BR>\r\n";
    EXPECT_EQ(rig.files.text("tarnapp.htl"), lines) << c.what;
    EXPECT_EQ(rig.files.text(c.path), c.page) << c.what;
  }
}

TEST(ExtractionRun, BadCommandEndsWhereTheScreenStands) {
  Rig rig;
  putWorkingFiles(rig);
  rig.state.settings.siteSearchOption = kYes;
  rig.state.settings.urlType = 1;
  // The inner img tag is never closed. The good link before it must not be written either, so the
  // whole page has to be gone through before any output starts.
  rig.files.put("index.htm", kPage + "<a href=\"b\">B<img src=\"x\"\r\n");
  auto before = snapshot(rig.files);
  enterName(rig, "index.htm");
  EXPECT_EQ(runExtraction(rig.state), Ending{1});
  EXPECT_EQ(rig.row(14), "Bad Command in this file");
  EXPECT_EQ(rig.screen().writeRow(), 15);
  EXPECT_EQ(rig.screen().writeCol(), 0);
  // This ending differs from the other refusals: the cursor stays at row 13 behind the typed name
  // instead of going to row 20, and the bell stays silent.
  EXPECT_EQ(rig.screen().cursorRow(), 13);
  EXPECT_EQ(rig.screen().cursorCol(), 28);
  EXPECT_EQ(rig.terminal.bells, 0);
  EXPECT_EQ(snapshot(rig.files), before);
}

TEST(ExtractionRun, EntryNumberPast9999IsRefused) {
  Rig rig;
  putWorkingFiles(rig);
  rig.state.settings.siteSearchOption = kYes;
  rig.state.settings.urlType = 1;
  // The first entry would get number 10000, so a single link is enough to pass the limit.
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

TEST(ExtractionRun, MemoryRefusedAnywhereLeavesEveryFileAsItWas) {
  for (std::int16_t urlType : {4, 5}) {
    // Each round lets one more memory request through before the refusals start, so every request
    // of the run is once the first to be refused. The loop ends with the first round that
    // completes.
    for (int n = 1;; ++n) {
      Rig rig;
      putWorkingFiles(rig);
      rig.state.settings.urlType = urlType;
      rig.files.put("index.htm", kPage);
      auto before = snapshot(rig.files);
      rig.memory.refuseFrom(n);
      enterName(rig, "index.htm");
      try {
        EXPECT_EQ(runExtraction(rig.state), Ending{0}) << n;
        // If the very first round completed, no request would have been refused and the test would
        // have shown nothing.
        EXPECT_GT(n, 1);
        break;
      } catch (const OutOfMemory&) {
        // The exception leaves runExtraction, and whatever the run had done until then must not
        // have touched a file.
        EXPECT_EQ(snapshot(rig.files), before) << n;
      }
    }
  }
}

// Two links, out of alphabetical order, with double quotes in the second text. The order tells
// page order from sorted output, and the quotes tell entries from link lines.
const std::string kLinksPage =
    "<html>\r\n<body>\r\n  <a href=\"http://b.org/\">Beta site</a>\r\n"
    "  <a href=\"alpha.htm\">alpha \"one\"</a>\r\n</body>\r\n";
// An entry puts its text between double quotes, so the quotes inside the text become single ones.
// Link lines keep them as they are.
const std::string kEntries =
    "urlsArray[1]=\"http://b.org/\"\r\nnamesArray[1]=\"Beta site\"\r\n"
    "urlsArray[2]=\"alpha.htm\"\r\nnamesArray[2]=\"alpha 'one'\"\r\n";
const std::string kLinkLines =
    "<A HREF=\"http://b.org/\">Beta site</A><BR>\r\n<A HREF=\"alpha.htm\">alpha "
    "\"one\"</A><BR>\r\n";

// Also sets link type 1, so a test that wants another type has to set it after this call.
void setOptions(Rig& rig, std::int16_t siteSearch, std::int16_t append) {
  rig.state.settings.urlType = 1;
  rig.state.settings.siteSearchOption = siteSearch;
  rig.state.settings.appendOption = append;
}

std::string configOf(const Settings& settings) { return bytesOf(encodeSettings(settings)); }

// The run is the argument of this call, so it is over before the first check here. The settings
// file is compared with the settings in memory after the run, which means a new last number must
// have reached both.
void expectCompleted(Rig& rig, const Ending& ending) {
  EXPECT_EQ(ending, Ending{0});
  EXPECT_NE(rowOf(rig, "Task Completed.......Thank you."), -1);
  EXPECT_EQ(rig.screen().cursorRow(), 20);
  EXPECT_EQ(rig.terminal.bells, 0);
  EXPECT_EQ(rig.files.text("tarn.cfg"), configOf(rig.state.settings));
}

TEST(ExtractionRun, AppendsTwiceWithNumbersGoingOn) {
  Rig first;
  setOptions(first, kYes, kYes);
  first.files.put("index.htm", kLinksPage);
  enterName(first, "index.htm");
  expectCompleted(first, runExtraction(first.state));
  EXPECT_EQ(first.row(15), "File APPENDED to TARNAPP.HTL");
  EXPECT_EQ(first.row(16), "To create a FULL 'Site Search' re-run and press F10.");
  EXPECT_EQ(first.row(18), "Task Completed.......Thank you.");
  EXPECT_EQ(first.files.text("tarnapp.htl"), kEntries);
  // The length is given because the bytes hold zeros, at which a plain literal would end. The
  // literal is split before the digits 0002 because a hex escape would swallow them. The number 2
  // appears twice: as the first word and as the four counter digits.
  EXPECT_EQ(first.files.text("tarn.cfg"), std::string("\x02\x00\x01\x00\x00\x00\x00\x00"
                                                      "0002\x00\x00\x01\x00\x01\x00\x00\x00",
                                                      20));

  // The next start reads the settings the first run saved.
  Rig second;
  // Carries all files over to a fresh rig, so the second run knows the last number only through
  // tarn.cfg. Its one link becomes entry 3.
  for (const auto& [path, text] : snapshot(first.files)) second.files.put(path, text);
  second.files.put("two.htm", "<p>\r\n<a href=\"c.htm\">Gamma</a>\r\n</p>\r\n");
  loadSettings(second.files, second.state.settings);
  enterName(second, "two.htm");
  expectCompleted(second, runExtraction(second.state));
  EXPECT_EQ(second.files.text("tarnapp.htl"),
            kEntries + "urlsArray[3]=\"c.htm\"\r\nnamesArray[3]=\"Gamma\"\r\n");
  EXPECT_EQ(second.files.text("tarn.cfg"), std::string("\x03\x00\x01\x00\x00\x00\x00\x00"
                                                       "0003\x00\x00\x01\x00\x01\x00\x00\x00",
                                                       20));
}

TEST(ExtractionRun, AppendsLinkLinesUnderTheNameFound) {
  Rig rig;
  setOptions(rig, kNo, kYes);
  rig.files.put("index.htm", kLinksPage);
  rig.files.put("TARNAPP.HTL", "old\r\n");
  enterName(rig, "index.htm");
  expectCompleted(rig, runExtraction(rig.state));
  EXPECT_EQ(rig.files.text("TARNAPP.HTL"), "old\r\n" + kLinkLines);
  // Checks that no second file appears beside the one found in capitals.
  EXPECT_FALSE(rig.files.exists("tarnapp.htl"));
  EXPECT_EQ(rig.row(15), "File APPENDED to TARNAPP.HTL");
  // The hint about creating a full site search belongs to entries and stays away for link lines.
  // These carry no numbers either, so the last number stays 0.
  EXPECT_EQ(rig.row(16), "");
  EXPECT_EQ(rig.state.settings.lastAppNumber, 0);
}

TEST(ExtractionRun, PageWithoutLinksStillWritesAndSaves) {
  struct Case {
    std::int16_t append;
    const char* written;
    const char* message;
  };
  const Case cases[] = {{kYes, "tarnapp.htl", "File APPENDED to TARNAPP.HTL"},
                        {kNo, "index.htl", "     File created is: index.htl"}};
  for (const Case& c : cases) {
    Rig rig;
    setOptions(rig, kYes, c.append);
    rig.state.settings.lastAppNumber = 41;
    rig.files.put("index.htm", "<p>\r\nno links</p>\r\n");
    enterName(rig, "index.htm");
    expectCompleted(rig, runExtraction(rig.state));
    // The output file is written even though it is empty, and the settings are saved with the last
    // number still at 41.
    EXPECT_EQ(rig.files.text(c.written), "") << c.written;
    EXPECT_NE(rowOf(rig, c.message), -1) << c.written;
    EXPECT_EQ(rig.state.settings.lastAppNumber, 41);
  }
}

TEST(ExtractionRun, AppendsPast64kUpTo16M) {
  // The second size leaves room for exactly the new lines: the file ends at kMaxFileBytes, which
  // is still allowed.
  for (std::size_t old : {std::size_t{70000}, kMaxFileBytes - kLinkLines.size()}) {
    Rig rig;
    setOptions(rig, kNo, kYes);
    rig.files.put("index.htm", kLinksPage);
    rig.files.put("tarnapp.htl", std::string(old, 'o'));
    enterName(rig, "index.htm");
    expectCompleted(rig, runExtraction(rig.state));
    EXPECT_EQ(rig.files.text("tarnapp.htl"), std::string(old, 'o') + kLinkLines) << old;
  }
}

TEST(ExtractionRun, RefusalsLeaveEveryFileAsItWas) {
  // The largest append file that can still take the two link lines. One byte more and the run must
  // refuse.
  const std::size_t room = kMaxFileBytes - kLinkLines.size();
  struct Case {
    const char* what;
    std::int16_t siteSearch;
    std::int16_t append;
    const char* typed;
    std::function<void(Rig&)> files;
    std::string message;
  };
  // The size check covers old and new bytes together and refuses an append file already past the
  // limit even when there is nothing to add. For direct output the name is the typed one with its
  // extension turned into .htl, or with .htl added when there is none, so both tarnapp.htm and
  // tarnapp lead to the append file.
  const Case cases[] = {
      {"append one byte past 16M", kNo, kYes, "index.htm",
       [&](Rig& rig) { rig.files.put("tarnapp.htl", std::string(room + 1, 'o')); },
       "TARNAPP.HTL would pass 16M. Nothing appended."},
      {"append file already past 16M, no links", kNo, kYes, "nolinks.htm",
       [](Rig& rig) { rig.files.put("tarnapp.htl", std::string(kMaxFileBytes + 1, 'o')); },
       "TARNAPP.HTL would pass 16M. Nothing appended."},
      {"append file read-only", kYes, kYes, "index.htm",
       [](Rig& rig) { rig.files.put("tarnapp.htl", "old\r\n", false); },
       "Can not write TARNAPP.HTL ! Nothing appended."},
      {"append file unreadable", kYes, kYes, "index.htm",
       [](Rig& rig) {
         rig.files.put("tarnapp.htl", "old\r\n");
         rig.files.file("tarnapp.htl").readable = false;
       },
       "Can not write TARNAPP.HTL ! Nothing appended."},
      {"append file is a folder", kYes, kYes, "index.htm",
       [](Rig& rig) { rig.files.addFolder("tarnapp.htl"); },
       "Can not write TARNAPP.HTL ! Nothing appended."},
      {"direct output read-only", kYes, kNo, "index.htm",
       [](Rig& rig) { rig.files.put("Index.htl", "old", false); }, "Can not write INDEX.HTL !"},
      {"direct output would be the page", kYes, kNo, "page.htl",
       [](Rig& rig) { rig.files.put("page.htl", kLinksPage); },
       "Output would replace PAGE.HTL. Nothing written."},
      {"link lines would replace the page", kNo, kNo, "x/../p.htl",
       [](Rig& rig) { rig.files.put("x/../p.htl", kLinksPage); },
       "Output would replace X/../P.HTL. Nothing written."},
      {"direct output would be the append file", kNo, kNo, "tarnapp.htm",
       [](Rig& rig) {
         rig.files.put("tarnapp.htm", kLinksPage);
         rig.files.put("TarnApp.htl", "old\r\n");
       },
       "Output would replace TARNAPP.HTL. Nothing written."},
      {"direct output would be the append file yet to be made", kYes, kNo, "tarnapp",
       [](Rig& rig) { rig.files.put("tarnapp", kLinksPage); },
       "Output would replace TARNAPP.HTL. Nothing written."},
      {"the page is the append file", kYes, kYes, "tarnapp.htl",
       [](Rig& rig) { rig.files.put("tarnapp.htl", kLinksPage); },
       "Output would replace TARNAPP.HTL. Nothing written."},
      {"the page is the append file in other letters", kNo, kYes, "tarnapp.htl",
       [](Rig& rig) { rig.files.put("TarnApp.HTL", kLinksPage); },
       "Output would replace TARNAPP.HTL. Nothing written."},
  };
  for (const Case& c : cases) {
    Rig rig;
    setOptions(rig, c.siteSearch, c.append);
    rig.files.put("tarn.cfg", kOldConfig);
    rig.files.put("index.htm", kLinksPage);
    rig.files.put("nolinks.htm", "<p>\r\n</p>\r\n");
    // Comes after the common files so that a case can add to them before the snapshot is taken.
    c.files(rig);
    auto before = snapshot(rig.files);
    enterName(rig, c.typed);
    EXPECT_EQ(runExtraction(rig.state), Ending{1}) << c.what;
    EXPECT_NE(rowOf(rig, c.message), -1) << c.what;
    EXPECT_EQ(rig.terminal.bells, 1) << c.what;
    EXPECT_EQ(rig.screen().cursorRow(), 20) << c.what;
    EXPECT_EQ(snapshot(rig.files), before) << c.what;
    EXPECT_EQ(rowOf(rig, "File APPENDED to TARNAPP.HTL"), -1) << c.what;
  }
}

TEST(ExtractionRun, DirectSiteSearchEntriesInPageOrder) {
  Rig rig;
  setOptions(rig, kYes, kNo);
  rig.files.put("index.htm", kLinksPage);
  enterName(rig, "index.htm");
  expectCompleted(rig, runExtraction(rig.state));
  // Entries keep the order of the page also in direct output. Only link lines go through the
  // sorter there.
  EXPECT_EQ(rig.files.text("index.htl"), kEntries);
  EXPECT_EQ(rig.row(14), "     File created is: index.htl");
  EXPECT_EQ(rig.row(16), "Task Completed.......Thank you.");
  EXPECT_FALSE(rig.files.exists("tarnapp.htl"));
  EXPECT_EQ(rig.state.settings.lastAppNumber, 2);
}

TEST(ExtractionRun, DirectOutputReplacesTheFileFound) {
  struct Case {
    const char* typed;
    const char* existing;
    const char* written;
    const char* shown;
  };
  // An existing output file keeps its name on the disk, while the message shows the name made from
  // the typed one. In the last case tarnapp.htl lies in folder s, so it is not the append file and
  // may be written.
  const Case cases[] = {
      {"index.htm", "INDEX.HTL", "INDEX.HTL", "index.htl"},
      {"s/index.html", "s/Index.htl", "s/Index.htl", "s/index.htl"},
      {"x/../a.htm", nullptr, "x/../a.htl", "x/../a.htl"},
      {"readme", nullptr, "readme.htl", "readme.htl"},
      {"s/tarnapp.ht", nullptr, "s/tarnapp.htl", "s/tarnapp.htl"},
  };
  for (const Case& c : cases) {
    Rig rig;
    setOptions(rig, kYes, kNo);
    rig.files.put(c.typed, kLinksPage);
    if (c.existing) rig.files.put(c.existing, "old contents");
    enterName(rig, c.typed);
    expectCompleted(rig, runExtraction(rig.state));
    EXPECT_EQ(rig.files.text(c.written), kEntries) << c.typed;
    // The page, the output and tarn.cfg make three. A fourth would mean that the output was
    // written beside the existing file under another spelling.
    EXPECT_EQ(rig.files.files().size(), 3u) << c.typed;
    EXPECT_EQ(rig.row(14), std::string("     File created is: ") + c.shown) << c.typed;
  }
}

// Names of 14 and of 60 characters, in folders written in other letter
// case on the disk; a message that shows a long name goes on on the next
// row, as all text does.
TEST(ExtractionRun, LongNamesInFoldersOfOtherLetterCase) {
  const std::string typed60 = "pages/a-rather-long-folder-name/and-a-long-page-name-to.html";
  const std::string folder = "Pages/A-Rather-Long-Folder-Name/";
  struct Case {
    const char* what;
    std::string typed;
    std::string onDisk;
    std::int16_t append;
    std::string written;  ///< the file the links go to
    std::string shown;    ///< the rows from 14 on, joined, up to "Task Completed"
  };
  // The folder comes out as it is spelled on the disk, the file name as it was typed. In the
  // second case the message has 22 characters before the name and 59 in it, 81 in all, so its last
  // letter stands alone on row 15.
  const Case cases[] = {
      {"14 characters, appended", "bookmarks.html", "Bookmarks.HTML", kYes, "tarnapp.htl",
       std::string(80, ' ') + "File APPENDED to TARNAPP.HTL" + std::string(52, ' ')},
      {"60 characters, direct output into the folder found", typed60,
       folder + "And-A-Long-Page-Name-To.html", kNo, folder + "and-a-long-page-name-to.htl",
       "     File created is: " + folder + "and-a-long-page-name-to.htl" + std::string(78, ' ')},
  };
  for (const Case& c : cases) {
    Rig rig;
    setOptions(rig, kYes, c.append);
    rig.files.put(c.onDisk, kLinksPage);
    enterName(rig, c.typed);
    expectCompleted(rig, runExtraction(rig.state));
    EXPECT_EQ(rig.files.text(c.written), kEntries) << c.what;
    std::string rows;
    // Each row is joined at its full 80 columns, blanks included, so text that runs over the edge
    // reads on without a gap.
    for (int r = 14; r < rowOf(rig, "Task Completed.......Thank you."); ++r)
      rows += rig.screen().rowText(r);
    EXPECT_EQ(rows.substr(0, c.shown.size()), c.shown) << c.what;
  }

  // A refusal that names the long file goes on on the next row too.
  Rig rig;
  setOptions(rig, kNo, kNo);
  // The page already ends in .htl, so the direct output would be the page itself and the run
  // refuses.
  const std::string page = folder + "And-A-Long-Page-Name-To.htl";
  rig.files.put(page, kLinksPage);
  enterName(rig, "pages/a-rather-long-folder-name/and-a-long-page-name-to.htl");
  EXPECT_EQ(runExtraction(rig.state), Ending{1});
  const std::string message =
      "Output would replace " + upperCase(folder) + "AND-A-LONG-PAGE-NAME-TO.HTL. Nothing written.";
  // The message has 98 characters. Its first 80 end exactly with the file name and fill row 15,
  // and the remaining 18 stand on row 16.
  EXPECT_EQ(rig.screen().rowText(15) + rig.row(16), message);
}

TEST(ExtractionRun, DirectLinkLinesGoThroughTheSorter) {
  for (std::int16_t compress : {kYes, kNo}) {
    Rig rig;
    setOptions(rig, kNo, kNo);
    rig.state.settings.compressOption = compress;
    // A value that the run has to reset, so the 0 checked below cannot simply be the starting
    // value.
    rig.state.settings.counterDigitsMinusOne = 3;
    rig.files.put("index.htm", kLinksPage);
    enterName(rig, "index.htm");

    SystemMemory memory;
    std::vector<std::uint8_t> lines(kLinkLines.begin(), kLinkLines.end());
    // The expected text comes from the sorter itself. This test therefore checks that the run
    // passes its lines and the compress option on to it, not how the sorter orders them.
    std::string sorted = bytesOf(sortLinkLines(lines, isYes(compress), memory, [] {}).text);

    expectCompleted(rig, runExtraction(rig.state));
    EXPECT_EQ(rig.state.settings.counterDigitsMinusOne, 0);  // as tarn.cfg then keeps it
    EXPECT_EQ(rig.files.text("index.htl"), sorted);
    EXPECT_NE(rowOf(rig, "     File created is: index.htl"), -1);
  }
}

/// Each operation of `rig`'s log as "kind path".
std::vector<std::string> operations(const Rig& rig) {
  std::vector<std::string> all;
  for (const auto& op : rig.files.log()) all.push_back(op.kind + " " + op.path);
  return all;
}

TEST(ExtractionRun, TheFolderLockIsHeldFromTheOutputUntilTheSettingsAreSaved) {
  struct Case {
    const char* what;
    std::int16_t siteSearch;
    std::int16_t append;
    std::vector<std::string> operations;
  };
  const std::vector<std::string> pageRead = {"find index.htm", "read index.htm"};
  // The checks that the output is neither the page nor the append file run before the lock. When
  // appending, tarnapp.htl is found again and read under the lock, so the lines are added to its
  // contents at that moment. The settings are saved before the lock is given back, so a run that
  // waits for it finds both files complete.
  const Case cases[] = {
      {"append",
       kYes,
       kYes,
       {"find tarnapp.htl", "samePlace index.htm", "identity index.htm", "identity tarnapp.htl",
        "lock .", "find tarnapp.htl", "read tarnapp.htl", "replace tarnapp.htl", "find tarn.cfg",
        "replace tarn.cfg", "unlock ."}},
      // Link lines are sorted first: the lock comes only after the sort.
      {"direct link lines",
       kNo,
       kNo,
       {"samePlace index.htl", "find tarnapp.htl", "samePlace index.htl", "find index.htl",
        "lock .", "replace index.htl", "find tarn.cfg", "replace tarn.cfg", "unlock ."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig;
    setOptions(rig, c.siteSearch, c.append);
    rig.files.put("index.htm", kLinksPage);
    rig.files.put("tarnapp.htl", "old\r\n");
    rig.files.put("tarn.cfg", kOldConfig);
    enterName(rig, "index.htm");
    expectCompleted(rig, runExtraction(rig.state));
    std::vector<std::string> expected = pageRead;
    expected.insert(expected.end(), c.operations.begin(), c.operations.end());
    // The whole log is compared in order, so an extra look-up fails the test just as a missing or
    // misplaced one does.
    EXPECT_EQ(operations(rig), expected);
    EXPECT_EQ(rig.files.lockPatience(), std::chrono::seconds(10));
  }
}

TEST(ExtractionRun, AFolderAnotherRunKeepsIsRefusedBeforeAnythingIsWritten) {
  for (std::int16_t append : {kYes, kNo}) {
    for (std::int16_t siteSearch : {kYes, kNo}) {
      SCOPED_TRACE(std::string(isYes(append) ? "append" : "direct") +
                   (isYes(siteSearch) ? ", site search" : ", link lines"));
      Rig rig;
      setOptions(rig, siteSearch, append);
      rig.files.put("index.htm", kLinksPage);
      rig.files.put("tarnapp.htl", "old\r\n");
      rig.files.put("tarn.cfg", kOldConfig);
      rig.files.setLockAnswer(LockStatus::Busy);
      // Taken after the lock answer is set and before the run. All four pairs of output and kind
      // have to refuse before the first write.
      auto before = snapshot(rig.files);
      enterName(rig, "index.htm");
      EXPECT_EQ(runExtraction(rig.state), Ending{1});
      EXPECT_NE(rowOf(rig, "Another TARN run is writing in this folder."), -1);
      EXPECT_EQ(rig.terminal.bells, 1);
      EXPECT_EQ(rig.screen().cursorRow(), 20);
      EXPECT_EQ(rig.screen().cursorCol(), 0);
      EXPECT_EQ(snapshot(rig.files), before);
      EXPECT_TRUE(rig.files.replaced().empty());
    }
  }
}

TEST(ExtractionRun, AFolderThatCannotBeLockedIsWrittenAsBefore) {
  Rig rig;
  setOptions(rig, kYes, kYes);
  rig.files.put("index.htm", kLinksPage);
  // A folder without locks is no reason to refuse, unlike a busy one: the run writes its output
  // and saves its settings all the same.
  rig.files.setLockAnswer(LockStatus::Unavailable);
  enterName(rig, "index.htm");
  expectCompleted(rig, runExtraction(rig.state));
  EXPECT_EQ(rig.files.text("tarnapp.htl"), kEntries);
  EXPECT_EQ(operations(rig).back(), "replace tarn.cfg");  // nothing to give back
}

TEST(ExtractionRun, AppendFaultsLeaveTheFilesAsTheyWereOrComplete) {
  // Operations in order: find and read the page; the checks that the page is
  // not the append file (the append file looked up for it, then the place
  // and the two identities compared); the folder lock;
  // find, read and replace the append file; find and replace the settings
  // file; the lock given back. A check that fails answers "not the same
  // file"; a lock that fails is a write that fails.
  const char* kCannotOpen = "File can not be opened !";
  const char* kCannotWrite = "Can not write TARNAPP.HTL ! Nothing appended.";
  struct Expected {
    const char* message;
    bool settingsSaved;
  };
  // Entry n - 1 belongs to operation n. The look-up of tarnapp.htl appears twice with different
  // results: as operation 3 it only serves a check and its failure is passed over, as operation 8
  // it finds the file to write and its failure stops the run.
  const Expected expected[] = {{kCannotOpen, false},
                               {kCannotOpen, false},
                               {"", true},
                               {"", true},
                               {"", true},
                               {"", true},
                               {kCannotWrite, false},
                               {kCannotWrite, false},
                               {kCannotWrite, false},
                               {kCannotWrite, false},
                               {"", false},
                               {"", false},
                               {"", true}};
  int n = 1;
  for (;; ++n) {
    Rig rig;
    setOptions(rig, kYes, kYes);
    rig.files.put("index.htm", kLinksPage);
    rig.files.put("tarnapp.htl", "old\r\n");
    rig.files.put("tarn.cfg", kOldConfig);
    // A failing read hands over three bytes first. For the append file that is its start, "old",
    // which must not pass for the whole file, or the rest would be lost when it is replaced.
    rig.files.setPartialRead(3);
    auto before = snapshot(rig.files);
    rig.files.failOperation(n);
    enterName(rig, "index.htm");
    Ending ending = runExtraction(rig.state);
    // Holds in every round, so a failure after the lock was taken gives it back too.
    EXPECT_FALSE(rig.files.lockHeld()) << n;
    // Fewer operations than n means that the failure never came into play. Such a run must
    // complete normally, and it ends the loop.
    if (rig.files.operations() < n) {
      expectCompleted(rig, ending);
      break;
    }
    // The table has 13 entries, so this stops the test before a longer run could read past its
    // end.
    ASSERT_LE(n, 13) << "more operations than expected";
    const Expected& e = expected[n - 1];
    if (std::string(e.message).empty()) {
      EXPECT_EQ(ending, Ending{0}) << n;
      EXPECT_EQ(rig.files.text("tarnapp.htl"), "old\r\n" + kEntries) << n;
      // A failed save of the settings is not reported: the run still ends with 0 and the new
      // entries stay, but tarn.cfg keeps its old bytes.
      EXPECT_EQ(rig.files.text("tarn.cfg"),
                e.settingsSaved ? configOf(rig.state.settings) : kOldConfig)
          << n;
    } else {
      EXPECT_EQ(ending, Ending{1}) << n;
      EXPECT_NE(rowOf(rig, e.message), -1) << n;
      EXPECT_EQ(snapshot(rig.files), before) << n;
    }
  }
  // Thirteen operations that can fail and one round without a failure make 14. A changed count
  // means that the run gained or lost a step.
  EXPECT_EQ(n, 14);
}

TEST(ExtractionRun, DirectFaultsLeaveTheFilesAsTheyWereOrComplete) {
  // Operations in order: find and read the page; the two collision checks
  // (the append file looked up between them); find the output; the folder
  // lock; replace the output; find and replace the settings file; the lock
  // given back. A collision check that fails answers "not the same file"; a
  // lock that fails is a write that fails.
  const char* kCannotOpen = "File can not be opened !";
  const char* kCannotWrite = "Can not write INDEX.HTL !";
  struct Expected {
    const char* message;
    bool settingsSaved;
  };
  // Operations 3 to 5 belong to the collision checks, and their failure lets the run go on. From
  // the look-up of the output to its replacement, operations 6 to 8, a failure means that nothing
  // is written. After that only the settings can be lost.
  const Expected expected[] = {{kCannotOpen, false},
                               {kCannotOpen, false},
                               {"", true},
                               {"", true},
                               {"", true},
                               {kCannotWrite, false},
                               {kCannotWrite, false},
                               {kCannotWrite, false},
                               {"", false},
                               {"", false},
                               {"", true}};
  int n = 1;
  for (;; ++n) {
    Rig rig;
    // Entries, not link lines, so no sort comes into the run and the output can be compared with
    // kEntries.
    setOptions(rig, kYes, kNo);
    rig.files.put("index.htm", kLinksPage);
    rig.files.put("index.htl", "old");
    rig.files.put("tarn.cfg", kOldConfig);
    auto before = snapshot(rig.files);
    rig.files.failOperation(n);
    enterName(rig, "index.htm");
    Ending ending = runExtraction(rig.state);
    if (rig.files.operations() < n) {
      expectCompleted(rig, ending);
      break;
    }
    ASSERT_LE(n, 13) << "more operations than expected";
    const Expected& e = expected[n - 1];
    if (std::string(e.message).empty()) {
      EXPECT_EQ(ending, Ending{0}) << n;
      EXPECT_EQ(rig.files.text("index.htl"), kEntries) << n;
      EXPECT_EQ(rig.files.text("tarn.cfg"),
                e.settingsSaved ? configOf(rig.state.settings) : kOldConfig)
          << n;
    } else {
      EXPECT_EQ(ending, Ending{1}) << n;
      EXPECT_NE(rowOf(rig, e.message), -1) << n;
      EXPECT_EQ(snapshot(rig.files), before) << n;
    }
  }
  // Eleven operations and one round without a failure.
  EXPECT_EQ(n, 12);
}

std::string linkLine(const std::string& address, const std::string& text) {
  return "<A HREF=\"" + address + "\">" + text + "</A><BR>\r\n";
}

TEST(ExtractionRun, TypeFiveReadsThePageAsWritten) {
  struct Case {
    const char* what;
    std::string page;
    std::int16_t siteSearch;
    std::string appended;
  };
  // The last link ends in the page's very last bytes, and its end tag is
  // cut short: it is written only when the page was read whole.
  const std::string lastLink = "<a href=\"end\">E</a";
  // A CR, LF or tab ends a tag name or separates words like a space, so Al and pha on two lines
  // become "Al pha". Inner tags are left out of the text. Relative addresses get ./ in front in
  // site search entries but not in link lines.
  const Case cases[] = {
      {"a page of one line", "<a href=\"a.htm\">Alpha</a>", kNo, linkLine("a.htm", "Alpha")},
      {"not even a line end, a link open to the end", "<a\thref=a.htm>Alpha", kNo,
       linkLine("a.htm", "Alpha")},
      {"CR alone between the lines", "<p>\r<a\rhref='a.htm'>Al\rpha</a>\r</p>", kNo,
       linkLine("a.htm", "Al pha")},
      {"an inner tag unclosed at the end is no Bad Command",
       kPage + "<a href=\"b\">B<img src=\"x\"\r\n", kYes,
       entryLines(1, "./a.htm", "Alpha") + entryLines(2, "./b", "B")},
      {"an inner tag longer than 1,000 bytes",
       "<a href=b>B<img alt=\"" + std::string(2000, 'x') + "\"> C</a>", kNo, linkLine("b", "B C")},
      {"16,777,215 bytes, read whole",
       kPage + std::string(kMaxFileBytes - kPage.size() - lastLink.size(), 'x') + lastLink, kNo,
       linkLine("a.htm", "Alpha") + linkLine("end", "E")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig;
    setOptions(rig, c.siteSearch, kYes);
    // Has to follow setOptions, which sets type 1.
    rig.state.settings.urlType = 5;
    // The page is read-only, which must not matter, since it is only read.
    rig.files.put("index.htm", c.page, false);
    enterName(rig, "index.htm");
    expectCompleted(rig, runExtraction(rig.state));
    EXPECT_EQ(rig.files.text("tarnapp.htl"), c.appended);
    EXPECT_EQ(rig.row(15), "File APPENDED to TARNAPP.HTL");
  }
}

/// A page of today's forms in a folder: an attribute before href, a line
/// break inside the tag, quotes of both kinds and none, a link inside the
/// title that is none.
const std::string kFolderPage =
    "<!DOCTYPE html>\n<title>Guide <a href=\"no.htm\">x</a></title>\n"
    "<p><a class=\"nav\"\n      href='intro.htm'>The <b>first</b>\n   steps</a> and\n"
    "<A HREF=../faq.htm#q>FAQ &amp; \"more\"</a>\n"
    "<p><a href=\"#top\">Top</a> <a href=\"http://x.example/\">X</a>\n";
/// A page whose base, itself relative, resolves every relative address.
const std::string kBasedPage =
    "<head><base href=\"../site/\"></head>\n"
    "<a href=a.htm>A</a> <a href=/r.htm>R</a> <a href=#t>T</a>\n";

struct WholeRunCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  const char* typed;
  std::int16_t siteSearch;
  std::int16_t append;
  // With kYes the inner tags stay in the link's text, as in "The <b>first</b> steps"; with kNo
  // they are taken out.
  std::int16_t urlWord;
  // The file the links go to. For direct output the same spelling is expected in the message on
  // the screen.
  const char* written;
  /// The lines in page order; a direct output of link lines holds them sorted.
  std::string lines;
};

// Makes gtest show a case by its name in its output. Without it the struct would be printed as raw
// bytes.
void PrintTo(const WholeRunCase& c, std::ostream* out) { *out << c.name; }

class TypeFive : public testing::TestWithParam<WholeRunCase> {};

TEST_P(TypeFive, ARunFromTheNameToTheSavedSettings) {
  const WholeRunCase& c = GetParam();
  Rig rig;
  setOptions(rig, c.siteSearch, c.append);
  rig.state.settings.urlType = 5;
  rig.state.settings.urlWordOption = c.urlWord;
  // Entries then start at 21, which shows that the numbering goes on from the settings and not
  // from 1.
  rig.state.settings.lastAppNumber = 20;
  // Both pages are there in every case, and the typed name picks one. Folder Guide has a capital
  // on the disk but not in the typed name, so the expected addresses show which spelling is used.
  rig.files.put("docs/Guide/page.htm", kFolderPage);
  rig.files.put("docs/based.htm", kBasedPage);
  rig.files.put("tarnapp.htl", "old\r\n");
  enterName(rig, c.typed);
  expectCompleted(rig, runExtraction(rig.state));

  std::string expected = c.lines;
  // Only link lines written directly are sorted. The false stands for the compress option, which
  // these cases leave at its default, no.
  if (!isYes(c.siteSearch) && !isYes(c.append)) {
    SystemMemory memory;
    std::vector<std::uint8_t> lines(expected.begin(), expected.end());
    expected = bytesOf(sortLinkLines(lines, false, memory, [] {}).text);
  }
  if (isYes(c.append)) {
    expected = "old\r\n" + expected;
    EXPECT_EQ(rig.row(15), "File APPENDED to TARNAPP.HTL");
  } else {
    EXPECT_NE(rowOf(rig, std::string("     File created is: ") + c.written), -1);
    EXPECT_EQ(rig.files.text("tarnapp.htl"), "old\r\n");
  }
  EXPECT_EQ(rig.files.text(c.written), expected);
  // An entry takes two lines and a link line one. Four entries give 8 line ends, so the last
  // number becomes 20 + 8 / 2 = 24, while link lines leave it at 20.
  const auto links = static_cast<std::int16_t>(std::count(c.lines.begin(), c.lines.end(), '\n'));
  EXPECT_EQ(rig.state.settings.lastAppNumber, isYes(c.siteSearch) ? 20 + links / 2 : 20);
  EXPECT_EQ(rig.state.settings.urlType, 5);
}

// In the page a line break and three blanks stand before "steps"; in the text they shrink to one
// space.
const std::string kFirstSteps = "The first steps";
const std::string kFirstStepsTagged = "The <b>first</b> steps";

INSTANTIATE_TEST_SUITE_P(
    ExtractionRun, TypeFive,
    testing::Values(
        WholeRunCase{"LinesAppended", "docs/guide/page.htm", kNo, kYes, kNo, "tarnapp.htl",
                     linkLine("docs/Guide/intro.htm", kFirstSteps) +
                         linkLine("docs/faq.htm#q", "FAQ &amp; \"more\"") +
                         linkLine("docs/Guide/page.htm#top", "Top") +
                         linkLine("http://x.example/", "X")},
        WholeRunCase{"TaggedLinesAppended", "docs/guide/page.htm", kNo, kYes, kYes, "tarnapp.htl",
                     linkLine("docs/Guide/intro.htm", kFirstStepsTagged) +
                         linkLine("docs/faq.htm#q", "FAQ &amp; \"more\"") +
                         linkLine("docs/Guide/page.htm#top", "Top") +
                         linkLine("http://x.example/", "X")},
        WholeRunCase{"LinesDirect", "docs/guide/page.htm", kNo, kNo, kNo, "docs/Guide/page.htl",
                     linkLine("intro.htm", kFirstSteps) +
                         linkLine("../faq.htm#q", "FAQ &amp; \"more\"") + linkLine("#top", "Top") +
                         linkLine("http://x.example/", "X")},
        WholeRunCase{"TaggedLinesDirect", "docs/guide/page.htm", kNo, kNo, kYes,
                     "docs/Guide/page.htl",
                     linkLine("intro.htm", kFirstStepsTagged) +
                         linkLine("../faq.htm#q", "FAQ &amp; \"more\"") + linkLine("#top", "Top") +
                         linkLine("http://x.example/", "X")},
        WholeRunCase{"EntriesAppended", "docs/guide/page.htm", kYes, kYes, kNo, "tarnapp.htl",
                     entryLines(21, "./docs/Guide/intro.htm", kFirstSteps) +
                         entryLines(22, "./docs/faq.htm#q", "FAQ &amp; 'more'") +
                         entryLines(23, "./docs/Guide/page.htm#top", "Top") +
                         entryLines(24, "http://x.example/", "X")},
        WholeRunCase{"TaggedEntriesAppended", "docs/guide/page.htm", kYes, kYes, kYes,
                     "tarnapp.htl",
                     entryLines(21, "./docs/Guide/intro.htm", kFirstStepsTagged) +
                         entryLines(22, "./docs/faq.htm#q", "FAQ &amp; 'more'") +
                         entryLines(23, "./docs/Guide/page.htm#top", "Top") +
                         entryLines(24, "http://x.example/", "X")},
        WholeRunCase{"EntriesDirect", "docs/guide/page.htm", kYes, kNo, kNo, "docs/Guide/page.htl",
                     entryLines(21, "./intro.htm", kFirstSteps) +
                         entryLines(22, "../faq.htm#q", "FAQ &amp; 'more'") +
                         entryLines(23, "./#top", "Top") +
                         entryLines(24, "http://x.example/", "X")},
        WholeRunCase{
            "TaggedEntriesDirect", "docs/guide/page.htm", kYes, kNo, kYes, "docs/Guide/page.htl",
            entryLines(21, "./intro.htm", kFirstStepsTagged) +
                entryLines(22, "../faq.htm#q", "FAQ &amp; 'more'") +
                entryLines(23, "./#top", "Top") + entryLines(24, "http://x.example/", "X")},
        WholeRunCase{
            "BasedLinesAppended", "docs/based.htm", kNo, kYes, kNo, "tarnapp.htl",
            linkLine("site/a.htm", "A") + linkLine("/r.htm", "R") + linkLine("site/#t", "T")},
        WholeRunCase{
            "BasedLinesDirect", "docs/based.htm", kNo, kNo, kNo, "docs/based.htl",
            linkLine("../site/a.htm", "A") + linkLine("/r.htm", "R") + linkLine("../site/#t", "T")},
        WholeRunCase{"BasedEntriesAppended", "docs/based.htm", kYes, kYes, kNo, "tarnapp.htl",
                     entryLines(21, "./site/a.htm", "A") + entryLines(22, "/r.htm", "R") +
                         entryLines(23, "./site/#t", "T")},
        WholeRunCase{"BasedEntriesDirect", "docs/based.htm", kYes, kNo, kNo, "docs/based.htl",
                     entryLines(21, "../site/a.htm", "A") + entryLines(22, "/r.htm", "R") +
                         entryLines(23, "../site/#t", "T")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExtractionRun, ADamagedLinkTypeWorksAsTypeOne) {
  // Type 1 finds the first link only; type 5 would find both.
  const std::string page =
      "<p>\r\n<a href=\"a.htm\">Alpha</a>\r\n<a class=x href=\"b.htm\">Beta</a>\r\n</p>\r\n";
  // One value above the known types and one below zero, so both ends of the range are covered.
  for (std::int16_t urlType : {6, -1}) {
    SCOPED_TRACE(urlType);
    Rig rig;
    setOptions(rig, kNo, kYes);
    rig.state.settings.urlType = urlType;
    rig.files.put("index.htm", page);
    enterName(rig, "index.htm");
    expectCompleted(rig, runExtraction(rig.state));
    // The second link has an attribute before href, which type 1 passes over. Its absence shows
    // that the run did not fall back to type 5.
    EXPECT_EQ(rig.files.text("tarnapp.htl"), linkLine("a.htm", "Alpha"));
    // The odd value is neither corrected in memory nor in the file, since expectCompleted has
    // already compared tarn.cfg with these settings.
    EXPECT_EQ(rig.state.settings.urlType, urlType);

    Rig crunched;
    crunched.state.settings.urlType = urlType;
    // A page on one line tells the types apart when loading: type 5 would take it, type 1 refuses
    // it as crunched.
    crunched.files.put("one.htm", "<a href=\"a.htm\">Alpha</a>\r\n");
    enterName(crunched, "one.htm");
    EXPECT_EQ(runExtraction(crunched.state), Ending{1});
    EXPECT_EQ(crunched.row(14), "File has been CRUNCHED. Please use UN-Crunched version.");
  }
}

}  // namespace
}  // namespace tarn

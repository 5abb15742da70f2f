// Enter with Output TODAY: link lines each once, counted on the screen.
#include <gtest/gtest.h>

#include <string>

#include "core/limits.h"
#include "core/settings_values.h"
#include "settings/settings_file.h"
#include "shell/extraction_run.h"
#include "support/extraction_rig.h"
#include "support/line_forms.h"

namespace tarn {
namespace {

using test::linkLine;

using test::bytesOf;
using test::enterName;
using test::Rig;
using test::rowOf;
using test::snapshot;

// The input side of the tests: one link on a line of its own, ended by CR LF. The expected output
// is built with linkLine from the same address and text.
std::string anchor(const std::string& address, const std::string& text) {
  return "<a href=\"" + address + "\">" + text + "</a>\r\n";
}

// Expected output lines. The order in which tests join them matters: appending keeps the order of
// the page, while a direct output is sorted.
const std::string kA = linkLine("a.htm", "Alpha");
const std::string kB = linkLine("b.htm", "Beta");
/// Alpha, Beta, Alpha again, and Alpha under another text.
const std::string kPage = "<p>\r\n" + anchor("a.htm", "Alpha") + anchor("b.htm", "Beta") +
                          anchor("a.htm", "Alpha") + anchor("a.htm", "alpha") + "</p>\r\n";
// Differs from kA only in the case of its text and still counts as a link of its own. So kPage has
// four links, three of them different.
const std::string kAlpha = linkLine("a.htm", "alpha");

// Both switches take kYes or kNo; `append` chooses between adding to tarnapp.htl and writing a
// separate output. The 41 is there to be found unchanged, since TODAY gives out no entry numbers.
void setToday(Rig& rig, std::int16_t siteSearch, std::int16_t append) {
  rig.state.settings.urlType = 1;
  rig.state.settings.siteSearchOption = siteSearch;
  rig.state.settings.appendOption = append;
  rig.state.settings.outputStyle = kTodayStyle;
  rig.state.settings.lastAppNumber = 41;
}

std::string configOf(const Settings& settings) { return bytesOf(encodeSettings(settings)); }

TEST(TodayExtraction, AppendsEachLinkOnceAndCountsTheRest) {
  const std::string entryB = "urlsArray[7]=\"b.htm\"\r\nnamesArray[7]=\"Beta\"\r\n";
  const struct {
    const char* what;
    // False puts no file at all, which is a different case from an empty one.
    bool present;
    std::string collected;
    // New lines go behind the collected ones, in page order. In the last case the open line "old"
    // is first closed with CR LF, and the new lines go in before the 1Ah, so that it and "tail"
    // stay at the end.
    std::string after;
    // The two numbers add up to the page's four links, and a repeat within the page counts as
    // collected. With kB present, Alpha and alpha are added, while Beta and the second Alpha make
    // "2 already collected". A link held as a site-search entry is known just as one held as a
    // link line.
    std::string counts;
  } cases[] = {
      {"no append file", false, "", kA + kB + kAlpha, "3 links added, 1 already collected."},
      {"one collected", true, kB, kB + kA + kAlpha, "2 links added, 2 already collected."},
      {"all collected", true, kAlpha + kB + kA, kAlpha + kB + kA,
       "0 links added, 4 already collected."},
      {"one left", true, kA + kB, kA + kB + kAlpha, "1 link added, 3 already collected."},
      {"entries", true, entryB, entryB + kA + kAlpha, "2 links added, 2 already collected."},
      {"an open last line and a 1Ah", true, "old\x1Atail",
       "old\r\n" + kA + kB + kAlpha + "\x1Atail", "3 links added, 1 already collected."},
  };
  // 'Site Search' must change nothing but row 17: the lines, the counts and the settings are the
  // same under both values.
  for (std::int16_t siteSearch : {kNo, kYes}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (isYes(siteSearch) ? ", 'Site Search' YES" : ""));
      Rig rig;
      setToday(rig, siteSearch, kYes);
      // A copy, taken before the run can touch the settings in the rig's state.
      const Settings before = rig.state.settings;
      rig.files.put("index.htm", kPage);
      if (c.present) rig.files.put("tarnapp.htl", c.collected);
      enterName(rig, "index.htm");
      EXPECT_EQ(runExtraction(rig.state), Ending{0});
      EXPECT_EQ(rig.files.text("tarnapp.htl"), c.after);
      EXPECT_EQ(rig.row(15), "File APPENDED to TARNAPP.HTL");
      EXPECT_EQ(rig.row(16), c.counts);
      EXPECT_EQ(rig.row(17),
                isYes(siteSearch) ? "To create a FULL 'Site Search' re-run and press F10." : "");
      EXPECT_NE(rowOf(rig, "Task Completed.......Thank you."), -1);
      // No entry numbers are given: the settings stay as they were.
      EXPECT_EQ(rig.state.settings, before);
      // The test puts no tarn.cfg in place, yet the file must hold the encoded settings after the
      // run.
      EXPECT_EQ(rig.files.text("tarn.cfg"), configOf(before));
    }
  }
}

TEST(TodayExtraction, TheLongestReportLeavesTheCursorBelowIt) {
  // The counts, the F10 line and the line of a page read as windows-1252.
  Rig rig;
  setToday(rig, kYes, kYes);
  rig.state.settings.urlType = kEveryLinkType;
  // The named character set is one that can not be converted, which brings the line on row 18. E9h
  // is é in windows-1252.
  rig.files.put("kr.htm", "<meta charset=iso-2022-kr>\r\n<a href=\"x.htm\">Caf\xe9</a>\r\n");
  enterName(rig, "kr.htm");
  EXPECT_EQ(runExtraction(rig.state), Ending{0});
  EXPECT_EQ(rig.row(16), "1 link added, 0 already collected.");
  EXPECT_EQ(rig.row(17), "To create a FULL 'Site Search' re-run and press F10.");
  EXPECT_EQ(rig.row(18), "Page read as windows-1252: its character set can not be converted.");
  EXPECT_EQ(rig.row(20), "Task Completed.......Thank you.");
  // Row 20 would lie on the closing line here, so the cursor has to go one row further.
  EXPECT_EQ(rig.screen().cursorRow(), 21);
  EXPECT_EQ(rig.screen().cursorCol(), 0);
}

// Repeats are counted within the page alone. Beta, Alpha, Beta gives two lines and one repeat; the
// page twice over has six links, so two lines and four repeats.
TEST(TodayExtraction, ADirectOutputHoldsEachLinkOnce) {
  const std::string page = "<p>\r\n" + anchor("b.htm", "Beta") + anchor("a.htm", "Alpha") +
                           anchor("b.htm", "Beta") + "</p>\r\n";
  const struct {
    std::string page;
    std::string written;
    std::string counts;
  } cases[] = {
      {page, kA + kB, "2 links written, 1 repeat left out."},
      {page + page, kA + kB, "2 links written, 4 repeats left out."},
      {"<p>\r\n" + anchor("b.htm", "Beta") + "</p>\r\n", kB, "1 link written, 0 repeats left out."},
      // In the order of the TODAY link list, no first word recased (URL WORD NO
      // drops the tag).
      {"<p>\r\n" + anchor("c.htm", "CMake") + anchor("d.htm", "<b>Box</b>") +
           anchor("a.htm", "alpha") + anchor("a.htm", "Alpha") + "</p>\r\n",
       kA + kAlpha + linkLine("d.htm", "Box") + linkLine("c.htm", "CMake"),
       "4 links written, 0 repeats left out."},
  };
  for (const auto& c : cases) {
    Rig rig;
    setToday(rig, kYes, kNo);
    rig.files.put("index.htm", c.page);
    // Alpha is already collected here, but a direct output must neither leave it out for that nor
    // change this file.
    rig.files.put("tarnapp.htl", kA);
    enterName(rig, "index.htm");
    EXPECT_EQ(runExtraction(rig.state), Ending{0});
    EXPECT_EQ(rig.files.text("index.htl"), c.written);
    EXPECT_EQ(rig.files.text("tarnapp.htl"), kA);
    EXPECT_EQ(rig.row(15), "     File created is: index.htl");
    EXPECT_EQ(rig.row(16), c.counts);
    EXPECT_EQ(rig.state.settings.lastAppNumber, 41);
  }
}

TEST(TodayExtraction, TwelveThousandLinksTakeNoNumbers) {
  // Last APP where CLASSIC would refuse the first entry; 'Site Search' YES.
  Rig rig;
  setToday(rig, kYes, kYes);
  rig.state.settings.lastAppNumber = 9999;
  std::string page = "<p>\r\n";
  std::string lines;
  for (int i = 0; i < 12000; ++i) {
    // Built by appending, where g++ 12's optimiser gives a false -Wrestrict
    // for a sum of strings.
    std::string address = "p";
    address += std::to_string(i);
    address += ".htm";
    std::string text = "Page ";
    text += std::to_string(i);
    // Page and expected lines grow together, so the result must keep the page's order: p2 before
    // p10, where sorting by bytes would put p10 first.
    page += anchor(address, text);
    lines += linkLine(address, text);
  }
  rig.files.put("index.htm", page + "</p>\r\n");
  rig.files.put("tarnapp.htl", "urlsArray[1]=\"x\"\r\nnamesArray[1]=\"X\"\r\n");
  enterName(rig, "index.htm");
  EXPECT_EQ(runExtraction(rig.state), Ending{0});
  EXPECT_EQ(rig.row(16), "12000 links added, 0 already collected.");
  EXPECT_EQ(rig.files.text("tarnapp.htl"), "urlsArray[1]=\"x\"\r\nnamesArray[1]=\"X\"\r\n" + lines);
  EXPECT_EQ(rig.state.settings.lastAppNumber, 9999);
}

TEST(TodayExtraction, OnlyTheNewLinesCountAgainstTheFileLimit) {
  const std::string known = kA + kB + kAlpha;
  // Gives exactly `size` bytes: a filler line, its CR LF, then `lines`. `size` must be at least
  // lines.size() + 2, or the unsigned subtraction wraps round.
  auto padded = [](const std::string& lines, std::size_t size) {
    return std::string(size - lines.size() - 2, 'o') + "\r\n" + lines;
  };
  // The limit itself is allowed. In the second case kA and kAlpha fill the file to exactly
  // kMaxFileBytes; in the third it is one byte longer, and then neither line is added. The first
  // case is already full but adds nothing, so it passes.
  const struct {
    const char* what;
    std::string collected;
    std::string counts;
  } cases[] = {
      {"a full file that holds every link", padded(known, kMaxFileBytes),
       "0 links added, 4 already collected."},
      {"room for the new links", padded(kB, kMaxFileBytes - kA.size() - kAlpha.size()),
       "2 links added, 2 already collected."},
      {"no room for one of them", padded(kB, kMaxFileBytes - kA.size() - kAlpha.size() + 1),
       "TARNAPP.HTL would pass 16M. Nothing appended."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig;
    setToday(rig, kNo, kYes);
    rig.files.put("index.htm", kPage);
    rig.files.put("tarnapp.htl", c.collected);
    const auto before = snapshot(rig.files);
    enterName(rig, "index.htm");
    const Ending ending = runExtraction(rig.state);
    EXPECT_NE(rowOf(rig, c.counts), -1);
    // `counts` holds the refusal's text in the last case, and its first word tells which ending to
    // expect.
    const bool refused = c.counts.starts_with("TARNAPP");
    EXPECT_EQ(ending, Ending{refused ? 1 : 0});
    if (refused) {
      EXPECT_EQ(snapshot(rig.files), before);
    }
  }
}

TEST(TodayExtraction, LinesCutShortAtTheLimitAreRefusedThoughTheyRepeat) {
  // Link type 5 stops writing where its lines pass the limit, before any is
  // known for a repeat: the links behind that point were never read.
  Rig rig;
  setToday(rig, kNo, kYes);
  rig.state.settings.urlType = kEveryLinkType;
  const std::string link = "<a href=a>b</a>";
  // Filled with 15-byte links up to the limit but not past it, so the page itself can be loaded
  // and the refusal comes from the lines made from it. Without repeats they would be a single
  // line.
  std::string page;
  while (page.size() + link.size() <= kMaxFileBytes) page += link;
  rig.files.put("index.htm", page);
  rig.files.put("tarnapp.htl", kB);
  const auto before = snapshot(rig.files);
  enterName(rig, "index.htm");
  EXPECT_EQ(runExtraction(rig.state), Ending{1});
  EXPECT_NE(rowOf(rig, "TARNAPP.HTL would pass 16M. Nothing appended."), -1);
  EXPECT_EQ(snapshot(rig.files), before);
}

TEST(TodayExtraction, AFailedOperationLeavesEveryFileAsItWasOrCompletes) {
  // Each round fails one operation, the n-th, on a fresh rig, so that a failure is tried at each
  // step of the run in turn.
  for (int n = 1;; ++n) {
    SCOPED_TRACE(n);
    Rig rig;
    setToday(rig, kNo, kYes);
    rig.files.put("index.htm", kPage);
    rig.files.put("tarnapp.htl", kB);
    // Put in place beforehand so that the snapshot also covers the settings file.
    rig.files.put("tarn.cfg", configOf(rig.state.settings));
    const auto before = snapshot(rig.files);
    rig.files.failOperation(n);
    enterName(rig, "index.htm");
    const Ending ending = runExtraction(rig.state);
    EXPECT_FALSE(rig.files.lockHeld());
    // A run may succeed in spite of the failed operation, but then the append has to be complete.
    if (ending == Ending{0}) {
      EXPECT_EQ(rig.files.text("tarnapp.htl"), kB + kA + kAlpha);
    } else {
      EXPECT_EQ(snapshot(rig.files), before);
    }
    // Fewer than n operations means that the failure was never reached, so all steps have been
    // tried. The check comes last so that this round is compared too.
    if (rig.files.operations() < n) break;
    ASSERT_LT(n, 40) << "more operations than expected";
  }
}

TEST(TodayExtraction, MemoryRefusedAnywhereLeavesEveryFileAsItWas) {
  for (std::int16_t append : {kYes, kNo}) {
    for (int n = 1;; ++n) {
      SCOPED_TRACE(std::to_string(n) + (isYes(append) ? ", append" : ", direct"));
      Rig rig;
      setToday(rig, kNo, append);
      rig.files.put("index.htm", kPage);
      // Holds a link line and a site-search entry, so both forms are present while memory runs
      // out.
      rig.files.put("tarnapp.htl", kB + "urlsArray[1]=\"b\"\r\nnamesArray[1]=\"B\"\r\n");
      const auto before = snapshot(rig.files);
      rig.memory.refuseFrom(n);
      enterName(rig, "index.htm");
      try {
        EXPECT_EQ(runExtraction(rig.state), Ending{0});
        // The first request must already be refused; a run that completes at n = 1 would have
        // asked for no memory and the test would show nothing.
        EXPECT_GT(n, 1);
        break;
      } catch (const OutOfMemory&) {
        // Refused memory leaves runExtraction as an exception, not as an Ending. For a direct
        // output the comparison also shows that no index.htl was left behind.
        EXPECT_EQ(snapshot(rig.files), before);
      }
    }
  }
}

}  // namespace
}  // namespace tarn

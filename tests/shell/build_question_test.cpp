/*
 * Plays through the start of a build and the build itself on a Rig with in-memory files, scripted
 * keys and a screen that can be read back. checkBuildStart looks for the append file, then for an
 * existing TARN.HTM, and asks before that page is replaced; its answer sends the user back, ends
 * the run or lets it go on. runBuild acts on that answer, takes the folder lock, sorts, writes the
 * page and gives an exit status. Files and keys must be in place before either call.
 */
#include "shell/build_question.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "console/keys.h"
#include "pages/page_text.h"
#include "support/rig.h"

namespace tarn {
namespace {

using test::Rig;

TEST(CheckBuildStart, NoAppendFileSendsBackToTheKeyLoop) {
  Rig rig;
  rig.files.put("tarn.htm", "page");
  rig.state.settings.lastAppNumber = 41;
  // Text already stands where the number goes. The 42, one more than the last number used, must
  // also blank what follows it, or the row would read 4234567.
  rig.screen().gotoRowCol(9, 68);
  rig.screen().printText("1234567");

  EXPECT_EQ(checkBuildStart(rig.state), BuildStart::backToKeyLoop);
  EXPECT_EQ(rig.row(15), "TARNAPP.HTL (append file) has NOT been CREATED!");
  EXPECT_EQ(rig.row(16), "You need to create it first !");
  EXPECT_EQ(rig.row(17), "Then re-start TARN, select Starting Number and continue.");
  EXPECT_EQ(rig.row(9).substr(68), "42");
  EXPECT_EQ(rig.row(12), "");  // no question
  EXPECT_EQ(rig.screen().writeRow(), 10);
  EXPECT_EQ(rig.screen().writeCol(), 0);
  EXPECT_EQ(rig.terminal.readsPastEnd, 0);
}

TEST(CheckBuildStart, AFolderNamedLikeTheAppendFileDoesNotCount) {
  Rig rig;
  rig.files.addFolder("tarnapp.htl");
  EXPECT_EQ(checkBuildStart(rig.state), BuildStart::backToKeyLoop);
}

TEST(CheckBuildStart, ProceedsAtOnceWithoutTarnHtm) {
  Rig rig;
  // The file is empty and its name is in mixed case: being there is enough at this point, and
  // letter case does not matter.
  rig.files.put("TarnApp.HTL", "");
  EXPECT_EQ(checkBuildStart(rig.state), BuildStart::proceed);
  for (int r = 0; r < kRows; ++r) EXPECT_EQ(rig.row(r), "") << r;
  EXPECT_EQ(rig.terminal.readsPastEnd, 0);
  EXPECT_EQ(rig.screen().writePosition(), 0);
}

TEST(CheckBuildStart, LookUpsThatFailNeverCountAsMissing) {
  Rig appendFails;  // the builder's own look-up then reports it
  // Operation 1 is the look-up of tarnapp.htl and operation 2 that of tarn.htm. No tarn.htm is put
  // in the second rig, so the question there comes from the failed look-up alone.
  appendFails.files.failOperation(1);
  EXPECT_EQ(checkBuildStart(appendFails.state), BuildStart::proceed);

  Rig pageFails;  // tarn.htm may be there: ask
  pageFails.files.put("tarnapp.htl", "");
  pageFails.files.failOperation(2);
  pageFails.terminal.type("n");
  EXPECT_EQ(checkBuildStart(pageFails.state), BuildStart::userTerminated);
  EXPECT_EQ(pageFails.row(13), "  REPLACE it [Yes or No]");
}

TEST(CheckBuildStart, AsksBeforeReplacingTarnHtm) {
  // Keys that are no answer are read and passed over until y, n or Esc comes. A key may carry its
  // scan code in the high byte: in 0x1579 the low byte 0x79 is y, so it counts as a yes.
  const struct {
    std::vector<std::uint16_t> keys;
    BuildStart outcome;
    int writeRow;
  } cases[] = {
      {{'y'}, BuildStart::proceed, 14},
      {{'Y'}, BuildStart::proceed, 14},
      {{'n'}, BuildStart::userTerminated, 17},
      {{'N'}, BuildStart::userTerminated, 17},
      {{key::kEsc}, BuildStart::userTerminated, 17},
      {{key::kEnter, ' ', key::kF10, 'x', 0x1579 /* scan code of Y with y */},
       BuildStart::proceed,
       14},
      {{key::kF1, key::kF7, 0x3100 | 'n'}, BuildStart::userTerminated, 17},
  };
  for (const auto& c : cases) {
    Rig rig;
    rig.files.put("tarnapp.htl", "");
    rig.files.put("TARN.HTM", "page");
    // Marks the three rows below the question, so that it shows which of them an answer blanks,
    // and how far.
    for (int r = 14; r <= 16; ++r) {
      rig.screen().gotoRowCol(r, 0);
      rig.screen().printText(std::string(50, '#'));
    }
    for (std::uint16_t k : c.keys) rig.terminal.press({k});

    EXPECT_EQ(checkBuildStart(rig.state), c.outcome) << c.keys.front();
    EXPECT_EQ(rig.terminal.keysLeft(), 0u);
    EXPECT_EQ(rig.terminal.readsPastEnd, 0);
    EXPECT_EQ(rig.row(12), "  TARN.HTM already esists");
    EXPECT_EQ(rig.row(13), "  REPLACE it [Yes or No]");
    EXPECT_EQ(rig.screen().writeRow(), c.writeRow);
    EXPECT_EQ(rig.screen().writeCol(), 0);
    // A yes leaves rows 14 to 16 alone and the write position on 14. A no or Esc blanks 49 columns
    // in each of them, which leaves the 50th mark standing, and ends on row 17.
    std::string expectedRow =
        c.outcome == BuildStart::proceed ? std::string(50, '#') : std::string(49, ' ') + "#";
    for (int r = 14; r <= 16; ++r) EXPECT_EQ(rig.row(r), expectedRow) << r;
  }
}

const std::string kOldPage = "old page\r\n";

std::string linkLine(const std::string& host, const std::string& text) {
  return "<A HREF=\"http://" + host + "\">" + text + "</A><BR>\r\n";
}

TEST(RunBuild, BuildsTheLinkListWithTheSortingStatusAndTheClosingLines) {
  Rig rig;
  // The lines come in as beta, alpha and must go out sorted by their text, with the first letter
  // of each text made a capital.
  rig.files.put("tarnapp.htl", linkLine("b", "beta") + linkLine("a", "alpha"));
  rig.files.put("tarn.htm", kOldPage);
  rig.terminal.type("y");
  EXPECT_EQ(runBuild(rig.state), Ending{0});
  EXPECT_EQ(rig.files.text("tarn.htm"), linkLine("a", "Alpha") + linkLine("b", "Beta"));
  EXPECT_EQ(rig.files.replaced(), std::vector<std::string>{"tarn.htm"});  // no settings saved
  EXPECT_EQ(rig.row(12), "");  // the question's lines, blanked by the sorting status
  EXPECT_EQ(rig.row(13), "");
  EXPECT_EQ(rig.row(14), "TARN.HTM 'Site Search' created !");
  EXPECT_EQ(rig.row(15), "It's ready to add to you HTML pages.");
  EXPECT_EQ(rig.row(17), "Task Completed.......Thank you.");
  EXPECT_EQ(rig.screen().cursorRow(), 20);
  EXPECT_EQ(rig.terminal.bells, 0);
}

// The screen reaches the terminal when the sort begins, not only when a key
// is next awaited: the last screen shown holds the status and not yet the
// closing lines.
TEST(RunBuild, TheSortingStatusIsOnTheTerminalWhileTheSortRuns) {
  for (bool siteSearch : {false, true}) {
    Rig rig;
    rig.state.settings.siteSearchOption = siteSearch ? kYes : kNo;
    rig.files.put("tarnapp.htl", siteSearch ? "urlsArray[1]=\"a\"\r\nnamesArray[1]=\"b\"\r\n"
                                            : linkLine("a", "b"));
    EXPECT_EQ(runBuild(rig.state), Ending{0});
    // There is no tarn.htm, so no question waits for a key. The single show therefore comes from
    // the sorting status itself.
    EXPECT_EQ(rig.terminal.shows, 1) << siteSearch;
    EXPECT_EQ(rig.terminal.lastShown.rowText(14).substr(0, 25), "      * * * SORTING * * *");
    // Row 15 is still blank on the terminal, while the screen in memory already holds its closing
    // line once the run is over.
    EXPECT_EQ(rig.terminal.lastShown.rowText(15), std::string(80, ' ')) << siteSearch;
    EXPECT_EQ(rig.row(15), "It's ready to add to you HTML pages.");
  }
}

TEST(RunBuild, TheSiteSearchPageShowsTheLastAppValueFirst) {
  Rig rig;
  rig.state.settings.siteSearchOption = kYes;
  rig.state.settings.lastAppNumber = 49;
  rig.files.put("tarnapp.htl", "urlsArray[1]=\"a\"\r\nnamesArray[1]=\"b\"\r\n");
  // Seven old characters wait at the place of the number, so the 50 is right only if the rest of
  // them is blanked.
  rig.screen().gotoRowCol(9, 68);
  rig.screen().printText("1234567");
  EXPECT_EQ(runBuild(rig.state), Ending{0});
  EXPECT_EQ(rig.row(9).substr(68), "50");
  const std::string head =
      std::string(kSearchPageStart) + std::string(charsetLine(true)) + std::string(kSearchPageHead);
  EXPECT_TRUE(rig.files.text("tarn.htm").starts_with(head));
  EXPECT_EQ(rig.row(14), "TARN.HTM 'Site Search' created !");
}

TEST(RunBuild, TheSortingStatusStandsBeforeAFailedWrite) {
  Rig rig;
  rig.files.put("tarnapp.htl", linkLine("a", "b"));
  // The page is read-only, so the run gets through the question and the sort and fails at the
  // write. Row 14 then keeps the sorting status instead of the line that reports the page as
  // created.
  rig.files.put("tarn.htm", kOldPage, false);
  rig.terminal.type("y");
  EXPECT_EQ(runBuild(rig.state), Ending{1});
  EXPECT_EQ(rig.row(14), "      * * * SORTING * * *");
  EXPECT_EQ(rig.row(16), "Can not write TARN.HTM !");
  EXPECT_EQ(rig.terminal.bells, 1);
  EXPECT_EQ(rig.files.text("tarn.htm"), kOldPage);
}

TEST(RunBuild, NoEscOrAMissingAppendFileBuildNothing) {
  for (bool siteSearch : {false, true}) {
    for (std::uint16_t answer : {std::uint16_t{'N'}, key::kEsc}) {
      Rig rig;
      rig.state.settings.siteSearchOption = siteSearch ? kYes : kNo;
      rig.files.put("tarnapp.htl", linkLine("a", "b"));
      rig.files.put("tarn.htm", kOldPage);
      rig.terminal.press({answer});
      EXPECT_EQ(runBuild(rig.state), Ending{0});
      EXPECT_EQ(rig.row(19), "Terminated by User.  No action taken");
      EXPECT_TRUE(rig.files.replaced().empty());
    }
    Rig missing;
    missing.state.settings.siteSearchOption = siteSearch ? kYes : kNo;
    missing.files.put("tarn.htm", kOldPage);
    // An empty result is no ending: without an append file the user goes back to the key loop. A
    // no or Esc, by contrast, ends the run with status 0.
    EXPECT_EQ(runBuild(missing.state), std::nullopt);
    EXPECT_TRUE(missing.files.replaced().empty());
  }
}

/// Each operation of `rig`'s log as "kind path".
std::vector<std::string> operations(const Rig& rig) {
  std::vector<std::string> all;
  for (const auto& op : rig.files.log()) all.push_back(op.kind + " " + op.path);
  return all;
}

TEST(RunBuild, TheFolderLockIsTakenOnceTheQuestionIsAnsweredAndKeptUntilTarnHtmIsWritten) {
  for (bool siteSearch : {false, true}) {
    SCOPED_TRACE(siteSearch ? "site search" : "link list");
    Rig rig;
    rig.state.settings.siteSearchOption = siteSearch ? kYes : kNo;
    rig.files.put("tarnapp.htl", siteSearch ? "urlsArray[1]=\"a\"\r\nnamesArray[1]=\"b\"\r\n"
                                            : linkLine("a", "b"));
    rig.files.put("tarn.htm", kOldPage);
    rig.terminal.type("y");
    EXPECT_EQ(runBuild(rig.state), Ending{0});
    // The two look-ups that decide on the question run without the lock, so the lock is not held
    // while the user thinks. Both files are looked up again under it, and the append file is read
    // only then, so the build works from what the folder holds at that time.
    EXPECT_EQ(operations(rig),
              (std::vector<std::string>{"find tarnapp.htl", "find tarn.htm", "lock .",
                                        "find tarnapp.htl", "read tarnapp.htl", "find tarn.htm",
                                        "replace tarn.htm", "unlock ."}));
    EXPECT_EQ(rig.files.lockPatience(), std::chrono::seconds(10));
  }
}

TEST(RunBuild, AFolderAnotherRunKeepsIsRefusedAndAFolderWithoutLocksBuilds) {
  struct Case {
    const char* what;
    LockStatus answer;
    Ending ending;
    int row;
    const char* message;
  };
  const Case cases[] = {
      {"busy", LockStatus::Busy, Ending{1}, 15, "Another TARN run is writing in this folder."},
      {"no locks here", LockStatus::Unavailable, Ending{0}, 14, "TARN.HTM 'Site Search' created !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig;
    rig.files.put("tarnapp.htl", linkLine("a", "b"));
    rig.files.put("tarn.htm", kOldPage);
    rig.files.setLockAnswer(c.answer);
    rig.terminal.type("y");
    EXPECT_EQ(runBuild(rig.state), c.ending);
    EXPECT_EQ(rig.row(c.row), c.message);
    // The bell rings once for a refusal with status 1 and not at all for status 0, so the status
    // doubles as the expected count.
    EXPECT_EQ(rig.terminal.bells, c.ending.exitStatus);
    EXPECT_EQ(rig.screen().cursorRow(), 20);
    // The old page must survive when the folder is busy and must be gone when the folder merely
    // has no locks.
    EXPECT_EQ(rig.files.text("tarn.htm") == kOldPage, c.answer == LockStatus::Busy);
    // In neither case was a lock obtained, so none may be given back.
    EXPECT_EQ(std::count(rig.files.log().begin(), rig.files.log().end(),
                         test::MemoryFileSystem::Operation{"unlock", "."}),
              0);
  }
}

}  // namespace
}  // namespace tarn

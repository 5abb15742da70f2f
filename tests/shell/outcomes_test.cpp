/*
 * Checks what the shell's closing functions show and return when an outcome is handed to them
 * directly, with no extraction or build run first. The tests prepare a fresh rig for each case,
 * bring the write position to where the step before would have left it, and pass the function's
 * Ending with a Shown value to expectShown. The rows in those values are absolute screen rows, so
 * the starting position matters as much as the outcome: without the same preparation the text
 * would be looked for in the wrong place.
 */
#include "shell/outcomes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/rig.h"

namespace tarn {
namespace {

using test::Rig;

/// A rig whose write position and cursor stand behind a typed name, as
/// Enter leaves them.
struct AfterEnter : Rig {
  AfterEnter() {
    // The write position and the cursor are set separately because the functions move them
    // separately. A case that expects cursor row 13 afterwards says that the cursor was left
    // alone; refusals that move it expect row 20.
    screen().gotoRowCol(13, 28);
    screen().setCursor(13, 28);
  }
};

struct Shown {
  const char* name;
  /// From `firstRow` on.
  int firstRow;
  // An empty string demands an empty row, which pins the blank lines around a message. Rows
  // outside the list are not compared.
  std::vector<std::string> rows;
  int bells;
  Ending ending;
  /// The cursor's row afterwards.
  int cursorRow;
};

// Callers pass the function under test as the `ending` argument. It has run by the time this body
// starts, so `rig` already shows its effects.
void expectShown(const Rig& rig, const Shown& shown, Ending ending) {
  EXPECT_EQ(ending, shown.ending);
  EXPECT_EQ(rig.terminal.bells, shown.bells);
  for (std::size_t i = 0; i < shown.rows.size(); ++i)
    EXPECT_EQ(rig.row(shown.firstRow + static_cast<int>(i)), shown.rows[i]) << i;
  EXPECT_EQ(rig.console.screen.cursorRow(), shown.cursorRow);
}

// No newLine comes first, as the page was never loaded. From row 13 the first three messages leave
// row 14 blank and stand on row 15, while the CRUNCHED message stands on row 14 itself.
TEST(RefusePage, EachOutcomeHasItsRows) {
  const struct {
    LoadOutcome outcome;
    Shown shown;
  } cases[] = {
      {LoadOutcome::notFound, {"not found", 14, {"", "File Not found !", ""}, 1, Ending{1}, 20}},
      {LoadOutcome::cannotOpen,
       {"cannot open", 14, {"", "File can not be opened !", ""}, 1, Ending{1}, 20}},
      {LoadOutcome::tooLarge,
       {"too large", 14, {"", "File is too large. Max file size 16M.", ""}, 1, Ending{1}, 20}},
      {LoadOutcome::crunched,
       {"crunched",
        14,
        {"File has been CRUNCHED. Please use UN-Crunched version.", ""},
        1,
        Ending{1},
        20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown.name);
    AfterEnter rig;
    expectShown(rig, c.shown, refusePage(rig.console, c.outcome));
  }
}

TEST(RefuseExtraction, BadCommandStandsWhereTheScreenIsWithoutBellOrCursor) {
  AfterEnter rig;
  // Moves only the write position, from row 13 to row 14. The message then stands on row 14, and
  // the cursor is still expected on row 13.
  rig.screen().newLine();  // the page was loaded
  expectShown(rig, {"bad command", 14, {"Bad Command in this file", ""}, 0, Ending{1}, 13},
              refuseExtraction(rig.console, ExtractOutcome::badCommand));

  // A second rig, so that the bell count starts afresh. From the same position this refusal skips
  // row 14, rings once and takes the cursor to row 20.
  AfterEnter limit;
  limit.screen().newLine();
  expectShown(
      limit,
      {"entry number", 15, {"Entry number passes 9999. Please lower Last APP."}, 1, Ending{1}, 20},
      refuseExtraction(limit.console, ExtractOutcome::entryNumberTooLarge));
}

TEST(ReportOutput, ReportsAndRefusals) {
  const struct {
    // The second member is the output's name. A report shows it as given (sub/index.htl), a
    // refusal in capitals (sub/tarnapp.htl becomes SUB/TARNAPP.HTL).
    OutputResult result;
    std::int16_t siteSearch;
    Shown shown;
  } cases[] = {
      {{OutputOutcome::appended, ""},
       kNo,
       {"appended", 14, {"", "File APPENDED to TARNAPP.HTL", ""}, 0, Ending{0}, 13}},
      {{OutputOutcome::appended, ""},
       kYes,
       {"appended entries",
        15,
        {"File APPENDED to TARNAPP.HTL", "To create a FULL 'Site Search' re-run and press F10."},
        0,
        Ending{0},
        13}},
      {{OutputOutcome::created, "sub/index.htl"},
       kNo,
       {"created", 14, {"     File created is: sub/index.htl"}, 0, Ending{0}, 13}},
      {{OutputOutcome::cannotWriteAppendFile, ""},
       kNo,
       {"cannot write append",
        15,
        {"Can not write TARNAPP.HTL ! Nothing appended."},
        1,
        Ending{1},
        20}},
      {{OutputOutcome::appendFileTooLarge, ""},
       kNo,
       {"append too large",
        15,
        {"TARNAPP.HTL would pass 16M. Nothing appended."},
        1,
        Ending{1},
        20}},
      {{OutputOutcome::wouldReplace, "sub/tarnapp.htl"},
       kNo,
       {"would replace",
        15,
        {"Output would replace SUB/TARNAPP.HTL. Nothing written."},
        1,
        Ending{1},
        20}},
      {{OutputOutcome::cannotWrite, "index.htl"},
       kNo,
       {"cannot write", 15, {"Can not write INDEX.HTL !"}, 1, Ending{1}, 20}},
      {{OutputOutcome::holdsEntries, "tarnapp.htl"},
       kNo,
       {"link lines to entries",
        15,
        {"TARNAPP.HTL holds site-search entries: F3 'Site Search' YES adds to it."},
        1,
        Ending{1},
        20}},
      {{OutputOutcome::holdsLinkLines, "tarnapp.htl"},
       kYes,
       {"entries to link lines",
        15,
        {"TARNAPP.HTL holds link lines: F3 'Site Search' NO adds to it."},
        1,
        Ending{1},
        20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown.name);
    AfterEnter rig;
    rig.screen().newLine();  // the page was loaded
    // An empty optional means that the run goes on. It is mapped to Ending{0} so that reports and
    // refusals can share one table.
    std::optional<Ending> ending = reportOutput(rig.console, c.result, isYes(c.siteSearch));
    expectShown(rig, c.shown, ending.value_or(Ending{0}));
    // Tells an empty result from a returned Ending{0}, which value_or above makes look alike.
    EXPECT_EQ(ending.has_value(), c.shown.ending != Ending{0});
  }
}

TEST(EndBuild, ClosingLinesAndRefusals) {
  const std::string bracketsLines[] = {
      "TARNAPP.HTL is for 'Site Search' it has [] in it.",
      "Please remove file and create with 'Site Search' showing 'NO',",
      "or Edit TARNAPP.HTL and remove the []."};
  const struct {
    BuildResult result;
    Shown shown;
  } cases[] = {
      {{BuildOutcome::built, 0},
       {"built",
        14,
        {"TARN.HTM 'Site Search' created !", "It's ready to add to you HTML pages.", "",
         "Task Completed.......Thank you."},
        0,
        Ending{0},
        20}},
      {{BuildOutcome::cannotReadAppendFile, 0},
       {"cannot read", 12, {"Can not read TARNAPP.HTL !", ""}, 1, Ending{1}, 20}},
      {{BuildOutcome::appendFileTooLarge, 0},
       {"too large", 12, {"TARNAPP.HTL is larger than 16M.", ""}, 1, Ending{1}, 20}},
      {{BuildOutcome::holdsLinkLines, 0},
       {"link lines",
        12,
        {"TARNAPP.HTL is for noraml HTML creation. It has <A HREF with in it.",
         "Please remove file and create with 'Site Search' switched to 'YES'.", ""},
        1,
        Ending{1},
        20}},
      {{BuildOutcome::holdsSiteSearchEntries, 0},
       {"entries",
        12,
        {bracketsLines[0], bracketsLines[1], bracketsLines[2], ""},
        1,
        Ending{1},
        20}},
      {{BuildOutcome::nothingToBuild, 0},
       {"nothing to build",
        12,
        {"TARNAPP.HTL holds no links: nothing to build.", ""},
        1,
        Ending{1},
        20}},
      {{BuildOutcome::damagedEntry, 7},
       {"damaged", 12, {"TARNAPP.HTL has a damaged entry at line 7.", ""}, 1, Ending{1}, 20}},
      {{BuildOutcome::entryNumberTooLarge, 0},
       {"entry number",
        12,
        {"Entry number passes 9999. Please lower Last APP.", ""},
        1,
        Ending{1},
        20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown.name);
    // A plain Rig, since no name was typed before a build. Refusals then begin on row 12 and the
    // closing lines on row 14.
    Rig rig;
    expectShown(rig, c.shown, endBuild(rig.console, c.result));
  }

  Rig written;  // after the sorting status, which leaves the write position on row 15
  // The refusal follows the write position: from row 15 it goes to row 16, below the status, and
  // not to row 12 as in the table.
  written.screen().gotoRowCol(15, 0);
  expectShown(written, {"cannot write", 16, {"Can not write TARN.HTM !"}, 1, Ending{1}, 20},
              endBuild(written.console, {BuildOutcome::cannotWritePage, 0}));
}

}  // namespace
}  // namespace tarn

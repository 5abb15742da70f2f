/*
 * Checks the main screen and its key loop by scripting key presses into a Rig and comparing the
 * resulting screen rows, in-memory settings, typed name and stored files with fixed text. Tests
 * that call runKeyLoop first set up the state and call drawMainScreen, since the keys rewrite only
 * parts of a drawn screen. Tests that call runProgram start from the Rig's files and let the
 * program draw. Many expectations rest on the write position: a key's own output moves it, and the
 * closing message appears two rows below it, so the message row reveals which key wrote last.
 */
#include "shell/main_screen.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "console/keys.h"
#include "settings/settings_file.h"
#include "shell/program.h"
#include "support/rig.h"

namespace tarn {
namespace {

using test::Rig;

/// The 25 rows of the main screen as drawn with the default settings.
std::vector<std::string> defaultScreen() {
  // Rows start at full width because rowText returns untrimmed rows, so the trailing blanks take
  // part in the comparison.
  std::vector<std::string> rows(kRows, std::string(kCols, ' '));
  // Overwrites in place and never shifts what stands to the right, so a row can be filled in
  // several calls. The text must end within kCols, or replace would lengthen the row.
  auto at = [&](int r, int c, const std::string& text) { rows[r].replace(c, text.size(), text); };
  at(0, 0, "TARN Vs 1.5   Brackenfold");
  at(1, 0, "Turns the links of your web pages into");
  at(2, 0, "ready-made HTML: sorted link lists and");
  at(3, 0, "a JavaScript 'Site Search' page.");
  at(4, 0, "Run it in the folder of your site: links collect in TARNAPP.HTL,");
  at(5, 0, "and F10 builds TARN.HTM from them.");
  at(0, 43, "********************************");
  at(1, 43, "* F10 creates 'Site Search' and*");
  at(2, 43, "*    HTML documents. (Sorted). *");
  at(3, 43, "********************************");
  at(7, 0, "Extract LINKS data for insertion to 'Search Database or own HTM/L files.");
  at(8, 0, "ESC will abort without action. Max file size 16M.      Home=1 PgUp/Dn=x10");
  at(9, 0, "[F9] URL type = <a href='http:// no Link Exchange");
  // The number shown is lastAppNumber plus one, so the default of 0 reads as 1. The equals sign
  // lands in column 67 and the number starts in column 68, the columns that the OptionKeys table
  // checks.
  at(9, 56, "\x18\x19 Last APP=1");
  at(10, 0, "Output [F7]:CLASSIC");
  at(10, 35, "F8=Compress HTM?:NO ");
  at(11, 0, "URL WORD <B><FONT> etc [F1]:NO    'Site Search'[F3]:NO    APPEND[F5]: YES");
  at(13, 0, "Enter Source Name:");
  return rows;
}

// The prompt "Enter Source Name:" takes columns 0 to 17 of row 13 and one blank follows, so both
// the write position and the visible cursor must rest at column 19, where the name begins.
TEST(MainScreen, DrawnCellByCellWithCursorInNameField) {
  Rig rig;
  drawMainScreen(rig.state);
  auto expected = defaultScreen();
  for (int r = 0; r < kRows; ++r) {
    EXPECT_EQ(rig.screen().rowText(r), expected[r]) << "row " << r;
    // ASSERT ends the test at the first wrong attribute instead of reporting a failure for cell
    // after cell.
    for (int c = 0; c < kCols; ++c) ASSERT_EQ(rig.screen().cell(r, c).attr, 0x07);
  }
  for (int r = 0; r < 4; ++r) EXPECT_EQ(rig.screen().cell(r, 42).ch, ' ') << "banner row " << r;
  EXPECT_EQ(rig.screen().writeRow(), 13);
  EXPECT_EQ(rig.screen().writeCol(), 19);
  EXPECT_EQ(rig.screen().cursorRow(), 13);
  EXPECT_EQ(rig.screen().cursorCol(), 19);
}

// The first run changes three settings before Esc, yet no file may be replaced: the changes stay
// in memory. F5 leaves the write position on row 12, so the message lands on row 14. With Esc
// alone it is still on row 13, which gives row 15.
TEST(MainScreen, EscAtStartEndsOnRow15WithCursorOnRow20AndSavesNothing) {
  Rig rig;
  rig.terminal.press({key::kF1, key::kUp, key::kF5, key::kEsc});
  EXPECT_EQ(runProgram(rig.state), Ending{0});
  // The helper row() drops trailing blanks, unlike rowText(), so the expected text ends at its
  // last visible character.
  EXPECT_EQ(rig.row(11),
            "URL WORD <B><FONT> etc [F1]:YES   'Site Search'[F3]:NO    APPEND[F5]: NO");
  EXPECT_EQ(rig.row(14), "Terminated by User.  No action taken");
  EXPECT_EQ(rig.screen().cursorRow(), 20);
  EXPECT_EQ(rig.screen().cursorCol(), 0);
  EXPECT_TRUE(rig.files.replaced().empty());

  Rig plain;
  plain.terminal.press({key::kEsc});
  runProgram(plain.state);
  EXPECT_EQ(plain.row(15), "Terminated by User.  No action taken");
}

struct KeyCase {
  const char* name;
  std::vector<std::uint16_t> keys;
  // The stored number, which is one less than the number on the screen: 8 is drawn as 9, and Up
  // then draws 10.
  std::int16_t startLastApp;
  int messageRow;  // two rows below where the keys left the write position
  int row, col;    // a place whose text the keys wrote
  std::string text;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const KeyCase& k, std::ostream* out) { *out << k.name; }

class OptionKeys : public testing::TestWithParam<KeyCase> {};

// The key lists hold no Esc, yet the loop must still end with the "Terminated" message and
// Ending{0} once the scripted keys run out. That message's row then shows where the last key left
// the write position.
TEST_P(OptionKeys, WriteTheirFieldAndLeaveTheWritePosition) {
  const KeyCase& k = GetParam();
  Rig rig;
  rig.state.settings.lastAppNumber = k.startLastApp;
  drawMainScreen(rig.state);
  for (auto w : k.keys) rig.terminal.press({w});
  EXPECT_EQ(runKeyLoop(rig.state), Ending{0});
  // Only as many columns as the expected text has are compared, so trailing blanks in a table
  // entry prove that older, longer text was wiped.
  EXPECT_EQ(rig.screen().rowText(k.row).substr(k.col, k.text.size()), k.text);
  EXPECT_EQ(rig.screen().rowText(k.messageRow).substr(0, 10), "Terminated");
}

// A message on row 15 means that no key moved the write position from row 13; row 12 follows a
// rewrite of row 9, row 13 one of row 10, and row 14 one of row 11. So a stored 9000 refuses Up
// and PgUp, and a stored 10 refuses PgDn, while 11 drops to 1 and shows 2. Home, PgUp, Up from 40
// gives 0, 10, 11 and shows 12. Case names become part of the test names, so they must be unique
// and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Table, OptionKeys,
    testing::Values(
        KeyCase{"F9", {key::kF9}, 0, 12, 9, 16, "...EVERY LINK, ANY HTML FORM.    "},
        KeyCase{"F9x4",
                {key::kF9, key::kF9, key::kF9, key::kF9},
                0,
                12,
                9,
                16,
                "<a href='http:// + Link Exchange "},
        KeyCase{"Up", {key::kUp}, 0, 12, 9, 68, "2 "},
        KeyCase{"UpShortens", {key::kUp}, 8, 12, 9, 67, "=10  "},
        KeyCase{"DownAtOne", {key::kDown}, 0, 15, 9, 68, "1 "},
        KeyCase{"UpAtLimit", {key::kUp}, 9000, 15, 9, 68, "9001"},
        KeyCase{"PgUpAtLimit", {key::kPgUp}, 9000, 15, 9, 68, "9001"},
        KeyCase{"HomeBlanks", {key::kHome}, 1233, 12, 9, 67, "=1     "},
        KeyCase{"HomePgUpUp", {key::kHome, key::kPgUp, key::kUp}, 40, 12, 9, 68, "12    "},
        KeyCase{"PgDnAt11", {key::kPgDn}, 10, 15, 9, 68, "11"},
        KeyCase{"PgDnAt12", {key::kPgDn}, 11, 12, 9, 68, "2     "},
        KeyCase{"F1", {key::kF1}, 0, 14, 11, 28, "YES"},
        KeyCase{"F1Twice", {key::kF1, key::kF1}, 0, 14, 11, 28, "NO "},
        KeyCase{"F5", {key::kF5}, 0, 14, 11, 70, "NO "},
        KeyCase{"F3HidesF8", {key::kF3}, 0, 14, 10, 35, std::string(20, ' ')},
        KeyCase{"F3Site", {key::kF3}, 0, 14, 11, 52, "YES"},
        KeyCase{"F8", {key::kF8}, 0, 13, 10, 35, "F8=Compress HTM?:YES"},
        KeyCase{"F8F3F3", {key::kF8, key::kF3, key::kF3}, 0, 14, 10, 35, "F8=Compress HTM?:NO "},
        KeyCase{"F3F8Ignored", {key::kF3, key::kF8}, 0, 14, 10, 35, std::string(20, ' ')},
        KeyCase{"F7", {key::kF7}, 0, 13, 10, 0, "Output [F7]:TODAY  "},
        KeyCase{"F7Twice", {key::kF7, key::kF7}, 0, 13, 10, 0, "Output [F7]:CLASSIC"},
        // F3 and F8 rewrite row 10 from column 35 only: the Output field stays.
        KeyCase{"F7F3",
                {key::kF7, key::kF3},
                0,
                14,
                10,
                0,
                "Output [F7]:TODAY  " + std::string(36, ' ')},
        KeyCase{"F7F3F3F8",
                {key::kF7, key::kF3, key::kF3, key::kF8},
                0,
                13,
                10,
                0,
                "Output [F7]:TODAY                  F8=Compress HTM?:YES"},
        KeyCase{"UnknownKey", {key::kF2, key::kEnd, 0x7B}, 0, 15, 13, 19, "  "}),
    [](const auto& info) { return std::string(info.param.name); });

// F8 comes before F3 on purpose: it turns Compress to YES (0), so the final 1 proves that F3
// turned it back. In the other order F8 would be ignored. For the four YES/NO options 0 is YES and
// 1 is NO. PgUp and Up add 10 and 1 to the stored 0.
TEST(MainScreen, OptionKeysChangeSettingsInMemory) {
  Rig rig;
  drawMainScreen(rig.state);
  rig.terminal.press(
      {key::kF8, key::kF3, key::kF9, key::kF1, key::kF5, key::kPgUp, key::kUp, key::kF7});
  runKeyLoop(rig.state);
  const Settings& s = rig.state.settings;
  EXPECT_EQ(s.outputStyle, kTodayStyle);
  EXPECT_EQ(s.compressOption, 1);  // Site Search YES forces Compress NO
  EXPECT_EQ(s.siteSearchOption, 0);
  EXPECT_EQ(s.urlType, 5);
  EXPECT_EQ(s.urlWordOption, 0);
  EXPECT_EQ(s.appendOption, 1);
  EXPECT_EQ(s.lastAppNumber, 11);
}

const std::string kEveryLinkLabel = "...EVERY LINK, ANY HTML FORM.    ";

/// The link type a screen starts with, F9 pressed some times, and the type
/// and the label at row 9, column 16 that they leave.
struct UrlTypeCase {
  const char* name;
  std::int16_t start;
  int presses;
  std::int16_t type;
  std::string label;
};

void PrintTo(const UrlTypeCase& c, std::ostream* out) { *out << c.name; }

class UrlType : public testing::TestWithParam<UrlTypeCase> {};

// The label is 33 columns wide whatever the type, so a shorter one carries blanks that wipe its
// predecessor.
TEST_P(UrlType, F9CyclesAndTheLabelFollows) {
  const UrlTypeCase& c = GetParam();
  Rig rig;
  rig.state.settings.urlType = c.start;
  drawMainScreen(rig.state);
  for (int i = 0; i < c.presses; ++i) rig.terminal.press({key::kF9});
  runKeyLoop(rig.state);
  EXPECT_EQ(rig.state.settings.urlType, c.type);
  // Guards the table itself: a label of another length would make the next comparison fail for the
  // wrong reason.
  ASSERT_EQ(c.label.size(), 33u);
  // From column 15 come one blank, the 33 label columns and seven blanks, 41 in all, which ends
  // just before the arrows in column 56.
  EXPECT_EQ(rig.screen().rowText(9).substr(15, 41), " " + c.label + std::string(7, ' '));
}

const std::string kBlankLabel(33, ' ');

// F9 adds one and goes to 0 when the result would pass 5: five presses from 4 give 5, 0, 1, 2, 3.
// The largest word must also give 0 rather than wrap to a negative number. Type 2 has two texts:
// the start-up drawing ends in a full stop, the one F9 writes ends in a blank. Types outside 0 to
// 5 show a blank label and are kept as they are until F9 is pressed.
INSTANTIATE_TEST_SUITE_P(
    Table, UrlType,
    testing::Values(
        UrlTypeCase{"Type5AtStartUp", 5, 0, 5, kEveryLinkLabel},
        UrlTypeCase{"Type2AtStartUpHasItsFullStop", 2, 0, 2, "<a href='http:// + Link Exchange."},
        UrlTypeCase{"F9From4To5", 4, 1, 5, kEveryLinkLabel},
        UrlTypeCase{"F9From5RoundTo0", 5, 1, 0, "<a href='file, mailto: etc..ONLY!"},
        UrlTypeCase{"F9SixTimesRoundTo4", 4, 6, 4, "<a href='http:// no Link Exchange"},
        UrlTypeCase{"F9From1To2LosesTheFullStop", 1, 1, 2, "<a href='http:// + Link Exchange "},
        UrlTypeCase{"F9From4To5Then0To3", 4, 5, 3, "<a href='.STRIP'http://'+no files"},
        UrlTypeCase{"F9From0To1", 0, 1, 1, "...EVERYTHING POSSIBLE.          "},
        UrlTypeCase{"Damaged6Blank", 6, 0, 6, kBlankLabel},
        UrlTypeCase{"DamagedMinus1Blank", -1, 0, -1, kBlankLabel},
        UrlTypeCase{"F9From6To0", 6, 1, 0, "<a href='file, mailto: etc..ONLY!"},
        UrlTypeCase{"F9FromMinus1To0", -1, 1, 0, "<a href='file, mailto: etc..ONLY!"},
        UrlTypeCase{"F9FromTheLargestWordTo0", 32767, 1, 0, "<a href='file, mailto: etc..ONLY!"}),
    [](const auto& info) { return std::string(info.param.name); });

/// The Output word a screen starts with, F7 pressed some times, and the
/// word and the field on row 10 that they leave.
struct OutputCase {
  const char* name;
  std::int16_t start;
  int presses;
  std::int16_t style;
  std::string field;
};

void PrintTo(const OutputCase& c, std::ostream* out) { *out << c.name; }

class Output : public testing::TestWithParam<OutputCase> {};

// The field takes 19 columns and 16 blanks follow, up to column 35 where the F8 field starts.
// TODAY is padded with two blanks to the width of CLASSIC, so switching leaves no stray letters.
TEST_P(Output, F7TogglesAndTheFieldFollows) {
  const OutputCase& c = GetParam();
  Rig rig;
  rig.state.settings.outputStyle = c.start;
  drawMainScreen(rig.state);
  for (int i = 0; i < c.presses; ++i) rig.terminal.press({key::kF7});
  runKeyLoop(rig.state);
  EXPECT_EQ(rig.state.settings.outputStyle, c.style);
  EXPECT_EQ(rig.screen().rowText(10).substr(0, 35), c.field + std::string(16, ' '));
  EXPECT_EQ(rig.screen().cursorRow(), 20);
}

// Only the value 1 counts as TODAY. A damaged 2 is drawn as CLASSIC but stays 2 in the settings,
// and F7 turns a value other than 1 into 1, as the case starting from -1 shows.
INSTANTIATE_TEST_SUITE_P(
    Table, Output,
    testing::Values(OutputCase{"ClassicAtStartUp", kClassicStyle, 0, 0, "Output [F7]:CLASSIC"},
                    OutputCase{"TodayAtStartUp", kTodayStyle, 0, 1, "Output [F7]:TODAY  "},
                    OutputCase{"F7FromToday", kTodayStyle, 1, 0, "Output [F7]:CLASSIC"},
                    OutputCase{"F7ThreeTimes", kClassicStyle, 3, 1, "Output [F7]:TODAY  "},
                    OutputCase{"DamagedShowsClassic", 2, 0, 2, "Output [F7]:CLASSIC"},
                    OutputCase{"F7FromDamagedToToday", -1, 1, 1, "Output [F7]:TODAY  "}),
    [](const auto& info) { return std::string(info.param.name); });

// F10 finds no append file, writes its lines on rows 15 and 17 and returns to the key loop. F7
// then rewrites row 10 and leaves the write position on row 11, so the closing message goes to row
// 13, above those lines, and both stay readable.
TEST(MainScreen, F7ActsBesideTheLinesOfAMissingAppendFile) {
  Rig rig;
  drawMainScreen(rig.state);
  rig.terminal.press({key::kF10, key::kF7, key::kEsc});
  EXPECT_EQ(runKeyLoop(rig.state), Ending{0});
  EXPECT_EQ(rig.row(10), "Output [F7]:TODAY                  F8=Compress HTM?:NO");
  EXPECT_EQ(rig.row(13), "Terminated by User.  No action taken");
  EXPECT_EQ(rig.row(15), "TARNAPP.HTL (append file) has NOT been CREATED!");
  EXPECT_EQ(rig.row(17), "Then re-start TARN, select Starting Number and continue.");
}

/// A name that fills the name field, columns 19 to 78.
const std::string kSixty = "pages/a-rather-long-folder-name/and-a-long-page-name-to.html";

struct NameCase {
  const char* name;
  std::string typed;  // '\b' is Backspace, '\r' Enter
  std::string field;  // what row 13 shows from column 19
  std::string stored;
  // Row 16 instead of 15 shows that a character was erased, because erasing leaves the write
  // position on row 14. Typing, and keys that are ignored, leave it on row 13.
  int messageRow;
};

void PrintTo(const NameCase& n, std::ostream* out) { *out << n.name; }

class NameTyping : public testing::TestWithParam<NameCase> {};

TEST_P(NameTyping, ShowsAndStoresTheName) {
  const NameCase& n = GetParam();
  Rig rig;
  drawMainScreen(rig.state);
  // The cast through uint8_t keeps a char with its high bit set from being sign-extended into a
  // different 16-bit key code.
  for (char c : n.typed)
    rig.terminal.press({c == '\b'   ? key::kBackspace
                        : c == '\r' ? key::kEnter
                                    : static_cast<std::uint16_t>(static_cast<std::uint8_t>(c))});
  EXPECT_EQ(runKeyLoop(rig.state), Ending{0});
  const std::string row = rig.screen().rowText(13);
  EXPECT_EQ(row.substr(0, 19), "Enter Source Name: ");
  EXPECT_EQ(row.substr(19), n.field + std::string(kCols - 19 - n.field.size(), ' '));
  EXPECT_EQ(std::string(rig.state.sourceName.begin(),
                        rig.state.sourceName.begin() + rig.state.nameLength),
            n.stored);
  // While a name is being typed, a carriage return stands right behind its last character, even
  // when the name is empty. Enter replaces it with NUL when the name is handed on.
  EXPECT_EQ(rig.state.sourceName[n.stored.size()], 0x0D);
  EXPECT_EQ(rig.screen().rowText(n.messageRow).substr(0, 10), "Terminated");
  EXPECT_EQ(rig.screen().cursorRow(), 20);
}

// Capitals are stored in lower case, a 61st character is dropped, and Enter does nothing for an
// empty name or one that starts with a blank or a dot. For "page.htx" Enter only erases the final
// x and the loop goes on, just as after Backspace.
INSTANTIATE_TEST_SUITE_P(
    Table, NameTyping,
    testing::Values(NameCase{"Shifted", "INDEX.HTM", "index.htm", "index.htm", 15},
                    NameCase{"FourteenCharacters", "Bookmarks.HTML", "bookmarks.html",
                             "bookmarks.html", 15},
                    NameCase{"SixtyFirstIgnored", kSixty + "z", kSixty, kSixty, 15},
                    NameCase{"Backspace", "ab\b", "a", "a", 16},
                    NameCase{"BackspaceOnEmpty", "\b\b", "", "", 15},
                    NameCase{"EnterOnEmpty", "\r", "", "", 15},
                    NameCase{"LeadingBlankIgnoresEnter", " a\r", " a", " a", 15},
                    NameCase{"LeadingDotIgnoresEnter", ".a\r", ".a", ".a", 15},
                    NameCase{"TrailingXErased", "page.htx\r", "page.ht", "page.ht", 16},
                    NameCase{"OutOfRangeCharacters", "a{~\x7f\x01", "a", "a", 15}),
    [](const auto& info) { return std::string(info.param.name); });

// The first Enter turns "page.htx" into "page.ht" and stays in the loop; the second accepts the 7
// characters. Eight bytes are compared, with explicit lengths, because a string built from a plain
// pointer would stop at the NUL and hide it.
TEST(MainScreen, EnterHandsOnTheNameClosedByNul) {
  Rig rig;
  drawMainScreen(rig.state);
  rig.terminal.type("page.htx");
  rig.terminal.press({key::kEnter, key::kEnter});
  runKeyLoop(rig.state);
  EXPECT_EQ(rig.state.nameLength, 7);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(rig.state.sourceName.data()), 8),
            std::string("page.ht\0", 8));
}

// The damaged values go in through tarn.cfg, as runProgram takes its settings from there. A YES/NO
// option that is neither 0 nor 1 is drawn as YES, and F1, F5 and F3 must not alter it. The message
// on row 14 matches a write position on row 12, where those keys leave it, so F10 and F8 add no
// movement of their own.
TEST(MainScreen, DamagedSettingsShowYesAndStayPut) {
  Rig rig;
  Settings damaged;
  damaged.urlWordOption = 3;
  damaged.siteSearchOption = 5;
  damaged.appendOption = -1;
  damaged.compressOption = 7;
  damaged.urlType = 9;
  auto image = encodeSettings(damaged);
  rig.files.put("tarn.cfg", std::string(image.begin(), image.end()));
  rig.terminal.press({key::kF1, key::kF5, key::kF3, key::kF10, key::kF8});
  EXPECT_EQ(runProgram(rig.state), Ending{0});
  EXPECT_EQ(rig.screen().rowText(9).substr(0, 56), "[F9] URL type =" + std::string(41, ' '));
  EXPECT_EQ(rig.row(11),
            "URL WORD <B><FONT> etc [F1]:YES   'Site Search'[F3]:YES   APPEND[F5]: YES");
  EXPECT_EQ(rig.row(10).substr(35), "F8=Compress HTM?:YES");
  const Settings& s = rig.state.settings;
  EXPECT_EQ(s.urlWordOption, 3);
  EXPECT_EQ(s.siteSearchOption, 5);
  EXPECT_EQ(s.appendOption, -1);
  EXPECT_EQ(s.compressOption, 7);  // F8 acts only with Site Search NO
  EXPECT_EQ(rig.row(14), "Terminated by User.  No action taken");
}

// With Site Search at NO, F8 does act: 7 is shown as YES, so the toggle gives NO, which is 1. F9
// adds one to -3, and since -2 still has no label, the 41 columns from 15 stay blank.
TEST(MainScreen, F8SetsDamagedCompressToNoAndF9BringsTypeIntoRange) {
  Rig rig;
  rig.state.settings.compressOption = 7;
  rig.state.settings.urlType = -3;
  drawMainScreen(rig.state);
  rig.terminal.press({key::kF8, key::kF9});
  runKeyLoop(rig.state);
  EXPECT_EQ(rig.state.settings.compressOption, 1);
  EXPECT_EQ(rig.state.settings.urlType, -2);
  EXPECT_EQ(rig.screen().rowText(9).substr(15, 41), std::string(41, ' '));
}

// F8 rewrites row 10 and leaves the write position on row 11; two rows further down is row 13,
// where the 36-character message covers the prompt.
TEST(MainScreen, EscAfterF8WritesOverTheNameRow) {
  Rig rig;
  drawMainScreen(rig.state);
  rig.terminal.press({key::kF8, key::kEsc});
  runKeyLoop(rig.state);
  EXPECT_EQ(rig.row(13), "Terminated by User.  No action taken");
}

/// Text that a run writes on the name row from column 0, after a name of
/// 12 characters and after one of 60: the longer name's tail is blanked.
struct NameRowCase {
  const char* name;
  std::vector<std::uint16_t> before;  ///< keys before the name is typed
  std::vector<std::uint16_t> after;   ///< keys after it
  bool filesForABuild;
  /// Row 13 as the run leaves it, given the name typed.
  std::string (*row)(const std::string& typed);
};

void PrintTo(const NameRowCase& c, std::ostream* out) { *out << c.name; }

class NameRow : public testing::TestWithParam<NameRowCase> {};

// The short name ends in column 30, so a 36-character message covers it unaided. The long one
// reaches column 78 and shows whether the rest of the row is blanked. A fresh Rig for each name
// keeps the runs apart.
TEST_P(NameRow, KeepsNoTailOfALongName) {
  const NameRowCase& c = GetParam();
  for (const std::string& typed : {std::string("abcdefgh.htm"), kSixty}) {
    Rig rig;
    if (c.filesForABuild) {
      rig.files.put("tarnapp.htl", "<A HREF=\"http://a\">a</A><BR>\r\n");
      // An existing tarn.htm makes F10 ask whether to replace it, which is the question that the
      // 'n' and 'y' keys answer.
      rig.files.put("tarn.htm", "old\r\n");
    }
    for (std::uint16_t k : c.before) rig.terminal.press({k});
    rig.terminal.type(typed);
    for (std::uint16_t k : c.after) rig.terminal.press({k});
    runProgram(rig.state);
    EXPECT_EQ(rig.row(13), c.row(typed)) << typed;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, NameRow,
    testing::Values(
        NameRowCase{
            "TerminatedAfterF8",
            {},
            {key::kF8, key::kEsc},
            false,
            [](const std::string&) { return std::string("Terminated by User.  No action taken"); }},
        NameRowCase{
            "TerminatedAfterF7",
            {},
            {key::kF7, key::kEsc},
            false,
            [](const std::string&) { return std::string("Terminated by User.  No action taken"); }},
        // The question's 24 characters leave the name's places 5 to 11 standing.
        NameRowCase{"TheReplaceQuestion",
                    {},
                    {key::kF10, 'n'},
                    true,
                    [](const std::string& typed) {
                      // The question fills columns 0 to 23 and the name starts in column 19, so
                      // its first five characters are lost. "abcdefgh.htm" leaves "fgh.htm" and
                      // the long name leaves "/a-rath"; from column 31 on the row must be blank.
                      return "  REPLACE it [Yes or No]" + typed.substr(5, 7);
                    }},
        NameRowCase{"TheSortingStatus",
                    {},
                    {key::kF10, 'y'},
                    true,
                    [](const std::string&) { return std::string(); }},
        NameRowCase{"ABuildersSecondRefusalLine",
                    {key::kF3},
                    {key::kF10, 'y'},
                    true,
                    [](const std::string&) {
                      // This line is 67 characters long, so without blanking the last 12
                      // characters of the long name would remain in columns 67 to 78.
                      return std::string(
                          "Please remove file and create with 'Site Search' switched to 'YES'.");
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

// Row 13 held the name prompt after the drawing, so blank columns there prove that the status
// wiped it. The write position ends at the start of row 15, directly below the status text.
TEST(MainScreen, SortingStatusBlanksRowsTwelveAndThirteen) {
  Rig rig;
  drawMainScreen(rig.state);
  showSortingStatus(rig.console);
  EXPECT_EQ(rig.screen().rowText(13).substr(0, 34), std::string(34, ' '));
  EXPECT_EQ(rig.row(14), "      * * * SORTING * * *");
  EXPECT_EQ(rig.screen().writeRow(), 15);
  EXPECT_EQ(rig.screen().writeCol(), 0);
}

}  // namespace
}  // namespace tarn

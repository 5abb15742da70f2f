// The real binary from start-up to ESC: the main screen as printed, the
// settings file read and written byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "run_folder.h"

namespace tarn {
namespace {

using namespace test::keys;
using test::ConfigImage;
using test::RunFolder;

// Each test makes a fresh RunFolder, puts in a settings file or a page where it needs one, runs
// the program with one string of keys, then checks the exit status and the screen rows or the
// files left behind. Rows count from 0. The keys are taken in order, so option keys stand before
// the page name and Enter, which start the extraction; runs that should save nothing end in ESC
// instead. ConfigImage supplies the settings bytes to put in and to expect. kPage holds a single
// link, so a completed run yields one link line or one entry.
const std::string kPage = "<p>\r\n<a href=\"http://a.com/\">Alpha</a>\r\n</p>\r\n";

// The screen is compared whole: 25 rows, sixteen down to the message and nine blank ones after it.
// The name prompt stands on row 13 and the write position with it, so the message lands two rows
// lower, on 15.
TEST(EndToEndStartUp, EscAtOnceLeavesTheMainScreenAndItsMessageOnRow15) {
  RunFolder folder;
  auto run = folder.run(kEsc);
  EXPECT_EQ(run.result.exitStatus, 0);
  EXPECT_EQ(run.result.err, "");
  EXPECT_EQ(run.result.out,
            "TARN Vs 1.5   Brackenfold                  ********************************\n"
            "Turns the links of your web pages into     * F10 creates 'Site Search' and*\n"
            "ready-made HTML: sorted link lists and     *    HTML documents. (Sorted). *\n"
            "a JavaScript 'Site Search' page.           ********************************\n"
            "Run it in the folder of your site: links collect in TARNAPP.HTL,\n"
            "and F10 builds TARN.HTM from them.\n"
            "\n"
            "Extract LINKS data for insertion to 'Search Database or own HTM/L files.\n"
            "ESC will abort without action. Max file size 16M.      Home=1 PgUp/Dn=x10\n"
            "[F9] URL type = <a href='http:// no Link Exchange       \u2191\u2193 Last APP=1\n"
            "Output [F7]:CLASSIC                F8=Compress HTM?:NO\n"
            "URL WORD <B><FONT> etc [F1]:NO    'Site Search'[F3]:NO    APPEND[F5]: YES\n"
            "\n"
            "Enter Source Name:\n"
            "\n"
            "Terminated by User.  No action taken\n"
            "\n\n\n\n\n\n\n\n\n");
  EXPECT_TRUE(folder.files().empty()) << "nothing is saved after ESC";
}

TEST(EndToEndStartUp, OptionsChangedAndDroppedByEscAreNotSaved) {
  ConfigImage saved;
  saved.lastAppNumber = 41;
  for (bool withFile : {false, true}) {
    RunFolder folder;
    if (withFile) folder.put("tarn.cfg", saved.bytes());
    // Without a settings file this is an empty listing, so the comparison at the end also catches
    // a file newly made by the run.
    auto before = folder.files();
    auto run = folder.run(kF1 + kF3 + kF5 + kUp + kF9 + kF7 + "index" + kEsc);
    EXPECT_EQ(run.result.exitStatus, 0);
    // Shows that the keys did change the options; if they had been ignored, the unchanged files
    // below would prove nothing.
    EXPECT_EQ(run.row(11),
              "URL WORD <B><FONT> etc [F1]:YES   'Site Search'[F3]:YES   APPEND[F5]: NO");
    EXPECT_EQ(folder.files(), before) << (withFile ? "with" : "without") << " a settings file";
  }
}

// Two of the cases count through values. Home sets the Last APP shown to 1, PgUp adds 10 and Up
// adds 1, hence 12. F9 steps the URL type from its default 4 to 5 and from there round to 0.
TEST(EndToEndStartUp, KeysWriteTheirFieldsAndLeaveTheWritePositionForTheEscMessage) {
  struct Case {
    const char* what;
    std::string keys;
    int row;  // a row that the keys rewrote
    std::string text;
    int messageRow;  // two rows below where the keys left the write position
  };
  const char* name = "Enter Source Name:";
  // The name takes 60 characters, so the final '1' must not show and the row ends in ".html".
  const std::string kSixtyOne = "pages/a-rather-long-folder-name/and-a-long-page-name-to.html1";
  // The message row tells which row was written last. F9 rewrites row 9 and leaves the position on
  // 10, hence 12; F7 and F8 give 13; F1, F3 and F5 give 14. A Backspace that removes a character
  // moves the position from 13 to 14, hence 16, and Enter on a trailing x does the same. A key
  // without effect moves nothing: Down at the bottom stays at 15, and F8 after F3 stays at 14.
  const Case cases[] = {
      {"typing, capitals lowered", "INDEX", 13, "Enter Source Name: index", 15},
      {"fourteen characters", "bookmarks.html", 13, "Enter Source Name: bookmarks.html", 15},
      {"a sixty-first character", kSixtyOne, 13, "Enter Source Name: " + kSixtyOne.substr(0, 60),
       15},
      {"Backspace (7Fh)", "ab\x7f", 13, "Enter Source Name: a", 16},
      {"Backspace (08h)", "ab\b", 13, "Enter Source Name: a", 16},
      {"Backspace on an empty name", "\x7f", 13, name, 15},
      {"Enter after a leading blank", " a" + kEnter, 13, "Enter Source Name:  a", 15},
      {"Enter after a leading dot", ".a" + kEnter, 13, "Enter Source Name: .a", 15},
      {"Enter on a trailing x", "page.htx" + kEnter, 13, "Enter Source Name: page.ht", 16},
      {"Enter on an empty name", kEnter + "ab", 13, name, 15},
      {"Ctrl-C", "\003ab", 13, name, 15},
      {"F9", kF9, 9,
       "[F9] URL type = ...EVERY LINK, ANY HTML FORM.           \u2191\u2193 Last APP=1", 12},
      {"F9 twice, round to 0", kF9 + kF9, 9,
       "[F9] URL type = <a href='file, mailto: etc..ONLY!       \u2191\u2193 Last APP=1", 12},
      {"Home, PgUp, Up", kHome + "\x1b[5~" + kUp, 9,
       "[F9] URL type = <a href='http:// no Link Exchange       \u2191\u2193 Last APP=12", 12},
      {"Down and PgDn at the bottom", "\x1b[B\x1b[6~", 9,
       "[F9] URL type = <a href='http:// no Link Exchange       \u2191\u2193 Last APP=1", 15},
      {"F7", kF7, 10, "Output [F7]:TODAY                  F8=Compress HTM?:NO", 13},
      {"F7 twice", kF7 + kF7, 10, "Output [F7]:CLASSIC                F8=Compress HTM?:NO", 13},
      {"F8", kF8, 10, "Output [F7]:CLASSIC                F8=Compress HTM?:YES", 13},
      {"F1", kF1, 11, "URL WORD <B><FONT> etc [F1]:YES   'Site Search'[F3]:NO    APPEND[F5]: YES",
       14},
      {"F5", kF5, 11, "URL WORD <B><FONT> etc [F1]:NO    'Site Search'[F3]:NO    APPEND[F5]: NO",
       14},
      {"F3 hides the F8 line, and F8 then does nothing", kF8 + kF3 + kF8, 10, "Output [F7]:CLASSIC",
       14},
      {"F3 twice shows Compress NO again", kF8 + kF3 + kF3, 10,
       "Output [F7]:CLASSIC                F8=Compress HTM?:NO", 14},
  };
  for (const Case& c : cases) {
    RunFolder folder;
    // ESC is added to every case, but Enter on an empty name and Ctrl-C have ended the run before
    // it: the "ab" behind them must not show on row 13.
    auto run = folder.run(c.keys + kEsc);
    EXPECT_EQ(run.result.exitStatus, 0) << c.what;
    EXPECT_EQ(run.row(c.row), c.text) << c.what;
    EXPECT_EQ(run.row(c.messageRow), "Terminated by User.  No action taken") << c.what;
    EXPECT_TRUE(folder.files().empty()) << c.what;
  }
}

TEST(EndToEndStartUp, AFirstRunWithTheDefaultsSavesTheTwentyBytes) {
  RunFolder folder;
  folder.put("index.htm", kPage);
  auto run = folder.run("index.htm" + kEnter);
  EXPECT_EQ(run.result.exitStatus, 0);
  EXPECT_EQ(run.row(17), "Task Completed.......Thank you.");
  // Numbers are two bytes, low byte first: Last APP 0, URL WORD 1, Site Search 1, APPEND 0, then
  // four digit characters, their count less one, Compress 1, URL type 4 and Output 0. In the
  // options 1 is NO and 0 is YES. The length 20 must be given, since the literal holds zero bytes;
  // it is split before "0000" because those digits would otherwise be read as part of the \x
  // escape.
  EXPECT_EQ(folder.text("tarn.cfg"), std::string("\x00\x00\x01\x00\x01\x00\x00\x00"
                                                 "0000\x00\x00\x01\x00\x04\x00\x00\x00",
                                                 20));
}

TEST(EndToEndStartUp, SettingsAreReadAsSavedAndWrittenBackAsTheRunLeftThem) {
  ConfigImage saved;
  saved.lastAppNumber = 299;
  saved.urlWordOption = 0;
  saved.appendOption = 0;
  saved.counterDigits = "1234";
  saved.counterDigitsMinusOne = 3;
  saved.urlType = 1;
  RunFolder folder;
  // The tail must be neither read nor kept: the file comes back as exactly twenty bytes.
  folder.put("tarn.cfg", saved.bytes() + "tail past the twenty bytes");
  folder.put("index.htm", kPage);
  // Up raises Last APP to 300; F3 collects one site-search entry numbered 301.
  auto run = folder.run(kUp + kF3 + "index.htm" + kEnter);
  EXPECT_EQ(run.result.exitStatus, 0);
  // The screen shows the stored number plus one: 299, raised to 300 by Up, appears as 301.
  EXPECT_EQ(run.row(9),
            "[F9] URL type = ...EVERYTHING POSSIBLE.                 \u2191\u2193 Last APP=301");
  EXPECT_EQ(run.row(11),
            "URL WORD <B><FONT> etc [F1]:YES   'Site Search'[F3]:YES   APPEND[F5]: YES");
  ConfigImage left = saved;
  left.lastAppNumber = 301;
  left.siteSearchOption = 0;
  // 301 overwrites the last three of the four digits, so "1234" becomes "1301" with its leading 1
  // left over. The next field is the count of digits less one, 3 - 1 = 2.
  left.counterDigits = "1301";
  left.counterDigitsMinusOne = 2;
  EXPECT_EQ(folder.text("tarn.cfg"), left.bytes());
  EXPECT_EQ(folder.text("tarnapp.htl"),
            "urlsArray[301]=\"http://a.com/\"\r\nnamesArray[301]=\"Alpha\"\r\n");
}

TEST(EndToEndStartUp, DamagedValuesAreShownAsTheyRead) {
  // Last APP is -2 + 1 = -1, printed as an unsigned 16-bit number, 65535. An option reads NO for 1
  // and YES for 2, -1 and 7. URL type 6 lies past the last type, 5, and leaves its text blank;
  // Output 256 shows as CLASSIC.
  ConfigImage damaged;
  damaged.lastAppNumber = -2;
  damaged.urlWordOption = 2;
  damaged.siteSearchOption = -1;
  damaged.appendOption = 1;
  damaged.compressOption = 7;
  damaged.urlType = 6;
  damaged.outputStyle = 256;
  struct Case {
    const char* what;
    std::string file;
    const char* row9;
    const char* row10;
    const char* row11;
  };
  // In the cut file, 05 01 is 0105h = 261, shown as 262. The third byte is the low half of URL
  // WORD: it turns the default 1 into 0, so NO becomes YES, while the fields after it keep their
  // defaults.
  const Case cases[] = {
      {"values out of range", damaged.bytes(),
       "[F9] URL type =                                         \u2191\u2193 Last APP=65535",
       "Output [F7]:CLASSIC                F8=Compress HTM?:YES",
       "URL WORD <B><FONT> etc [F1]:YES   'Site Search'[F3]:YES   APPEND[F5]: NO"},
      {"an empty file takes the defaults", "",
       "[F9] URL type = <a href='http:// no Link Exchange       \u2191\u2193 Last APP=1",
       "Output [F7]:CLASSIC                F8=Compress HTM?:NO",
       "URL WORD <B><FONT> etc [F1]:NO    'Site Search'[F3]:NO    APPEND[F5]: YES"},
      {"a field cut in the middle keeps the byte it has", std::string("\x05\x01\x00", 3),
       "[F9] URL type = <a href='http:// no Link Exchange       \u2191\u2193 Last APP=262",
       "Output [F7]:CLASSIC                F8=Compress HTM?:NO",
       "URL WORD <B><FONT> etc [F1]:YES   'Site Search'[F3]:NO    APPEND[F5]: YES"},
  };
  for (const Case& c : cases) {
    RunFolder folder;
    folder.put("tarn.cfg", c.file);
    auto run = folder.run(kEsc);
    EXPECT_EQ(run.result.exitStatus, 0) << c.what;
    EXPECT_EQ(run.row(9), c.row9) << c.what;
    EXPECT_EQ(run.row(10), c.row10) << c.what;
    EXPECT_EQ(run.row(11), c.row11) << c.what;
    EXPECT_EQ(folder.text("tarn.cfg"), c.file) << c.what;
  }
}

TEST(EndToEndStartUp, TheOutputWordIsReadFromTwentyBytesAndAlwaysSavedInTwenty) {
  ConfigImage classic;
  classic.lastAppNumber = 6;
  classic.urlType = 2;
  ConfigImage today = classic;
  today.outputStyle = 1;
  const std::string kToday = "Output [F7]:TODAY                  F8=Compress HTM?:NO";
  const std::string kClassic = "Output [F7]:CLASSIC                F8=Compress HTM?:NO";
  struct Case {
    const char* what;
    std::string file;
    std::string keys;
    std::string row10;
    // Refers to classic or today above, which outlive the table.
    const ConfigImage& saved;
  };
  // Half an Output word counts as none: the 19 bytes come from today and end in its 1, yet the row
  // reads CLASSIC. F7 switches between 0 and 1, and the shorter files are completed to twenty
  // bytes on saving.
  const Case cases[] = {
      {"the DOS program's 18 bytes", classic.bytes().substr(0, 18), "", kClassic, classic},
      {"18 bytes, then F7", classic.bytes().substr(0, 18), kF7, kToday, today},
      {"19 bytes hold no whole Output word", today.bytes().substr(0, 19), "", kClassic, classic},
      {"20 bytes with TODAY", today.bytes(), "", kToday, today},
      {"20 bytes with TODAY, then F7", today.bytes(), kF7, kClassic, classic},
      {"20 bytes with CLASSIC", classic.bytes(), "", kClassic, classic},
  };
  for (const Case& c : cases) {
    RunFolder folder;
    folder.put("tarn.cfg", c.file);
    folder.put("index.htm", kPage);
    auto run = folder.run(c.keys + "index.htm" + kEnter);
    EXPECT_EQ(run.result.exitStatus, 0) << c.what;
    EXPECT_EQ(run.row(10), c.row10) << c.what;
    EXPECT_EQ(folder.text("tarn.cfg"), c.saved.bytes()) << c.what;
  }
}

TEST(EndToEndStartUp, AReadOnlySettingsFileCountsAsMissingAndIsNotReplaced) {
  ConfigImage saved;
  saved.lastAppNumber = 5;
  RunFolder folder;
  // The program runs here without root's rights, because root would pass over the 0444 mode. The
  // folder is opened so that this user can still create tarnapp.htl in it.
  folder.openToAll();
  folder.put("tarn.cfg", saved.bytes(), 0444);
  folder.put("index.htm", kPage);
  auto run = folder.run(kUp + "index.htm" + kEnter, test::unprivileged());
  EXPECT_EQ(run.result.exitStatus, 0) << run.result.err;
  // The 2 shows that the saved 5 was not taken: the default 0 becomes 1 by Up and shows as 2,
  // where 5 would have shown as 7.
  EXPECT_EQ(run.row(9),
            "[F9] URL type = <a href='http:// no Link Exchange       \u2191\u2193 Last APP=2");
  EXPECT_EQ(run.row(17), "Task Completed.......Thank you.");
  EXPECT_EQ(folder.text("tarn.cfg"), saved.bytes());
  EXPECT_EQ(folder.text("tarnapp.htl"), "<A HREF=\"http://a.com/\">Alpha</A><BR>\r\n");
}

}  // namespace
}  // namespace tarn

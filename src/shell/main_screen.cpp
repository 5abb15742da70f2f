#include "shell/main_screen.h"

#include <string>
#include <string_view>

#include "console/keys.h"
#include "core/text.h"
#include "shell/build_question.h"
#include "shell/extraction_run.h"
#include "shell/write_at.h"

namespace tarn {

namespace {

/// Where each field of the main screen stands.
struct Place {
  int row;
  int col;
};
constexpr Place kUrlType{9, 16};
constexpr Place kLastApp{9, 68};
/// "F8=Compress HTM?:", and its YES or NO behind it.
constexpr Place kCompressLabelPlace{10, 35};
constexpr Place kCompress{10, 52};
constexpr Place kUrlWord{11, 28};
constexpr Place kSiteSearch{11, 52};
constexpr Place kAppend{11, 70};
/// The first of the rows that the sorting status blanks or writes.
constexpr int kSortingRow = 12;
constexpr int kNameRow = 13;
constexpr int kNameCol = 19;
/// The name field runs to column 78.
constexpr int kMaxNameLength = 60;
/// Where a name longer than 12 characters goes on beyond the place of one
/// of 12: the columns that text written on the name row from column 0 also
/// blanks.
constexpr int kNameTailCol = kNameCol + 12;
constexpr std::int16_t kKeyLimit = 9000;

constexpr std::string_view kBanner[] = {
    "TARN Vs 1.5   Brackenfold",
    "Turns the links of your web pages into",
    "ready-made HTML: sorted link lists and",
    "a JavaScript 'Site Search' page.",
    "Run it in the folder of your site: links collect in TARNAPP.HTL,",
    "and F10 builds TARN.HTM from them.",
    "",
};

/// The link types' labels, 0 to kEveryLinkType; each is 33 characters.
/// The screen drawn at start-up ends type 2's label with a full stop, and
/// F9 writes it with a blank in its place: the two tables differ in that
/// one byte, kept so that every screen stays as users know it.
constexpr std::string_view kUrlTypeAtStart[kLinkTypes] = {
    "<a href='file, mailto: etc..ONLY!", "...EVERYTHING POSSIBLE.          ",
    "<a href='http:// + Link Exchange.", "<a href='.STRIP'http://'+no files",
    "<a href='http:// no Link Exchange", "...EVERY LINK, ANY HTML FORM.    "};

constexpr std::string_view kUrlTypeAfterF9[kLinkTypes] = {
    "<a href='file, mailto: etc..ONLY!", "...EVERYTHING POSSIBLE.          ",
    "<a href='http:// + Link Exchange ", "<a href='.STRIP'http://'+no files",
    "<a href='http:// no Link Exchange", "...EVERY LINK, ANY HTML FORM.    "};

constexpr std::string_view kCompressLabel = "F8=Compress HTM?:";

std::string_view yesNo(std::int16_t option) { return option == kNo ? "NO " : "YES"; }

void writeUrlType(Screen& screen, std::int16_t urlType,
                  const std::string_view (&texts)[kLinkTypes]) {
  screen.gotoRowCol(kUrlType.row, kUrlType.col);
  if (urlType >= 0 && urlType < kLinkTypes) screen.printText(texts[urlType]);
  screen.newLine();
}

/// NO becomes YES and YES becomes NO; any other value stays as it is.
std::int16_t toggled(std::int16_t option) {
  if (option == kNo) return kYes;
  if (option == kYes) return kNo;
  return option;
}

void toggleSiteSearch(ProgramState& state) {
  Screen& screen = state.console.screen;
  Settings& s = state.settings;
  setSiteSearch(s, toggled(s.siteSearchOption));
  if (isYes(s.siteSearchOption)) {
    writeAt(screen, kCompressLabelPlace.row, kCompressLabelPlace.col, std::string(20, ' '));
  } else if (s.siteSearchOption == kNo) {
    writeAt(screen, kCompressLabelPlace.row, kCompressLabelPlace.col, std::string(kCompressLabel) + std::string(yesNo(s.compressOption)));
  }
  writeAt(screen, kSiteSearch.row, kSiteSearch.col, yesNo(s.siteSearchOption));
}

void toggleCompress(ProgramState& state) {
  Screen& screen = state.console.screen;
  Settings& s = state.settings;
  writeAt(screen, kCompressLabelPlace.row, kCompressLabelPlace.col, kCompressLabel);
  s.compressOption = s.compressOption == kNo ? kYes : kNo;
  writeAt(screen, kCompress.row, kCompress.col, yesNo(s.compressOption));
}

/// Blanks columns 31 to 78 of the name row; the write position stays.
void blankNameTail(Screen& screen) {
  const int row = screen.writeRow();
  const int col = screen.writeCol();
  screen.gotoRowCol(kNameRow, kNameTailCol);
  screen.printText(std::string(kNameCol + kMaxNameLength - kNameTailCol, ' '));
  screen.gotoRowCol(row, col);
}

/// ESC, or Enter with nothing typed: the message comes two rows below the
/// write position, which F8 leaves on row 11, so that it lands on the name
/// row.
Ending endByUser(ProgramState& state) {
  if (state.console.screen.writeRow() + 2 == kNameRow) blankNameTail(state.console.screen);
  return endTerminatedByUser(state);
}

void eraseLastCharacter(ProgramState& state) {
  Screen& screen = state.console.screen;
  --state.nameLength;
  writeAt(screen, kNameRow, kNameCol + state.nameLength, " ");
  screen.setCursor(kNameRow, kNameCol + state.nameLength);
  state.sourceName[state.nameLength] = kEmptyNamePlace;
}

void addCharacter(ProgramState& state, std::uint8_t c) {
  Screen& screen = state.console.screen;
  screen.gotoRowCol(kNameRow, kNameCol + state.nameLength);
  screen.putChar(c);
  state.sourceName[state.nameLength] = c;
  ++state.nameLength;
  screen.setCursor(kNameRow, kNameCol + state.nameLength);
}

/// Acts on an option key; false when `word` is none that acts now.
bool optionKey(ProgramState& state, std::uint16_t word) {
  Settings& s = state.settings;
  Screen& screen = state.console.screen;
  switch (word) {
    case key::kF9:
      s.urlType = nextLinkType(s.urlType);
      writeUrlType(screen, s.urlType, kUrlTypeAfterF9);
      return true;
    case key::kUp:
      if (s.lastAppNumber >= kKeyLimit) return false;
      ++s.lastAppNumber;
      writeLastApp(state, 1);
      return true;
    case key::kDown:
      if (s.lastAppNumber <= 0) return false;
      --s.lastAppNumber;
      writeLastApp(state, 1);
      return true;
    case key::kHome:
      s.lastAppNumber = 0;
      writeLastApp(state, 5);
      return true;
    case key::kPgUp:
      if (s.lastAppNumber >= kKeyLimit) return false;
      s.lastAppNumber = static_cast<std::int16_t>(s.lastAppNumber + 10);
      writeLastApp(state, 5);
      return true;
    case key::kPgDn:
      if (s.lastAppNumber <= 10) return false;
      s.lastAppNumber = static_cast<std::int16_t>(s.lastAppNumber - 10);
      writeLastApp(state, 5);
      return true;
    case key::kF1:
      s.urlWordOption = toggled(s.urlWordOption);
      writeAt(screen, kUrlWord.row, kUrlWord.col, yesNo(s.urlWordOption));
      return true;
    case key::kF3:
      toggleSiteSearch(state);
      return true;
    case key::kF5:
      s.appendOption = toggled(s.appendOption);
      writeAt(screen, kAppend.row, kAppend.col, yesNo(s.appendOption));
      return true;
    case key::kF8:
      if (s.siteSearchOption != kNo) return false;
      toggleCompress(state);
      return true;
    default:
      return false;
  }
}

}  // namespace

void writeLastApp(ProgramState& state, int blanks) {
  Screen& screen = state.console.screen;
  screen.gotoRowCol(kLastApp.row, kLastApp.col);
  screen.printNumber(static_cast<std::uint16_t>(state.settings.lastAppNumber + 1));
  screen.printText(std::string(blanks, ' '));
  screen.newLine();
}

void drawMainScreen(ProgramState& state) {
  Screen& screen = state.console.screen;
  const Settings& s = state.settings;
  screen.clearScreen();
  for (int row = 0; row < 7; ++row) writeAt(screen, row, 0, kBanner[row]);
  writeAt(screen, 0, 43, "********************************");
  writeAt(screen, 1, 43, "* F10 creates 'Site Search' and*");
  writeAt(screen, 2, 43, "*    HTML documents. (Sorted). *");
  writeAt(screen, 3, 43, "********************************");
  writeAt(screen, 7, 0, "Extract LINKS data for insertion to 'Search Database or own HTM/L files.");
  writeAt(screen, 8, 0, "ESC will abort without action. Max file size 16M.      Home=1 PgUp/Dn=x10");
  writeAt(screen, 9, 0, "[F9] URL type =");
  writeUrlType(screen, s.urlType, kUrlTypeAtStart);
  writeAt(screen, 9, 56, "\x18\x19 Last APP=");
  writeLastApp(state, 0);
  writeAt(screen, kCompressLabelPlace.row, kCompressLabelPlace.col, std::string(kCompressLabel) + std::string(yesNo(s.compressOption)));
  writeAt(screen, 11, 0,
          "URL WORD <B><FONT> etc [F1]:      'Site Search'[F3]:      APPEND[F5]:    ");
  writeAt(screen, kUrlWord.row, kUrlWord.col, yesNo(s.urlWordOption));
  writeAt(screen, kSiteSearch.row, kSiteSearch.col, yesNo(s.siteSearchOption));
  writeAt(screen, kAppend.row, kAppend.col, yesNo(s.appendOption));
  writeAt(screen, kNameRow, 0, "Enter Source Name:");
  screen.gotoRowCol(kNameRow, kNameCol);
  screen.setCursor(kNameRow, kNameCol);
}

Ending runKeyLoop(ProgramState& state) {
  for (;;) {
    std::uint16_t word = state.console.pollKey();
    // Letters always arrive in lower case; the scan code stays as it was.
    word = static_cast<std::uint16_t>((word & 0xFF00) | foldCase(characterOf(word)));
    const std::int16_t siteSearch = state.settings.siteSearchOption;
    if (word == key::kF10 && (siteSearch == kYes || siteSearch == kNo)) {
      if (auto ending = runBuild(state)) return *ending;
      continue;
    }
    if (optionKey(state, word)) continue;

    const std::uint8_t c = characterOf(word);
    const int n = state.nameLength;
    if (c == key::kEscCode) return endByUser(state);
    if (c == key::kBackspaceCode) {
      if (n > 0) eraseLastCharacter(state);
    } else if (c == key::kEnterCode) {
      if (state.sourceName[0] == kEmptyNamePlace) return endByUser(state);
      if (state.sourceName[0] == ' ' || state.sourceName[0] == '.') continue;
      // A name that ends in 'x' is not taken: Enter erases the 'x' instead,
      // a quirk kept so that the keys users type give the screens they
      // know (Enter after "index" leaves "inde" in the name field).
      if (state.sourceName[n - 1] == 'x') {
        eraseLastCharacter(state);
        continue;
      }
      state.sourceName[n] = 0;
      return runExtraction(state);
    } else if (c >= 0x20 && c <= 0x7A && n < kMaxNameLength) {
      addCharacter(state, c);
    }
  }
}

void writeRowText(ProgramState& state, int row, std::string_view text) {
  if (row == kNameRow) blankNameTail(state.console.screen);
  writeAt(state.console.screen, row, 0, text);
}

void showSortingStatus(ProgramState& state) {
  Screen& screen = state.console.screen;
  blankNameTail(screen);
  screen.gotoRowCol(kSortingRow, 0);
  screen.printText(std::string(34, ' '));
  screen.newLine();
  screen.printText(std::string(34, ' '));
  screen.newLine();
  screen.printText("      * * * SORTING * * *         ");
  screen.newLine();
  state.console.terminal.show(screen);
}

}  // namespace tarn

#include "shell/main_screen.h"

#include <string>
#include <string_view>

#include "console/keys.h"
#include "core/text.h"
#include "messages/screen_words.h"
#include "shell/build_question.h"
#include "shell/extraction_run.h"
#include "shell/screen_layout.h"
#include "shell/write_at.h"

namespace tarn {

namespace {

/// Up and PgUp raise lastAppNumber only while it is below this.
constexpr std::int16_t kKeyLimit = 9000;

std::string_view yesNo(std::int16_t option) { return option == kNo ? kNoWord : kYesWord; }

static_assert(kCompressLabelWidth == kCompressLabel.size() + kYesWord.size(),
              "the blanks cover the Compress label and its YES");

/// The label of `urlType` (none for a type out of range), as the screen
/// drawn at start-up shows it or as F9 writes it, then a line feed.
void writeUrlType(Screen& screen, std::int16_t urlType, bool atStart) {
  screen.gotoRowCol(kUrlTypePlace.row, kUrlTypePlace.col);
  if (urlType >= 0 && urlType < kLinkTypes) {
    const std::string_view label = kUrlTypeLabels[urlType];
    if (!atStart && urlType == kFullStopLabelType) {
      screen.printText(label.substr(0, label.size() - 1));
      screen.printText(" ");
    } else {
      screen.printText(label);
    }
  }
  screen.newLine();
}

/// NO becomes YES and YES becomes NO; any other value stays as it is.
std::int16_t toggled(std::int16_t option) {
  if (option == kNo) return kYes;
  if (option == kYes) return kNo;
  return option;
}

static_assert(kClassicWord.size() == kTodayWord.size(), "either Output word covers the other");
static_assert(kOutputLabelPlace.row == kCompressLabelPlace.row &&
                  kOutputLabelPlace.col + kOutputLabel.size() + kClassicWord.size() <
                      static_cast<std::size_t>(kCompressLabelPlace.col),
              "the Output field ends left of the Compress label");

/// The Output label with CLASSIC or TODAY behind it: every word but TODAY's
/// works as CLASSIC and shows so.
void writeOutputStyle(Screen& screen, std::int16_t outputStyle) {
  writeAt(
      screen, kOutputLabelPlace.row, kOutputLabelPlace.col,
      std::string(kOutputLabel) + std::string(isToday(outputStyle) ? kTodayWord : kClassicWord));
}

/// The Compress label with the option's YES or NO behind it.
void writeCompressLabel(Screen& screen, std::int16_t compressOption) {
  writeAt(screen, kCompressLabelPlace.row, kCompressLabelPlace.col,
          std::string(kCompressLabel) + std::string(yesNo(compressOption)));
}

void toggleSiteSearch(ProgramState& state) {
  Screen& screen = state.console.screen;
  Settings& s = state.settings;
  setSiteSearch(s, toggled(s.siteSearchOption));
  if (isYes(s.siteSearchOption)) {
    writeAt(screen, kCompressLabelPlace.row, kCompressLabelPlace.col,
            std::string(kCompressLabelWidth, ' '));
  } else if (s.siteSearchOption == kNo) {
    writeCompressLabel(screen, s.compressOption);
  }
  writeAt(screen, kSiteSearchPlace.row, kSiteSearchPlace.col, yesNo(s.siteSearchOption));
}

void toggleCompress(ProgramState& state) {
  Screen& screen = state.console.screen;
  Settings& s = state.settings;
  writeAt(screen, kCompressLabelPlace.row, kCompressLabelPlace.col, kCompressLabel);
  s.compressOption = s.compressOption == kNo ? kYes : kNo;
  writeAt(screen, kCompressPlace.row, kCompressPlace.col, yesNo(s.compressOption));
}

/// Blanks columns 31 to 78 of the name row; the write position stays.
void blankNameTail(Screen& screen) {
  // The position is put back because endByUser prints its message a fixed number of line feeds
  // below it.
  const int row = screen.writeRow();
  const int col = screen.writeCol();
  screen.gotoRowCol(kNameRow, kNameTailCol);
  // 19 + 60 - 31 gives 48 blanks.
  screen.printText(std::string(kNameCol + kMaxNameLength - kNameTailCol, ' '));
  screen.gotoRowCol(row, col);
}

/// ESC, or Enter with nothing typed: the message comes two rows below the
/// write position, which F8 leaves on row 11, so that it lands on the name
/// row.
Ending endByUser(ProgramState& state) {
  if (state.console.screen.writeRow() + 2 == kNameRow) blankNameTail(state.console.screen);
  return endTerminatedByUser(state.console);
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
  // The caller keeps nameLength below 60, so the last character goes to index 59 and column 78.
  // The length is raised only afterwards, which puts the cursor one column further on.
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
      writeUrlType(screen, s.urlType, false);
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
      writeAt(screen, kUrlWordPlace.row, kUrlWordPlace.col, yesNo(s.urlWordOption));
      return true;
    case key::kF3:
      toggleSiteSearch(state);
      return true;
    case key::kF5:
      s.appendOption = toggled(s.appendOption);
      writeAt(screen, kAppendPlace.row, kAppendPlace.col, yesNo(s.appendOption));
      return true;
    case key::kF7:
      s.outputStyle = nextOutputStyle(s.outputStyle);
      writeOutputStyle(screen, s.outputStyle);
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
  screen.gotoRowCol(kLastAppPlace.row, kLastAppPlace.col);
  screen.printNumber(static_cast<std::uint16_t>(state.settings.lastAppNumber + 1));
  screen.printText(std::string(blanks, ' '));
  screen.newLine();
}

void drawMainScreen(ProgramState& state) {
  Screen& screen = state.console.screen;
  const Settings& s = state.settings;
  screen.clearScreen();
  for (int row = 0; row < static_cast<int>(std::size(kBanner)); ++row)
    writeAt(screen, kBannerRow + row, 0, kBanner[row]);
  for (int row = 0; row < static_cast<int>(std::size(kF10Box)); ++row)
    writeAt(screen, kF10BoxPlace.row + row, kF10BoxPlace.col, kF10Box[row]);
  writeAt(screen, kPurposeRow, 0, kPurposeLine);
  writeAt(screen, kKeysRow, 0, keysLine());
  writeAt(screen, kUrlTypeLabelPlace.row, kUrlTypeLabelPlace.col, kUrlTypeLabel);
  writeUrlType(screen, s.urlType, true);
  writeAt(screen, kLastAppLabelPlace.row, kLastAppLabelPlace.col, kLastAppLabel);
  writeLastApp(state, 0);
  writeOutputStyle(screen, s.outputStyle);
  writeCompressLabel(screen, s.compressOption);
  writeAt(screen, kOptionsRow, 0, kOptionsLine);
  writeAt(screen, kUrlWordPlace.row, kUrlWordPlace.col, yesNo(s.urlWordOption));
  writeAt(screen, kSiteSearchPlace.row, kSiteSearchPlace.col, yesNo(s.siteSearchOption));
  writeAt(screen, kAppendPlace.row, kAppendPlace.col, yesNo(s.appendOption));
  writeAt(screen, kNameRow, 0, kNamePrompt);
  screen.gotoRowCol(kNameRow, kNameCol);
  screen.setCursor(kNameRow, kNameCol);
}

Ending runKeyLoop(ProgramState& state) {
  for (;;) {
    std::uint16_t word = state.console.pollKey();
    // Letters always arrive in lower case; the scan code stays as it was.
    word = static_cast<std::uint16_t>((word & 0xFF00) | foldCase(characterOf(word)));
    // F10 acts only while 'Site Search' holds YES or NO: with any other
    // value from tarn.cfg there is no page to build, and the key does
    // nothing.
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
      // A name that begins with a blank or a dot is no page name: Enter
      // leaves it standing, for the user to mend.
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

void writeRowText(Screen& screen, int row, std::string_view text) {
  if (row == kNameRow) blankNameTail(screen);
  writeAt(screen, row, 0, text);
}

void showSortingStatus(Console& console) {
  Screen& screen = console.screen;
  blankNameTail(screen);
  screen.gotoRowCol(kMessageRow, 0);
  screen.printText(std::string(kStatusWidth, ' '));
  screen.newLine();
  screen.printText(std::string(kStatusWidth, ' '));
  screen.newLine();
  screen.printText(kSortingStatus);
  screen.newLine();
  console.terminal.show(screen);
}

}  // namespace tarn

#include "pages/build_start.h"

#include <string>

#include "shell/main_screen.h"

namespace tarn {

namespace {

constexpr std::uint8_t kEscChar = 27;

void printLine(Screen& screen, int row, int col, std::string_view text) {
  screen.gotoRowCol(row, col);
  screen.printText(text);
  screen.newLine();
}

/// The character byte of the next key, with A to Z folded to a to z.
std::uint8_t nextAnswer(ProgramState& state) {
  auto c = static_cast<std::uint8_t>(state.console.pollKey() & 0xFF);
  return c >= 'A' && c <= 'Z' ? static_cast<std::uint8_t>(c + 0x20) : c;
}

}  // namespace

BuildStart checkBuildStart(ProgramState& state) {
  Screen& screen = state.console.screen;
  // Only a file that is surely not there sends the user back. A look-up that
  // fails otherwise goes on, so that the builder's own look-up reports it.
  if (state.files.find("tarnapp.htl").status == FsStatus::NotFound) {
    printLine(screen, 15, 0, "TARNAPP.HTL (append file) has NOT been CREATED!");
    printLine(screen, 16, 0, "You need to create it first !");
    printLine(screen, 17, 0, "Then re-start TARN, select Starting Number and continue.");
    writeLastApp(state, 5);
    return BuildStart::backToKeyLoop;
  }

  // A tarn.htm that may be there is asked about, so that nothing is replaced
  // without the user's Yes.
  if (state.files.find("tarn.htm").status == FsStatus::NotFound) return BuildStart::proceed;

  printLine(screen, 12, 2, "TARN.HTM already esists");
  printLine(screen, 13, 0, "  REPLACE it [Yes or No]");
  for (;;) {
    std::uint8_t answer = nextAnswer(state);
    if (answer == 'y') return BuildStart::proceed;
    if (answer == 'n' || answer == kEscChar) {
      for (int row = 14; row <= 16; ++row) printLine(screen, row, 0, std::string(49, ' '));
      return BuildStart::userTerminated;
    }
  }
}

bool startBuild(ProgramState& state, std::optional<Ending>& stop) {
  switch (checkBuildStart(state)) {
    case BuildStart::proceed:
      return true;
    case BuildStart::backToKeyLoop:
      stop = std::nullopt;
      return false;
    case BuildStart::userTerminated:
      stop = endTerminatedByUser(state);
      return false;
  }
  return false;
}

}  // namespace tarn

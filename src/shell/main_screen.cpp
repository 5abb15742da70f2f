#include "shell/main_screen.h"

#include <string>

namespace tarn {

void showSortingStatus(ProgramState& state) {
  Screen& screen = state.console.screen;
  screen.gotoRowCol(12, 0);
  screen.printText(std::string(34, ' '));
  screen.newLine();
  screen.printText(std::string(34, ' '));
  screen.newLine();
  screen.printText("      * * * SORTING * * *         ");
  screen.newLine();
}

}  // namespace tarn

namespace tarn {

void drawMainScreen(ProgramState& state) { state.console.screen.clearScreen(); }
Ending runKeyLoop(ProgramState& state) { return endTerminatedByUser(state); }

}  // namespace tarn

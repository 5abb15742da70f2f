/*
 * Writes the closing text of each kind of ending and returns its exit status as a value; nothing
 * here exits the process. The text goes in at the current write position, so its row depends on
 * what was written before.
 */
#include "shell/endings.h"

#include <string>

namespace tarn {

Ending endProgram(ProgramState& state, int exitStatus) {
  state.console.screen.setCursor(20, 0);
  return Ending{exitStatus};
}

Ending endTerminatedByUser(ProgramState& state) {
  Screen& screen = state.console.screen;
  screen.newLine();
  screen.newLine();
  screen.printText("Terminated by User.  No action taken");
  screen.newLine();
  return endProgram(state, 0);
}

Ending endTaskCompleted(ProgramState& state) {
  Screen& screen = state.console.screen;
  screen.printText(std::string(55, ' '));
  screen.newLine();
  screen.printText("Task Completed.......Thank you.");
  // The sentence has 31 characters, and 24 blanks bring it to 55.
  screen.printText(std::string(24, ' '));
  screen.newLine();
  return endProgram(state, 0);
}

Ending refuse(ProgramState& state, std::string_view message) {
  Screen& screen = state.console.screen;
  state.console.soundBell();
  screen.newLine();
  screen.printText(message);
  screen.newLine();
  return endProgram(state, 1);
}

Ending endOutOfMemory(ProgramState& state) {
  // Nothing is printed and the cursor is not moved, unlike in refuse.
  state.console.soundBell();
  return Ending{1};
}

}  // namespace tarn

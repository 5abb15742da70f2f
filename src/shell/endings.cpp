#include "shell/endings.h"

#include <string>

#include "messages/screen_words.h"
#include "shell/screen_layout.h"

namespace tarn {

Ending endProgram(ProgramState& state, int exitStatus) {
  state.console.screen.setCursor(kEndCursorPlace.row, kEndCursorPlace.col);
  return Ending{exitStatus};
}

Ending endTerminatedByUser(ProgramState& state) {
  Screen& screen = state.console.screen;
  screen.newLine();
  screen.newLine();
  screen.printText(kTerminatedByUser);
  screen.newLine();
  return endProgram(state, 0);
}

Ending endTaskCompleted(ProgramState& state) {
  Screen& screen = state.console.screen;
  screen.printText(std::string(55, ' '));
  screen.newLine();
  screen.printText(kTaskCompleted);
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
  state.console.soundBell();
  return Ending{1};
}

}  // namespace tarn

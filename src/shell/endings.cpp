/*
 * Puts the closing text on the screen and returns the exit status as a value; nothing here stops
 * the process itself. The endings that place the cursor do so after their text is printed.
 */
#include "shell/endings.h"

#include <string>

#include "messages/screen_words.h"
#include "shell/screen_layout.h"

namespace tarn {

Ending endProgram(Console& console, int exitStatus) {
  console.screen.setCursor(kEndCursorPlace.row, kEndCursorPlace.col);
  return Ending{exitStatus};
}

Ending endTerminatedByUser(Console& console) {
  Screen& screen = console.screen;
  screen.newLine();
  screen.newLine();
  screen.printText(kTerminatedByUser);
  screen.newLine();
  return endProgram(console, 0);
}

Ending endTaskCompleted(Console& console) {
  Screen& screen = console.screen;
  screen.printText(std::string(55, ' '));
  screen.newLine();
  screen.printText(kTaskCompleted);
  // The message has 31 characters, so 24 blanks bring it to the 55 of the blank line above.
  screen.printText(std::string(24, ' '));
  screen.newLine();
  // A report that runs past the cursor's place leaves it below the text.
  if (screen.writeRow() > kEndCursorPlace.row) {
    // The write row is read after the last line feed, so it is already the free row below the
    // text. A write row equal to the end row still takes the usual ending.
    screen.setCursor(screen.writeRow(), kEndCursorPlace.col);
    return Ending{0};
  }
  return endProgram(console, 0);
}

Ending refuse(Console& console, std::string_view message) {
  Screen& screen = console.screen;
  console.soundBell();
  screen.newLine();
  screen.printText(message);
  screen.newLine();
  return endProgram(console, 1);
}

Ending endOutOfMemory(Console& console) {
  console.soundBell();
  return Ending{1};
}

}  // namespace tarn

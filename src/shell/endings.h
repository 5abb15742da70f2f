// The ways the program ends. An ending is a value that flows back to main.
#pragma once

#include <string_view>

#include "console/terminal.h"

namespace tarn {

struct Ending {
  int exitStatus = 0;
  bool operator==(const Ending&) const = default;
};

/// Hardware cursor to row 20, column 0; the program ends with `exitStatus`.
Ending endProgram(Console& console, int exitStatus);
/// Two line feeds, "Terminated by User.  No action taken", a line feed,
/// then endProgram with status 0.
Ending endTerminatedByUser(Console& console);
/// 55 blanks, a line feed, "Task Completed.......Thank you." padded to 55
/// characters, a line feed, then endProgram with status 0; but when the
/// text has run past kEndCursorPlace's row, the cursor is left at the start
/// of the row below it.
Ending endTaskCompleted(Console& console);
/// The usual refusal: bell, a line feed, `message`, a line feed, then
/// endProgram with status 1.
Ending refuse(Console& console, std::string_view message);
/// A buffer could not grow: the bell, status 1, the screen as it stands.
Ending endOutOfMemory(Console& console);

}  // namespace tarn

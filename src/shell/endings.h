// The ways the program ends. An ending is a value that flows back to main.
#pragma once

#include <string_view>

#include "shell/state.h"

namespace tarn {

struct Ending {
  int exitStatus = 0;
  bool operator==(const Ending&) const = default;
};

/// Hardware cursor to row 20, column 0; the program ends with `exitStatus`.
Ending endProgram(ProgramState& state, int exitStatus);
/// Two line feeds, "Terminated by User.  No action taken", a line feed,
/// then endProgram with status 0.
Ending endTerminatedByUser(ProgramState& state);
/// 55 blanks, a line feed, "Task Completed.......Thank you." padded to 55
/// characters, a line feed, then endProgram with status 0.
Ending endTaskCompleted(ProgramState& state);
/// The usual refusal: bell, a line feed, `message`, a line feed, then
/// endProgram with status 1.
Ending refuse(ProgramState& state, std::string_view message);
/// A buffer could not grow: the bell, status 1, the screen as it stands.
Ending endOutOfMemory(ProgramState& state);

}  // namespace tarn

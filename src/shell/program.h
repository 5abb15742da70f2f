// Start-up and the one run a start makes.
#pragma once

#include "shell/endings.h"
#include "shell/state.h"

namespace tarn {

/// Obtains the two work buffers, sets the defaults, reads the settings, draws the
/// main screen and runs the key loop; returns how the program ended. A buffer
/// that cannot be had, at start-up or later, ends it with the bell and status 1.
Ending runProgram(ProgramState& state);

}  // namespace tarn

// Enter: one extraction run, from the typed name to its ending.
#pragma once

#include <string>

#include "shell/endings.h"
#include "shell/state.h"

namespace tarn {

/// The name held in state.sourceName, up to its closing NUL.
std::string sourceNameText(const ProgramState& state);

/// Loads the page named in state.sourceName, extracts its links and puts
/// them on disk, each step's outcome shown as it comes (a line feed once the
/// page is loaded; the sorting status before a direct output of link lines
/// is sorted). The folder lock is held from just before the output is read
/// or written until the settings are saved. A completed run saves the
/// settings (state.settings becomes what it saved: the entry numbers it
/// gave recorded) and ends with endTaskCompleted; a refusal ends at once, every
/// file as it was.
Ending runExtraction(ProgramState& state);

}  // namespace tarn

// An extraction run: the typed page loaded, its links extracted, the result
// appended to tarnapp.htl or written to a direct output file.
#pragma once

#include "shell/endings.h"
#include "shell/state.h"

namespace tarn {

/// Runs the extraction for the name closed in state.sourceName; ends with the
/// settings saved and endTaskCompleted, or with a refusal.
Ending runExtraction(ProgramState& state);

}  // namespace tarn

// F10 with 'Site Search' YES: tarnapp.htl's entries become the search page.
#pragma once

#include <optional>

#include "shell/endings.h"
#include "shell/state.h"

namespace tarn {

/// Runs checkBuildStart, then builds tarn.htm. No value means the append file
/// is missing and the key loop goes on.
std::optional<Ending> buildSiteSearchPage(ProgramState& state);

/// Shows the two closing lines on rows 14 and 15 and ends with
/// endTaskCompleted, without saving the settings.
Ending finishBuild(ProgramState& state);

}  // namespace tarn

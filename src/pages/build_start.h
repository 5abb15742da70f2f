// The check that every F10 build begins with.
#pragma once

#include <optional>

#include "shell/endings.h"
#include "shell/state.h"

namespace tarn {

enum class BuildStart { proceed, backToKeyLoop, userTerminated };

/// Finds the append file and asks before an existing tarn.htm is replaced.
BuildStart checkBuildStart(ProgramState& state);

/// A builder's first step: runs checkBuildStart. True when the build goes on;
/// otherwise `stop` holds what the builder returns at once (no ending: back
/// to the key loop; the user's refusal: endTerminatedByUser).
bool startBuild(ProgramState& state, std::optional<Ending>& stop);

}  // namespace tarn

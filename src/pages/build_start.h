// The check that every F10 build begins with.
#pragma once

#include "shell/state.h"

namespace tarn {

enum class BuildStart { proceed, backToKeyLoop, userTerminated };

/// Finds the append file and asks before an existing tarn.htm is replaced.
BuildStart checkBuildStart(ProgramState& state);

}  // namespace tarn

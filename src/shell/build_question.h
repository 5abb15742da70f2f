// F10: the check that every build begins with, and the build itself.
#pragma once

#include <optional>

#include "shell/endings.h"
#include "shell/state.h"

namespace tarn {

enum class BuildStart { proceed, backToKeyLoop, userTerminated };

/// Finds the append file and asks before an existing tarn.htm is replaced.
/// backToKeyLoop when tarnapp.htl is surely not there (its three lines on
/// rows 15 to 17 and the Last APP value written again); userTerminated when
/// the user answers n or ESC (rows 14 to 16 blanked); proceed when there is
/// no tarn.htm, or on y. Writes nothing to disk.
BuildStart checkBuildStart(ProgramState& state);

/// F10: checkBuildStart, then the site search page (siteSearchOption YES)
/// or the link list page (NO) with the sorting status shown just before the
/// sort, under the folder lock, taken once the question is answered (a
/// refusal when another run keeps it; "Can not write TARN.HTM !" when it
/// fails). No value means the key loop goes on (no append file); otherwise
/// the ending of the build.
std::optional<Ending> runBuild(ProgramState& state);

}  // namespace tarn

// The one place where what a run came to becomes screen text: each
// outcome's words, rows, bell and ending.
#pragma once

#include <optional>
#include <string_view>

#include "extract/link_extractor.h"
#include "pages/build_outcome.h"
#include "runs/extraction_output.h"
#include "runs/page_file.h"
#include "shell/endings.h"

namespace tarn {

/// A page that was not loaded: its refusal, the bell first, status 1.
Ending refusePage(Console& console, LoadOutcome outcome);

/// A pass over the page that stopped: "Bad Command in this file" where the
/// screen stands (no bell, the cursor left where it was), or the refusal of
/// an entry number past the limit.
Ending refuseExtraction(Console& console, ExtractOutcome outcome);

/// What the output came to: for appended and created their report, then
/// `repeatsLine` on the row after it when it is not empty (an append with
/// 'Site Search' YES, `siteSearch`, adds the line that points to F10), and
/// no value (the run goes on to save the settings); for every other
/// outcome its refusal.
std::optional<Ending> reportOutput(Console& console, const OutputResult& result, bool siteSearch,
                                   std::string_view repeatsLine = {});

/// How an F10 build ended: built gives the two closing lines and
/// endTaskCompleted (the settings are not saved); every other outcome its
/// refusal.
Ending endBuild(Console& console, const BuildResult& result);

}  // namespace tarn

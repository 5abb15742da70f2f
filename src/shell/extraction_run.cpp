/*
 * Runs one extraction for the typed name and turns its result into screen output and an ending.
 * The callbacks draw while extractPage is still working; the outcomes are examined once it has
 * returned.
 */
#include "shell/extraction_run.h"

#include "messages/screen_words.h"
#include "runs/extraction.h"
#include "shell/main_screen.h"
#include "shell/outcomes.h"

namespace tarn {

std::string sourceNameText(const ProgramState& state) {
  std::string name;
  for (std::uint8_t byte : state.sourceName) {
    if (byte == 0) break;
    name.push_back(static_cast<char>(byte));
  }
  return name;
}

Ending runExtraction(ProgramState& state) {
  ExtractionSteps steps;
  steps.pageLoaded = [&state] { state.console.screen.newLine(); };
  steps.sortingBegins = [&state] { showSortingStatus(state.console); };
  const ExtractionRun run =
      extractPage(state.run, state.settings, state.buffers, sourceNameText(state), steps);
  // The stages are tested in the order they run, so the first one that failed decides the refusal
  // shown.
  if (run.load != LoadOutcome::loaded) return refusePage(state.console, run.load);
  if (run.extract != ExtractOutcome::ok) return refuseExtraction(state.console, run.extract);
  const bool siteSearch = isYes(state.settings.siteSearchOption);
  // A value from reportOutput is a refusal and ends the run here, before state.settings is
  // touched.
  if (auto refused = reportOutput(state.console, run.output, siteSearch, repeatsLine(run)))
    return *refused;
  if (run.readAsWindows1252) {
    state.console.screen.printText(kReadAsWindows1252Line);
    state.console.screen.newLine();
  }
  state.settings = run.saved;
  return endTaskCompleted(state.console);
}

}  // namespace tarn

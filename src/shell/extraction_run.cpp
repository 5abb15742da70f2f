#include "shell/extraction_run.h"

#include "extract/extraction_output.h"
#include "extract/link_extractor.h"
#include "extract/page_loader.h"
#include "files/folder_lock.h"
#include "settings/settings.h"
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
  const std::string name = sourceNameText(state);
  WorkBuffers& buffers = state.buffers;
  const PageLoad page = loadPage(state.files, state.memory, name, buffers.source);
  if (page.outcome != LoadOutcome::loaded) return refusePage(state, page.outcome);
  state.console.screen.newLine();

  buffers.output.clear();
  const ExtractOutcome extracted =
      extractLinks(buffers.source, state.settings, state.memory, buffers.output);
  if (extracted != ExtractOutcome::ok) return refuseExtraction(state, extracted);

  // Taken just before the output is read or written, and kept until the
  // settings are saved, so that no other run writes in between.
  FolderLock lock(state.files);
  const OutputResult output =
      writeExtraction(state.files, state.memory, state.settings, name, page.path, buffers.output,
                      [&state] { showSortingStatus(state); }, lock);
  if (auto refused = reportOutput(state, output)) return *refused;
  saveSettings(state.files, state.settings);
  lock.release();
  return endTaskCompleted(state);
}

}  // namespace tarn

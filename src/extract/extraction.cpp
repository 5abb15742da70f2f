#include "extract/extraction.h"

#include "extract/extraction_output.h"
#include "extract/link_extractor.h"
#include "extract/page_loader.h"

namespace tarn {

Ending runExtraction(ProgramState& state) {
  PageLoad page = loadPage(state);
  if (page.refusal) return *page.refusal;

  switch (extractLinks(state.sourceBuffer, state.settings, state.outputBuffer)) {
    case ExtractOutcome::ok:
      break;
    case ExtractOutcome::badCommand: {
      // Written where the screen stands, without the bell; the cursor stays
      // where the main screen left it.
      Screen& screen = state.console.screen;
      screen.printText("Bad Command in this file");
      screen.newLine();
      return Ending{1};
    }
    case ExtractOutcome::entryNumberTooLarge:
      return refuse(state, "Entry number passes 9999. Please lower Last APP.");
  }
  return writeExtraction(state, page.path);
}

}  // namespace tarn

/*
 * Gives fixed answers for the build steps: the start check returns to the key loop, both page
 * builders end the program with 0, and link lines keep their order.
 */
#include "pages/build_start.h"
#include "pages/link_list.h"
#include "pages/site_search.h"

namespace tarn {

BuildStart checkBuildStart(ProgramState&) { return BuildStart::backToKeyLoop; }
std::optional<Ending> buildSiteSearchPage(ProgramState& state) { return endProgram(state, 0); }
std::optional<Ending> buildLinkListPage(ProgramState& state) { return endProgram(state, 0); }
Ending finishBuild(ProgramState& state) { return endTaskCompleted(state); }
std::vector<std::uint8_t> sortLinkLines(ProgramState&, std::span<const std::uint8_t> text) {
  return {text.begin(), text.end()};
}

}  // namespace tarn

#include "shell/outcomes.h"

#include <string>
#include <string_view>
#include <vector>

#include "messages/run_messages.h"
#include "messages/screen_words.h"
#include "shell/main_screen.h"
#include "shell/screen_layout.h"
#include "shell/write_at.h"

namespace tarn {

namespace {

/// Bell, a blank line, the message, a line feed; status 1.
Ending refuseFile(ProgramState& state, std::string_view message) {
  Screen& screen = state.console.screen;
  state.console.soundBell();
  screen.newLine();
  screen.newLine();
  screen.printText(message);
  screen.newLine();
  return endProgram(state, 1);
}

/// A build refused before anything was written: bell, the lines from the
/// build message row down, each from column 0; status 1.
Ending refuseBuild(ProgramState& state, const std::vector<std::string>& lines) {
  state.console.soundBell();
  int row = kMessageRow;
  for (const std::string& line : lines) writeRowText(state, row++, line);
  return endProgram(state, 1);
}

}  // namespace

Ending refusePage(ProgramState& state, LoadOutcome outcome) {
  const std::string message = loadMessage(outcome).front();
  if (outcome == LoadOutcome::crunched) return refuse(state, message);
  return refuseFile(state, message);
}

Ending refuseExtraction(ProgramState& state, ExtractOutcome outcome) {
  const std::string message = extractMessage(outcome).front();
  if (outcome == ExtractOutcome::entryNumberTooLarge) return refuse(state, message);
  // Written where the screen stands, without the bell; the cursor stays
  // where the main screen left it.
  Screen& screen = state.console.screen;
  screen.printText(message);
  screen.newLine();
  return Ending{1};
}

std::optional<Ending> reportOutput(ProgramState& state, const OutputResult& result) {
  Screen& screen = state.console.screen;
  switch (result.outcome) {
    case OutputOutcome::appended:
      screen.newLine();
      screen.printText(kAppended);
      screen.printText(std::string(24, ' '));
      screen.newLine();
      if (isYes(state.settings.siteSearchOption)) {
        screen.printText(kBuildSiteSearchHint);
        screen.newLine();
      }
      return std::nullopt;
    case OutputOutcome::created:
      screen.printText(kCreated);
      screen.printText(result.name);
      screen.newLine();
      return std::nullopt;
    default:
      return refuse(state, outputMessage(result).front());
  }
}

Ending endBuild(ProgramState& state, const BuildResult& result) {
  switch (result.outcome) {
    case BuildOutcome::built:
      writeAt(state.console.screen, kBuiltRow, 0, kBuilt);
      writeAt(state.console.screen, kBuiltRow + 1, 0, kBuiltReady);
      return endTaskCompleted(state);
    case BuildOutcome::folderBusy:
    case BuildOutcome::cannotWritePage:
      // Behind the sorting status, or where the question left the screen.
      return refuse(state, buildMessage(result).front());
    default:
      return refuseBuild(state, buildMessage(result));
  }
}

}  // namespace tarn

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
Ending refuseFile(Console& console, std::string_view message) {
  Screen& screen = console.screen;
  console.soundBell();
  screen.newLine();
  screen.newLine();
  screen.printText(message);
  screen.newLine();
  return endProgram(console, 1);
}

/// A build refused before anything was written: bell, the lines from the
/// build message row down, each from column 0; status 1.
Ending refuseBuild(Console& console, const std::vector<std::string>& lines) {
  console.soundBell();
  int row = kMessageRow;
  for (const std::string& line : lines) writeRowText(console.screen, row++, line);
  return endProgram(console, 1);
}

}  // namespace

Ending refusePage(Console& console, LoadOutcome outcome) {
  const std::string message = loadMessage(outcome).front();
  if (outcome == LoadOutcome::crunched) return refuse(console, message);
  return refuseFile(console, message);
}

Ending refuseExtraction(Console& console, ExtractOutcome outcome) {
  const std::string message = extractMessage(outcome).front();
  if (outcome == ExtractOutcome::entryNumberTooLarge) return refuse(console, message);
  // Written where the screen stands, without the bell; the cursor stays
  // where the main screen left it.
  Screen& screen = console.screen;
  screen.printText(message);
  screen.newLine();
  return Ending{1};
}

std::optional<Ending> reportOutput(Console& console, const OutputResult& result, bool siteSearch,
                                   std::string_view repeatsLine) {
  Screen& screen = console.screen;
  auto showRepeats = [&] {
    if (repeatsLine.empty()) return;
    screen.printText(repeatsLine);
    screen.newLine();
  };
  switch (result.outcome) {
    case OutputOutcome::appended:
      screen.newLine();
      screen.printText(kAppended);
      screen.printText(std::string(24, ' '));
      screen.newLine();
      showRepeats();
      if (siteSearch) {
        screen.printText(kBuildSiteSearchHint);
        screen.newLine();
      }
      return std::nullopt;
    case OutputOutcome::created:
      screen.printText(kCreated);
      screen.printText(result.name);
      screen.newLine();
      showRepeats();
      return std::nullopt;
    default:
      return refuse(console, outputMessage(result).front());
  }
}

Ending endBuild(Console& console, const BuildResult& result) {
  switch (result.outcome) {
    case BuildOutcome::built:
      writeAt(console.screen, kBuiltRow, 0, kBuilt);
      writeAt(console.screen, kBuiltRow + 1, 0, kBuiltReady);
      return endTaskCompleted(console);
    case BuildOutcome::folderBusy:
    case BuildOutcome::cannotWritePage:
      // Behind the sorting status, or where the question left the screen.
      return refuse(console, buildMessage(result).front());
    default:
      return refuseBuild(console, buildMessage(result));
  }
}

}  // namespace tarn

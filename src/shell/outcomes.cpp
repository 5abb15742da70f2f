#include "shell/outcomes.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/text.h"
#include "shell/main_screen.h"
#include "shell/write_at.h"

namespace tarn {

namespace {

/// Where a build's refusal, and the first line of a longer one, stands.
constexpr int kBuildMessageRow = 12;
/// The two closing lines of a build.
constexpr int kBuiltRow = 14;

/// Another run kept the folder lock throughout the wait.
Ending refuseBusyFolder(ProgramState& state) {
  return refuse(state, "Another TARN run is writing in this folder.");
}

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
Ending refuseBuild(ProgramState& state, std::initializer_list<std::string_view> lines) {
  state.console.soundBell();
  int row = kBuildMessageRow;
  for (std::string_view line : lines) writeRowText(state, row++, line);
  return endProgram(state, 1);
}

}  // namespace

Ending refusePage(ProgramState& state, LoadOutcome outcome) {
  switch (outcome) {
    case LoadOutcome::notFound:
      return refuseFile(state, "File Not found !");
    case LoadOutcome::cannotOpen:
      return refuseFile(state, "File can not be opened !");
    case LoadOutcome::tooLarge:
      return refuseFile(state, "File is too large. Max file size 16M.");
    case LoadOutcome::crunched:
    case LoadOutcome::loaded:
      break;
  }
  return refuse(state, "File has been CRUNCHED. Please use UN-Crunched version.");
}

Ending refuseExtraction(ProgramState& state, ExtractOutcome outcome) {
  if (outcome == ExtractOutcome::entryNumberTooLarge)
    return refuse(state, "Entry number passes 9999. Please lower Last APP.");
  Screen& screen = state.console.screen;
  screen.printText("Bad Command in this file");
  screen.newLine();
  return Ending{1};
}

std::optional<Ending> reportOutput(ProgramState& state, const OutputResult& result) {
  Screen& screen = state.console.screen;
  switch (result.outcome) {
    case OutputOutcome::appended:
      screen.newLine();
      screen.printText("File APPENDED to TARNAPP.HTL");
      screen.printText(std::string(24, ' '));
      screen.newLine();
      if (isYes(state.settings.siteSearchOption)) {
        screen.printText("To create a FULL 'Site Search' re-run and press F10.");
        screen.newLine();
      }
      return std::nullopt;
    case OutputOutcome::created:
      screen.printText("     File created is: ");
      screen.printText(result.name);
      screen.newLine();
      return std::nullopt;
    case OutputOutcome::cannotWriteAppendFile:
      return refuse(state, "Can not write TARNAPP.HTL ! Nothing appended.");
    case OutputOutcome::appendFileTooLarge:
      return refuse(state, "TARNAPP.HTL would pass 16M. Nothing appended.");
    case OutputOutcome::wouldReplace:
      return refuse(state, "Output would replace " + upperCase(result.name) + ". Nothing written.");
    case OutputOutcome::folderBusy:
      return refuseBusyFolder(state);
    case OutputOutcome::cannotWrite:
      break;
  }
  return refuse(state, "Can not write " + upperCase(result.name) + " !");
}

Ending endBuild(ProgramState& state, const BuildResult& result) {
  switch (result.outcome) {
    case BuildOutcome::built:
      writeAt(state.console.screen, kBuiltRow, 0, "TARN.HTM 'Site Search' created !");
      // "to you HTML": the words the program has always shown.
      writeAt(state.console.screen, kBuiltRow + 1, 0, "It's ready to add to you HTML pages.");
      return endTaskCompleted(state);
    case BuildOutcome::cannotReadAppendFile:
      return refuseBuild(state, {"Can not read TARNAPP.HTL !"});
    case BuildOutcome::appendFileTooLarge:
      return refuseBuild(state, {"TARNAPP.HTL is larger than 16M."});
    case BuildOutcome::holdsLinkLines:
      // "noraml": the words the program has always shown.
      return refuseBuild(state,
                         {"TARNAPP.HTL is for noraml HTML creation. It has <A HREF with in it.",
                          "Please remove file and create with 'Site Search' switched to 'YES'."});
    case BuildOutcome::holdsSiteSearchEntries:
      return refuseBuild(state, {"TARNAPP.HTL is for 'Site Search' it has [] in it.",
                                 "Please remove file and create with 'Site Search' showing 'NO',",
                                 "or Edit TARNAPP.HTL and remove the []."});
    case BuildOutcome::damagedEntry:
      return refuseBuild(state, {"TARNAPP.HTL has a damaged entry at line " +
                                 std::to_string(result.line) + "."});
    case BuildOutcome::entryNumberTooLarge:
      return refuseBuild(state, {"Entry number passes 9999. Please lower Last APP."});
    case BuildOutcome::folderBusy:
      return refuseBusyFolder(state);
    case BuildOutcome::cannotWritePage:
      break;
  }
  return refuse(state, "Can not write TARN.HTM !");
}

}  // namespace tarn

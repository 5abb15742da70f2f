#include "shell/build_question.h"

#include <string>

#include "console/keys.h"
#include "core/text.h"
#include "messages/run_messages.h"
#include "messages/screen_words.h"
#include "runs/build.h"
#include "shell/main_screen.h"
#include "shell/outcomes.h"
#include "shell/screen_layout.h"
#include "shell/write_at.h"

namespace tarn {

namespace {

/// The character byte of the next key, with A to Z folded to a to z.
std::uint8_t nextAnswer(ProgramState& state) {
  return foldCase(characterOf(state.console.pollKey()));
}

}  // namespace

BuildStart checkBuildStart(ProgramState& state) {
  Screen& screen = state.console.screen;
  if (appendFileMissing(state.run.files)) {
    int row = kNoAppendFileRow;
    for (const std::string& line : noAppendFileMessage()) writeAt(screen, row++, 0, line);
    writeLastApp(state, 5);
    return BuildStart::backToKeyLoop;
  }

  if (!pageMayExist(state.run.files)) return BuildStart::proceed;

  writeAt(screen, kReplaceQuestionPlace.row, kReplaceQuestionPlace.col, kReplaceQuestion);
  writeRowText(screen, kReplaceQuestionPlace.row + 1, kReplaceAnswers);
  for (;;) {
    std::uint8_t answer = nextAnswer(state);
    if (answer == 'y') return BuildStart::proceed;
    if (answer == 'n' || answer == key::kEscCode) {
      for (int row : kNoAnswerRows) writeAt(screen, row, 0, std::string(kNoAnswerWidth, ' '));
      return BuildStart::userTerminated;
    }
  }
}

std::optional<Ending> runBuild(ProgramState& state) {
  switch (checkBuildStart(state)) {
    case BuildStart::backToKeyLoop:
      return std::nullopt;
    case BuildStart::userTerminated:
      return endTerminatedByUser(state.console);
    case BuildStart::proceed:
      break;
  }
  // The lock is taken once the question is answered, so that no key is
  // awaited while it is held; the site search page shows the Last APP value
  // it numbers from first.
  BuildSteps steps;
  if (isYes(state.settings.siteSearchOption)) steps.begun = [&state] { writeLastApp(state, 5); };
  steps.sortingBegins = [&state] { showSortingStatus(state.console); };
  return endBuild(state.console, buildPage(state.run, state.settings, {}, state.buffers, steps));
}

}  // namespace tarn

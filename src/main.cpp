// Wires the real console, file system and memory to what the command line
// asks for: the main screen's one run, or a batch of pages.
#include <unistd.h>

#include <cstdio>
#include <new>

#include "batch/batch_run.h"
#include "batch/command_line.h"
#include "console/interactive_terminal.h"
#include "console/scripted_terminal.h"
#include "console/signals.h"
#include "files/real_file_system.h"
#include "messages/batch_words.h"
#include "shell/program.h"

namespace {

int run(tarn::Terminal& terminal) {
  tarn::Console console(terminal);
  tarn::RealFileSystem files;
  tarn::SystemMemory memory;
  tarn::ProgramState state(console, files, memory);
  tarn::Ending ending = tarn::runProgram(state);
  // A final screen that cannot be written is a failure, whatever the run did.
  if (!terminal.finish(console.screen, console.screen.everCleared())) return 1;
  return ending.exitStatus;
}

int runBatch(const tarn::BatchRequest& request) {
  tarn::RealFileSystem files;
  tarn::SystemMemory memory;
  const tarn::BatchOutput output{stdout, stderr, isatty(STDERR_FILENO) == 1};
  try {
    return tarn::runBatch(request, files, memory, output);
  } catch (const tarn::OutOfMemory&) {
  } catch (const std::bad_alloc&) {
  }
  std::fwrite(tarn::kOutOfMemory.data(), 1, tarn::kOutOfMemory.size(), stderr);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const tarn::Invocation invocation = tarn::readCommandLine(argc, argv);
  switch (invocation.kind) {
    case tarn::Invocation::Kind::screen:
      break;
    case tarn::Invocation::Kind::batch:
      tarn::installSignalEndings();
      return runBatch(invocation.request);
    default:
      return tarn::answerCommandLine(invocation, stdout, stderr);
  }
  tarn::installSignalEndings();
  if (isatty(STDIN_FILENO)) {
    tarn::InteractiveTerminal terminal(STDIN_FILENO);
    return run(terminal);
  }
  tarn::ScriptedTerminal terminal(STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO);
  return run(terminal);
}

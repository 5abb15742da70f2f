// Wires the real console, file system and memory to the program's one run.
#include <unistd.h>

#include <cstdio>

#include "console/interactive_terminal.h"
#include "console/scripted_terminal.h"
#include "console/signals.h"
#include "files/real_file_system.h"
#include "shell/command_line.h"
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

}  // namespace

int main(int argc, char** argv) {
  if (auto status = tarn::handleCommandLine(argc, argv, stdout, stderr)) return *status;
  tarn::installSignalEndings();
  if (isatty(STDIN_FILENO)) {
    tarn::InteractiveTerminal terminal(STDIN_FILENO);
    return run(terminal);
  }
  tarn::ScriptedTerminal terminal(STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO);
  return run(terminal);
}

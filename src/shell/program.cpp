#include "shell/program.h"

#include <algorithm>
#include <new>

#include "settings/settings.h"
#include "shell/main_screen.h"

namespace tarn {

namespace {

/// Takes one work buffer of kWorkBufferBytes; false when it cannot be had.
bool obtainBuffer(ProgramState& state, std::vector<std::uint8_t>& buffer) {
  try {
    state.ensureCapacity(buffer, kWorkBufferBytes);
  } catch (const OutOfMemory&) {
    return false;
  }
  return true;
}

}  // namespace

Ending runProgram(ProgramState& state) {
  // The front end took the room for the final screen when it was made; it
  // is checked here with the work buffers, so that no ending, now or later,
  // has anything left to allocate.
  if (!state.console.terminal.hasRoom() || !obtainBuffer(state, state.sourceBuffer) ||
      !obtainBuffer(state, state.outputBuffer) || !obtainBuffer(state, state.sortedBuffer)) {
    return endOutOfMemory(state);
  }
  state.settings = Settings{};
  loadSettings(state);
  drawMainScreen(state);
  try {
    return runKeyLoop(state);
  } catch (const OutOfMemory&) {
    return endOutOfMemory(state);
  } catch (const std::bad_alloc&) {
    return endOutOfMemory(state);
  }
}

}  // namespace tarn

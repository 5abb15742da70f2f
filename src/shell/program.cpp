#include "shell/program.h"

#include <new>

#include "settings/settings_file.h"
#include "shell/main_screen.h"

namespace tarn {

namespace {

/// The room each work buffer is granted at start-up: a file of 64k and the
/// one byte more that tells it whole. Start-up takes no more, so that a
/// start fails for want of memory only where a page of 64k could not be
/// read at all; a larger page or append file grows its buffer through the
/// memory grant when it is read, and only then.
constexpr std::size_t kWorkBufferBytes = 65536;

/// Takes one work buffer; false when it cannot be had.
bool obtainBuffer(ProgramState& state, std::vector<std::uint8_t>& buffer) {
  try {
    reserveThrough(state.run.memory, buffer, kWorkBufferBytes);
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
  if (!state.console.terminal.hasRoom() || !obtainBuffer(state, state.buffers.source) ||
      !obtainBuffer(state, state.buffers.output))
    return endOutOfMemory(state.console);
  state.settings = Settings{};
  loadSettings(state.run.files, state.settings);
  drawMainScreen(state);
  try {
    return runKeyLoop(state);
  } catch (const OutOfMemory&) {
    return endOutOfMemory(state.console);
  } catch (const std::bad_alloc&) {
    return endOutOfMemory(state.console);
  }
}

}  // namespace tarn

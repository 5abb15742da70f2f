/*
 * Buffer growth goes through the state's memory grant; a refusal throws OutOfMemory.
 */
#include "shell/state.h"

namespace tarn {

void ProgramState::ensureCapacity(std::vector<std::uint8_t>& buffer, std::size_t size) {
  reserveThrough(memory, buffer, size);
}

}  // namespace tarn

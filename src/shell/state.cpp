#include "shell/state.h"

#include <algorithm>
#include <new>

namespace tarn {

void ProgramState::ensureCapacity(std::vector<std::uint8_t>& buffer, std::size_t size) {
  if (size <= buffer.capacity()) return;
  std::size_t wanted = std::max(size, buffer.capacity() * 2);
  if (!memory.grant(wanted - buffer.capacity())) throw OutOfMemory{};
  try {
    buffer.reserve(wanted);
  } catch (const std::bad_alloc&) {
    throw OutOfMemory{};
  }
}

}  // namespace tarn

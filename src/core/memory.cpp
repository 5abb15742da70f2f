/*
 * Reserves before inserting, so that the insert itself never reallocates.
 */
#include "core/memory.h"

namespace tarn {

void appendThrough(Memory& memory, std::vector<std::uint8_t>& buffer,
                   std::span<const std::uint8_t> bytes) {
  // `bytes` must not point into `buffer`: growing may move its storage.
  reserveThrough(memory, buffer, buffer.size() + bytes.size());
  buffer.insert(buffer.end(), bytes.data(), bytes.data() + bytes.size());
}

}  // namespace tarn

#include "core/memory.h"

#include <sys/mman.h>

#include <cstdint>

namespace tarn {

namespace {

/// The memory advised or given back goes by this many bytes, a multiple of
/// every page size the system uses: the room's bytes in front of its first
/// such unit and behind its last may share a page with other memory, and
/// are left as they are. A fixed figure costs no look-up at start-up.
constexpr std::uintptr_t kUnit = std::uintptr_t{1} << 16;

/// Gives `advice` for the whole units inside the `bytes` from `data`.
void advise(const void* data, std::size_t bytes, int advice) {
  const auto begin = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = (begin + kUnit - 1) / kUnit * kUnit;
  const std::uintptr_t last = (begin + bytes) / kUnit * kUnit;
  if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, advice);
}

}  // namespace

void appendThrough(Memory& memory, std::vector<std::uint8_t>& buffer,
                   std::span<const std::uint8_t> bytes) {
  reserveThrough(memory, buffer, buffer.size() + bytes.size());
  buffer.insert(buffer.end(), bytes.data(), bytes.data() + bytes.size());
}

void adviseLargePages(const void* data, std::size_t bytes) {
  if (bytes >= kLargeRoom) advise(data, bytes, MADV_HUGEPAGE);
}

void releaseText(std::vector<std::uint8_t>& buffer) {
  // Memory of the process's own, not of a file, reads as zeros once it is
  // given back, which an empty buffer never shows.
  advise(buffer.data(), buffer.size(), MADV_DONTNEED);
  buffer.clear();
}

}  // namespace tarn

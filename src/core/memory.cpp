#include "core/memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace tarn {

void appendThrough(Memory& memory, std::vector<std::uint8_t>& buffer,
                   std::span<const std::uint8_t> bytes) {
  reserveThrough(memory, buffer, buffer.size() + bytes.size());
  buffer.insert(buffer.end(), bytes.data(), bytes.data() + bytes.size());
}

void adviseLargePages(const void* data, std::size_t bytes) {
  if (bytes < kLargeRoom) return;
  // From the first whole page of the room: its first bytes may share a page
  // with other memory.
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = (begin + page - 1) / page * page;
  const std::uintptr_t last = (begin + bytes) / page * page;
  ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

void releaseText(std::vector<std::uint8_t>& buffer) {
  // Only the whole pages inside the text: the bytes around them may share
  // a page with other memory. Memory of the process's own, not of a file,
  // reads as zeros once it is given back, which an empty buffer never shows.
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<std::uintptr_t>(buffer.data());
  const std::uintptr_t first = (begin + page - 1) / page * page;
  const std::uintptr_t last = (begin + buffer.size()) / page * page;
  buffer.clear();
  if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

}  // namespace tarn

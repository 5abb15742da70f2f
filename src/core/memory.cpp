#include "core/memory.h"

#include <sys/mman.h>

namespace tarn {

void adviseLargePages(const void* data, std::size_t bytes) {
  constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
  const auto from = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t begin = (from + kLargePage - 1) & ~(kLargePage - 1);
  const std::uintptr_t end = (from + bytes) & ~(kLargePage - 1);
  // A refusal (a system without large pages) leaves the pages as they are.
  if (begin < end) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

void appendThrough(Memory& memory, std::vector<std::uint8_t>& buffer,
                   std::span<const std::uint8_t> bytes) {
  // `bytes` must not point into `buffer`: growing may move its storage.
  reserveThrough(memory, buffer, buffer.size() + bytes.size());
  buffer.insert(buffer.end(), bytes.data(), bytes.data() + bytes.size());
}

}  // namespace tarn

#include "core/memory.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarn {
namespace {

/// How many pages are in memory of those from the first 64 KiB boundary
/// inside `bytes` to the last (the release goes by 64 KiB).
std::size_t residentPages(const std::uint8_t* bytes, std::size_t size) {
  constexpr std::uintptr_t kUnit = 65536;
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<std::uintptr_t>(bytes);
  const std::uintptr_t first = (begin + kUnit - 1) / kUnit * kUnit;
  const std::uintptr_t last = (begin + size) / kUnit * kUnit;
  std::vector<unsigned char> resident((last - first) / page);
  EXPECT_EQ(::mincore(reinterpret_cast<void*>(first), last - first, resident.data()), 0);
  std::size_t count = 0;
  for (unsigned char r : resident) count += r & 1;
  return count;
}

TEST(ReleaseText, TheRoomStaysTheBuffersAndItsPagesGoBack) {
  constexpr std::size_t kSize = std::size_t{4} << 20;
  std::vector<std::uint8_t> buffer(kSize, 0xAB);
  const std::uint8_t* const room = buffer.data();
  const std::size_t capacity = buffer.capacity();
  ASSERT_GT(residentPages(room, kSize), 0u);

  releaseText(buffer);
  EXPECT_TRUE(buffer.empty());
  EXPECT_EQ(buffer.data(), room);
  EXPECT_EQ(buffer.capacity(), capacity);
  EXPECT_EQ(residentPages(room, kSize), 0u);

  // Written again, the room holds what is written, nothing of before.
  buffer.resize(kSize, 0x01);
  EXPECT_EQ(buffer.data(), room);
  EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 0x01), static_cast<std::ptrdiff_t>(kSize));
}

}  // namespace
}  // namespace tarn

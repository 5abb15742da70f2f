#include "html/windows1252.h"

#include <gtest/gtest.h>

#include <vector>

#include "html/page_conversion.h"
#include "support/rig.h"

namespace tarn::html {
namespace {

TEST(Windows1252, EveryByteReadsAsTheSystemsConverterReadsIt) {
  std::vector<std::uint8_t> all;
  for (int byte = 1; byte < 256; ++byte) all.push_back(static_cast<std::uint8_t>(byte));
  SystemMemory memory;
  std::vector<std::uint8_t> ours;
  appendWindows1252AsUtf8(all, ours, memory);
  std::vector<std::uint8_t> system;
  ASSERT_TRUE(convertToUtf8(all, Encoding::windows1252, system, memory));
  EXPECT_EQ(ours, system);
}

TEST(Windows1252, TheOutputGrowsThroughTheGrant) {
  const std::uint8_t text[] = {'c', 'a', 'f', 0xE9};
  std::vector<std::uint8_t> out;
  test::TestMemory memory;
  memory.refuseFrom(1);
  EXPECT_THROW(appendWindows1252AsUtf8(text, out, memory), OutOfMemory);
}

}  // namespace
}  // namespace tarn::html

/*
 * Converts the bytes 1 to 255 with windows1252ToUtf8 and with convertToUtf8 and expects equal
 * output.
 */
#include "html/windows1252.h"

#include <gtest/gtest.h>

#include <vector>

#include "html/page_conversion.h"

namespace tarn::html {
namespace {

TEST(Windows1252, EveryByteReadsAsTheSystemsConverterReadsIt) {
  std::vector<std::uint8_t> all;
  for (int byte = 1; byte < 256; ++byte) all.push_back(static_cast<std::uint8_t>(byte));
  SystemMemory memory;
  // No windows-1252 character takes more than three bytes in UTF-8; the returned length then trims
  // the buffer.
  std::vector<std::uint8_t> ours(3 * all.size());
  ours.resize(windows1252ToUtf8(all, ours.data()));
  std::vector<std::uint8_t> system;
  ASSERT_TRUE(convertToUtf8(all, Encoding::windows1252, system, memory));
  EXPECT_EQ(ours, system);
}

}  // namespace
}  // namespace tarn::html

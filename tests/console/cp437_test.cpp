/*
 * Checks how code page 437 bytes are shown as UTF-8 and as ASCII, with chosen bytes for the two
 * texts and all 256 for the code points.
 */
#include "console/cp437.h"

#include <gtest/gtest.h>

#include <string>

namespace tarn {
namespace {

// Copied into a string because the view may point into the temporary result, which ends with this
// line.
std::string utf8(std::uint8_t c) { return std::string(cp437AsUtf8(c).view()); }

TEST(Cp437, BytesThatMatterAsUtf8) {
  struct Case {
    std::uint8_t byte;
    const char* utf8;
  };
  const Case cases[] = {
      {0x18, "\u2191"}, {0x19, "\u2193"}, {0x00, " "},      {0x20, " "},      {'A', "A"},
      {'~', "~"},       {0x7F, "\u2302"}, {0x01, "\u263A"}, {0x80, "\u00C7"}, {0x82, "\u00E9"},
      {0xB3, "\u2502"}, {0xC4, "\u2500"}, {0xCD, "\u2550"}, {0xDB, "\u2588"}, {0xE1, "\u00DF"},
      {0xFE, "\u25A0"}, {0xFF, "\u00A0"},
  };
  for (const Case& c : cases) EXPECT_EQ(utf8(c.byte), c.utf8) << "byte " << int(c.byte);
}

TEST(Cp437, NearestAscii) {
  struct Case {
    std::uint8_t byte;
    char ascii;
  };
  const Case cases[] = {
      {0x18, '^'}, {0x19, 'v'}, {0x20, ' '}, {'A', 'A'},  {'~', '~'},  {0x00, '?'},
      {0x01, '?'}, {0x1B, '?'}, {0x7F, '?'}, {0x80, '?'}, {0xDB, '?'}, {0xFF, '?'},
  };
  for (const Case& c : cases) EXPECT_EQ(cp437AsAscii(c.byte), c.ascii) << "byte " << int(c.byte);
}

// Ruled out are 00h to 1Fh, 7Fh and 80h to 9Fh, the control ranges of Unicode. The counter is an
// int because a byte could never reach 256.
TEST(Cp437, NoByteReachesTheTerminalAsAControlCharacter) {
  for (int c = 0; c < 256; ++c) {
    char16_t u = cp437CodePoint(static_cast<std::uint8_t>(c));
    EXPECT_TRUE(u >= 0x20 && u != 0x7F && !(u >= 0x80 && u < 0xA0)) << "byte " << c;
  }
}

}  // namespace
}  // namespace tarn

/*
 * Holds UTF-8 checking, repair and encoding to fixed byte sequences. One table pairs each sequence
 * with its expected repair, and a sequence counts as valid exactly when the two are equal, so a
 * row checks isUtf8 and appendRepairedUtf8 together. Separate tests cover input that ends inside a
 * sequence, the limits of each encoded length and refused memory.
 */
#include "html/utf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/rig.h"

namespace tarn::html {
namespace {

Bytes bytesOf(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

const std::string kFffd = "\xef\xbf\xbd";

struct Utf8Case {
  // Becomes the end of the test's name, where GoogleTest takes only letters, digits and
  // underscores, and no name twice.
  const char* what;
  std::string bytes;
  /// The bytes with their sequences that are no character replaced.
  std::string repaired;
};

void PrintTo(const Utf8Case& c, std::ostream* os) { *os << testing::PrintToString(c.bytes); }

class Utf8 : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8, IsTestedAndRepairedAsTheEncodingStandardReadsIt) {
  const Utf8Case& c = GetParam();
  const bool valid = c.repaired == c.bytes;
  // Behind ASCII of every length up to two words, so that the sequence
  // stands at every place of the eight-byte reads.
  for (std::size_t ascii = 0; ascii <= 16; ++ascii) {
    // With 7 letters, a three-byte sequence has its first byte in one word and the other two in
    // the next.
    const std::string before(ascii, 'a');
    EXPECT_EQ(isUtf8(bytesOf(before + c.bytes)), valid) << ascii;
    EXPECT_EQ(isUtf8(bytesOf(before + c.bytes + before)), valid) << ascii;
    SystemMemory memory;
    // The byte already there shows that the repair appends and keeps earlier output.
    std::vector<std::uint8_t> out = {'>'};
    appendRepairedUtf8(bytesOf(before + c.bytes + before), out, memory);
    EXPECT_EQ(std::string(out.begin(), out.end()), ">" + before + c.repaired + before) << ascii;
  }
}

// The count of replacements follows how far the bytes could still begin a character: F0 9F 98
// could, so the three give one, while 80 cannot follow E0, so E0 80 AF gives three. The strings
// with a NUL state their length, as a literal alone would end there.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8,
    testing::Values(
        Utf8Case{"empty", "", ""}, Utf8Case{"ascii", "plain text\t\r\n", "plain text\t\r\n"},
        Utf8Case{"nul_is_a_character", std::string("a\0b", 3), std::string("a\0b", 3)},
        Utf8Case{"every_length",
                 "\xc2\x80\xdf\xbf\xe0\xa0\x80\xef\xbf\xbf\xf0\x90\x80\x80\xf4\x8f\xbf\xbf",
                 "\xc2\x80\xdf\xbf\xe0\xa0\x80\xef\xbf\xbf\xf0\x90\x80\x80\xf4\x8f\xbf\xbf"},
        Utf8Case{"noncharacters_are_characters", "\xef\xbf\xbe\xef\xb7\x90",
                 "\xef\xbf\xbe\xef\xb7\x90"},
        Utf8Case{"continuation_byte_alone", "\x80", kFffd},
        Utf8Case{"lead_bytes_of_no_character", "\xc0\xc1\xf5\xff", kFffd + kFffd + kFffd + kFffd},
        Utf8Case{"overlong_two_bytes", "\xc0\xaf", kFffd + kFffd},
        Utf8Case{"overlong_three_bytes", "\xe0\x80\xaf", kFffd + kFffd + kFffd},
        Utf8Case{"overlong_four_bytes", "\xf0\x8f\xbf\xbf", kFffd + kFffd + kFffd + kFffd},
        Utf8Case{"surrogate", "\xed\xa0\x80", kFffd + kFffd + kFffd},
        Utf8Case{"past_10ffff", "\xf4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd},
        Utf8Case{"cut_short_is_one_replacement",
                 "\xf0\x9f\x98"
                 "x",
                 kFffd + "x"},
        Utf8Case{"cut_short_by_a_lead", "\xe2\x82\xe2\x82\xac", kFffd + "€"},
        Utf8Case{"latin1_byte_between_letters", "caf\xe9s", "caf" + kFffd + "s"}),
    [](const testing::TestParamInfo<Utf8Case>& info) { return std::string(info.param.what); });

TEST(Utf8, ASequenceCutShortByTheEnd) {
  // Each of these lacks just its last byte, and the one, two or three bytes present give a single
  // replacement.
  for (const std::string cut : {"\xc3", "\xe2\x82", "\xf0\x9f\x98"}) {
    EXPECT_FALSE(isUtf8(bytesOf("abc" + cut))) << testing::PrintToString(cut);
    SystemMemory memory;
    std::vector<std::uint8_t> out;
    appendRepairedUtf8(bytesOf("abc" + cut), out, memory);
    EXPECT_EQ(std::string(out.begin(), out.end()), "abc" + kFffd);
  }
}

TEST(Utf8, EncodesEveryLength) {
  struct Encoded {
    char32_t c;
    std::string bytes;
  };
  // The values stand at the edges where the length changes: 7F takes one byte and 80 two, 7FF two
  // and 800 three.
  for (const Encoded& e :
       {Encoded{0, std::string(1, '\0')}, Encoded{0x7F, "\x7f"}, Encoded{0x80, "\xc2\x80"},
        Encoded{0x7FF, "\xdf\xbf"}, Encoded{0x800, "\xe0\xa0\x80"}, Encoded{0xFFFD, kFffd},
        Encoded{0x10000, "\xf0\x90\x80\x80"}, Encoded{0x10FFFF, "\xf4\x8f\xbf\xbf"}}) {
    std::uint8_t to[4];
    const std::size_t length = encodeUtf8(e.c, to);
    EXPECT_EQ(std::string(to, to + length), e.bytes) << std::hex << static_cast<unsigned>(e.c);
  }
}

TEST(Utf8, RepairsThroughTheGrant) {
  test::TestMemory memory;
  memory.refuseFrom(1);
  // Starts without capacity, so the output needs room that the refusing memory must be asked for.
  std::vector<std::uint8_t> out;
  EXPECT_THROW(appendRepairedUtf8(bytesOf("a\xff"), out, memory), OutOfMemory);
}

}  // namespace
}  // namespace tarn::html

/*
 * Feeds pages written as raw bytes to readPageText and compares the UTF-8 text, the encoding found
 * and the unsupported flag with a table of cases. Two further tests use a memory that refuses
 * requests, to tell a page returned as a view of the input from one that needs room for converted
 * text. The last test passes the detection by and calls convertToUtf8 directly with each Encoding
 * value in turn.
 */
#include "html/page_conversion.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/rig.h"

namespace tarn::html {
namespace {

using namespace std::string_literals;

// Gives a view of the characters, not a copy, so the string must outlive the result. NUL bytes are
// kept, as the length comes from size().
Bytes bytesOf(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// U+FFFD in UTF-8, which the tables expect in place of a malformed sequence.
const std::string kFffd = "\xef\xbf\xbd";
// "サービス案内 表" in Shift_JIS: the second byte of ビ (72h) and of 表 (5Ch,
// the backslash) are ASCII.
const std::string kShiftJis = "\x83\x54\x81\x5b\x83\x72\x83\x58\x88\xc4\x93\xe0 \x95\x5c";
const std::string kShiftJisInUtf8 = "サービス案内 表";

struct ConversionCase {
  const char* what;
  std::string page;
  std::string text;
  Encoding encoding;
  bool unsupported = false;
};

void PrintTo(const ConversionCase& c, std::ostream* os) { *os << testing::PrintToString(c.page); }

class Conversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, GivesThePageInUtf8) {
  SystemMemory memory;
  // The leftover byte must not show up in the text read: converted output takes the place of what
  // the buffer held and is not added after it.
  std::vector<std::uint8_t> out = {'x'};
  const PageText read = readPageText(bytesOf(GetParam().page), out, memory);
  EXPECT_EQ(std::string(read.text.begin(), read.text.end()), GetParam().text);
  EXPECT_EQ(read.found.encoding, GetParam().encoding);
  EXPECT_EQ(read.unsupported, GetParam().unsupported);
}

const std::string kSjisMeta = "<meta charset=shift_jis>";
const std::string kLong(40, 'a');

// The s suffix on the UTF-16 rows keeps their NUL bytes; a plain literal would end at the first.
// In the lone surrogate row the units after the mark are 003Ch, D800h and 003Eh, then a single
// byte 78h: the surrogate and the odd byte each become U+FFFD. A line feed cannot be the second
// byte after 95h, so only 95h is replaced and the line feed stays.
INSTANTIATE_TEST_SUITE_P(
    Pages, Conversion,
    testing::Values(
        ConversionCase{"shift_jis", kSjisMeta + kShiftJis, kSjisMeta + kShiftJisInUtf8,
                       Encoding::shiftJis},
        ConversionCase{"shift_jis_between_long_ascii", kSjisMeta + kLong + kShiftJis + kLong,
                       kSjisMeta + kLong + kShiftJisInUtf8 + kLong, Encoding::shiftJis},
        ConversionCase{"shift_jis_bad_trail_byte_is_kept", kSjisMeta + "\x95\n" + kLong,
                       kSjisMeta + kFffd + "\n" + kLong, Encoding::shiftJis},
        ConversionCase{"shift_jis_cut_short", kSjisMeta + "a\x95", kSjisMeta + "a" + kFffd,
                       Encoding::shiftJis},
        ConversionCase{"big5", "<meta charset=big5>\xba\xf4\xaf\xb8 \xa5\x5c",
                       "<meta charset=big5>網站 功", Encoding::big5},
        ConversionCase{"koi8_r_in_content",
                       "<meta http-equiv=content-type content='text/html; charset=koi8-r'>"
                       "\xf0\xd2\xc9\xd7\xc5\xd4",
                       "<meta http-equiv=content-type content='text/html; charset=koi8-r'>Привет",
                       Encoding::koi8r},
        ConversionCase{"windows_1252_without_meta", "<p>Caf\xe9 \x80 \x93x\x94", "<p>Café € “x”",
                       Encoding::windows1252},
        ConversionCase{"windows_1252_gaps_are_controls", "<p>\x81\x8d\xe9",
                       "<p>\xc2\x81\xc2\x8d\xc3\xa9", Encoding::windows1252},
        ConversionCase{"utf16le_mark", "\xff\xfe<\0p\0>\0\xe9\0\x42\x30"s, "<p>éあ",
                       Encoding::utf16le},
        ConversionCase{"utf16be_mark", "\xfe\xff\0<\0p\0>\0\xe9\x30\x42"s, "<p>éあ",
                       Encoding::utf16be},
        ConversionCase{"utf16le_without_mark", "<\0p\0>\0\xe9\0"s, "<p>é", Encoding::utf16le},
        ConversionCase{"utf16be_without_mark", "\0<\0p\0>\0\xe9"s, "<p>é", Encoding::utf16be},
        ConversionCase{"utf16_lone_surrogate_and_odd_byte", "\xff\xfe<\0\x00\xd8>\0x"s,
                       "<" + kFffd + ">" + kFffd, Encoding::utf16le},
        ConversionCase{"utf8_mark", "\xef\xbb\xbf<p>caf\xc3\xa9", "<p>café", Encoding::utf8},
        ConversionCase{"utf8_declared_but_broken", "<meta charset=utf-8>caf\xe9",
                       "<meta charset=utf-8>caf" + kFffd, Encoding::utf8},
        ConversionCase{"cannot_be_converted", "<meta charset=iso-2022-kr>caf\xe9",
                       "<meta charset=iso-2022-kr>café", Encoding::replacement, true},
        ConversionCase{"x_user_defined_as_windows_1252", "<meta charset=x-user-defined>\xe9",
                       "<meta charset=x-user-defined>é", Encoding::windows1252}),
    [](const testing::TestParamInfo<ConversionCase>& info) {
      return std::string(info.param.what);
    });

TEST(Conversion, AUtf8PageIsNotCopied) {
  test::TestMemory memory;
  // The very first request would fail, so the loop passes only if neither page needs memory.
  memory.refuseFrom(1);
  std::vector<std::uint8_t> out;
  for (const std::string& page : {"<p>caf\xc3\xa9"s, "\xef\xbb\xbf<p>x"s}) {
    const PageText read = readPageText(bytesOf(page), out, memory);
    // The ends are compared because the starts differ: the second page begins with a three-byte
    // mark that is left out of the text.
    EXPECT_EQ(read.text.data() + read.text.size(), bytesOf(page).data() + page.size());
    EXPECT_FALSE(read.unsupported);
  }
  EXPECT_EQ(memory.requests, 0);
}

TEST(Conversion, TheTextGrowsThroughTheGrant) {
  test::TestMemory memory;
  memory.refuseFrom(1);
  std::vector<std::uint8_t> out;
  // E9h at the end is not valid UTF-8, so the page has to be converted, and the first request for
  // room is refused.
  EXPECT_THROW(readPageText(bytesOf("<p>caf\xe9"), out, memory), OutOfMemory);
}

TEST(Conversion, EveryEncodingButTheUnconvertibleOnesConverts) {
  SystemMemory memory;
  for (std::size_t i = 0; i < kEncodings; ++i) {
    const auto encoding = static_cast<Encoding>(i);
    // readPageText covers for these two: its table expects x-user-defined to be read as
    // windows-1252, and a replacement page to give text with unsupported set.
    const bool expected = encoding != Encoding::replacement && encoding != Encoding::xUserDefined;
    std::vector<std::uint8_t> out;
    EXPECT_EQ(convertToUtf8(bytesOf("a"), encoding, out, memory), expected) << i;
    // A refused encoding must leave the buffer empty; for the others the check passes at once.
    EXPECT_TRUE(expected || out.empty()) << i;
  }
}

}  // namespace
}  // namespace tarn::html

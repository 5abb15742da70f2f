/*
 * Checks how encoding labels, as pages write them, are turned into values of `Encoding`. Two
 * tables cover labels that are known and labels that have to be refused, and a loop feeds each
 * encoding's standard name back through the same lookup. Lookups keep no state between cases, so
 * their order does not matter.
 */
#include "html/encodings.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace tarn::html {
namespace {

// The view borrows the string's bytes. Calls below build the string in the same expression that
// looks it up, which keeps it alive long enough.
Bytes bytesOf(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

struct LabelCase {
  // A `std::string` and not a C string, because one row carries a zero byte that has to count
  // towards the length.
  std::string label;
  std::optional<Encoding> encoding;
};

// `PrintToString` quotes the label and escapes its control characters, so rows that differ in
// blanks can be told apart in a failure.
void PrintTo(const LabelCase& c, std::ostream* os) { *os << testing::PrintToString(c.label); }

class Labels : public testing::TestWithParam<LabelCase> {};

TEST_P(Labels, NameTheirEncodings) {
  EXPECT_EQ(encodingOfLabel(bytesOf(GetParam().label)), GetParam().encoding);
}

// Case is ignored and ASCII blanks around a label are dropped. Many labels share an encoding, and
// not always the one they spell: "ISO-8859-1" and "ascii" both give windows-1252, and "iso-8859-9"
// gives windows-1254.
INSTANTIATE_TEST_SUITE_P(
    Known, Labels,
    testing::Values(
        LabelCase{"utf-8", Encoding::utf8}, LabelCase{"UTF8", Encoding::utf8},
        LabelCase{"unicode-1-1-utf-8", Encoding::utf8},
        LabelCase{" \t\n\f\rlatin1\r\n", Encoding::windows1252},
        LabelCase{"ISO-8859-1", Encoding::windows1252}, LabelCase{"ascii", Encoding::windows1252},
        LabelCase{"US-ASCII", Encoding::windows1252},
        LabelCase{"ansi_x3.4-1968", Encoding::windows1252},
        LabelCase{"iso-8859-9", Encoding::windows1254}, LabelCase{"tis-620", Encoding::windows874},
        LabelCase{"iso-8859-11", Encoding::windows874}, LabelCase{"Shift_JIS", Encoding::shiftJis},
        LabelCase{"sjis", Encoding::shiftJis}, LabelCase{"MS932", Encoding::shiftJis},
        LabelCase{"Windows-31J", Encoding::shiftJis}, LabelCase{"x-sjis", Encoding::shiftJis},
        LabelCase{"EUC-JP", Encoding::eucJp}, LabelCase{"csISO2022JP", Encoding::iso2022Jp},
        LabelCase{"euc-kr", Encoding::eucKr}, LabelCase{"ks_c_5601-1987", Encoding::eucKr},
        LabelCase{"windows-949", Encoding::eucKr}, LabelCase{"gb2312", Encoding::gbk},
        LabelCase{"GBK", Encoding::gbk}, LabelCase{"gb18030", Encoding::gb18030},
        LabelCase{"big5-hkscs", Encoding::big5}, LabelCase{"x-x-big5", Encoding::big5},
        LabelCase{"iso-2022-kr", Encoding::replacement},
        LabelCase{"hz-gb-2312", Encoding::replacement}, LabelCase{"utf-16", Encoding::utf16le},
        LabelCase{"unicodeFFFE", Encoding::utf16be}, LabelCase{"UCS-2", Encoding::utf16le},
        LabelCase{"iso-8859-8-i", Encoding::iso8859_8i}, LabelCase{"visual", Encoding::iso8859_8},
        LabelCase{"koi8-ru", Encoding::koi8u}, LabelCase{"koi", Encoding::koi8r},
        LabelCase{"x-mac-ukrainian", Encoding::xMacCyrillic},
        LabelCase{"x-mac-roman", Encoding::macintosh}, LabelCase{"866", Encoding::ibm866},
        LabelCase{"x-user-defined", Encoding::xUserDefined}));

INSTANTIATE_TEST_SUITE_P(
    Unknown, Labels,
    testing::Values(LabelCase{"", std::nullopt}, LabelCase{"  ", std::nullopt},
                    LabelCase{"\vutf-8", std::nullopt}, LabelCase{"utf-8 x", std::nullopt},
                    LabelCase{"utf_8", std::nullopt}, LabelCase{"latin-1", std::nullopt},
                    LabelCase{"cp932", std::nullopt}, LabelCase{"utf-32", std::nullopt},
                    LabelCase{"iso-2022-jp-2", std::nullopt},
                    LabelCase{std::string("utf-8\0", 6), std::nullopt},
                    LabelCase{"\xc4\xb0so-8859-1", std::nullopt}));

TEST(Encodings, EachNameIsALabelOfItsOwn) {
  // The names the Encoding standard gives them, in the order of Encoding.
  const char* names[kEncodings] = {
      "UTF-8",        "IBM866",       "ISO-8859-2",   "ISO-8859-3",     "ISO-8859-4",
      "ISO-8859-5",   "ISO-8859-6",   "ISO-8859-7",   "ISO-8859-8",     "ISO-8859-8-I",
      "ISO-8859-10",  "ISO-8859-13",  "ISO-8859-14",  "ISO-8859-15",    "ISO-8859-16",
      "KOI8-R",       "KOI8-U",       "macintosh",    "windows-874",    "windows-1250",
      "windows-1251", "windows-1252", "windows-1253", "windows-1254",   "windows-1255",
      "windows-1256", "windows-1257", "windows-1258", "x-mac-cyrillic", "GBK",
      "gb18030",      "Big5",         "EUC-JP",       "ISO-2022-JP",    "Shift_JIS",
      "EUC-KR",       "replacement",  "UTF-16BE",     "UTF-16LE",       "x-user-defined"};
  // The index is cast straight to `Encoding`, so a new enumerator needs its name at the same
  // position in the list. A missing entry would leave a null pointer at the end of the array, from
  // which no string can be built.
  for (std::size_t i = 0; i < kEncodings; ++i)
    EXPECT_EQ(encodingOfLabel(bytesOf(names[i])), static_cast<Encoding>(i)) << names[i];
}

}  // namespace
}  // namespace tarn::html

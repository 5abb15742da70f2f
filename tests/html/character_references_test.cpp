/*
 * Checks the decoding of character references in text and in attribute values, two contexts that
 * treat a legacy name without its semicolon differently. The tables send whole inputs through one
 * helper and compare the bytes that come out. The tests after them walk the full table of names,
 * read the decoder piece by piece, and measure how the output vector grows and what happens when
 * memory is refused.
 */
#include "html/character_references.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "html/character_reference_names.h"
#include "support/rig.h"

namespace tarn::html {
namespace {

Bytes bytesOf(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Memory and output are new for each call, so a result depends on the input and the context alone.
std::string decoded(const std::string& in, ReferenceContext context) {
  SystemMemory memory;
  std::vector<std::uint8_t> out;
  decodeReferences(bytesOf(in), context, out, memory);
  return {out.begin(), out.end()};
}

// `what` becomes part of the test's name through `nameOf`, so it may hold only letters, digits and
// underscores and must be unique within its instantiation.
struct ReferenceCase {
  const char* what;
  std::string in;
  std::string out;
};

void PrintTo(const ReferenceCase& c, std::ostream* os) { *os << c.in; }

std::string nameOf(const testing::TestParamInfo<ReferenceCase>& info) { return info.param.what; }

// Two fixtures over the same kind of row let each context have its own table, even where the
// expected results for one input differ.
class InText : public testing::TestWithParam<ReferenceCase> {};
class InAttributes : public testing::TestWithParam<ReferenceCase> {};

TEST_P(InText, DecodeAsTheStandardSays) {
  EXPECT_EQ(decoded(GetParam().in, ReferenceContext::text), GetParam().out);
}

TEST_P(InAttributes, DecodeAsTheStandardSays) {
  EXPECT_EQ(decoded(GetParam().in, ReferenceContext::attribute), GetParam().out);
}

// The longest name that matches wins: "&notit;" is no name, so "&not" decodes and "it;" follows as
// text. Numbers take every digit of their base: "&#x6aavascript" reads 6aa, which is U+06AA or the
// bytes DA AA, and leaves "vascript", while the decimal "&#106avascript" stops at the "a" and
// gives "javascript". Numbers 80 to 9F in hexadecimal map through windows-1252, except for its
// gaps, which stay control characters. Zero, surrogates and values beyond 10FFFF become U+FFFD.
INSTANTIATE_TEST_SUITE_P(
    Named, InText,
    testing::Values(
        ReferenceCase{"with_semicolon", "a &amp; b", "a & b"},
        ReferenceCase{"legacy_without_semicolon", "a &amp b", "a & b"},
        ReferenceCase{"names_keep_their_case", "&AMP;&Aacute;&aacute;", "&Áá"},
        ReferenceCase{"longest_legacy_name_then_text", "&notit;", "¬it;"},
        ReferenceCase{"longest_name_with_semicolon", "&notin;", "∉"},
        ReferenceCase{"no_legacy_name_that_long", "&notin", "¬in"},
        ReferenceCase{"legacy_name_before_a_digit", "&copy2", "©2"},
        ReferenceCase{"legacy_name_before_equals", "&copy=", "©="},
        ReferenceCase{"legacy_name_before_a_letter", "&ampx", "&x"},
        ReferenceCase{"two_in_a_row", "&lt&gt;&lt", "<><"},
        ReferenceCase{"two_characters", "&nGt;&fjlig;", "≫⃒fj"},
        ReferenceCase{"the_longest_name", "&CounterClockwiseContourIntegral;", "∳"},
        ReferenceCase{"a_name_needing_its_semicolon", "&colon &colon;", "&colon :"},
        ReferenceCase{"controls", "&Tab;&NewLine;", "\t\n"},
        ReferenceCase{"unknown_name", "&unknown; &zz", "&unknown; &zz"},
        ReferenceCase{"start_of_a_name_only", "&am &amp", "&am &"},
        ReferenceCase{"ampersand_alone", "& &; && &", "& &; && &"},
        ReferenceCase{"no_second_decoding", "&amp;amp; &#38;lt;", "&amp; &lt;"},
        ReferenceCase{"other_bytes_as_they_stand", "caf\xc3\xa9 \xff&lt;\x80",
                      "caf\xc3\xa9 \xff<\x80"},
        ReferenceCase{"decimal", "&#106;&#106", "jj"},
        ReferenceCase{"hexadecimal", "&#x6A;&#X6a&#x6A", "jjj"},
        ReferenceCase{"leading_zeros", "&#0000106;&#x0000006a", "jj"},
        ReferenceCase{"hex_digits_run_on", "&#x6aavascript", "\xda\xaavascript"},
        ReferenceCase{"decimal_digits_stop_at_a_letter", "&#106avascript", "javascript"},
        ReferenceCase{"all_lengths_of_utf8",
                      "&#x7F;&#x80;&#x7FF;&#x800;&#xFFFF;&#x10000;&#x10FFFF;",
                      "\x7f\xe2\x82\xac\xdf\xbf\xe0\xa0\x80\xef\xbf\xbf\xf0\x90\x80\x80"
                      "\xf4\x8f\xbf\xbf"},
        ReferenceCase{"zero_is_replaced", "&#0;&#x0000;", "\xef\xbf\xbd\xef\xbf\xbd"},
        ReferenceCase{"beyond_unicode_is_replaced", "&#x110000;&#99999999999999999999999;",
                      "\xef\xbf\xbd\xef\xbf\xbd"},
        ReferenceCase{"surrogates_are_replaced", "&#xD800;&#xDFFF;&#55296;",
                      "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
        ReferenceCase{"windows_1252_characters", "&#x80;&#130;&#x9F;&#150;", "€‚Ÿ–"},
        ReferenceCase{"windows_1252_gaps_stay_controls", "&#x81;&#x8D;&#x8F;&#x90;&#x9D;",
                      "\xc2\x81\xc2\x8d\xc2\x8f\xc2\x90\xc2\x9d"},
        ReferenceCase{"controls_and_noncharacters_kept", "&#1;&#13;&#x7F;&#xFFFE;&#xFDD0;",
                      "\x01\r\x7f\xef\xbf\xbe\xef\xb7\x90"},
        ReferenceCase{"no_digits", "&#; &#x; &#xg &#a &#", "&#; &#x; &#xg &#a &#"}),
    nameOf);

// In an attribute a legacy name without a semicolon stays as written before "=", a letter or a
// digit, so that the query "?a=1&copy=2" survives. Before other bytes, or at the end, it decodes,
// as in "&copy-". Numeric references have no such exception: "&#106avascript&#58" becomes
// "javascript:".
INSTANTIATE_TEST_SUITE_P(
    Named, InAttributes,
    testing::Values(ReferenceCase{"legacy_name_before_equals_stays", "?a=1&copy=2", "?a=1&copy=2"},
                    ReferenceCase{"legacy_name_before_a_letter_or_digit_stays",
                                  "&copyx &copy2 &notit;", "&copyx &copy2 &notit;"},
                    ReferenceCase{"legacy_name_before_other_bytes", "&copy &copy- &lt", "© ©- <"},
                    ReferenceCase{"name_with_semicolon_before_equals", "&copy;=&amp;x", "©=&x"},
                    ReferenceCase{"query_names", "?a=1&b=2&amp=3&amp;c=4", "?a=1&b=2&amp=3&c=4"},
                    ReferenceCase{"numeric_before_a_letter", "&#106avascript&#58", "javascript:"}),
    nameOf);

TEST(CharacterReferences, EveryNameOfTheStandardDecodes) {
  // Names with and without the semicolon are separate entries and both count here. A table of
  // another size ends the test before the loop.
  ASSERT_EQ(kReferenceNames.names.size(), 2231u);
  std::size_t longest = 0;
  for (const ReferenceName& entry : kReferenceNames.names) {
    // `at` is an offset into one shared text, where the name, stored without its ampersand, is
    // followed directly by its value.
    const std::string name(kReferenceNames.text + entry.at, entry.nameLength);
    const std::string value(kReferenceNames.text + entry.at + entry.nameLength, entry.valueLength);
    longest = std::max<std::size_t>(longest, entry.nameLength);
    EXPECT_EQ(decoded("&" + name, ReferenceContext::text), value) << name;
    // A legacy name followed by '=' stays in an attribute; one ended by ';'
    // does not.
    const bool legacy = name.back() != ';';
    // The entry "copy" has to leave "&copy=" untouched, while "copy;" has to turn "&copy;=" into
    // "©=".
    EXPECT_EQ(decoded("&" + name + "=", ReferenceContext::attribute),
              legacy ? "&" + name + "=" : value + "=")
        << name;
  }
  EXPECT_EQ(kReferenceNames.longest, longest);
}

TEST(CharacterReferences, TextWithoutReferencesIsOnePieceOfTheInput) {
  // The string needs a name of its own because the decoder and the pieces it returns refer to its
  // bytes. Equal data pointers show that the piece is the input itself and not a copy. An empty
  // piece marks the end.
  const std::string in = "http://example.com/a/b?c=d#e";
  ReferenceDecoder decoder(bytesOf(in), ReferenceContext::attribute);
  const Bytes piece = decoder.next();
  EXPECT_EQ(piece.data(), bytesOf(in).data());
  EXPECT_EQ(piece.size(), in.size());
  EXPECT_TRUE(decoder.next().empty());
}

TEST(CharacterReferences, AppendWithinAQuarterMore) {
  SystemMemory memory;
  std::vector<std::uint8_t> out = {'>'};
  std::string in;
  // Each reference is 5 bytes and decodes to two characters of 3 bytes each, so 5,000 bytes become
  // 6,000, a fifth more.
  for (int i = 0; i < 1000; ++i) in += "&nGt;";
  decodeReferences(bytesOf(in), ReferenceContext::text, out, memory);
  EXPECT_EQ(out.size(), 1 + in.size() + in.size() / 5);
  EXPECT_EQ(out.front(), '>');
  // The capacity may reach 6,251 bytes here for 6,001 in use. Growth by doubling from the size of
  // the input would go past that.
  EXPECT_LE(out.capacity(), 1 + in.size() + in.size() / 4);
}

TEST(CharacterReferences, TheOutputGrowsThroughTheGrant) {
  test::TestMemory memory;
  // The vector starts without storage, so even the single byte of "&" needs a grant. With the
  // first request refused, the exception has to reach the caller.
  memory.refuseFrom(1);
  std::vector<std::uint8_t> out;
  EXPECT_THROW(decodeReferences(bytesOf("&amp;"), ReferenceContext::text, out, memory),
               OutOfMemory);
}

}  // namespace
}  // namespace tarn::html

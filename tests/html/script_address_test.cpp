/*
 * Checks two readings of an address as written in a page: runsScript, which tells whether a
 * browser would run it as script, and decodedAddress, which gives the address a browser would
 * follow. Both have to resolve character references, trim the ends and drop tabs and line ends, so
 * the tables for the two cover much the same ground. The last two tests pin down memory use: an
 * address that needs no change is returned as a view of the input, and one that does is built in
 * the scratch buffer.
 */
#include "html/script_address.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/rig.h"

namespace tarn::html {
namespace {

using namespace std::string_literals;

// Refers to the characters of the string without copying them; the address tests below compare
// pointers and rely on this.
Bytes bytesOf(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

struct ScriptCase {
  std::string address;
  // True for the javascript, vbscript and data schemes, however their letters and colon are
  // written.
  bool runs;
};

void PrintTo(const ScriptCase& c, std::ostream* os) { *os << testing::PrintToString(c.address); }

class ScriptAddresses : public testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptAddresses, RunScriptAsABrowserReadsThem) {
  EXPECT_EQ(runsScript(bytesOf(GetParam().address)), GetParam().runs);
}

// A numeric reference may lack its semicolon and then ends at the first character that is no
// digit: j&#x61vascript gives 61h, an a, because v is not hexadecimal. Leading zeros change
// nothing. Tabs and line ends vanish anywhere in the scheme, written raw or as references, while
// blanks and other control characters vanish only at the start. The last row needs the s suffix to
// keep its leading NUL.
INSTANTIATE_TEST_SUITE_P(
    Disguised, ScriptAddresses,
    testing::Values(
        ScriptCase{"javascript:alert(1)", true}, ScriptCase{"JaVaScRiPt:alert(1)", true},
        ScriptCase{"vbscript:msgbox(1)", true}, ScriptCase{"DATA:text/html,x", true},
        ScriptCase{"data:text/html,<script>alert(1)</script>", true},
        ScriptCase{"&#x6A;avascript:alert(1)", true},
        ScriptCase{"&#106;avascript&#58;alert(1)", true},
        ScriptCase{"&#0000106avascript:alert(1)", true},
        ScriptCase{"j&#x61vascript:alert(1)", true}, ScriptCase{"&#x6A&#x61vascript:x", true},
        ScriptCase{"&#x4A;AVASCRIPT&#x3a;x", true}, ScriptCase{"javas&#99;ript&#0058;x", true},
        ScriptCase{"java&#x09;script:alert(1)", true},
        ScriptCase{"jav&#x0A;ascript:alert(1)", true}, ScriptCase{"jav&Tab;ascript:x", true},
        ScriptCase{"java\tscript:x", true}, ScriptCase{"java\nscript:x", true},
        ScriptCase{"java\r\nscript:x", true}, ScriptCase{"javascript&colon;alert(1)", true},
        ScriptCase{"&Tab;javascript:alert(1)", true},
        ScriptCase{"&NewLine;&#32;javascript:x", true}, ScriptCase{"data&colon;text/html,x", true},
        ScriptCase{"vbscript&#58;msgbox(1)", true}, ScriptCase{"   javascript:x", true},
        ScriptCase{"\0\x01\x08\x1f javascript:x"s, true}));

// These come close but have no script scheme. Percent escapes are not decoded, so %6A stays three
// characters. A blank or 01h inside the name breaks it, and neither 7Fh nor U+FEFF is trimmed from
// the front. Without a colon there is no scheme, and after a slash, # or ? the word is part of a
// path, fragment or query.
INSTANTIATE_TEST_SUITE_P(
    Allowed, ScriptAddresses,
    testing::Values(ScriptCase{"http://x/?a=1&b=2", false},
                    ScriptCase{"http://x/?a=1&amp;b=2", false},
                    ScriptCase{"http://x/?javascript:alert(1)", false},
                    ScriptCase{"mailto:me@example.com", false},
                    ScriptCase{"&#109;ailto:me@example.com", false}, ScriptCase{"java.html", false},
                    ScriptCase{"javascript.html", false}, ScriptCase{"./javascript:x", false},
                    ScriptCase{"/javascript:x", false}, ScriptCase{"#javascript:x", false},
                    ScriptCase{"?javascript:x", false}, ScriptCase{"%6Aavascript:x", false},
                    // Hexadecimal digits run on: U+06AA and "vascript:"; 'j' and "vascript:".
                    ScriptCase{"&#x6aavascript:alert(1)", false},
                    ScriptCase{"&#x6avascript:alert(1)", false}, ScriptCase{"java script:x", false},
                    ScriptCase{"java\x01script:x", false}, ScriptCase{"java&#0;script:x", false},
                    ScriptCase{"&#xFEFF;javascript:x", false}, ScriptCase{"javascripts:x", false},
                    ScriptCase{"javascrip:x", false}, ScriptCase{"xjavascript:x", false},
                    ScriptCase{"javascript", false}, ScriptCase{"", false},
                    ScriptCase{" \t ", false}, ScriptCase{"&", false}, ScriptCase{"da&ta:x", false},
                    ScriptCase{"\x01 \x7fjavascript:x", false}));

struct DecodedCase {
  const char* what;
  std::string written;
  std::string decoded;
};

void PrintTo(const DecodedCase& c, std::ostream* os) { *os << testing::PrintToString(c.written); }

class Decoded : public testing::TestWithParam<DecodedCase> {};

TEST_P(Decoded, IsTheAddressABrowserFollows) {
  SystemMemory memory;
  // Stale content, which must not turn up in the decoded address.
  std::vector<std::uint8_t> scratch = {'x', 'y'};
  const Bytes decoded = decodedAddress(bytesOf(GetParam().written), scratch, memory);
  EXPECT_EQ(std::string(decoded.begin(), decoded.end()), GetParam().decoded);
}

// &copy stays as it is because an equals sign follows it without a semicolon, while &amp; is
// decoded. Trimming has to follow decoding, or the blank written as &#32; would survive. Decoding
// runs once: &amp;#106; gives &#106; and stops there. The literals with 01h are split because the
// b after it would be read as another hexadecimal digit.
INSTANTIATE_TEST_SUITE_P(
    Written, Decoded,
    testing::Values(DecodedCase{"as_written", "http://x/a?b=c", "http://x/a?b=c"},
                    DecodedCase{"ends_trimmed", " \x01http://x/ \r\n", "http://x/"},
                    DecodedCase{"mail_address",
                                "&#109;&#97;&#105;&#108;&#116;&#111;&#58;me&#64;example.com",
                                "mailto:me@example.com"},
                    DecodedCase{"absolute", "http&#58;//x/", "http://x/"},
                    DecodedCase{"query_names_kept", "?a=1&copy=2&amp;b=3", "?a=1&copy=2&b=3"},
                    DecodedCase{"tabs_and_line_ends_dropped", "a\tb\nc\rd&Tab;e", "abcde"},
                    DecodedCase{"other_controls_kept",
                                "a\x01"
                                "b\x7f",
                                "a\x01"
                                "b\x7f"},
                    DecodedCase{"decoded_blanks_at_the_ends", "&#32;x&#x20;&NewLine;", "x"},
                    DecodedCase{"decoded_once", "&amp;#106;avascript:x", "&#106;avascript:x"}),
    [](const testing::TestParamInfo<DecodedCase>& info) { return std::string(info.param.what); });

TEST(DecodedAddress, AnOrdinaryAddressIsNotCopied) {
  test::TestMemory memory;
  memory.refuseFrom(1);
  std::vector<std::uint8_t> scratch;
  const std::string written = "  http://x/a?b=c#d ";
  const Bytes decoded = decodedAddress(bytesOf(written), scratch, memory);
  // Two blanks are cut from the front and one from the end, hence the offset of 2 and the size
  // less 3. The result points into the written address, so that string must stay alive.
  EXPECT_EQ(decoded.data(), bytesOf(written).data() + 2);
  EXPECT_EQ(decoded.size(), written.size() - 3);
  EXPECT_EQ(memory.requests, 0);
}

TEST(DecodedAddress, ADecodedAddressGrowsThroughTheGrant) {
  test::TestMemory memory;
  memory.refuseFrom(1);
  std::vector<std::uint8_t> scratch;
  // The reference makes the result differ from the input, so it needs room in the scratch buffer,
  // and the first request is refused.
  EXPECT_THROW(decodedAddress(bytesOf("a&amp;b"), scratch, memory), OutOfMemory);
}

}  // namespace
}  // namespace tarn::html

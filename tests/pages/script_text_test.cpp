/*
 * Checks how texts and addresses are written into the page's double-quoted script strings. A table
 * fixes the exact bytes written for chosen texts, and a second test covers what addresses add to
 * that. The last test stitches random pieces together, writes them both ways and reads them back
 * with readScriptLiteral, so that the writer is held against a reader rather than against its own
 * rules.
 */
#include "pages/script_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "pages/build_rig.h"
#include "pages/script_literal.h"

namespace tarn {
namespace {

std::span<const std::uint8_t> bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// The result is the inside of a literal only; the quotes round it are the caller's to add.
std::string asString(const std::string& text) {
  SystemMemory memory;
  std::vector<std::uint8_t> out;
  appendScriptString(memory, out, bytes(text));
  return {out.begin(), out.end()};
}

std::string asAddress(const std::string& address) {
  SystemMemory memory;
  std::vector<std::uint8_t> out;
  appendScriptAddress(memory, out, bytes(address));
  return {out.begin(), out.end()};
}

struct Case {
  const char* name;
  std::string text;
  std::string written;
};
// GoogleTest finds this function through the type of its argument, and so shows a failing case by
// its name instead of by the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ScriptString : public testing::TestWithParam<Case> {};

TEST_P(ScriptString, IsWrittenSafely) { EXPECT_EQ(asString(GetParam().text), GetParam().written); }

// A '<' is written as \x3C only before "!--" or "script" in any case, and "</" becomes "<\/". The
// match looks at the beginning alone, so "<scripted" is changed too, while "<scrip" and "<!-x"
// stay. In "<<!--" the first '<' stays and the second is escaped.
INSTANTIATE_TEST_SUITE_P(
    Texts, ScriptString,
    testing::Values(Case{"plain text and tags", "Club <b>diary</b's> & more >",
                         "Club <b>diary<\\/b's> & more >"},
                    Case{"a backslash at the end", "Back\\", "Back\\\\"},
                    Case{"backslashes", "a\\b\\\\c", "a\\\\b\\\\\\\\c"},
                    Case{"a double quote", "say \"hi\"", "say \\\"hi\\\""},
                    Case{"line ends", "a\rb\nc", "a\\rb\\nc"},
                    Case{"the end of the script", "</script><SCRIPT>x</SCRIPT >",
                         "<\\/script>\\x3CSCRIPT>x<\\/SCRIPT >"},
                    Case{"a script start in mixed case", "<ScRiPt src=x>", "\\x3CScRiPt src=x>"},
                    Case{"a comment start", "<!-- x --> <!-x <!", "\\x3C!-- x --> <!-x <!"},
                    Case{"a comment start behind a '<'", "<<!--", "<\\x3C!--"},
                    Case{"what only begins like them", "<scrip <scripted < /",
                         "<scrip \\x3Cscripted < /"},
                    Case{"a '<' at the end", "a<", "a<"},
                    Case{"an apostrophe stays in a text", "it's", "it's"}));

// Only an address trades its apostrophes for %27, as a text keeps "it's"; the other escapes are
// the same for both.
TEST(ScriptAddress, WritesApostrophesAsPercent27) {
  EXPECT_EQ(asAddress("x.example/'><img src=x onerror=alert(1)>"),
            "x.example/%27><img src=x onerror=alert(1)>");
  EXPECT_EQ(asAddress("a.example/</script>'\\"), "a.example/<\\/script>%27\\\\");
  EXPECT_EQ(asAddress("www.tarn.example/walks.htm"), "www.tarn.example/walks.htm");
}

// Whatever the bytes, the string is one literal on one line that a script
// engine reads back as those bytes, and none of the sequences that end or
// change a script element stands in it.
TEST(ScriptString, ReadsBackAsItsTextWhateverTheBytes) {
  // The last piece is U+2028 in UTF-8, a line separator, which must come back as its three bytes.
  const std::vector<std::string> pieces = {"<",
                                           "/",
                                           "!",
                                           "--",
                                           "script",
                                           "SCRIPT",
                                           "\\",
                                           "\"",
                                           "'",
                                           "\r",
                                           "\n",
                                           "x",
                                           std::string(1, '\0'),
                                           "\xE2\x80\xA8"};
  std::mt19937 random(5);
  for (int round = 0; round < 5000; ++round) {
    std::string text = test::stitch(random, pieces);
    for (bool address : {false, true}) {
      std::string line =
          std::string("\"").append(address ? asAddress(text) : asString(text)).append("\"");
      std::size_t at = 0;
      std::optional<std::string> value = test::readScriptLiteral(line, at);
      ASSERT_TRUE(value) << line;
      // Reading must stop at the added closing quote: an unescaped quote inside would end the
      // literal early and leave a rest.
      EXPECT_EQ(at, line.size()) << line;
      std::string expected = text;
      // The search starts from the front each time, and ends because "%27" holds no apostrophe
      // itself.
      if (address)
        for (std::size_t k; (k = expected.find('\'')) != std::string::npos;)
          expected.replace(k, 1, "%27");
      EXPECT_EQ(*value, expected) << line;
      // HTML takes tag names in any case, so the line is folded before the search for "<script".
      std::string folded = line;
      std::transform(folded.begin(), folded.end(), folded.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      for (const char* bad : {"</", "<!--", "<script"})
        EXPECT_EQ(folded.find(bad), std::string::npos) << line;
    }
  }
}

}  // namespace
}  // namespace tarn

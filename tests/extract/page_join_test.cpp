/*
 * Runs joinPage over a table of small pages and checks both results of each call: the text left in
 * the vector and the flag returned.
 */
#include "extract/page_join.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarn {
namespace {

// Conversion to unsigned bytes makes \xFF 255 even where char is signed.
std::vector<std::uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(JoinPage, JoinsLinesAndTestsForLineBreaks) {
  struct Case {
    const char* what;
    std::string page;
    std::string text;
    // True in these cases when a CR or LF has at least two bytes after it: the CR in "a\rbc" has
    // two, the one in "ab\rc" only one. The text is joined either way.
    bool lineBreak;
  };
  const Case cases[] = {
      {"CR LF, indentation dropped", "ab\r\n  cd\r\n", "abcd", true},
      {"CR alone", "ab\r  cd", "abcd", true},
      {"LF alone", "ab\n\tcd", "abcd", true},
      {"blank before the line end stays", "ab \r\ncd", "ab cd", true},
      {"blank lines and tabs after a line end", "ab\r\n\r\n\t\t\r\ncd", "abcd", true},
      {"control bytes and blanks dropped up to the first byte above 32",
       std::string("ab\r\n\x01 !x"), "ab!x", true},
      {"tab inside a line joins", "a\tb\r\nc", "abc", true},
      {"end-of-text byte at the end vanishes", "ab\r\ncd\x1A", "abcd", true},
      {"bytes 127 to 255 stored", "\x7F\x80\xFF\r\nx", "\x7F\x80\xFFx", true},
      {"a line end followed only by blanks ends the text", "ab\r\n \t\r\n  ", "ab", true},
      {"last line without a line end", "ab\r\ncd", "abcd", true},
      {"one line ending in CR LF is crunched", "ab\r\n", "ab", false},
      {"one line ending in LF is crunched", "abc\n", "abc", false},
      {"CR at offset 0 of 3 bytes", "\r\na", "a", true},
      {"CR as the third-last byte", "a\rbc", "abc", true},
      {"CR as the second-last byte", "ab\rc", "abc", false},
      {"LF as the third-last byte", "a\nbc", "abc", true},
      {"empty page", "", "", false},
      {"one byte", "\r", "", false},
      {"two bytes", "\r\n", "", false},
      {"no line end at all", "<a href=\"x\">y</a>", "<a href=\"x\">y</a>", false},
  };
  for (const Case& c : cases) {
    // Filled beforehand so that leftovers show: the empty page must give "", not "old".
    std::vector<std::uint8_t> text{'o', 'l', 'd'};
    bool lineBreak = joinPage(bytes(c.page), text);
    // A failed EXPECT does not end the loop, so the label tells which case failed.
    EXPECT_EQ(std::string(text.begin(), text.end()), c.text) << c.what;
    EXPECT_EQ(lineBreak, c.lineBreak) << c.what;
  }
}

}  // namespace
}  // namespace tarn

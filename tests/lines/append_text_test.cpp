/*
 * Checks where new lines enter a collected text and how its kinds of line are recognised.
 * collectedEnd gives the place that insertLinesAt then fills, while holdsLinkLines and
 * holdsEntries each answer for the whole text, so both, one or neither may be true.
 */
#include "lines/append_text.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace tarn {
namespace {

TEST(AppendText, NewLinesGoBeforeTheEndOfTextByte) {
  // The first 1Ah counts when there are two. Literals are split after \x1A where an "a" follows,
  // which would otherwise be read as a further hex digit.
  const struct {
    const char* what;
    std::string content;
    std::string after;
  } cases[] = {
      {"no 1Ah", "old", "oldNEW"},
      {"1Ah with bytes behind it", "old\x1Atail", "oldNEW\x1Atail"},
      {"two 1Ah",
       "\x1A"
       "a\x1A",
       "NEW\x1A"
       "a\x1A"},
  };
  for (const auto& c : cases) {
    SystemMemory memory;
    std::vector<std::uint8_t> content(c.content.begin(), c.content.end());
    const std::string lines = "NEW";
    insertLinesAt(memory, content, collectedEnd(content),
                  {reinterpret_cast<const std::uint8_t*>(lines.data()), 3});
    EXPECT_EQ(std::string(content.begin(), content.end()), c.after) << c.what;
  }
}

// A mark counts only at the start of the text or straight after a CR or LF. "<A HREF" matches in
// any letter case, even without its "=", but urlsArray[ and namesArray[ only as written here.
TEST(AppendText, TellsTheTwoKindsOfLineApart) {
  const struct {
    std::string text;
    bool linkLines;
    bool entries;
  } cases[] = {
      {"<A HREF=\"a\">b</A><BR>\r\n", true, false},
      {"<a hReF", true, false},
      {"< A HREF=", false, false},
      {"x<A HREF=\"a\">", false, false},
      {"urlsArray[1]=\"a\"\r\n", false, true},
      {"namesArray[1]=\"a\"\r\n", false, true},
      {"URLSARRAY[1]=\"a\"\r\n", false, false},
      {"only ]", false, false},
      {"<A HREF=\"a\">[1] #[cfg(test)]</A><BR>\r\n", true, false},
      {"urlsArray[1]=\"a\"\r\nnamesArray[1]=\"<a href=x>\"\r\n", false, true},
      {"line one\r\n<A HREF=\"a\">", true, false},
      {"line one\r<a href", true, false},
      {"line one\n\nnamesArray[", false, true},
      {"plain text", false, false},
      {"[", false, false},
      {"rray[", false, false},
      {"xurlsArray[1]=\"a\"", false, false},
      {"<a href=\"[1]\">x</a>\rurlsArray[", true, true},
      {"[namesArray[", false, false},
      {"<A HRE", false, false},
      {"<<A HREF", false, false},
  };
  for (const auto& c : cases) {
    const std::span<const std::uint8_t> text(reinterpret_cast<const std::uint8_t*>(c.text.data()),
                                             c.text.size());
    EXPECT_EQ(holdsLinkLines(text), c.linkLines) << c.text;
    EXPECT_EQ(holdsEntries(text), c.entries) << c.text;
  }
}

}  // namespace
}  // namespace tarn

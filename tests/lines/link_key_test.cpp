/*
 * Checks the reading of one link from collected text and the comparison of links across their two
 * forms. readLinkAt turns a link line or an entry into a LinkKey and tells where to read on;
 * sameLink compares two keys, and joinedKey brings either form to the bytes a link line would
 * hold.
 */
#include "lines/link_key.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text.h"

namespace tarn {
namespace {

std::string text(std::span<const std::uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

TEST(ReadLinkAt, ReadsLinkLinesAndEntriesAsTheyStand) {
  const struct {
    const char* what;
    std::string text;
    bool link;
    // For a link line, the address, the "> and the text in one piece; for an entry, the address
    // alone, with the text in linkText.
    std::string head;
    std::string linkText;
    bool entry;
    // The offset behind the line end, or behind both lines of an entry. The first case has 9 bytes
    // up to the address, 8 of head, 8 of end tags and 2 of line end: 27. A damaged entry gives up
    // only its first line, 16 bytes, so reading goes on at its second.
    std::size_t next;
  } cases[] = {
      {"link line", "<A HREF=\"a.htm\">A</A><BR>\r\nx", true, "a.htm\">A", "", false, 27},
      {"small letters", "<a href=\"a.htm\">A</a><br>\r\n", true, "a.htm\">A", "", false, 27},
      {"LF only", "<A HREF=\"a\">A</A><BR>\n", true, "a\">A", "", false, 22},
      {"no end tags", "<A HREF=\"a\">A\r\n", true, "a\">A", "", false, 15},
      {"no BR", "<A HREF=\"a\">A</a>\r\n", true, "a\">A", "", false, 19},
      {"no line end", "<A HREF=\"a\">A</A><BR>", true, "a\">A", "", false, 21},
      {"more in the tag", "<A HREF=\"a\" target=\"_top\">A</A><BR>\r\n", true,
       "a\" target=\"_top\">A", "", false, 37},
      {"entry", "urlsArray[7]=\"a.htm\"\r\nnamesArray[7]=\"<B>A</B>\"\r\nx", true, "a.htm",
       "<B>A</B>", true, 48},
      {"entry without quotes at the ends", "urlsArray[7]=\"a\r\nnamesArray[7]=\"A\r\n", true, "a",
       "A", true, 35},
      {"damaged entry", "urlsArray[7]=a\r\nnamesArray[7]=\"A\"\r\n", false, "", "", false, 16},
      {"entry in capitals", "URLSARRAY[7]=\"a\"\r\nnamesArray[7]=\"A\"\r\n", false, "", "", false,
       18},
      {"plain line", "old\r\nmore", false, "", "", false, 5},
      {"empty line", "\r\n", false, "", "", false, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const LinkAt at = readLinkAt(bytesOf(c.text), 0);
    EXPECT_EQ(at.next, c.next);
    // Must stop the test on a mismatch, since the lines below read the key.
    ASSERT_EQ(at.key.has_value(), c.link);
    if (!c.link) continue;
    EXPECT_EQ(text(at.key->head), c.head);
    EXPECT_EQ(text(at.key->text), c.linkText);
    EXPECT_EQ(at.key->entry, c.entry);
  }
}

// In a line the first "> divides address from text, so a">b">c has the address a. An entry keeps
// the two apart, so one with the address a">b differs from that line although both would join to
// the same bytes.
TEST(SameLink, EqualAddressesAndTextsInEitherForm) {
  auto line = [](std::string_view head) { return LinkKey{bytesOf(head), {}, false}; };
  auto entry = [](std::string_view address, std::string_view text) {
    return LinkKey{bytesOf(address), bytesOf(text), true};
  };
  const struct {
    const char* what;
    LinkKey a;
    LinkKey b;
    bool same;
  } cases[] = {
      {"two equal lines", line("a\">A"), line("a\">A"), true},
      {"other text", line("a\">A"), line("a\">B"), false},
      {"text in other letter case", line("a\">A"), line("a\">a"), false},
      {"line and entry", line("a\">A"), entry("a", "A"), true},
      {"entry and line", entry("a", "A"), line("a\">A"), true},
      {"entry of another text", line("a\">A"), entry("a", "B"), false},
      {"empty texts", line("a\">"), entry("a", ""), true},
      {"the first \"> ends a line's address", line("a\">b\">c"), entry("a", "b\">c"), true},
      {"an entry's address holding \">", line("a\">b\">c"), entry("a\">b", "c"), false},
      {"line without \">", line("a"), entry("a", ""), false},
      {"two entries", entry("a", "A"), entry("a", "A"), true},
      {"entries of other addresses", entry("a", "A"), entry("b", "A"), false},
  };
  for (const auto& c : cases) EXPECT_EQ(sameLink(c.a, c.b), c.same) << c.what;
}

TEST(JoinedKey, AnEntryJoinsAsItsLinkLineWouldHoldIt) {
  SystemMemory memory;
  // Serves both calls, so the second also shows that the bytes joined for the entry do not get
  // into the key of a line.
  std::vector<std::uint8_t> joined;
  const LinkKey entry{bytesOf("a.htm"), bytesOf("Alpha"), true};
  EXPECT_EQ(text(joinedKey(memory, entry, joined)), "a.htm\">Alpha");
  const LinkKey line{bytesOf("b\">B"), {}, false};
  EXPECT_EQ(text(joinedKey(memory, line, joined)), "b\">B");
}

}  // namespace
}  // namespace tarn

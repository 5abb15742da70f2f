#include "sort/link_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarn {
namespace {

std::string link(const std::string& host, const std::string& text) {
  return "<A HREF=\"http://" + host + "\">" + text + "</A><BR>\r\n";
}

std::string sorted(const std::string& lines, bool compress, int* sorts = nullptr) {
  SystemMemory memory;
  const std::vector<std::uint8_t> text(lines.begin(), lines.end());
  const std::vector<std::uint8_t> finished = sortLinkLines(text, compress, memory, [sorts] {
                                               if (sorts != nullptr) ++*sorts;
                                             }).text;
  return {finished.begin(), finished.end()};
}

TEST(SortLinkLines, SortsCompressesAndSaysWhenSortingBegins) {
  // Brackets pass here: only the F10 build tests for them.
  const std::string lines = link("b", "[two]") + link("a", "one");
  int sorts = 0;
  EXPECT_EQ(sorted(lines, true, &sorts),
            "<A HREF=\"http://a\">One</A><BR><A HREF=\"http://b\">[two]</A><BR>");
  EXPECT_EQ(sorts, 1);
  EXPECT_EQ(sorted(lines, false), link("a", "One") + link("b", "[two]"));
}

TEST(SortLinkLines, CountsItsLines) {
  SystemMemory memory;
  const std::string lines = link("b", "two") + "words without a tag\r\n" + link("a", "one") + ">";
  const std::vector<std::uint8_t> text(lines.begin(), lines.end());
  // The line without '>' goes with the link after it; the last '>' is a piece.
  EXPECT_EQ(sortLinkLines(text, true, memory, [] {}).lines, 3u);
}

TEST(SortLinkLines, ANulInsideALineIsKeptAndLosesNoLink) {
  const std::string nul("t\0x", 3);
  EXPECT_EQ(
      sorted(link("b", nul) + link("c", "two") + link("a", "one"), false),
      link("a", "One") + link("b", std::string("T").append(nul.substr(1))) + link("c", "Two"));
}

// Heads of up to 126 bytes are kept with the pieces, longer ones are read
// again for their lines: either way the line comes out whole.
TEST(SortLinkLines, HeadsOfEveryLengthComeOutWhole) {
  for (std::size_t length : {20u, 125u, 126u, 127u, 128u, 129u, 400u}) {
    SCOPED_TRACE(length);
    const std::string head = "<A HREF=\"" + std::string(length - 11, 'h') + "\">";
    ASSERT_EQ(head.size(), length);
    const std::string withTag = "<A HREF=\"" + std::string(length - 14, 'h') + "\"><B>";
    EXPECT_EQ(sorted(head + "b text</A><BR>\r\n" + head + "</A><BR>\r\n", false),
              head + "!!</A><BR>\r\n" + head + "B text</A><BR>\r\n");
    EXPECT_EQ(sorted(withTag + "word</B></A><BR>\r\n", false), withTag + "Word</B></A><BR>\r\n");
  }
}

// Written a roomful at a time, the lines come out as sortLinkLines gives
// them whole: each room takes the lines that fit, and no line is cut.
TEST(SortedLinkLines, RoomsOfAnySizeJoinToTheWholeText) {
  SystemMemory memory;
  const std::string lines = link("c", "three") + link("a", "") + link("bb", "two words") +
                            link("a", "one") + "<A HREF=\"x\"><B>bold</B></A><BR>\r\n";
  const std::vector<std::uint8_t> text(lines.begin(), lines.end());
  const SortedLinkLines sorted(text, memory, [] {});
  EXPECT_EQ(sorted.longestLine(), link("bb", "Two words").size());
  for (bool compress : {false, true}) {
    const std::vector<std::uint8_t> whole = sortLinkLines(text, compress, memory, [] {}).text;
    for (std::size_t room : {sorted.longestLine(), sorted.longestLine() + 30, sorted.size()}) {
      SCOPED_TRACE(testing::Message() << "room " << room << ", compress " << compress);
      std::vector<std::uint8_t> joined;
      std::vector<std::uint8_t> buffer(room);
      std::size_t writes = 0;
      for (std::size_t next = 0; next < sorted.lines(); ++writes) {
        const std::size_t size = sorted.write(buffer, next, compress);
        joined.insert(joined.end(), buffer.begin(), buffer.begin() + size);
      }
      EXPECT_EQ(joined, whole);
      EXPECT_EQ(writes == 1, room == sorted.size());
    }
  }
}

TEST(SortLinkLines, EveryBufferGoesThroughTheGrant) {
  // A grant that refuses everything: the first buffer the sort needs fails.
  struct Refusing : Memory {
    bool grant(std::size_t) override { return false; }
  } memory;
  const std::string lines = link("b", "two") + link("a", "one");
  const std::vector<std::uint8_t> text(lines.begin(), lines.end());
  EXPECT_THROW(sortLinkLines(text, false, memory, [] {}), OutOfMemory);
}

}  // namespace
}  // namespace tarn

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
  const std::vector<std::uint8_t> finished =
      sortLinkLines(text, compress, memory, [sorts] {
        if (sorts != nullptr) ++*sorts;
      });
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

TEST(SortLinkLines, ANulInsideALineIsKeptAndLosesNoLink) {
  const std::string nul("t\0x", 3);
  EXPECT_EQ(sorted(link("b", nul) + link("c", "two") + link("a", "one"), false),
            link("a", "One") + link("b", "T" + nul.substr(1)) + link("c", "Two"));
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

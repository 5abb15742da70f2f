/*
 * Checks the fixed text of the search page: the start, the UTF-8 charset line, the head and the
 * tail are joined with no entries between them, cut at each CR LF, and compared with the expected
 * counts, sizes and chosen lines.
 */
#include "pages/page_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tarn {
namespace {

TEST(SearchPageText, HasItsEightyThreeLines) {
  std::string text = std::string(kSearchPageStart) + std::string(charsetLine(true)) +
                     std::string(kSearchPageHead) + std::string(kSearchPageTail);
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find("\r\n", at);
    // A rest without CR LF must end the test here: npos + 2 would wrap round to 1, and the loop
    // would start over without end.
    ASSERT_NE(end, std::string::npos);
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  ASSERT_EQ(lines.size(), 83u);
  EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
  // The loop cut the text at 83 CR LF pairs, so 83 LFs and 83 CRs in all leave none standing
  // alone.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 83);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 83);
  EXPECT_EQ(std::count(kSearchPageHead.begin(), kSearchPageHead.end(), '\n'), 33);
  // The indexes count from 0, so lines[82] is the last of the 83.
  EXPECT_EQ(lines[0], "<HTML>");
  EXPECT_EQ(lines[1], "<HEAD>");
  EXPECT_EQ(lines[2], "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">");
  EXPECT_EQ(charsetLine(false),
            "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">\r\n");
  EXPECT_EQ(lines[3], "<TITLE>site search</TITLE>");
  EXPECT_EQ(lines[21], "}               ");
  EXPECT_EQ(lines[31], "var linksize=0 ");
  EXPECT_EQ(lines[35], "var arraycount=0");
  EXPECT_EQ(lines[36], "// ---end -------");
  EXPECT_EQ(lines[63], "<B>Search:<br><input type=\"text\" size=25 \" name=\"search\"><br>");
  EXPECT_TRUE(lines[78].ends_with("<BR>"));
  EXPECT_NE(lines[78].find("The"), std::string::npos);
  const std::string& help = lines[79];
  EXPECT_EQ(help.size(), 500u);
  EXPECT_TRUE(help.starts_with("Just enter in your search request ('case' type flexible)."));
  EXPECT_NE(help.find("on a seperate sheet"), std::string::npos);
  EXPECT_TRUE(help.ends_with("the 'search'(if required)."));
  EXPECT_EQ(lines[82], "</HTML>");
  EXPECT_EQ(text.find('\x1A'), std::string::npos);
}

}  // namespace
}  // namespace tarn

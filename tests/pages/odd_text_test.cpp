// Both builders on texts stitched together from the pieces their scans look
// for: whatever the order, a build ends with a page or a refusal, and (under
// the sanitizers) never reads or writes outside its buffers.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "pages/build_rig.h"
#include "pages/link_list.h"
#include "pages/page_text.h"
#include "pages/site_search.h"

namespace tarn {
namespace {

std::string stitch(std::mt19937& random, const std::vector<std::string>& tokens) {
  std::string text;
  int length = std::uniform_int_distribution<int>(0, 24)(random);
  for (int i = 0; i < length; ++i)
    text += tokens[std::uniform_int_distribution<std::size_t>(0, tokens.size() - 1)(random)];
  return text;
}

TEST(OddText, SiteSearchEndsWithAPageOrARefusal) {
  const std::vector<std::string> tokens = {"urlsArray[1]=\"a\"\r\n",
                                           "namesArray[1]=\"",
                                           "\r\n",
                                           "\n",
                                           "<b>",
                                           "<",
                                           ">",
                                           "\"",
                                           "=",
                                           "]",
                                           "xY",
                                           std::string(1, '\0'),
                                           "\x1A",
                                           "b\"\r\n"};
  std::mt19937 random(7);
  int built = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string text = stitch(random, tokens);
    test::BuildRig rig(text);
    std::optional<Ending> ending = buildSiteSearchPage(rig.state);
    ASSERT_TRUE(ending == Ending{0} || ending == Ending{1}) << text;
    if (ending == Ending{0}) {
      ++built;
      std::string page = rig.files.text("tarn.htm");
      EXPECT_TRUE(page.starts_with(kSearchPageHead) && page.ends_with(kSearchPageTail)) << text;
    } else {
      EXPECT_EQ(rig.files.text("tarn.htm"), test::kOldPage) << text;
    }
  }
  EXPECT_GT(built, 30);  // the rounds reach the page generation too
}

TEST(OddText, LinkListKeepsEveryByteOfItsPieces) {
  const std::vector<std::string> tokens = {
      "<A HREF=\"x\">",    "</A><BR>", "\r\n", "\n", "<b>", "<", ">", "</", "aB", "Zz",
      std::string(1, '\0')};
  std::mt19937 random(11);
  for (int round = 0; round < 3000; ++round) {
    std::string text = stitch(random, tokens);
    test::BuildRig rig(text);
    ASSERT_EQ(buildLinkListPage(rig.state), Ending{0}) << text;
    // Lines only move and gain "!!" or a last line feed; letters only change case.
    std::string page = rig.files.text("tarn.htm");
    auto count = [](const std::string& s, char c) { return std::count(s.begin(), s.end(), c); };
    for (char c : {'<', '>', '/', '"', '\r', '\0'})
      EXPECT_LE(count(page, c), count(text, c)) << text;
    EXPECT_LE(page.size(), text.size() + 1 + static_cast<std::size_t>(count(page, '!'))) << text;
  }
}

}  // namespace
}  // namespace tarn

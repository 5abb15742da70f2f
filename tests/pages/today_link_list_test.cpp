/*
 * Builds the link list in the TODAY style from a collected append file and checks the page text,
 * the result and which files were replaced. Each test gives a TodayRig the append file's content,
 * calls linkList() and reads tarn.htm back from the rig's files. A refusal and a lack of memory
 * must both leave the old page as it was.
 */
#include "pages/today_link_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/build_rig.h"
#include "support/line_forms.h"

namespace tarn {
namespace {

using test::entryLines;
using test::linkLine;

using test::BuildRig;
using test::kOldPage;

/// A rig whose builds are in the TODAY style.
struct TodayRig : BuildRig {
  explicit TodayRig(const std::string& appendFile) : BuildRig(appendFile) {
    state.settings.outputStyle = kTodayStyle;
  }
};

// Seven items go in and five come out: the repeated CMake link, and the PostgreSQL link that also
// comes as an entry, are written once. The order follows the visible text without regard to case
// or tags, so "<B>RefCell" sorts under R. The bytes E9 and E8 come out as UTF-8, and the heading,
// which has no address, becomes a plain line.
TEST(BuildTodayLinkList, EveryLinkOnceInOrderAsCollected) {
  TodayRig rig(linkLine("https://cmake.org/", "CMake") +
               entryLines(1, "./b.htm", "<B>RefCell&lt;T&gt;</B>") +
               linkLine("./p.htm", "PostgreSQL Features") +
               linkLine("https://cmake.org/", "CMake") +
               entryLines(2, "./p.htm", "PostgreSQL Features") +
               linkLine("w.htm", "caf\xE9 cr\xE8me") + "A heading\r\n");
  EXPECT_EQ(rig.linkList(), (BuildResult{BuildOutcome::built, 0, 5}));
  EXPECT_EQ(rig.files.text("tarn.htm"), "A heading<BR>\r\n" +
                                            linkLine("w.htm", "caf\xC3\xA9 cr\xC3\xA8me") +
                                            linkLine("https://cmake.org/", "CMake") +
                                            linkLine("./p.htm", "PostgreSQL Features") +
                                            linkLine("./b.htm", "<B>RefCell&lt;T&gt;</B>"));
  EXPECT_EQ(rig.sorts, 1);
  EXPECT_EQ(rig.files.replaced(), std::vector<std::string>{"tarn.htm"});
}

TEST(BuildTodayLinkList, CompressesAsTheClassicList) {
  TodayRig rig(linkLine("b", "two") + linkLine("a", "one"));
  rig.state.settings.compressOption = kYes;
  ASSERT_EQ(rig.linkList(), (BuildResult{BuildOutcome::built, 0, 2}));
  EXPECT_EQ(rig.files.text("tarn.htm"), "<A HREF=\"a\">one</A><BR><A HREF=\"b\">two</A><BR>");
}

// The address is written between double quotes, so a double quote that stood inside apostrophes
// would end it early; it becomes %22. TITLE is not carried over.
TEST(BuildTodayLinkList, AQuoteCannotEndTheAddress) {
  TodayRig rig("<A HREF='say\"hi\"' TITLE=x>Hi</A><BR>\r\n");
  ASSERT_EQ(rig.linkList(), (BuildResult{BuildOutcome::built, 0, 1}));
  EXPECT_EQ(rig.files.text("tarn.htm"), linkLine("say%22hi%22", "Hi"));
}

TEST(BuildTodayLinkList, RefusesBeforeWritingAnything) {
  const struct {
    const char* name;
    std::string append;
    BuildResult result;
  } cases[] = {
      {"nothing", "", {BuildOutcome::nothingToBuild, 0}},
      {"no link", "just words\r\n\r\n", {BuildOutcome::nothingToBuild, 0}},
      {"a damaged entry",
       linkLine("a", "a") + "urlsArray[1]=\"x\"\r\nnamesArray[1]\r\n",
       {BuildOutcome::damagedEntry, 2}},
  };
  for (const auto& c : cases) {
    TodayRig rig(c.append);
    EXPECT_EQ(rig.linkList(), c.result) << c.name;
    // No sort may have run: the refusal has to come before the links are put in order.
    EXPECT_EQ(rig.sorts, 0) << c.name;
    EXPECT_EQ(rig.files.text("tarn.htm"), kOldPage) << c.name;
    EXPECT_TRUE(rig.files.replaced().empty()) << c.name;
  }
}

TEST(BuildTodayLinkList, MemoryRefusedLeavesTarnHtmAlone) {
  const std::string collected = linkLine("b", "Beta") + linkLine("a", "alpha");
  // Each round refuses memory one request later than the last, on a fresh rig, until the build
  // gets by with fewer requests and completes.
  for (int refused = 1;; ++refused) {
    TodayRig rig(collected);
    rig.memory.refuseFrom(refused);
    try {
      rig.linkList();
    } catch (const OutOfMemory&) {
      EXPECT_EQ(rig.files.text("tarn.htm"), kOldPage) << refused;
      EXPECT_TRUE(rig.files.replaced().empty()) << refused;
      continue;
    }
    // Past the last request the build completes.
    EXPECT_EQ(rig.files.text("tarn.htm"), linkLine("a", "alpha") + linkLine("b", "Beta"));
    // Getting here with 4 or more means that the first three refusals each threw, so the loop has
    // really tried some failing builds.
    EXPECT_GT(refused, 3);
    break;
  }
}

}  // namespace
}  // namespace tarn

#include "pages/today_link_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/build_rig.h"

namespace tarn {
namespace {

using test::BuildRig;
using test::kOldPage;

std::string link(const std::string& address, const std::string& text) {
  return "<A HREF=\"" + address + "\">" + text + "</A><BR>\r\n";
}

std::string entry(int n, const std::string& address, const std::string& text) {
  const std::string number = std::to_string(n);
  return "urlsArray[" + number + "]=\"" + address + "\"\r\nnamesArray[" + number + "]=\"" + text +
         "\"\r\n";
}

/// A rig whose builds are in the TODAY style.
struct TodayRig : BuildRig {
  explicit TodayRig(const std::string& appendFile) : BuildRig(appendFile) {
    state.settings.outputStyle = kTodayStyle;
  }
};

TEST(BuildTodayLinkList, EveryLinkOnceInOrderAsCollected) {
  TodayRig rig(link("https://cmake.org/", "CMake") +
               entry(1, "./b.htm", "<B>RefCell&lt;T&gt;</B>") +
               link("./p.htm", "PostgreSQL Features") + link("https://cmake.org/", "CMake") +
               entry(2, "./p.htm", "PostgreSQL Features") + link("w.htm", "caf\xE9 cr\xE8me") +
               "A heading\r\n");
  EXPECT_EQ(rig.linkList(), (BuildResult{BuildOutcome::built, 0, 5}));
  EXPECT_EQ(rig.files.text("tarn.htm"),
            "A heading<BR>\r\n" + link("w.htm", "caf\xC3\xA9 cr\xC3\xA8me") +
                link("https://cmake.org/", "CMake") + link("./p.htm", "PostgreSQL Features") +
                link("./b.htm", "<B>RefCell&lt;T&gt;</B>"));
  EXPECT_EQ(rig.sorts, 1);
  EXPECT_EQ(rig.files.replaced(), std::vector<std::string>{"tarn.htm"});
}

TEST(BuildTodayLinkList, CompressesAsTheClassicList) {
  TodayRig rig(link("b", "two") + link("a", "one"));
  rig.state.settings.compressOption = kYes;
  ASSERT_EQ(rig.linkList(), (BuildResult{BuildOutcome::built, 0, 2}));
  EXPECT_EQ(rig.files.text("tarn.htm"), "<A HREF=\"a\">one</A><BR><A HREF=\"b\">two</A><BR>");
}

TEST(BuildTodayLinkList, AQuoteCannotEndTheAddress) {
  TodayRig rig("<A HREF='say\"hi\"' TITLE=x>Hi</A><BR>\r\n");
  ASSERT_EQ(rig.linkList(), (BuildResult{BuildOutcome::built, 0, 1}));
  EXPECT_EQ(rig.files.text("tarn.htm"), link("say%22hi%22", "Hi"));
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
       link("a", "a") + "urlsArray[1]=\"x\"\r\nnamesArray[1]\r\n",
       {BuildOutcome::damagedEntry, 2}},
  };
  for (const auto& c : cases) {
    TodayRig rig(c.append);
    EXPECT_EQ(rig.linkList(), c.result) << c.name;
    EXPECT_EQ(rig.sorts, 0) << c.name;
    EXPECT_EQ(rig.files.text("tarn.htm"), kOldPage) << c.name;
    EXPECT_TRUE(rig.files.replaced().empty()) << c.name;
  }
}

TEST(BuildTodayLinkList, MemoryRefusedLeavesTarnHtmAlone) {
  const std::string collected = link("b", "Beta") + link("a", "alpha");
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
    EXPECT_EQ(rig.files.text("tarn.htm"), link("a", "alpha") + link("b", "Beta"));
    EXPECT_GT(refused, 3);
    break;
  }
}

}  // namespace
}  // namespace tarn

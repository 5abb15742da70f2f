/*
 * Runs the site search build on a rig of in-memory files and compares the outcome and the bytes of
 * tarn.htm. Each test puts entry lines into tarnapp.htl, sets the last used entry number where it
 * matters, calls siteSearch and then looks at the page, the replaced files and the count of sorts.
 * A build that succeeds must give exactly the expected page, and one that refuses must leave the
 * old page as it was. The later tests make files, memory and single file operations fail, and the
 * last one feeds the build random text.
 */
#include "pages/site_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/limits.h"
#include "pages/build_rig.h"
#include "pages/page_text.h"
#include "support/line_forms.h"

namespace tarn {
namespace {

using test::entryLines;

using test::BuildRig;
using test::isBuilt;
using test::kOldPage;

/// The page for the given entry lines and linksize value.
std::string page(const std::string& lines, int linksize) {
  // The linksize line stands behind the entries and holds the number of the last one, not how many
  // there are: ten entries numbered from 50 give 59.
  return test::searchPageHead() + lines + "linksize = " + std::to_string(linksize) + "\r\n" +
         std::string(kSearchPageTail);
}

TEST(BuildSiteSearchPage, SortsRenumbersAndCapitalises) {
  // The texts sort by what follows their leading tags and without regard to case: apple, mango,
  // zebra, where plain byte order would put "ZEBRA" first. Entries 8, 9 and 7 so become 1, 2 and
  // 3. Capitalising touches the first word only: "ZEBRA" becomes "Zebra", but "PIE" stays.
  BuildRig rig(entryLines(7, "zoo.com/", "<B>ZEBRA crossing</B>") +
               entryLines(8, "fruit.com/", "apple PIE") +
               entryLines(9, "x.com/a", "<FONT COLOR=\"red\"><I>mango</I></FONT>"));
  rig.state.settings.lastAppNumber = 0;

  // The last value is the number of entries built; the middle one is a line number, which is 0
  // unless an entry is damaged.
  EXPECT_EQ(rig.siteSearch(), (BuildResult{BuildOutcome::built, 0, 3}));
  EXPECT_EQ(rig.files.text("tarn.htm"),
            page("urlsArray[1]=\"fruit.com/\"\r\nnamesArray[1]=\"Apple PIE\"\r\n"
                 "urlsArray[2]=\"x.com/a\"\r\n"
                 "namesArray[2]=\"<FONT COLOR='red'><I>Mango<\\/I><\\/FONT>\"\r\n"
                 "urlsArray[3]=\"zoo.com/\"\r\nnamesArray[3]=\"<B>Zebra crossing<\\/B>\"\r\n",
                 3));
  EXPECT_EQ(rig.files.replaced(), std::vector<std::string>{"tarn.htm"});  // no settings saved
  EXPECT_EQ(rig.sorts, 1);
}

TEST(BuildSiteSearchPage, NamesUtf8AsItsCharacterSetOnlyWhenEveryEntryIsUtf8) {
  // The last three texts are no UTF-8: E9h and E8h A1h lack bytes that must follow, and 95h cannot
  // begin a character.
  const struct {
    const char* what;
    std::string text;
    bool utf8;
  } cases[] = {
      {"ascii", "News", true},
      {"utf8", "Caf\xc3\xa9 \xe8\xa1\xa8", true},
      {"latin1", "Caf\xe9", false},
      {"shift_jis_lead_before_a_backslash", "\x95\x5c", false},
      {"utf8_cut_short", "\xe8\xa1", false},
  };
  for (const auto& c : cases) {
    // The tested text stands beside a plain ASCII entry, so a single entry that is not UTF-8 must
    // decide the character set of the whole page.
    BuildRig rig(entryLines(1, "a.htm", "ascii") + entryLines(2, "b.htm", c.text));
    ASSERT_TRUE(isBuilt(rig.siteSearch())) << c.what;
    EXPECT_TRUE(rig.files.text("tarn.htm").starts_with(test::searchPageHead(c.utf8))) << c.what;
  }
}

TEST(BuildSiteSearchPage, OrdersByByteValueAndKeepsEqualKeysInTheStoreOrder) {
  // '!' is 21h and '9' is 39h, so both come before the letters. "NEWS items" goes ahead of "News
  // today" although it is stored behind it.
  BuildRig rig(entryLines(1, "a", "zoo") + entryLines(2, "b", "!!") +
               entryLines(3, "c", "News today") + entryLines(4, "d", "9 lives") +
               entryLines(5, "e", "NEWS items"));
  ASSERT_TRUE(isBuilt(rig.siteSearch()));
  EXPECT_EQ(rig.files.text("tarn.htm"),
            page("urlsArray[1]=\"b\"\r\nnamesArray[1]=\"!!\"\r\n"
                 "urlsArray[2]=\"d\"\r\nnamesArray[2]=\"9 lives\"\r\n"
                 "urlsArray[3]=\"e\"\r\nnamesArray[3]=\"News items\"\r\n"
                 "urlsArray[4]=\"c\"\r\nnamesArray[4]=\"News today\"\r\n"
                 "urlsArray[5]=\"a\"\r\nnamesArray[5]=\"Zoo\"\r\n",
                 5));
}

TEST(BuildSiteSearchPage, ShortTextsSortOnIntoTheLineFeedAndTheAddressLine) {
  // Keys: x"\r\n for the first entry, x"\nu for the second, whose names line
  // has no CR.
  BuildRig rig(entryLines(1, "a", "x") + "urlsArray[2]=\"b\"\r\nnamesArray[2]=\"x\"\n");
  // The keys first differ in their third byte, where LF (0Ah) sorts before CR (0Dh), so the entry
  // stored second comes first. The page ends both lines with CR LF all the same.
  ASSERT_TRUE(isBuilt(rig.siteSearch()));
  EXPECT_EQ(rig.files.text("tarn.htm"), page("urlsArray[1]=\"b\"\r\nnamesArray[1]=\"X\"\r\n"
                                             "urlsArray[2]=\"a\"\r\nnamesArray[2]=\"X\"\r\n",
                                             2));
}

TEST(BuildSiteSearchPage, NumbersFromTheLastAppValueShown) {
  std::string append, lines;
  for (int i = 0; i < 10; ++i) {
    // The texts run from "A-item" to "J-item" and are in order already, so the expected lines can
    // be built in the same loop as the input.
    std::string text = std::string(1, static_cast<char>('A' + i)) + "-item";
    append += entryLines(i + 1, "site.com/" + std::to_string(i), text);
    lines += "urlsArray[" + std::to_string(50 + i) + "]=\"site.com/" + std::to_string(i) +
             "\"\r\nnamesArray[" + std::to_string(50 + i) + "]=\"" + text + "\"\r\n";
  }
  BuildRig rig(append);
  // The first entry gets the number after this one: the file's own 1 to 10 become 50 to 59.
  rig.state.settings.lastAppNumber = 49;
  ASSERT_TRUE(isBuilt(rig.siteSearch()));
  EXPECT_EQ(rig.files.text("tarn.htm"), page(lines, 59));
}

TEST(BuildSiteSearchPage, SmallFixtures) {
  // The numbers in the input lines do not reach the page, not even "x]y". In the last case
  // "namesArray[1]=" is 14 bytes long, so with 986 more the quote is the 1001st byte, the last
  // place where it still counts; the refusal test has one byte more. Octal 032 is 1Ah: what
  // follows it neither shows in the page nor refuses the build as a stray line would.
  const struct {
    const char* name;
    std::string append;
    std::string lines;
    int linksize;
  } cases[] = {
      {"one entry", entryLines(33, "one.org/", "only ONE"),
       "urlsArray[1]=\"one.org/\"\r\nnamesArray[1]=\"Only ONE\"\r\n", 1},
      {"lines without CR", "urlsArray[4]=\"a.b/\"\nnamesArray[4]=\"short\"\n",
       "urlsArray[1]=\"a.b/\"\r\nnamesArray[1]=\"Short\"\r\n", 1},
      {"strings without their closing quotes", "urlsArray[4]=\"a.b/\r\nnamesArray[4]=\"short\r\n",
       "urlsArray[1]=\"a.b/\"\r\nnamesArray[1]=\"Short\"\r\n", 1},
      {"a link inside an entry's text", entryLines(1, "a", "see <a href=\"x\">x</a> [1]"),
       "urlsArray[1]=\"a\"\r\nnamesArray[1]=\"See x [1]\"\r\n", 1},
      {"1Ah ends the text", entryLines(1, "a", "b") + "\032garbage [<a href",
       "urlsArray[1]=\"a\"\r\nnamesArray[1]=\"B\"\r\n", 1},
      {"a text that begins with '<' but is no tag", entryLines(1, "a", "<- back"),
       "urlsArray[1]=\"a\"\r\nnamesArray[1]=\"<- back\"\r\n", 1},
      {"link words without their tag start", entryLines(1, "a", "A HREF <A  HREF"),
       "urlsArray[1]=\"a\"\r\nnamesArray[1]=\"A HREF \"\r\n", 1},  // "<A" opens a tag
      {"odd bytes between number and quote", "urlsArray[x]y]=\"a\"\r\nnamesArray[2] = \"t\"\r\n",
       "urlsArray[1]=\"a\"\r\nnamesArray[1]=\"T\"\r\n", 1},
      {"records longer than 1,001 bytes",
       entryLines(1, std::string(1200, 'u'), "<B title=\"" + std::string(1500, 't') + "\">big"),
       "urlsArray[1]=\"" + std::string(1200, 'u') + "\"\r\nnamesArray[1]=\"<B title='" +
           std::string(1500, 't') + "'>Big\"\r\n",
       1},
      {"quote as the 1001st byte after the address line",
       "urlsArray[1]=\"a\"\r\nnamesArray[1]=" + std::string(986, 'x') + "\"t\"\r\n",
       "urlsArray[1]=\"a\"\r\nnamesArray[1]=\"T\"\r\n", 1},
  };
  for (const auto& c : cases) {
    BuildRig rig(c.append);
    EXPECT_TRUE(isBuilt(rig.siteSearch())) << c.name;
    // These checks do not stop the loop, so one failing case leaves the others to run, and the
    // name tells which it was.
    EXPECT_EQ(rig.files.text("tarn.htm"), page(c.lines, c.linksize)) << c.name;
  }
}

TEST(BuildSiteSearchPage, WritesEachEntryAsTwoSafeScriptStrings) {
  // Apostrophes become %27 in addresses but stay in texts, and "</" and "<script" are broken up in
  // both kinds of string. A tag may lose only an attribute, as the image does with ONERROR, or go
  // altogether; a text with nothing left is shown as "!!". In the case written by hand the text
  // runs on to the last quote of its line, so the inner quotes are kept and escaped.
  const struct {
    const char* name;
    std::string append;
    std::string lines;
  } cases[] = {
      {"an apostrophe in an address",
       entryLines(1, "x.example/'><img src=x onerror=alert(1)>", "Club diary"),
       "urlsArray[1]=\"x.example/%27><img src=x onerror=alert(1)>\"\r\n"
       "namesArray[1]=\"Club diary\"\r\n"},
      {"the end of the script in an address",
       entryLines(1, "y.example/</script><script>alert(2)</script>", "y"),
       "urlsArray[1]=\"y.example/<\\/script>\\x3Cscript>alert(2)<\\/script>\"\r\n"
       "namesArray[1]=\"Y\"\r\n"},
      {"the end of the script in a text that kept its tags",
       entryLines(1, "z.example/", "Zed </script><script>alert(3)</SCRIPT > end"),
       "urlsArray[1]=\"z.example/\"\r\nnamesArray[1]=\"Zed alert(3) end\"\r\n"},
      {"a backslash at the end", entryLines(1, "b.example/dir\\", "Back\\"),
       "urlsArray[1]=\"b.example/dir\\\\\"\r\nnamesArray[1]=\"Back\\\\\"\r\n"},
      {"a comment start in an address", entryLines(1, "d.example/<!--<script>", "d"),
       "urlsArray[1]=\"d.example/\\x3C!--\\x3Cscript>\"\r\nnamesArray[1]=\"D\"\r\n"},
      {"leading tags with an event handler",
       entryLines(1, "e.example/", "<IMG SRC=\"bus.gif\" ONERROR=\"alert(6)\">"),
       "urlsArray[1]=\"e.example/\"\r\nnamesArray[1]=\"<IMG SRC='bus.gif' >\"\r\n"},
      {"a text of dropped tags only",
       entryLines(1, "n.example/", "<IMG SRC=\"javascript:alert(21)\">"),
       "urlsArray[1]=\"n.example/\"\r\nnamesArray[1]=\"!!\"\r\n"},
      {"a double quote and a lone CR written into tarnapp.htl by hand",
       "urlsArray[1]=\"f.example/\"\r\nnamesArray[1]=\"say \"hi\"\rnow\"\r\n",
       "urlsArray[1]=\"f.example/\"\r\nnamesArray[1]=\"Say \\\"hi\\\"\\rnow\"\r\n"},
  };
  for (const auto& c : cases) {
    BuildRig rig(c.append);
    EXPECT_TRUE(isBuilt(rig.siteSearch())) << c.name;
    // Each case has one entry and starts from number 1, so linksize is 1 throughout.
    EXPECT_EQ(rig.files.text("tarn.htm"), page(c.lines, 1)) << c.name;
  }
}

TEST(BuildSiteSearchPage, RefusesBeforeWritingAnything) {
  const std::string good = entryLines(1, "a", "b");
  const struct {
    const char* name;
    std::string append;
    std::int16_t lastApp;
    BuildResult result;
  } cases[] = {
      {"too large", std::string(kMaxFileBytes + 1, 'x'), 0, {BuildOutcome::appendFileTooLarge, 0}},
      {"too large beats link content",
       "<A HREF" + std::string(kMaxFileBytes, 'x'),
       0,
       {BuildOutcome::appendFileTooLarge, 0}},
      {"link content", good + "<a hReF=\"x\">", 0, {BuildOutcome::holdsLinkLines, 0}},
      {"a '<' before \"<A HREF\" makes no link line",
       "<<A HREF",
       0,
       {BuildOutcome::damagedEntry, 1}},
      {"an entry's text that holds a link",
       good + "urlsArray[2]=\"x\"\r\n<a href=x>\r\n",
       0,
       {BuildOutcome::holdsLinkLines, 0}},
      {"nothing", "", 0, {BuildOutcome::nothingToBuild, 0}},
      {"blank lines only", "\r\n \t\r\n\n", 0, {BuildOutcome::nothingToBuild, 0}},
      {"blank first line", "\r\n" + good, 0, {BuildOutcome::damagedEntry, 1}},
      {"stray last line", good + "hello\r\n", 0, {BuildOutcome::damagedEntry, 3}},
      {"last line without LF",
       good + "urlsArray[2]=\"b\"\r\nnamesArray[2]=\"c\"",
       0,
       {BuildOutcome::damagedEntry, 3}},
      {"address line alone", good + "urlsArray[2]=\"b\"\r\n", 0, {BuildOutcome::damagedEntry, 3}},
      {"no ']' in the address line",
       "urlsArray=\"a\"\r\nnamesArray[1]=\"b\"\r\n",
       0,
       {BuildOutcome::damagedEntry, 1}},
      {"no quote in the address line",
       good + "urlsArray[2]=alert(1)\r\nnamesArray[2]=\"b\"\r\n",
       0,
       {BuildOutcome::damagedEntry, 3}},
      {"a quote only before the address line's ']'",
       "urlsArray[\"1]=alert(1)\r\nnamesArray[1]=\"b\"\r\n",
       0,
       {BuildOutcome::damagedEntry, 1}},
      {"no quote in the names line",
       "urlsArray[1]=\"a\"\r\nnamesArray[1]=b\r\nx\"\r\n",
       0,
       {BuildOutcome::damagedEntry, 1}},
      {"quote past the 1001 bytes",
       "urlsArray[1]=\"a\"\r\nnamesArray[1]=" + std::string(987, 'x') + "\"t\"\r\n",
       0,
       {BuildOutcome::damagedEntry, 1}},
      {"no '=' before the quote",
       "urlsArray[1]=\"a\"\r\nnamesArray[1]\"b\"\r\n",
       0,
       {BuildOutcome::damagedEntry, 1}},
      {"empty nameText",
       good + "urlsArray[2]=\"a\"\r\nnamesArray[2]=\"<B>\n",
       0,
       {BuildOutcome::damagedEntry, 3}},
      {"a NUL inside an entry",
       std::string("urlsArray[1]=\"a") + '\0' + "\"\r\nnamesArray[1]=\"b\"\r\n",
       0,
       {BuildOutcome::damagedEntry, 1}},
      {"damaged beats the entry numbers", "x\n", 9999, {BuildOutcome::damagedEntry, 1}},
      {"entry number 10000",
       good + entryLines(2, "c", "d"),
       9998,
       {BuildOutcome::entryNumberTooLarge, 0}},
      {"entry numbers wrap past 65535", good, -1, {BuildOutcome::built, 0, 1}},
  };
  for (const auto& c : cases) {
    BuildRig rig(c.append);
    // The setting is a signed 16-bit number: -1 must lead on to entry number 0, not to 65536,
    // which would be refused as too large.
    rig.state.settings.lastAppNumber = c.lastApp;
    EXPECT_EQ(rig.siteSearch(), c.result) << c.name;
    // A case that builds has sorted and replaced the page, so the checks below would fail for it.
    if (isBuilt(c.result)) continue;    // the control case
    EXPECT_EQ(rig.sorts, 0) << c.name;  // decided before the sorting status
    EXPECT_EQ(rig.files.text("tarn.htm"), kOldPage) << c.name;
    EXPECT_TRUE(rig.files.replaced().empty()) << c.name;
  }
}

TEST(BuildSiteSearchPage, EntryNumbersUpTo9999Build) {
  BuildRig rig(entryLines(1, "a", "b") + entryLines(2, "c", "d"));
  // Two entries from here take 9998 and 9999, the highest number allowed; starting one higher is
  // refused.
  rig.state.settings.lastAppNumber = 9997;
  ASSERT_TRUE(isBuilt(rig.siteSearch()));
  EXPECT_EQ(rig.files.text("tarn.htm"), page("urlsArray[9998]=\"a\"\r\nnamesArray[9998]=\"B\"\r\n"
                                             "urlsArray[9999]=\"c\"\r\nnamesArray[9999]=\"D\"\r\n",
                                             9999));
}

TEST(BuildSiteSearchPage, UnreadableOrMissingAppendFileIsRefused) {
  BuildRig rig(entryLines(1, "a", "b"));
  rig.files.file("tarnapp.htl").readable = false;
  // A file that is there but cannot be read gives the same outcome as one that is missing, tested
  // below with a rig that was given no text.
  EXPECT_EQ(rig.siteSearch(), (BuildResult{BuildOutcome::cannotReadAppendFile, 0}));
  EXPECT_EQ(rig.files.text("tarn.htm"), kOldPage);

  BuildRig missing;
  EXPECT_EQ(missing.siteSearch(), (BuildResult{BuildOutcome::cannotReadAppendFile, 0}));
  EXPECT_TRUE(missing.files.replaced().empty());
}

TEST(BuildSiteSearchPage, ReadOnlyAppendFileBuilds) {
  BuildRig rig(entryLines(1, "a", "b"));
  // The build only reads this file, so it needs no right to write to it and must leave its bytes
  // as they were.
  rig.files.file("tarnapp.htl").writable = false;
  EXPECT_TRUE(isBuilt(rig.siteSearch()));
  EXPECT_EQ(rig.files.text("tarnapp.htl"), entryLines(1, "a", "b"));
}

TEST(BuildSiteSearchPage, UsesTheNamesFoundIgnoringCase) {
  BuildRig rig;
  rig.files.put("TARNAPP.HTL", entryLines(1, "a", "b"));
  rig.files.put("Tarn.Htm", kOldPage);
  ASSERT_TRUE(isBuilt(rig.siteSearch()));
  // The page must go into the file under the name found, and no second file in lower case may
  // appear beside it.
  EXPECT_EQ(rig.files.text("Tarn.Htm"), page("urlsArray[1]=\"a\"\r\nnamesArray[1]=\"B\"\r\n", 1));
  EXPECT_FALSE(rig.files.exists("tarn.htm"));
}

TEST(BuildSiteSearchPage, AnUnwritableTarnHtmIsKept) {
  BuildRig rig(entryLines(1, "a", "b"));
  rig.files.file("tarn.htm").writable = false;
  EXPECT_EQ(rig.siteSearch(), (BuildResult{BuildOutcome::cannotWritePage, 0}));
  // Unlike the refusals for bad content, this one comes after the sort, so the count is 1 although
  // no page is written.
  EXPECT_EQ(rig.sorts, 1);
  EXPECT_EQ(rig.files.text("tarn.htm"), kOldPage);
}

TEST(BuildSiteSearchPage, MemoryRefusedLeavesTarnHtmAlone) {
  BuildRig rig(entryLines(1, "a", "b"));
  rig.memory.refuseFrom(1);
  // Running out of memory leaves the build as an exception, not as a BuildResult, so callers have
  // to handle it apart from the outcomes.
  EXPECT_THROW(rig.siteSearch(), OutOfMemory);
  EXPECT_EQ(rig.files.text("tarn.htm"), kOldPage);
  EXPECT_TRUE(rig.files.replaced().empty());
}

TEST(BuildSiteSearchPage, EachFailingFileOperationGivesItsMessage) {
  const std::string append = entryLines(1, "a", "b");
  const std::string built = page("urlsArray[1]=\"a\"\r\nnamesArray[1]=\"B\"\r\n", 1);
  // Each round fails the n-th file operation of a fresh run. The loop needs no upper bound: once n
  // is larger than the number of operations in a run, nothing fails and the test ends there.
  for (int n = 1;; ++n) {
    BuildRig rig(append);
    rig.files.failOperation(n);
    const BuildResult result = rig.siteSearch();
    if (rig.files.operations() < n) {  // no operation failed: the flow runs clean
      EXPECT_TRUE(isBuilt(result));
      EXPECT_EQ(rig.files.text("tarn.htm"), built);
      break;
    }
    std::string tarnHtm = rig.files.text("tarn.htm");
    // Some failures do not stop the build. Then the page must be complete, since success with an
    // old or partial page would go unnoticed by the user.
    if (isBuilt(result)) {
      EXPECT_EQ(tarnHtm, built) << n;
      continue;
    }
    EXPECT_EQ(tarnHtm, kOldPage) << n;
    // A lock that fails refuses as the page's write would; reading fails
    // before the sort, writing after it.
    const bool lockFailed = rig.files.log()[n - 1].kind == "lock";
    // The condition takes in both sides of the ||: a failed lock counts as a page that cannot be
    // written even before the sort. With no lock failure, a sort count of 0 means that the build
    // was still reading.
    const BuildOutcome expected = lockFailed || rig.sorts == 1 ? BuildOutcome::cannotWritePage
                                                               : BuildOutcome::cannotReadAppendFile;
    EXPECT_EQ(result, (BuildResult{expected, 0})) << n;
  }
}

// Whatever the order of the pieces, a build ends with a page or a refusal,
// and (under the sanitizers) never reads or writes outside its buffers.
TEST(BuildSiteSearchPage, OddTextEndsWithAPageOrARefusal) {
  // Whole lines, halves of lines and single marks are mixed so that entries come out complete, cut
  // off or run together. NUL and 1Ah are among them because the first damages an entry and the
  // second ends the text.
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
  // The fixed seed makes repeated runs of one build draw the same texts, so a failure can be
  // brought back.
  std::mt19937 random(7);
  int built = 0;
  // Enough rounds that more than 30 of them hold an entry before any 1Ah.
  for (int round = 0; round < 5000; ++round) {
    std::string text = test::stitch(random, tokens);
    test::BuildRig rig(text);
    if (isBuilt(rig.siteSearch())) {
      ++built;
      std::string page = rig.files.text("tarn.htm");
      EXPECT_TRUE((page.starts_with(test::searchPageHead(true)) ||
                   page.starts_with(test::searchPageHead(false))) &&
                  page.ends_with(kSearchPageTail))
          << text;
    } else {
      // A refusal at any point must leave the old page whole, however far the scan had come.
      EXPECT_EQ(rig.files.text("tarn.htm"), test::kOldPage) << text;
    }
  }
  EXPECT_GT(built, 30);  // the rounds reach the page generation too
}

}  // namespace
}  // namespace tarn

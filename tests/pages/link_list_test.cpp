/*
 * Runs whole link list builds on a BuildRig and compares the tarn.htm they leave byte for byte.
 * The append text goes into the rig, linkList() builds, and the tests then look at the result, the
 * page, the files replaced and the number of sorts. A refused or failed build must leave the old
 * page as it was, and the sort count tells whether it stopped before or after sorting.
 */
#include "pages/link_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/limits.h"
#include "pages/build_rig.h"

namespace tarn {
namespace {

using test::BuildRig;
using test::isBuilt;
using test::kOldPage;
using test::Rig;

/// A link line as an extraction run in mode 4 writes it.
std::string link(const std::string& host, const std::string& text) {
  // The scheme is added here, so hosts are given without it. The CR LF is part of the line, so an
  // expected page is simply its lines joined.
  return "<A HREF=\"http://" + host + "\">" + text + "</A><BR>\r\n";
}

// Covers an empty text, a text inside an inner tag, one that starts with a digit and several
// mixtures of letter case.
const std::string kSixLines = link("d.com/", "dog pages") + link("c.com/", "CAT food") +
                              link("e.com/", "") + link("b.com/", "<B>bold Text</B>") +
                              link("3.com/", "3D Models") + link("m.com/", "mcDONALD's place");
// Only the first word changes case, its first letter going up and the others down: "3D Models"
// gives "3d Models" and keeps its second capital. The empty text becomes "!!", and '!' (21h) puts
// it in front of the digit and the letters.
const std::string kSixSorted = "<A HREF=\"http://e.com/\">!!</A><BR>\r\n" +
                               link("3.com/", "3d Models") + link("b.com/", "<B>Bold Text</B>") +
                               link("c.com/", "Cat food") + link("d.com/", "Dog pages") +
                               link("m.com/", "Mcdonald's place");

// Works out the compressed page from the normal one: the same bytes without any CR or LF.
std::string compressed(std::string text) {
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
  return text;
}

TEST(BuildLinkListPage, SortsTheSixLineExample) {
  BuildRig rig(kSixLines);
  EXPECT_TRUE(isBuilt(rig.linkList()));
  EXPECT_EQ(rig.files.text("tarn.htm"), kSixSorted);
  // The two bytes are the "!!" of the empty text; changing case keeps the length.
  EXPECT_EQ(kSixSorted.size(), kSixLines.size() + 2);
  EXPECT_EQ(rig.files.replaced(), std::vector<std::string>{"tarn.htm"});  // no settings saved
  EXPECT_EQ(rig.sorts, 1);
  for (int r = 0; r < kRows; ++r) EXPECT_EQ(rig.row(r), "") << r;  // the screen is the shell's
}

TEST(BuildLinkListPage, CompressesIntoOneLine) {
  BuildRig rig(kSixLines);
  rig.state.settings.compressOption = kYes;
  ASSERT_TRUE(isBuilt(rig.linkList()));
  std::string page = rig.files.text("tarn.htm");
  EXPECT_EQ(page, compressed(kSixSorted));
  // Even the last line end goes, so the page stops right after its last tag.
  EXPECT_TRUE(page.ends_with("<BR>"));
}

TEST(BuildLinkListPage, OnlyZeroMeansCompress) {
  BuildRig rig(kSixLines);
  // With 2 in the option the line ends stay, and the page is the same as the sorted example.
  rig.state.settings.compressOption = 2;
  ASSERT_TRUE(isBuilt(rig.linkList()));
  EXPECT_EQ(rig.files.text("tarn.htm"), kSixSorted);
}

// A piece ends with a line that holds a '>' and takes along the lines in front of it that hold
// none. So "just words" travels with the "beta" line when "alpha" sorts first. A last piece
// without a line feed gets a bare LF, even after lines that end in CR LF. Byte E9h is above 'z'
// (7Ah), so it sorts behind "zulu", and it does not change case.
TEST(BuildLinkListPage, Pieces) {
  const struct {
    const char* name;
    std::string append;
    std::string page;
  } cases[] = {
      {"blank lines stay in front of their link; a trailing one is dropped",
       link("x", "zeta") + "\r\n" + link("y", "alpha") + "\r\n",
       "\r\n" + link("y", "Alpha") + link("x", "Zeta")},
      {"a line without '>' moves with the link after it",
       "just words\r\n" + link("y", "beta") + link("x", "alpha"),
       link("x", "Alpha") + "just words\r\n" + link("y", "Beta")},
      {"two anchors on one line sort and capitalise by the first",
       "<A HREF=\"x\">zed</A> <A HREF=\"y\">ZOO</A><BR>\r\n" + link("z", "moon"),
       link("z", "Moon") + "<A HREF=\"x\">Zed</A> <A HREF=\"y\">ZOO</A><BR>\r\n"},
      {"lines ended by LF alone", "<A HREF=\"x\">b</A><BR>\n<A HREF=\"y\">a</A><BR>\n",
       "<A HREF=\"y\">A</A><BR>\n<A HREF=\"x\">B</A><BR>\n"},
      {"a last piece without LF gets one", link("a", "one") + "<A HREF=\"b\">last</A><BR>",
       "<A HREF=\"b\">Last</A><BR>\n" + link("a", "One")},
      {"a tag never closed ends the text, without \"!!\"",
       link("a", "one") + "<A HREF=\"b\"><B oops", "<A HREF=\"b\"><B oops\n" + link("a", "One")},
      {"empty text after inner tags gets \"!!\"",
       "<A HREF=\"b\"><B></B></A><BR>\r\n" + link("a", "one"),
       "<A HREF=\"b\"><B>!!</B></A><BR>\r\n" + link("a", "One")},
      {"a line of only '>'", ">\r\n", ">\r\n"},
      {"lines longer than 1,001 bytes",
       link(std::string(1500, 'h'), "LONG " + std::string(1500, 't')) + link("a", "b"),
       link("a", "B") + link(std::string(1500, 'h'), "Long " + std::string(1500, 't'))},
      {"1Ah ends the text", link("a", "one") + "\032[tail]", link("a", "One")},
      {"bytes from 80h up sort last", link("a", "\xE9t\xE9") + link("b", "zulu"),
       link("b", "Zulu") + link("a", "\xE9t\xE9")},
  };
  for (const auto& c : cases) {
    BuildRig rig(c.append);
    EXPECT_TRUE(isBuilt(rig.linkList())) << c.name;
    EXPECT_EQ(rig.files.text("tarn.htm"), c.page) << c.name;
  }
}

// The four texts agree in their first four letters, and the links come out as 2, 4, 3, 1. That is
// neither the input order nor the alphabetical one, where "Home again" would stand before "Homer".
// A stable sort would keep links with equal keys as 1, 2, 3, 4, so changing the sort can change
// the page.
TEST(BuildLinkListPage, EqualKeysComeInTheStoreOrder) {
  BuildRig rig(link("1", "Home page") + link("2", "home") + link("3", "HOME again") +
               link("4", "Homer"));
  ASSERT_TRUE(isBuilt(rig.linkList()));
  EXPECT_EQ(rig.files.text("tarn.htm"), link("2", "Home") + link("4", "Homer") +
                                            link("3", "Home again") + link("1", "Home page"));
}

// The file that is too large has one byte over the limit and consists of '>' only, so nothing but
// its size can refuse it. One entry line among link lines is enough to refuse the whole build.
TEST(BuildLinkListPage, RefusesBeforeWritingAnything) {
  const struct {
    const char* name;
    std::string append;
    BuildOutcome outcome;
  } cases[] = {
      {"too large", std::string(kMaxFileBytes + 1, '>'), BuildOutcome::appendFileTooLarge},
      {"site-search entries", "urlsArray[1]=\"a\"\r\nnamesArray[1]=\"b\"\r\n",
       BuildOutcome::holdsSiteSearchEntries},
      {"an entry line among link lines", link("a", "x") + "namesArray[1]=\"b\"\r\n",
       BuildOutcome::holdsSiteSearchEntries},
      {"nothing", "", BuildOutcome::nothingToBuild},
      {"lines without a '>'", "one\r\n\r\ntwo\r\n", BuildOutcome::nothingToBuild},
  };
  for (const auto& c : cases) {
    BuildRig rig(c.append);
    // The second field is 0, since none of these refusals names a line.
    EXPECT_EQ(rig.linkList(), (BuildResult{c.outcome, 0})) << c.name;
    EXPECT_EQ(rig.sorts, 0) << c.name;  // decided before the sorting status
    EXPECT_EQ(rig.files.text("tarn.htm"), kOldPage) << c.name;
    EXPECT_TRUE(rig.files.replaced().empty()) << c.name;
  }
}

// Only entry lines refuse the build; brackets within a link text are plain text. '#' (23h) sorts
// before '[' (5Bh), and neither text changes case.
TEST(BuildLinkListPage, BracketsInALinkTextAreNoEntries) {
  BuildRig rig(link("b", "[source]") + link("a", "#[cfg(test)] [1]"));
  EXPECT_TRUE(isBuilt(rig.linkList()));
  EXPECT_EQ(rig.files.text("tarn.htm"), link("a", "#[cfg(test)] [1]") + link("b", "[source]"));
}

TEST(BuildLinkListPage, TheLargestAppendFileBuilds) {
  // The most records a file can hold: 32,768 lines of a lone '>', the last
  // without its line feed.
  std::string lines;
  // Together with the lone '>' this makes 65,535 bytes. The pieces are all alike, so the page
  // differs from the input only by the line feed its last piece gains.
  for (int i = 0; i < 32767; ++i) lines += ">\n";
  BuildRig rig(lines + ">");
  ASSERT_TRUE(isBuilt(rig.linkList()));
  EXPECT_EQ(rig.files.text("tarn.htm"), lines + ">\n");
}

TEST(BuildLinkListPage, UnreadableAppendFileIsRefusedAndReadOnlyBuilds) {
  BuildRig unreadable(link("a", "b"));
  unreadable.files.file("tarnapp.htl").readable = false;
  EXPECT_EQ(unreadable.linkList(), (BuildResult{BuildOutcome::cannotReadAppendFile, 0}));
  EXPECT_EQ(unreadable.files.text("tarn.htm"), kOldPage);

  BuildRig readOnly(link("a", "b"));
  // The build only reads the append file, so it need not be writable.
  readOnly.files.file("tarnapp.htl").writable = false;
  EXPECT_TRUE(isBuilt(readOnly.linkList()));
  EXPECT_EQ(readOnly.files.text("tarn.htm"), link("a", "B"));
}

TEST(BuildLinkListPage, AnUnwritableTarnHtmIsKept) {
  BuildRig rig(link("a", "b"));
  rig.files.file("tarn.htm").writable = false;
  EXPECT_EQ(rig.linkList(), (BuildResult{BuildOutcome::cannotWritePage, 0}));
  // The page is written after the sort, so this refusal comes with one sort counted, unlike those
  // decided from the append file.
  EXPECT_EQ(rig.sorts, 1);
  EXPECT_EQ(rig.files.text("tarn.htm"), kOldPage);
}

TEST(BuildLinkListPage, CreatesTarnHtmWhenThereIsNone) {
  BuildRig rig;
  // The build finds the append file under this spelling as well as under the lower-case one that
  // BuildRig uses.
  rig.files.put("Tarnapp.htl", link("a", "b"));
  ASSERT_TRUE(isBuilt(rig.linkList()));
  EXPECT_EQ(rig.files.text("tarn.htm"), link("a", "B"));
}

TEST(BuildLinkListPage, EachFailingFileOperationGivesItsMessage) {
  const std::string built = kSixSorted;
  // Round n makes the nth file operation fail on a fresh rig. The loop has no fixed end: it stops
  // at the first n that the build never reaches, so operations added to the build are covered
  // without a change here.
  for (int n = 1;; ++n) {
    BuildRig rig(kSixLines);
    rig.files.failOperation(n);
    const BuildResult result = rig.linkList();
    if (rig.files.operations() < n) {  // no operation failed: the flow runs clean
      EXPECT_TRUE(isBuilt(result));
      EXPECT_EQ(rig.files.text("tarn.htm"), built);
      break;
    }
    // A build may complete although an operation failed, but then its page must be whole.
    if (isBuilt(result)) {
      EXPECT_EQ(rig.files.text("tarn.htm"), built) << n;
      continue;
    }
    EXPECT_EQ(rig.files.text("tarn.htm"), kOldPage) << n;
    // A lock that fails refuses as the page's write would; reading fails
    // before the sort, writing after it.
    const bool lockFailed = rig.files.log()[n - 1].kind == "lock";
    const BuildOutcome expected = lockFailed || rig.sorts == 1 ? BuildOutcome::cannotWritePage
                                                               : BuildOutcome::cannotReadAppendFile;
    EXPECT_EQ(result, (BuildResult{expected, 0})) << n;
  }
}

TEST(BuildLinkListPage, MemoryRefusedLeavesTarnHtmAlone) {
  BuildRig rig(kSixLines);
  // Refuses from the very first request on. The exception has to reach the caller with no file
  // replaced.
  rig.memory.refuseFrom(1);
  EXPECT_THROW(rig.linkList(), OutOfMemory);
  EXPECT_EQ(rig.files.text("tarn.htm"), kOldPage);
  EXPECT_TRUE(rig.files.replaced().empty());
}

// Whatever the order of the pieces, a build ends with a page or a refusal,
// and (under the sanitizers) never reads or writes outside its buffers.
TEST(BuildLinkListPage, OddTextKeepsEveryByteOfItsPieces) {
  // The NUL is built with a length, because a plain literal would end in front of it and give an
  // empty token.
  const std::vector<std::string> tokens = {
      "<A HREF=\"x\">",    "</A><BR>", "\r\n", "\n", "<b>", "<", ">", "</", "aB", "Zz",
      std::string(1, '\0')};
  std::mt19937 random(11);
  for (int round = 0; round < 3000; ++round) {
    std::string text = test::stitch(random, tokens);
    test::BuildRig rig(text);
    // A single '>' anywhere decides whether there is a piece to build. A text of no tokens at all
    // falls under this too.
    if (text.find('>') == std::string::npos) {
      EXPECT_EQ(rig.linkList(), (BuildResult{BuildOutcome::nothingToBuild, 0})) << text;
      continue;
    }
    ASSERT_TRUE(isBuilt(rig.linkList())) << text;
    // Lines only move and gain "!!" or a last line feed; letters only change case.
    std::string page = rig.files.text("tarn.htm");
    auto count = [](const std::string& s, char c) { return std::count(s.begin(), s.end(), c); };
    // At most, not exactly: a trailing blank line, for example, is dropped together with its CR.
    for (char c : {'<', '>', '/', '"', '\r', '\0'})
      EXPECT_LE(count(page, c), count(text, c)) << text;
    // No token holds a '!', so every '!' on the page was added by the build. The 1 is the line
    // feed that a last piece may gain.
    EXPECT_LE(page.size(), text.size() + 1 + static_cast<std::size_t>(count(page, '!'))) << text;
  }
}

}  // namespace
}  // namespace tarn

#include "pages/link_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/build_rig.h"

namespace tarn {
namespace {

using test::BuildRig;
using test::kOldPage;
using test::Rig;

/// A link line as an extraction run in mode 4 writes it.
std::string link(const std::string& host, const std::string& text) {
  return "<A HREF=\"http://" + host + "\">" + text + "</A><BR>\r\n";
}

const std::string kSixLines = link("d.com/", "dog pages") + link("c.com/", "CAT food") +
                              link("e.com/", "") + link("b.com/", "<B>bold Text</B>") +
                              link("3.com/", "3D Models") + link("m.com/", "mcDONALD's place");
const std::string kSixSorted = "<A HREF=\"http://e.com/\">!!</A><BR>\r\n" +
                               link("3.com/", "3d Models") + link("b.com/", "<B>Bold Text</B>") +
                               link("c.com/", "Cat food") + link("d.com/", "Dog pages") +
                               link("m.com/", "Mcdonald's place");

std::string compressed(std::string text) {
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
  return text;
}

TEST(BuildLinkListPage, SortsTheSixLineExample) {
  BuildRig rig(kSixLines);
  EXPECT_EQ(buildLinkListPage(rig.state), Ending{0});
  EXPECT_EQ(rig.files.text("tarn.htm"), kSixSorted);
  EXPECT_EQ(kSixSorted.size(), kSixLines.size() + 2);
  EXPECT_EQ(rig.files.replaced(), std::vector<std::string>{"tarn.htm"});  // no settings saved
  EXPECT_EQ(rig.row(14), "TARN.HTM 'Site Search' created !");
  EXPECT_EQ(rig.row(15), "It's ready to add to you HTML pages.");
  EXPECT_EQ(rig.row(17), "Task Completed.......Thank you.");
}

TEST(BuildLinkListPage, CompressesIntoOneLine) {
  BuildRig rig(kSixLines);
  rig.state.settings.compressOption = 0;
  ASSERT_EQ(buildLinkListPage(rig.state), Ending{0});
  std::string page = rig.files.text("tarn.htm");
  EXPECT_EQ(page, compressed(kSixSorted));
  EXPECT_TRUE(page.ends_with("<BR>"));
}

TEST(BuildLinkListPage, OnlyZeroMeansCompress) {
  BuildRig rig(kSixLines);
  rig.state.settings.compressOption = 2;
  ASSERT_EQ(buildLinkListPage(rig.state), Ending{0});
  EXPECT_EQ(rig.files.text("tarn.htm"), kSixSorted);
}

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
      {"no '>' at all", "plain words\r\n", ""},
      {"empty append file", "", ""},
      {"1Ah ends the text", link("a", "one") + "\032[tail]", link("a", "One")},
      {"bytes from 80h up sort last", link("a", "\xE9t\xE9") + link("b", "zulu"),
       link("b", "Zulu") + link("a", "\xE9t\xE9")},
  };
  for (const auto& c : cases) {
    BuildRig rig(c.append);
    EXPECT_EQ(buildLinkListPage(rig.state), Ending{0}) << c.name;
    EXPECT_EQ(rig.files.text("tarn.htm"), c.page) << c.name;
  }
}

TEST(BuildLinkListPage, EqualKeysComeInTheStoreOrder) {
  BuildRig rig(link("1", "Home page") + link("2", "home") + link("3", "HOME again") +
               link("4", "Homer"));
  ASSERT_EQ(buildLinkListPage(rig.state), Ending{0});
  EXPECT_EQ(rig.files.text("tarn.htm"), link("2", "Home") + link("4", "Homer") +
                                            link("3", "Home again") + link("1", "Home page"));
}

TEST(BuildLinkListPage, RefusesBeforeWritingAnything) {
  const struct {
    const char* name;
    std::string append;
    std::vector<std::string> rows;  // from row 12 on
  } cases[] = {
      {"too large", std::string(65536, '>'), {"TARNAPP.HTL is larger than 64k."}},
      {"site-search entries",
       "urlsArray[1]=\"a\"\r\nnamesArray[1]=\"b\"\r\n",
       {"TARNAPP.HTL is for 'Site Search' it has [] in it.",
        "Please remove file and create with 'Site Search' showing 'NO',",
        "or Edit TARNAPP.HTL and remove the []."}},
      {"a closing bracket in a link line",
       link("a", "x]"),
       {"TARNAPP.HTL is for 'Site Search' it has [] in it.",
        "Please remove file and create with 'Site Search' showing 'NO',",
        "or Edit TARNAPP.HTL and remove the []."}},
  };
  for (const auto& c : cases) {
    BuildRig rig(c.append);
    EXPECT_EQ(buildLinkListPage(rig.state), Ending{1}) << c.name;
    EXPECT_EQ(rig.terminal.bells, 1) << c.name;
    for (std::size_t i = 0; i < c.rows.size(); ++i)
      EXPECT_EQ(rig.row(12 + static_cast<int>(i)), c.rows[i]) << c.name;
    if (c.rows.size() == 1) {
      EXPECT_EQ(rig.row(14), "") << c.name;  // decided before the sorting status
    }
    EXPECT_EQ(rig.files.text("tarn.htm"), kOldPage) << c.name;
    EXPECT_TRUE(rig.files.replaced().empty()) << c.name;
  }
}

TEST(BuildLinkListPage, TheLargestAppendFileBuilds) {
  // The most records a file can hold: 32,768 lines of a lone '>', the last
  // without its line feed.
  std::string lines;
  for (int i = 0; i < 32767; ++i) lines += ">\n";
  BuildRig rig(lines + ">");
  ASSERT_EQ(buildLinkListPage(rig.state), Ending{0});
  EXPECT_EQ(rig.files.text("tarn.htm"), lines + ">\n");
}

TEST(BuildLinkListPage, UnreadableAppendFileIsRefusedAndReadOnlyBuilds) {
  BuildRig unreadable(link("a", "b"));
  unreadable.files.file("tarnapp.htl").readable = false;
  EXPECT_EQ(buildLinkListPage(unreadable.state), Ending{1});
  EXPECT_EQ(unreadable.row(12), "Can not read TARNAPP.HTL !");
  EXPECT_EQ(unreadable.files.text("tarn.htm"), kOldPage);

  BuildRig readOnly(link("a", "b"));
  readOnly.files.file("tarnapp.htl").writable = false;
  EXPECT_EQ(buildLinkListPage(readOnly.state), Ending{0});
  EXPECT_EQ(readOnly.files.text("tarn.htm"), link("a", "B"));
}

TEST(BuildLinkListPage, AnUnwritableTarnHtmIsKept) {
  BuildRig rig(link("a", "b"));
  rig.files.file("tarn.htm").writable = false;
  EXPECT_EQ(buildLinkListPage(rig.state), Ending{1});
  EXPECT_EQ(rig.row(14), "      * * * SORTING * * *");
  EXPECT_EQ(rig.row(16), "Can not write TARN.HTM !");
  EXPECT_EQ(rig.files.text("tarn.htm"), kOldPage);
}

TEST(BuildLinkListPage, CreatesTarnHtmWhenThereIsNone) {
  Rig rig;
  rig.files.put("Tarnapp.htl", link("a", "b"));
  ASSERT_EQ(buildLinkListPage(rig.state), Ending{0});
  EXPECT_EQ(rig.files.text("tarn.htm"), link("a", "B"));
  EXPECT_EQ(rig.terminal.readsPastEnd, 0);  // no question asked
}

TEST(BuildLinkListPage, NoOrEscAndAMissingAppendFileBuildNothing) {
  for (std::uint16_t answer : {std::uint16_t{'N'}, key::kEsc}) {
    Rig rig;
    rig.files.put("tarnapp.htl", link("a", "b"));
    rig.files.put("tarn.htm", kOldPage);
    rig.terminal.press({answer});
    EXPECT_EQ(buildLinkListPage(rig.state), Ending{0});
    EXPECT_EQ(rig.row(19), "Terminated by User.  No action taken");
    EXPECT_TRUE(rig.files.replaced().empty());
  }
  Rig missing;
  missing.files.put("tarn.htm", kOldPage);
  EXPECT_EQ(buildLinkListPage(missing.state), std::nullopt);
  EXPECT_TRUE(missing.files.replaced().empty());
}

TEST(BuildLinkListPage, EachFailingFileOperationGivesItsMessage) {
  const std::string built = kSixSorted;
  for (int n = 1;; ++n) {
    BuildRig rig(kSixLines);
    rig.files.failOperation(n);
    std::optional<Ending> ending = buildLinkListPage(rig.state);
    if (rig.files.operations() < n) {  // no operation failed: the flow runs clean
      EXPECT_EQ(ending, Ending{0});
      EXPECT_EQ(rig.files.text("tarn.htm"), built);
      break;
    }
    if (ending == Ending{0}) {
      EXPECT_EQ(rig.files.text("tarn.htm"), built) << n;
      continue;
    }
    EXPECT_EQ(ending, Ending{1}) << n;
    EXPECT_EQ(rig.files.text("tarn.htm"), kOldPage) << n;
    EXPECT_EQ(rig.terminal.bells, 1) << n;
    if (rig.row(14) == "      * * * SORTING * * *")
      EXPECT_EQ(rig.row(16), "Can not write TARN.HTM !") << n;
    else
      EXPECT_EQ(rig.row(12), "Can not read TARNAPP.HTL !") << n;
  }
}

TEST(BuildLinkListPage, MemoryRefusedLeavesTarnHtmAlone) {
  BuildRig rig(kSixLines);
  rig.memory.refuseFrom(1);
  EXPECT_THROW(buildLinkListPage(rig.state), OutOfMemory);
  EXPECT_EQ(rig.files.text("tarn.htm"), kOldPage);
  EXPECT_TRUE(rig.files.replaced().empty());
}

TEST(SortLinkLines, HandsTheTextBackForDirectOutput) {
  Rig rig;
  rig.state.directOutputFlag = 1;
  rig.state.settings.counterDigitsMinusOne = 3;
  rig.state.settings.compressOption = 0;
  // Brackets pass here: only the F10 build tests for them.
  std::string lines = link("b", "[two]") + link("a", "one");
  std::vector<std::uint8_t> text(lines.begin(), lines.end());

  std::vector<std::uint8_t> finished = sortLinkLines(rig.state, text);
  EXPECT_EQ(std::string(finished.begin(), finished.end()),
            compressed(link("a", "One") + link("b", "[two]")));
  EXPECT_EQ(rig.state.settings.counterDigitsMinusOne, 0);
  EXPECT_EQ(rig.row(14), "      * * * SORTING * * *");
  EXPECT_EQ(rig.screen().writeRow(), 15);
  EXPECT_TRUE(rig.files.replaced().empty());
}

TEST(SortLinkLines, ANulInsideALineIsKeptAndLosesNoLink) {
  Rig rig;
  const std::string nul("t\0x", 3);
  std::string lines = link("b", nul) + link("c", "two") + link("a", "one");
  std::vector<std::uint8_t> text(lines.begin(), lines.end());
  std::vector<std::uint8_t> finished = sortLinkLines(rig.state, text);
  EXPECT_EQ(std::string(finished.begin(), finished.end()),
            link("a", "One") + link("b", "T" + nul.substr(1)) + link("c", "Two"));
}

}  // namespace
}  // namespace tarn

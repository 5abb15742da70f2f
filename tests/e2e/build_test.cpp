// The real binary building tarn.htm with F10: both kinds of page, the
// replace question, a missing append file, and every refusal.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/limits.h"
#include "core/settings_values.h"
#include "run_folder.h"

namespace tarn {
namespace {

using namespace test::keys;
using test::ConfigImage;
using test::RunFolder;
using test::RunOptions;

const std::string kLinkLines =
    "<A HREF=\"http://d.com/\">dog pages</A><BR>\r\n"
    "<A HREF=\"http://c.com/\">CAT food</A><BR>\r\n"
    "<A HREF=\"http://e.com/\"></A><BR>\r\n";
const std::string kSortedLinkLines =
    "<A HREF=\"http://e.com/\">!!</A><BR>\r\n"
    "<A HREF=\"http://c.com/\">Cat food</A><BR>\r\n"
    "<A HREF=\"http://d.com/\">Dog pages</A><BR>\r\n";
const std::string kEntries =
    "urlsArray[1]=\"d.com/\"\r\nnamesArray[1]=\"dog pages\"\r\n"
    "urlsArray[2]=\"c.com/\"\r\nnamesArray[2]=\"<b>CAT</b> food\"\r\n";
const std::string kOldPage = "old page\r\n";

/// Settings for the site-search kind with Last APP shown as `shown`.
ConfigImage siteSearchShowing(std::int16_t shown) {
  ConfigImage config;
  config.siteSearchOption = 0;
  config.lastAppNumber = static_cast<std::int16_t>(shown - 1);
  return config;
}

/// Settings with Output TODAY.
ConfigImage today() {
  ConfigImage config;
  config.outputStyle = kTodayStyle;
  return config;
}

TEST(EndToEndBuild, F10BuildsBothKindsAndLeavesTheSettingsFileAlone) {
  struct Case {
    const char* what;
    std::string appendFile;
    std::string config;
    std::string keys;
    std::function<void(const std::string&)> checkPage;
  };
  const Case cases[] = {
      {"link list", kLinkLines, "", kF10,
       [](const std::string& page) { EXPECT_EQ(page, kSortedLinkLines); }},
      {"link list, compressed", kLinkLines, ConfigImage{}.bytes(), kF8 + kF10,
       [](const std::string& page) {
         EXPECT_EQ(page,
                   "<A HREF=\"http://e.com/\">!!</A><BR>"
                   "<A HREF=\"http://c.com/\">Cat food</A><BR>"
                   "<A HREF=\"http://d.com/\">Dog pages</A><BR>");
       }},
      {"site search, renumbered from Last APP", kEntries, siteSearchShowing(50).bytes(), kUp + kF10,
       [](const std::string& page) {
         EXPECT_NE(
             page.find("\r\nurlsArray[51]=\"c.com/\"\r\nnamesArray[51]=\"<b>Cat<\\/b> food\"\r\n"
                       "urlsArray[52]=\"d.com/\"\r\nnamesArray[52]=\"Dog pages\"\r\n"
                       "linksize = 52\r\n"),
             std::string::npos)
             << page;
         EXPECT_EQ(page.find("urlsArray[1]"), std::string::npos);
       }},
      {"TODAY link list: link lines and entries (their host names given http://), each link "
       "once, as collected",
       kLinkLines + kEntries, today().bytes(), kF10,
       [](const std::string& page) {
         EXPECT_EQ(page,
                   "<A HREF=\"http://e.com/\"></A><BR>\r\n"
                   "<A HREF=\"http://c.com/\"><b>CAT</b> food</A><BR>\r\n"
                   "<A HREF=\"http://c.com/\">CAT food</A><BR>\r\n"
                   "<A HREF=\"http://d.com/\">dog pages</A><BR>\r\n");
       }},
  };
  for (const Case& c : cases) {
    RunFolder folder;
    folder.put("tarnapp.htl", c.appendFile);
    if (!c.config.empty()) folder.put("tarn.cfg", c.config);
    auto before = folder.files();
    auto run = folder.run(c.keys);
    EXPECT_EQ(run.result.exitStatus, 0) << c.what;
    EXPECT_EQ(run.result.err, "") << c.what;
    EXPECT_EQ(run.row(14), "TARN.HTM 'Site Search' created !") << c.what;
    EXPECT_EQ(run.row(15), "It's ready to add to you HTML pages.") << c.what;
    EXPECT_EQ(run.row(17), "Task Completed.......Thank you.") << c.what;
    c.checkPage(folder.text("tarn.htm"));
    before["tarn.htm"] = folder.text("tarn.htm");
    EXPECT_TRUE(test::sameFiles(before, folder.files())) << c.what << ": only tarn.htm is written";
  }
}

TEST(EndToEndBuild, TheReplaceQuestionTakesOnlyYesNoAndEsc) {
  struct Case {
    const char* what;
    std::string answer;
    bool replaced;
  };
  const Case cases[] = {
      {"y", "y", true},
      {"Y", "Y", true},
      {"n", "n", false},
      {"N", "N", false},
      // A "y" behind them shows that they answered, not the end of input.
      {"ESC", kEsc + "y", false},
      {"Ctrl-C", "\x03y", false},
      {"end of input", "", false},
      {"ignored keys, then y", kEnter + " a" + kF10 + kF1 + kUp + "y", true},
      {"ignored keys, then n", kEnter + " x" + kF10 + kHome + "n", false},
  };
  for (const Case& c : cases) {
    RunFolder folder;
    folder.put("tarnapp.htl", kLinkLines);
    folder.put("tarn.htm", kOldPage);
    auto run = folder.run(kF10 + c.answer);
    EXPECT_EQ(run.result.exitStatus, 0) << c.what;
    if (c.replaced) {
      EXPECT_EQ(run.row(14), "TARN.HTM 'Site Search' created !") << c.what;
      EXPECT_EQ(folder.text("tarn.htm"), kSortedLinkLines) << c.what;
    } else {
      EXPECT_EQ(run.row(12), "  TARN.HTM already esists") << c.what;
      EXPECT_EQ(run.row(13), "  REPLACE it [Yes or No]") << c.what;
      EXPECT_EQ(run.row(19), "Terminated by User.  No action taken") << c.what;
      EXPECT_EQ(folder.text("tarn.htm"), kOldPage) << c.what;
    }
    EXPECT_EQ(folder.files().size(), 2u) << c.what;
  }
}

TEST(EndToEndBuild, WithoutAnAppendFileF10LeadsBackToAWorkingMainScreen) {
  for (const std::string& kind : {std::string(), kF3}) {
    RunFolder folder;
    folder.put("tarn.htm", kOldPage);
    auto run = folder.run(kind + kF10 + "ab" + kF9 + kF10 + kEsc);
    EXPECT_EQ(run.result.exitStatus, 0);
    EXPECT_EQ(run.row(9),
              "[F9] URL type = ...EVERY LINK, ANY HTML FORM.           \u2191\u2193 Last APP=1");
    EXPECT_EQ(run.row(12), "Terminated by User.  No action taken");
    EXPECT_EQ(run.row(13), "Enter Source Name: ab");
    EXPECT_EQ(run.row(15), "TARNAPP.HTL (append file) has NOT been CREATED!");
    EXPECT_EQ(run.row(16), "You need to create it first !");
    EXPECT_EQ(run.row(17), "Then re-start TARN, select Starting Number and continue.");
    EXPECT_TRUE(test::sameFiles({{"tarn.htm", kOldPage}}, folder.files()));
  }
}

TEST(EndToEndBuild, F10DoesNothingWhileSiteSearchHoldsADamagedValue) {
  ConfigImage damaged;
  damaged.siteSearchOption = 2;
  RunFolder folder;
  folder.put("tarn.cfg", damaged.bytes());
  folder.put("tarnapp.htl", kLinkLines);
  auto before = folder.files();
  auto run = folder.run(kF10 + kEsc);
  EXPECT_EQ(run.result.exitStatus, 0);
  EXPECT_EQ(run.row(15), "Terminated by User.  No action taken");
  EXPECT_TRUE(test::sameFiles(before, folder.files()));
}

TEST(EndToEndBuild, RefusalsLeaveTarnHtmAsItWas) {
  struct Case {
    const char* what;
    std::string appendFile;
    mode_t appendMode;
    std::string config;
    std::string keys;
    RunOptions options;
    int row;
    const char* message;
  };
  const std::string siteSearch = siteSearchShowing(1).bytes();
  const RunOptions asRoot;
  const RunOptions nobody = test::unprivileged();
  const Case cases[] = {
      {"site-search entries for a link list", kEntries, 0644, "", kF10, asRoot, 12,
       "TARNAPP.HTL is for 'Site Search' it has [] in it."},
      {"link lines for a site search", kLinkLines, 0644, siteSearch, kF10, asRoot, 12,
       "TARNAPP.HTL is for noraml HTML creation. It has <A HREF with in it."},
      {"larger than 16M", kLinkLines + std::string(kMaxFileBytes + 1 - kLinkLines.size(), ' '),
       0644, "", kF10, asRoot, 12, "TARNAPP.HTL is larger than 16M."},
      {"unreadable", kLinkLines, 0, "", kF10, nobody, 12, "Can not read TARNAPP.HTL !"},
      {"a damaged entry", kEntries + "urlsArray[3]=\"x/\"\r\n\r\n", 0644, siteSearch, kF10, asRoot,
       12, "TARNAPP.HTL has a damaged entry at line 5."},
      {"entry numbers past 9999", kEntries, 0644, siteSearchShowing(9999).bytes(), kF10, asRoot, 12,
       "Entry number passes 9999. Please lower Last APP."},
      {"an empty append file for a link list", "", 0644, "", kF10, asRoot, 12,
       "TARNAPP.HTL holds no links: nothing to build."},
      {"no '>' before the 1Ah", "words\r\n\x1A" + kLinkLines, 0644, "", kF10, asRoot, 12,
       "TARNAPP.HTL holds no links: nothing to build."},
      {"blank lines for a site search", "\r\n\r\n", 0644, siteSearch, kF10, asRoot, 12,
       "TARNAPP.HTL holds no links: nothing to build."},
      {"tarn.htm the user may not write", kLinkLines, 0644, "", kF10, nobody, 16,
       "Can not write TARN.HTM !"},
  };
  for (const Case& c : cases) {
    RunFolder folder;
    folder.openToAll();
    folder.put("tarnapp.htl", c.appendFile, c.appendMode);
    folder.put("tarn.htm", kOldPage, 0444);
    if (!c.config.empty()) folder.put("tarn.cfg", c.config);
    auto before = folder.files();
    auto run = folder.run(c.keys + "y", c.options);  // y: replace the old tarn.htm
    EXPECT_EQ(run.result.exitStatus, 1) << c.what;
    EXPECT_EQ(run.row(c.row), c.message) << c.what << "\n" << run.result.out;
    EXPECT_EQ(run.bells(), 1) << c.what;
    EXPECT_TRUE(test::sameFiles(before, folder.files())) << c.what;
  }
}

/// The lines of `text`, each with its line end, sorted.
std::vector<std::string> sortedLines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size() - 1) + 1;
    lines.push_back(text.substr(at, end - at));
    at = end;
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

// Past the 64k that start-up makes room for: the buffers grow as the file
// is read. The texts are capitalised already, so every line comes through
// as it was, ordered by its first four bytes.
TEST(EndToEndBuild, F10OnAOneMebibyteAppendFile) {
  const char* first[] = {"Fell", "Beck", "Crag", "Moss", "Howe", "Tarn", "1st", "!!"};
  const char* words[] = {"fell", "tarn", "Beck", "ghyll", "CRAG", "pike", "Moss", "dale", "Howe"};
  std::string appendFile;
  for (unsigned n = 0; appendFile.size() < (1u << 20) - 200; ++n) {
    appendFile += "<A HREF=\"https://site" + std::to_string(n * 7919 % 100003) + ".example/\">" +
                  first[n * 5 % 8] + " " + words[n % 9] + " " + std::to_string(n) + "</A><BR>\r\n";
  }
  appendFile += "<A HREF=\"https://last.example/\">Zz" +
                std::string((1u << 20) - appendFile.size() - 44, 'z') + "</A><BR>\r\n";
  ASSERT_EQ(appendFile.size(), 1u << 20);

  RunFolder folder;
  folder.put("tarnapp.htl", appendFile);
  auto run = folder.run(kF10);
  EXPECT_EQ(run.result.exitStatus, 0) << run.result.out;
  EXPECT_EQ(run.row(14), "TARN.HTM 'Site Search' created !");
  const std::string page = folder.text("tarn.htm");
  EXPECT_EQ(sortedLines(page), sortedLines(appendFile));
  std::string previousKey;
  std::size_t lines = 0;
  for (std::size_t at = 0; at < page.size(); ++lines) {
    const std::size_t text = page.find('>', at) + 1;
    const std::string key = page.substr(text, 4);
    EXPECT_LE(previousKey, key) << "line " << lines;
    previousKey = key;
    at = page.find('\n', at) + 1;
  }
  EXPECT_EQ(lines,
            static_cast<std::size_t>(std::count(appendFile.begin(), appendFile.end(), '\n')));
}

// A browser's bookmark export: a file of 14 characters, its links in
// <DT><A HREF="https://..." ADD_DATE="..."> lines. Read with link type 4
// and Site Search YES, then built with F10, its https addresses stand in
// the search page's entries as they were, the few http ones without their
// scheme.
TEST(EndToEndBuild, ABookmarkExportOfHttpsLinksBecomesASearchPage) {
  std::string bookmarks =
      "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
      "<!-- This is an automatically generated file.\n"
      "     It will be read and overwritten.\n"
      "     DO NOT EDIT! -->\n"
      "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
      "<TITLE>Bookmarks</TITLE>\n"
      "<H1>Bookmarks</H1>\n"
      "<DL><p>\n"
      "    <DT><H3 ADD_DATE=\"1700000000\" LAST_MODIFIED=\"1700000100\">Walks</H3>\n"
      "    <DL><p>\n";
  std::vector<std::string> secure;
  for (int n = 0; n < 300; ++n) {
    secure.push_back("https://www.fell" + std::to_string(n) + ".example/routes/" +
                     std::to_string(n % 17) + ".html");
    bookmarks += "        <DT><A HREF=\"" + secure.back() + "\" ADD_DATE=\"" +
                 std::to_string(1700000200 + n) +
                 "\" ICON=\"data:image/png;base64,iVBORw0KGgo=\">" +
                 (n % 3 == 0 ? "Route " : "walk ") + std::to_string(n) + "</A>\n";
  }
  bookmarks +=
      "        <DT><A HREF=\"http://old.example/\" ADD_DATE=\"1600000000\">An old page</A>\n"
      "        <DT><A HREF=\"place:sort=8&amp;maxResults=10\">Recent</A>\n"
      "    </DL><p>\n"
      "</DL>\n";

  RunFolder folder;
  folder.put("bookmarks.html", bookmarks);
  auto read = folder.run(kF3 + "bookmarks.html" + kEnter);
  ASSERT_EQ(read.result.exitStatus, 0) << read.result.out;
  EXPECT_EQ(read.row(13), "Enter Source Name: bookmarks.html");
  EXPECT_EQ(read.row(15), "File APPENDED to TARNAPP.HTL");
  auto built = folder.run(kHome + kF10);  // entries numbered from 1
  ASSERT_EQ(built.result.exitStatus, 0) << built.result.out;
  EXPECT_EQ(built.row(14), "TARN.HTM 'Site Search' created !");

  const std::string page = folder.text("tarn.htm");
  std::vector<std::string> addresses;
  for (std::size_t at = page.find("\nurlsArray["); at != std::string::npos;
       at = page.find("\nurlsArray[", at + 1)) {
    const std::size_t quote = page.find('"', at);
    addresses.push_back(page.substr(quote + 1, page.find('"', quote + 1) - quote - 1));
  }
  std::vector<std::string> expected = secure;
  expected.push_back("old.example/");
  std::sort(expected.begin(), expected.end());
  std::sort(addresses.begin(), addresses.end());
  EXPECT_EQ(addresses, expected);
  EXPECT_NE(page.find("\r\nlinksize = 301\r\n"), std::string::npos);
}

TEST(EndToEndBuild, AppendFileAndPageInCapitalsAreUsedUnderTheirNames) {
  RunFolder folder;
  folder.put("TARNAPP.HTL", kLinkLines);
  folder.put("Tarn.Htm", kOldPage);
  auto run = folder.run(kF10 + "y");
  EXPECT_EQ(run.result.exitStatus, 0);
  EXPECT_EQ(run.row(14), "TARN.HTM 'Site Search' created !");
  EXPECT_TRUE(test::sameFiles({{"TARNAPP.HTL", kLinkLines}, {"Tarn.Htm", kSortedLinkLines}},
                              folder.files()));
}

}  // namespace
}  // namespace tarn

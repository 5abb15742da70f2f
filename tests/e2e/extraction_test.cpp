// The real binary reading pages: appends across runs, the direct output
// files, every refusal, and the working files found under any letter case.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "core/limits.h"
#include "run_folder.h"

namespace tarn {
namespace {

using namespace test::keys;
using test::ConfigImage;
using test::RunFolder;
using test::RunOptions;

// Runs the program with scripted keys and compares its last screen, exit status, bells and the
// bytes of the files in its folder with written-out expectations. A test fills a RunFolder, calls
// run with option keys and a page name ended by Enter, then reads rows and files back. Runs in the
// same folder share tarn.cfg and the append file, so a later run starts from what an earlier one
// saved. Several tests read kPage, whose three links have a plain text, a text with an inner tag
// and an image without text, in an order that sorting changes.
const std::string kPage =
    "<html>\r\n"
    "  <a href=\"http://d.com/\">dog pages</a>\r\n"
    "  <a href=\"http://c.com/\">CAT <b>food</b></a>\r\n"
    "  <a href=\"http://e.com/\"><img src=\"e.gif\"></a>\r\n"
    "</html>\r\n";

// Settings as a site-search run needs or leaves them: siteSearchOption 0 is the YES state of F3, 1
// the default NO. The last number is stored twice, as a word and as four characters, and the
// caller keeps the two in step: siteSearch(3, "0003") is the state after three entries numbered
// from 1.
ConfigImage siteSearch(std::int16_t lastApp, const std::string& digits) {
  ConfigImage config;
  config.lastAppNumber = lastApp;
  config.siteSearchOption = 0;
  config.counterDigits = digits;
  return config;
}

TEST(EndToEndExtraction, AppendsTwiceWithTheNumbersGoingOnAcrossRuns) {
  RunFolder folder;
  folder.put("index.htm", kPage);
  auto first = folder.run(kF3 + "index.htm" + kEnter);
  EXPECT_EQ(first.result.exitStatus, 0);
  EXPECT_EQ(first.row(15), "File APPENDED to TARNAPP.HTL");
  EXPECT_EQ(first.row(16), "To create a FULL 'Site Search' re-run and press F10.");
  EXPECT_EQ(folder.text("tarn.cfg"), siteSearch(3, "0003").bytes());

  // F3 is not pressed again: the second run finds site search switched on in the tarn.cfg that the
  // first one wrote. Pressing it here would switch it off.
  auto second = folder.run("index.htm" + kEnter);
  EXPECT_EQ(second.result.exitStatus, 0);
  // The screen shows the number the next entry gets, one more than the saved one: tarn.cfg held 3
  // when this run began, the row says 4, and the new entries are 4 to 6. The final screen still
  // shows the number from before the append.
  EXPECT_EQ(second.row(9),
            "[F9] URL type = <a href='http:// no Link Exchange       \u2191\u2193 Last APP=4");
  EXPECT_EQ(second.row(11),
            "URL WORD <B><FONT> etc [F1]:NO    'Site Search'[F3]:YES   APPEND[F5]: YES");
  EXPECT_EQ(folder.text("tarn.cfg"), siteSearch(6, "0006").bytes());
  std::string entries;
  for (int base : {0, 3}) {
    auto n = [&](int k) { return std::to_string(base + k); };
    entries += "urlsArray[" + n(1) + "]=\"d.com/\"\r\nnamesArray[" + n(1) + "]=\"dog pages\"\r\n" +
               "urlsArray[" + n(2) + "]=\"c.com/\"\r\nnamesArray[" + n(2) + "]=\"CAT food\"\r\n" +
               "urlsArray[" + n(3) + "]=\"e.com/\"\r\nnamesArray[" + n(3) + "]=\"!!\"\r\n";
  }
  EXPECT_EQ(folder.text("tarnapp.htl"), entries);
}

TEST(EndToEndExtraction, DirectOutputInBothKinds) {
  struct Case {
    const char* what;
    std::string keys;
    std::string output;
    ConfigImage saved;
    int createdRow;  // below the sorting status when the lines were sorted
  };
  // For these options 0 means switched on: appendOption 1 selects the direct output, and
  // compressOption 0 joins the lines without line ends. Link lines take no number, so
  // lastAppNumber stays 0 for them, while the three entries move it to 3.
  ConfigImage direct;
  direct.appendOption = 1;
  ConfigImage compressed = direct;
  compressed.compressOption = 0;
  ConfigImage entries = siteSearch(3, "0003");
  entries.appendOption = 1;
  // Link lines are sorted by text, !! before Cat food before Dog pages, and their texts are
  // recased: CAT food becomes Cat food. Site-search entries keep page order and spelling and show
  // no sorting status, so their message stands one row higher.
  const Case cases[] = {
      {"link lines, sorted", kF5,
       "<A HREF=\"http://e.com/\">!!</A><BR>\r\n"
       "<A HREF=\"http://c.com/\">Cat food</A><BR>\r\n"
       "<A HREF=\"http://d.com/\">Dog pages</A><BR>\r\n",
       direct, 15},
      {"link lines, sorted and compressed", kF5 + kF8,
       "<A HREF=\"http://e.com/\">!!</A><BR>"
       "<A HREF=\"http://c.com/\">Cat food</A><BR>"
       "<A HREF=\"http://d.com/\">Dog pages</A><BR>",
       compressed, 15},
      {"site-search entries, in page order", kF3 + kF5,
       "urlsArray[1]=\"d.com/\"\r\nnamesArray[1]=\"dog pages\"\r\n"
       "urlsArray[2]=\"c.com/\"\r\nnamesArray[2]=\"CAT food\"\r\n"
       "urlsArray[3]=\"e.com/\"\r\nnamesArray[3]=\"!!\"\r\n",
       entries, 14},
  };
  for (const Case& c : cases) {
    RunFolder folder;
    folder.put("index.htm", kPage);
    auto run = folder.run(c.keys + "index.htm" + kEnter);
    EXPECT_EQ(run.result.exitStatus, 0) << c.what;
    EXPECT_EQ(run.row(c.createdRow), "     File created is: index.htl") << c.what;
    EXPECT_EQ(run.row(c.createdRow + 2), "Task Completed.......Thank you.") << c.what;
    EXPECT_EQ(folder.text("index.htl"), c.output) << c.what;
    EXPECT_EQ(folder.text("tarn.cfg"), c.saved.bytes()) << c.what;
    EXPECT_EQ(folder.text("index.htm"), kPage) << c.what;
    // The three are index.htm, index.htl and tarn.cfg.
    EXPECT_EQ(folder.files().size(), 3u) << c.what << ": no append file, nothing else";
  }
}

/// A folder that already holds every working file, with settings of its own.
void putWorkingFiles(const RunFolder& folder) {
  // The number 20 differs from the default 0, so settings written back from the defaults would
  // show up as a changed file. The old append and output files likewise make a truncated or
  // replaced file visible to sameFiles.
  ConfigImage config;
  config.lastAppNumber = 20;
  folder.put("tarn.cfg", config.bytes());
  folder.put("tarnapp.htl", "<A HREF=\"http://old/\">Old</A><BR>\r\n");
  folder.put("index.htl", "old direct output\r\n");
  folder.put("index.htm", kPage);
}

TEST(EndToEndExtraction, RefusalsLeaveEveryFileAsItWas) {
  struct Case {
    const char* what;
    // Runs after putWorkingFiles, so a case may replace any of those files, for example tarn.cfg
    // with settings of its own.
    std::function<void(const RunFolder&)> setUp;
    std::string keys;
    RunOptions options;
    int row;
    const char* message;
    int bells;
  };
  const RunOptions asRoot;
  // Permission bits do not hold root back, so the cases that rest on a file's mode run as the
  // unprivileged user. asRoot is just the default options.
  const RunOptions nobody = test::unprivileged();
  RunOptions tenBytes;
  // Ten bytes are fewer than tarnapp.htl already holds, so writing the longer file runs into the
  // limit.
  tenBytes.fileSizeLimit = 10;
  auto none = [](const RunFolder&) {};
  // Two cases rest on sums. With 9998 as the last number, the three entries of kPage would be
  // 9999, 10000 and 10001, so the whole page is refused, not just its last two links. With 100
  // bytes left below the maximum, its three link lines need 43 + 42 + 36 = 121 bytes, and none of
  // them is appended.
  const Case cases[] = {
      {"not found", none, "nosuch.htm" + kEnter, asRoot, 15, "File Not found !", 1},
      {"a folder of that name",
       [](const RunFolder& f) { std::filesystem::create_directory(f.path() + "/sub.htm"); },
       "sub.htm" + kEnter, asRoot, 15, "File Not found !", 1},
      {"cannot be opened", [](const RunFolder& f) { f.put("index.htm", kPage, 0); },
       "index.htm" + kEnter, nobody, 15, "File can not be opened !", 1},
      {"too large",
       [](const RunFolder& f) {
         // Spaces bring the page to exactly kMaxFileBytes + 1 bytes, one more than is allowed. The
         // links at its start are the usual ones, so the size alone causes the refusal.
         f.put("index.htm", kPage + std::string(kMaxFileBytes + 1 - kPage.size(), ' '));
       },
       "index.htm" + kEnter, asRoot, 15, "File is too large. Max file size 16M.", 1},
      {"crunched",
       [](const RunFolder& f) { f.put("index.htm", "<a href=\"http://x/\">x</a>\r\n"); },
       "index.htm" + kEnter, asRoot, 14, "File has been CRUNCHED. Please use UN-Crunched version.",
       1},
      {"bad command: an inner tag still open at the end",
       [](const RunFolder& f) {
         // The img tag has no closing > before the end of the file. The three good links ahead of
         // it must not be written either. This is the one refusal in the table without a bell.
         f.put("index.htm", kPage + "<a href=\"http://x/\">x<img src=\"y\"\r\n");
       },
       kF3 + "index.htm" + kEnter, asRoot, 14, "Bad Command in this file", 0},
      {"entry number past 9999",
       [](const RunFolder& f) { f.put("tarn.cfg", siteSearch(9998, "9998").bytes()); },
       "index.htm" + kEnter, asRoot, 15, "Entry number passes 9999. Please lower Last APP.", 1},
      {"output would be the page itself", [](const RunFolder& f) { f.put("page.htl", kPage); },
       kF5 + "page.htl" + kEnter, asRoot, 15, "Output would replace PAGE.HTL. Nothing written.", 1},
      {"output would be the append file", [](const RunFolder& f) { f.put("tarnapp.htm", kPage); },
       kF5 + "tarnapp.htm" + kEnter, asRoot, 15,
       "Output would replace TARNAPP.HTL. Nothing written.", 1},
      {"the append file under another name (a hard link)",
       [](const RunFolder& f) {
         // Both names lead to one file, so the append would go into the page being read, which a
         // comparison of names could not find out. A failed ASSERT here leaves the lambda, not the
         // whole test.
         ASSERT_EQ(::link((f.path() + "/tarnapp.htl").c_str(), (f.path() + "/copy.htm").c_str()),
                   0);
       },
       kF9 + "copy.htm" + kEnter, asRoot, 15, "Output would replace TARNAPP.HTL. Nothing written.",
       1},
      {"append file would pass 16M",
       [](const RunFolder& f) { f.put("tarnapp.htl", std::string(kMaxFileBytes - 100, 'x')); },
       "index.htm" + kEnter, asRoot, 15, "TARNAPP.HTL would pass 16M. Nothing appended.", 1},
      {"append file cut short by the file-size limit", none, "index.htm" + kEnter, tenBytes, 15,
       "Can not write TARNAPP.HTL ! Nothing appended.", 1},
      {"append file the user may not write",
       [](const RunFolder& f) {
         // With the folder open to all, user 65534 may create and rename files in it, so the
         // refusal has to come from the 0444 mode of tarnapp.htl itself.
         f.openToAll();
         f.put("tarnapp.htl", "old\r\n", 0444);
       },
       "index.htm" + kEnter, nobody, 15, "Can not write TARNAPP.HTL ! Nothing appended.", 1},
      {"direct output the user may not write",
       [](const RunFolder& f) {
         // The same arrangement for the direct output: the folder is writable, and the mode of the
         // existing index.htl decides.
         f.openToAll();
         f.put("index.htl", "old\r\n", 0444);
       },
       kF3 + kF5 + "index.htm" + kEnter, nobody, 15, "Can not write INDEX.HTL !", 1},
  };
  for (const Case& c : cases) {
    RunFolder folder;
    putWorkingFiles(folder);
    c.setUp(folder);
    // Taken after setUp, so that whatever the case put there belongs to the state to be kept.
    // Since tarn.cfg is in the listing, a refused run may not save the options its keys changed.
    auto before = folder.files();
    auto run = folder.run(c.keys, c.options);
    EXPECT_EQ(run.result.exitStatus, 1) << c.what;
    EXPECT_EQ(run.row(c.row), c.message) << c.what << "\n" << run.result.out;
    EXPECT_EQ(run.bells(), c.bells) << c.what;
    EXPECT_TRUE(test::sameFiles(before, folder.files())) << c.what;
  }
}

TEST(EndToEndExtraction, WorkingFilesAreFoundIgnoringCaseAndKeepTheirNames) {
  // counterDigits keeps its default 0000 while lastAppNumber is 6. The new entries start at 7, so
  // the numbering follows lastAppNumber, and the run then writes the digits anew as 0009.
  ConfigImage config;
  config.lastAppNumber = 6;
  config.siteSearchOption = 0;
  RunFolder folder;
  folder.put("INDEX.HTM", kPage);
  folder.put("TARN.CFG", config.bytes());
  folder.put("TARNAPP.HTL", "old\r\n");
  auto run = folder.run("index.htm" + kEnter);
  EXPECT_EQ(run.result.exitStatus, 0);
  EXPECT_EQ(run.row(9),
            "[F9] URL type = <a href='http:// no Link Exchange       \u2191\u2193 Last APP=7");
  EXPECT_EQ(run.row(15), "File APPENDED to TARNAPP.HTL");
  config.lastAppNumber = 9;
  config.counterDigits = "0009";
  // Comparing the whole listing also shows that no second tarn.cfg or tarnapp.htl in small letters
  // was made beside the files in capitals.
  EXPECT_EQ(folder.files(), (std::map<std::string, std::string>{
                                {"INDEX.HTM", kPage},
                                {"TARN.CFG", config.bytes()},
                                {"TARNAPP.HTL",
                                 "old\r\n"
                                 "urlsArray[7]=\"d.com/\"\r\nnamesArray[7]=\"dog pages\"\r\n"
                                 "urlsArray[8]=\"c.com/\"\r\nnamesArray[8]=\"CAT food\"\r\n"
                                 "urlsArray[9]=\"e.com/\"\r\nnamesArray[9]=\"!!\"\r\n"},
                            }));
}

TEST(EndToEndExtraction, ADirectOutputFileInCapitalsIsReplacedUnderItsName) {
  RunFolder folder;
  folder.put("Index.htm", kPage);
  folder.put("INDEX.HTL", "old direct output\r\n");
  auto run = folder.run(kF5 + "index.htm" + kEnter);
  EXPECT_EQ(run.result.exitStatus, 0);
  // The message gives the name formed from the typed one, although the bytes go into the existing
  // INDEX.HTL.
  EXPECT_EQ(run.row(15), "     File created is: index.htl");
  EXPECT_FALSE(folder.files().contains("index.htl"));
  EXPECT_EQ(folder.text("INDEX.HTL"),
            "<A HREF=\"http://e.com/\">!!</A><BR>\r\n"
            "<A HREF=\"http://c.com/\">Cat food</A><BR>\r\n"
            "<A HREF=\"http://d.com/\">Dog pages</A><BR>\r\n");
}

// A name of 60 characters, typed, in folders whose names stand in other
// letter case on the disk: the page is found, and its direct output goes
// into the folder where the page was found, under the name formed from the
// typed one.
TEST(EndToEndExtraction, ASixtyCharacterNameIsTypedAndFoundThroughItsFolders) {
  RunFolder folder;
  std::filesystem::create_directories(folder.path() + "/Site/Walks-In-The-Northern-Fells");
  const std::string found = "Site/Walks-In-The-Northern-Fells/";
  folder.put(found + "Routes-Across-High-Pike.HTM", kPage);
  const std::string typed = "SITE/walks-in-the-northern-fells/routes-across-high-pike.htm";
  // Guards the premise of the test: if the path is edited to another length, it stops here instead
  // of passing without reaching 60 characters.
  ASSERT_EQ(typed.size(), 60u);
  auto run = folder.run(kF5 + typed + kEnter);
  EXPECT_EQ(run.result.exitStatus, 0) << run.result.out;
  // The sorting status blanks the name row, the long name's tail too.
  EXPECT_EQ(run.row(13), "");
  EXPECT_EQ(run.row(14), "      * * * SORTING * * *");
  const std::string written = found + "routes-across-high-pike.htl";
  // The message has 22 characters before the name and 60 in it. These 82 do not fit into a row of
  // 80 columns, so the end of the name runs on into row 16.
  EXPECT_EQ(run.row(15) + run.row(16), "     File created is: " + written);
  EXPECT_EQ(folder.text(written),
            "<A HREF=\"http://e.com/\">!!</A><BR>\r\n"
            "<A HREF=\"http://c.com/\">Cat food</A><BR>\r\n"
            "<A HREF=\"http://d.com/\">Dog pages</A><BR>\r\n");
}

// Link type 5 on the real binary: a page of one single line, in a folder,
// with a relative base, in both kinds, both outputs and both URL WORD
// settings.
TEST(EndToEndExtraction, TypeFiveReadsAPageOfOneLineInAFolderWithABase) {
  // Mixes attributes without quotes, in single and in double quotes, and a tab before href. The
  // base ../site/ counts from docs/, where the page stands, so a.htm means site/a.htm seen from
  // the run folder, and #t means site/#t. The rooted /r.htm and the full address stay as they are,
  // and the javascript: link is missing from all four expected outputs.
  const std::string page =
      "<!doctype html><base href=../site/><p><a id=x href='a.htm'>Alpha <b>one</b></a> "
      "<a\thref=\"/r.htm\">R</a><p><a href=#t>T</a> <a href=http://x.example/>X</a>"
      "<a href=javascript:void(0)>J</a>";
  const auto line = [](const std::string& address, const std::string& text) {
    return "<A HREF=\"" + address + "\">" + text + "</A><BR>\r\n";
  };
  const auto entry = [](int n, const std::string& address, const std::string& text) {
    const std::string number = std::to_string(n);
    return "urlsArray[" + number + "]=\"" + address + "\"\r\nnamesArray[" + number + "]=\"" + text +
           "\"\r\n";
  };
  struct Case {
    const char* what;
    std::string keys;
    const char* written;
    std::string output;
    const char* message;
  };
  // Addresses are written as seen from the output file: a.htm becomes site/a.htm in tarnapp.htl
  // but ../site/a.htm in docs/page.htl, and appended entries put ./ in front. F1 keeps the b tag
  // in the text, which is dropped otherwise. Alpha, R, T and X are already in order, so sorting
  // leaves the lines where they are.
  const Case cases[] = {
      {"link lines appended", "", "tarnapp.htl",
       line("site/a.htm", "Alpha one") + line("/r.htm", "R") + line("site/#t", "T") +
           line("http://x.example/", "X"),
       "File APPENDED to TARNAPP.HTL"},
      {"link lines with their tags, sorted into the direct output", kF1 + kF5, "docs/page.htl",
       line("../site/a.htm", "Alpha <b>one</b>") + line("/r.htm", "R") + line("../site/#t", "T") +
           line("http://x.example/", "X"),
       "     File created is: docs/page.htl"},
      {"site-search entries with their tags appended", kF1 + kF3, "tarnapp.htl",
       entry(1, "./site/a.htm", "Alpha <b>one</b>") + entry(2, "/r.htm", "R") +
           entry(3, "./site/#t", "T") + entry(4, "http://x.example/", "X"),
       "File APPENDED to TARNAPP.HTL"},
      {"site-search entries in the direct output", kF3 + kF5, "docs/page.htl",
       entry(1, "../site/a.htm", "Alpha one") + entry(2, "/r.htm", "R") +
           entry(3, "../site/#t", "T") + entry(4, "http://x.example/", "X"),
       "     File created is: docs/page.htl"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunFolder folder;
    std::filesystem::create_directory(folder.path() + "/docs");
    folder.put("docs/Page.htm", page);
    // One F9 moves the link type from the default 4 to 5. Each case has a fresh folder, so its
    // other keys start from the defaults too.
    auto run = folder.run(kF9 + c.keys + "docs/page.htm" + kEnter);
    EXPECT_EQ(run.result.exitStatus, 0) << run.result.out;
    EXPECT_EQ(run.row(9),
              "[F9] URL type = ...EVERY LINK, ANY HTML FORM.           \u2191\u2193 Last APP=1");
    // Looked for on the whole screen, because the row of the message depends on whether the lines
    // were sorted.
    EXPECT_NE(std::find(run.screen.begin(), run.screen.end(), c.message), run.screen.end());
    EXPECT_EQ(folder.text(c.written), c.output);
    EXPECT_EQ(folder.text("docs/Page.htm"), page);
    const std::string saved = folder.text("tarn.cfg");
    // substr throws when its start lies past the end, so a shorter file has to stop the test
    // before the next line.
    ASSERT_EQ(saved.size(), 20u);
    // The link type stands at offset 16: four words make 8 bytes, the digits 4, and two more words
    // 4. The low byte comes first, and the length 2 is needed because a plain literal would end at
    // its zero byte.
    EXPECT_EQ(saved.substr(16, 2), std::string("\x05\x00", 2)) << "link type 5 saved";
  }
}

TEST(EndToEndExtraction, APageInASetTheSystemCannotConvertIsReadAsWindows1252AndSaysSo) {
  const std::string page = "<meta charset=iso-2022-kr>\r\n<a href=\"x.htm\">Caf\xe9</a>\r\n";
  RunFolder folder;
  folder.put("kr.htm", page);
  auto screen = folder.run(kF9 + "kr.htm" + kEnter);
  EXPECT_EQ(screen.result.exitStatus, 0);
  EXPECT_EQ(screen.row(15), "File APPENDED to TARNAPP.HTL");
  // Falling back to windows-1252 is a notice below the result, not a refusal, so the status stays
  // 0. Byte E9 is read as é in that set and written as the UTF-8 pair C3 A9.
  EXPECT_EQ(screen.row(16), "Page read as windows-1252: its character set can not be converted.");
  EXPECT_EQ(folder.text("tarnapp.htl"), "<A HREF=\"x.htm\">Caf\xc3\xa9</A><BR>\r\n");

  RunOptions options;
  // The same page in the same folder, now named on the command line with no keys to read. Here the
  // notice is part of the result line, and the direct output goes to kr.htl, so the append file of
  // the first run does not matter.
  options.arguments = {"--type=every", "--direct", "kr.htm"};
  auto line = folder.run("", options);
  EXPECT_EQ(line.result.exitStatus, 0);
  EXPECT_EQ(line.result.out, "kr.htm: 1 link, read as windows-1252, written to kr.htl\n");
  EXPECT_EQ(folder.text("kr.htl"), "<A HREF=\"x.htm\">Café</A><BR>\r\n");
}

}  // namespace
}  // namespace tarn

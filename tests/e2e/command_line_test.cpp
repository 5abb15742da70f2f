// The command line against the main screen: the same pages and settings,
// run through scripted screens and through one command, leave byte for byte
// the same files.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "run_folder.h"
#include "settings/settings_file.h"

namespace tarn {
namespace {

using namespace test::keys;
using test::RunFolder;

/// Pages of every link form the six types tell apart.
const std::string kFirstPage =
    "<html>\r\n<body>\r\n"
    "  <a class=\"nav\"\r\n     href='http://class.example/'>Class\r\n  link</a>\r\n"
    "  <a href=\"http://www.fell.example/walks.htm\">Walking ROUTES</a>\r\n"
    "  <a href=\"HTTP://Rail.Example/\">rail <b>timetable</b></a>\r\n"
    "  <a href=\"https://secure.example/club\">Club diary</a>\r\n"
    "  <a href=\"maps.htm\">Ordnance maps</a>\r\n"
    "  <a href=\"mailto:warden@tarn.example\">the warden</a>\r\n"
    "  <a href=\"http://leader.example/\">exchange</a>\r\n"
    "  <a href=\"tracker.htm\">tracked</a>\r\n"
    "  <a href=\"http://bus.example/\"><img src=\"bus.gif\"></a>\r\n"
    "</body>\r\n</html>\r\n";
// Stored as "Second.htm" but asked for as "second.htm", so both ways of running must find a page
// whose name differs in case.
const std::string kSecondPage =
    "<p>\r\n  <a href=\"http://youth.example/\">youth hostels</a>\r\n"
    "  <a href=\"boots.htm\">Boot \"repairs\"</a>\r\n</p>\r\n";

/// The settings a case asks for, and the options that say so.
struct Wanted {
  // Index into the six type options, 0 to 5, in the order F9 steps through them; a value outside
  // that range would read past the array in options().
  std::int16_t urlType;
  std::int16_t urlWord;
  std::int16_t siteSearch;
  std::int16_t append;
  std::int16_t compress;
  // Left out of a case's braces, the style is classic; only the TODAY cases give a sixth value.
  std::int16_t style = kClassicStyle;

  // Each setting is spelled out, even one that equals its default, so that the command's outcome
  // does not hang on what the folder's settings file holds.
  std::vector<std::string> options() const {
    const char* types[] = {"--type=files",           "--type=all",  "--type=web", "--type=strip",
                           "--type=web-no-exchange", "--type=every"};
    return {types[urlType],
            isYes(urlWord) ? "--inner-tags" : "--no-inner-tags",
            isYes(siteSearch) ? "--site-search" : "--link-list",
            isYes(append) ? "--append" : "--direct",
            isYes(compress) ? "--compress" : "--no-compress",
            isToday(style) ? "--style=today" : "--style=classic"};
  }
};

/// The keys that bring the main screen from the settings the folder holds
/// to `wanted`, as a user presses them.
std::string keysFor(const RunFolder& folder, const Wanted& wanted) {
  // The keys toggle or step from the current value, so the starting point must be the saved one.
  // An empty image means nothing is saved yet, and the defaults then replace whatever decoding
  // gave.
  const std::string image = folder.text("tarn.cfg");
  Settings s = decodeSettings(std::vector<std::uint8_t>(image.begin(), image.end()));
  if (image.empty()) s = Settings{};
  std::string keys;
  // F9 only steps forward and wraps after 5: from type 4 to type 1 takes three presses, through 5
  // and 0. A wanted type outside 0 to 5 would never be reached and the loop would not end.
  for (std::int16_t t = s.urlType; t != wanted.urlType; t = static_cast<std::int16_t>((t + 1) % 6))
    keys += kF9;
  if (s.urlWordOption != wanted.urlWord) keys += kF1;
  if (s.siteSearchOption != wanted.siteSearch) {
    keys += kF3;
    if (isYes(wanted.siteSearch)) s.compressOption = kNo;
  }
  // F8 is pressed for a link list only, and after F3 has settled the kind. A wanted site search
  // must therefore ask for no compression, as those in cases() do, or the two runs would be given
  // different settings.
  if (!isYes(wanted.siteSearch) && s.compressOption != wanted.compress) keys += kF8;
  if (s.appendOption != wanted.append) keys += kF5;
  if (isToday(s.outputStyle) != isToday(wanted.style)) keys += kF7;
  return keys;
}

// One comparison: the pages are read in the order given, and with `build` set tarn.htm is built
// after the last of them.
struct Case {
  std::string name;
  Wanted wanted;
  std::vector<std::string> pages;
  bool build;
};

// GoogleTest finds this by its name and the argument's namespace, and prints the case's name in
// messages instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

/// Every case: both kinds, both outputs, all six types; a refused page in
/// the middle of a batch; --build after the pages; and TODAY. (A TODAY
/// search page is titled after its folder, which differs between the two
/// runs.)
std::vector<Case> cases() {
  std::vector<Case> all;
  for (std::int16_t type = 0; type < 6; ++type) {
    for (std::int16_t siteSearch : {kYes, kNo}) {
      for (std::int16_t append : {kYes, kNo}) {
        // The name becomes part of the test's name, so it must be unique and hold only letters,
        // digits and underscores, such as "Type3LinesDirect".
        const std::string name = "Type" + std::to_string(type) +
                                 (isYes(siteSearch) ? "Entries" : "Lines") +
                                 (isYes(append) ? "Appended" : "Direct");
        // The condition groups as (site search or odd type): a link list of type 2 is compressed,
        // one of type 3 is not, and site searches are not.
        const std::int16_t compress = isYes(siteSearch) || type % 2 ? kNo : kYes;
        const std::int16_t urlWord = type == 1 || type == 5 ? kYes : kNo;
        // No page is put under "missing.htm", and second.htm after it shows whether both runs
        // carry on alike past a refused page.
        all.push_back({name,
                       {type, urlWord, siteSearch, append, compress},
                       {"first.htm", "missing.htm", "second.htm"},
                       false});
      }
    }
  }
  all.push_back(
      {"SiteSearchPageBuilt", {4, kNo, kYes, kYes, kNo}, {"first.htm", "second.htm"}, true});
  all.push_back({"LinkListBuilt", {1, kYes, kNo, kYes, kYes}, {"first.htm", "second.htm"}, true});
  // first.htm comes twice, so the second reading meets links that have already been collected.
  const std::vector<std::string> pages = {"first.htm", "missing.htm", "second.htm", "first.htm"};
  all.push_back({"TodayEntriesAppended", {5, kYes, kYes, kYes, kNo, kTodayStyle}, pages, false});
  all.push_back({"TodayLinesDirect",
                 {4, kNo, kNo, kNo, kYes, kTodayStyle},
                 {"first.htm", "missing.htm", "second.htm"},
                 false});
  all.push_back({"TodayLinkListBuilt",
                 {1, kYes, kNo, kYes, kNo, kTodayStyle},
                 {"first.htm", "second.htm", "first.htm"},
                 true});
  return all;
}

class CommandLineAgainstScreen : public testing::TestWithParam<Case> {};

TEST_P(CommandLineAgainstScreen, LeavesTheSameFiles) {
  const Case& c = GetParam();
  RunFolder screen, command;
  for (const RunFolder* folder : {&screen, &command}) {
    folder->put("first.htm", kFirstPage);
    folder->put("Second.htm", kSecondPage);
  }

  // Each page gets a run of its own. keysFor reads tarn.cfg afresh before each, since pressing a
  // toggle again for a setting already saved would undo it.
  for (const std::string& page : c.pages) screen.run(keysFor(screen, c.wanted) + page + kEnter);
  // Home sets Last APP to 1, which the command below matches with --last-app=1.
  if (c.build) screen.run(keysFor(screen, c.wanted) + kHome + kF10);

  test::RunOptions options;
  options.arguments = c.wanted.options();
  if (c.build) options.arguments.insert(options.arguments.end(), {"--build", "--last-app=1"});
  options.arguments.insert(options.arguments.end(), c.pages.begin(), c.pages.end());
  const test::Run run = command.run("", options);
  // The cases without a build all name missing.htm, so the command ends with 1; those with a build
  // name only pages that exist. A new case that breaks this pairing needs another expectation
  // here.
  EXPECT_EQ(run.result.exitStatus, c.build ? 0 : 1) << run.result.err;

  EXPECT_TRUE(test::sameFiles(screen.files(), command.files()));
  // The pages, tarn.cfg and what they were collected into at least.
  EXPECT_GE(command.files().size(), c.build ? 5u : 4u);
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineAgainstScreen, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(CommandLineBuild, ReplacesTarnHtmOnlyWithReplace) {
  RunFolder folder;
  folder.put("tarnapp.htl",
             "<A HREF=\"http://b\">beta</A><BR>\r\n<A HREF=\"http://a\">alpha</A><BR>\r\n");
  folder.put("tarn.htm", "old page\r\n");
  // Taken before any run, so the comparisons below also fail if a refused build leaves a new file
  // behind, such as a settings file.
  const auto before = folder.files();

  test::RunOptions refused;
  refused.arguments = {"--build", "--link-list"};
  const test::Run kept = folder.run("", refused);
  EXPECT_EQ(kept.result.exitStatus, 1);
  EXPECT_EQ(kept.result.err, "tarn.htm exists: add --replace to replace it.\n");
  EXPECT_EQ(kept.result.out, "");
  EXPECT_TRUE(test::sameFiles(before, folder.files()));

  // The main screen asks, and No leaves it too.
  folder.run(kF10 + "n");
  EXPECT_TRUE(test::sameFiles(before, folder.files()));

  // A second folder with the same starting files, where Yes is answered on the screen, gives the
  // result that --replace must match.
  RunFolder screen;
  for (const auto& [name, bytes] : before) screen.put(name, bytes);
  screen.run(kF10 + "y");

  test::RunOptions replace;
  replace.arguments = {"--build", "--replace", "--link-list"};
  const test::Run replaced = folder.run("", replace);
  EXPECT_EQ(replaced.result.exitStatus, 0);
  EXPECT_EQ(replaced.result.out, "tarn.htm: link list of 2 links\n");
  EXPECT_TRUE(test::sameFiles(screen.files(), folder.files()));
}

TEST(CommandLineBuild, UsageErrorsTouchNoFile) {
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"--bogus", "first.htm"},
                                             {"--type=7", "first.htm"},
                                             {"--last-app=0", "first.htm"},
                                             {"--build", "--build"},
                                             {"--fresh", "--site-search"},
                                             {"--append", "--direct", "first.htm"},
                                             {"--style=new", "first.htm"},
                                             {"--title=", "--build"}}) {
    RunFolder folder;
    folder.put("first.htm", kFirstPage);
    // An append file with known text, so that a run which went on despite the bad arguments and
    // wrote to it would be noticed.
    folder.put("tarnapp.htl", "kept\r\n");
    const auto before = folder.files();
    test::RunOptions options;
    options.arguments = arguments;
    const test::Run run = folder.run("", options);
    // Status 2 sets a command line that is not understood apart from a refused page or build,
    // which ends with 1.
    EXPECT_EQ(run.result.exitStatus, 2) << arguments.front();
    EXPECT_EQ(run.result.out, "") << arguments.front();
    EXPECT_TRUE(test::sameFiles(before, folder.files())) << arguments.front();
  }
}

}  // namespace
}  // namespace tarn

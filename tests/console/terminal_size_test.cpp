// The real binary on terminals of 80 x 24, the smallest that shows the
// screen, and of 70 x 20, too small: a tmux pane of each size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/tmux_run.h"

namespace tarn {
namespace {

using test::TmuxOptions;
using test::TmuxRun;

const std::string kPage = "<p>\r\n<a href=\"http://a.com/\">Alpha</a>\r\n</p>\r\n";
const std::string kLinkLine = "<A HREF=\"http://a.com/\">Alpha</A><BR>\r\n";
const std::string kTitle = "TARN Vs 1.5";

struct Step {
  /// tmux send-keys arguments: key names, or -l and a text.
  std::string keys;
  /// A row the pane then shows.
  std::string shows;
};

struct Flow {
  const char* name;
  std::map<std::string, std::string> files;
  std::vector<Step> steps;
  std::string status;
  /// A file the run wrote, or empty.
  std::string written;
};

// GoogleTest finds this by argument type and prints the flow's name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const Flow& flow, std::ostream* out) { *out << flow.name; }

class OnEightyByTwentyFour : public testing::TestWithParam<Flow> {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running, so a machine without tmux reports a
    // failure, not a skipped test.
    ASSERT_TRUE(test::tmuxInstalled()) << "tmux is missing: scripts/install-deps test installs it";
  }
};

TEST_P(OnEightyByTwentyFour, RowsZeroTo23AreShownAndKeysAct) {
  const Flow& flow = GetParam();
  TmuxOptions options;
  options.rows = 24;
  options.files = flow.files;
  TmuxRun run(options);
  ASSERT_TRUE(run.started()) << run.row(0);
  // The position is row,column from 0. The prompt "Enter Source Name: " is 19 characters long, so
  // column 19 is the first cell of the field. The check is repeated because the pane is updated by
  // another process.
  EXPECT_TRUE(test::eventually([&] { return run.cursor() == "13,19"; })) << run.cursor();
  EXPECT_EQ(run.pane().size(), 24u);
  for (const Step& step : flow.steps) {
    run.keys(step.keys);
    // Waiting for the row before the next step keeps keys from being sent ahead of the prompt they
    // answer.
    EXPECT_TRUE(run.shows(step.shows)) << step.keys << ": " << step.shows;
  }
  auto status = run.endStatus();
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, flow.status);
  // The terminal settings have to be as they were before the run, or the shell would be left in
  // the program's input mode.
  EXPECT_EQ(run.settingsAfter(), run.settingsBefore());
  EXPECT_EQ(run.row(0).rfind(kTitle, 0), 0u) << "row 24 stayed blank, so the view starts at row 0";
  EXPECT_EQ(run.cursor(), "20,0");
  if (!flow.written.empty()) {
    EXPECT_TRUE(run.exists(flow.written));
    // If the file was there from the start, its existence proves nothing, so the content must have
    // changed. This applies to tarn.htm, which starts as "old".
    if (flow.files.count(flow.written)) {
      EXPECT_NE(run.file(flow.written), flow.files.at(flow.written));
    }
  }
}

// Without -l the words are key names: "a b BSpace c" types a and b, erases the b and types c,
// giving "ac". With -l the text is sent as it stands, so Enter needs a step of its own. The last
// flow supplies tarn.htm beforehand so that the replace question comes up.
const Flow kFlows[] = {
    {"Typing",
     {},
     {{"a b BSpace c", "Enter Source Name: ac"},
      {"Escape", "Terminated by User.  No action taken"}},
     "0\n",
     ""},
    {"ACompletedRun",
     {{"a.htm", kPage}},
     {{"-l a.htm", "Enter Source Name: a.htm"}, {"Enter", "Task Completed.......Thank you."}},
     "0\n",
     "tarnapp.htl"},
    {"ARefusal",
     {},
     {{"-l no.htm", "Enter Source Name: no.htm"}, {"Enter", "File Not found !"}},
     "1\n",
     ""},
    {"F10AndItsReplaceQuestion",
     {{"tarnapp.htl", kLinkLine}, {"tarn.htm", "old"}},
     {{"F10", "  REPLACE it [Yes or No]"}, {"y", "Task Completed.......Thank you."}},
     "0\n",
     "tarn.htm"},
};

// The flow's name becomes part of the test's name, so names must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Flows, OnEightyByTwentyFour, testing::ValuesIn(kFlows),
                         [](const testing::TestParamInfo<Flow>& info) {
                           return std::string(info.param.name);
                         });

class TooSmall : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::tmuxInstalled()) << "tmux is missing: scripts/install-deps test installs it";
    options.cols = 70;
    options.rows = 20;
    options.files = {{"a.htm", kPage}};
  }
  // Both rows must match in the same attempt, so a notice that is only half drawn does not pass.
  bool showsTheNotice(TmuxRun& run) {
    return test::eventually([&] {
      return run.row(0) ==
                 "TARN needs a terminal of at least 80 x 24; this one is 70 x 20. Please" &&
             run.row(1) == "enlarge it, or press ESC to leave.";
    });
  }
  TmuxOptions options;
};

TEST_F(TooSmall, KeysAreDroppedUntilTheTerminalGrowsThenTheScreenIsDrawnAndKeysAct) {
  TmuxRun run(options);
  ASSERT_TRUE(showsTheNotice(run)) << run.row(0) << "\n" << run.row(1);
  // Acted on, these keys would process a.htm and write tarnapp.htl, so the missing file shows that
  // they were dropped.
  run.keys("-l a.htm");
  run.keys("Enter F10 y");
  // The checks below are for things that must not happen. They mean something only once the
  // program has taken the keys, not while they are still waiting to be read.
  ASSERT_TRUE(run.inputRead());
  EXPECT_EQ(run.row(2), "");
  EXPECT_FALSE(run.exists("tarnapp.htl"));
  EXPECT_FALSE(run.exists("tarn.cfg"));

  // Columns come first here, the reverse of Painter::resize().
  run.resize(80, 25);
  ASSERT_TRUE(run.started()) << run.row(0);
  EXPECT_TRUE(run.shows("Enter Source Name:"));
  EXPECT_TRUE(test::eventually([&] { return run.cursor() == "13,19"; })) << run.cursor();
  run.keys("b");
  // Only the new b is in the field: the keys typed during the notice were not saved up for later.
  EXPECT_TRUE(run.shows("Enter Source Name: b"));
  run.keys("Escape");
  auto status = run.endStatus();
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, "0\n");
  EXPECT_FALSE(run.exists("tarnapp.htl"));
}

// The fixture is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class TooSmallAndLeaving : public TooSmall, public testing::WithParamInterface<const char*> {};

TEST_P(TooSmallAndLeaving, EndsAsOnTheMainScreenWithTheShellOnAFreshLine) {
  TmuxRun run(options);
  ASSERT_TRUE(showsTheNotice(run));
  run.keys(GetParam());
  auto status = run.endStatus();
  ASSERT_TRUE(status);
  // Ctrl+C gives 0 just as Escape does, unlike a SIGINT sent to a run on a pipe, which gives 130.
  EXPECT_EQ(*status, "0\n");
  EXPECT_EQ(run.settingsAfter(), run.settingsBefore());
  // The notice takes rows 0 and 1, so the shell continues at the start of row 2.
  EXPECT_EQ(run.cursor(), "2,0");
  EXPECT_FALSE(run.exists("tarn.cfg"));
}

INSTANTIATE_TEST_SUITE_P(Keys, TooSmallAndLeaving, testing::Values("Escape", "C-c"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           // Test names cannot contain a hyphen, so "C-c" needs another spelling.
                           // Any value other than "Escape" is named CtrlC, so a third key would
                           // need a case of its own.
                           return std::string(info.param) == "Escape" ? std::string("Esc")
                                                                      : std::string("CtrlC");
                         });

}  // namespace
}  // namespace tarn

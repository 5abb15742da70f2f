// The real binary on a real terminal: a tmux pane of 80 x 25, resized on the way.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <string>

#include "console/tmux_run.h"

namespace tarn {
namespace {

using test::TmuxOptions;
using test::TmuxRun;

// Runs the real program in a tmux pane and checks what a user would see: screen rows, the cursor
// as "row,column" counted from 0, the exit status and the terminal settings. Tests that reach the
// main screen start a TmuxRun, send keys, a resize or a signal, and hand the run to the shared
// check for a restored terminal. The screen follows input with a delay, so they poll through
// eventually before relying on it.
class InteractiveRun : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::tmuxInstalled()) << "tmux is missing: scripts/install-deps test installs it";
  }
  /// Waits for tarn to end with `status` and checks the terminal has its
  /// settings back and nothing went to standard output.
  static void expectEndedWithTerminalRestored(TmuxRun& run, const std::string& status) {
    auto ended = run.endStatus();
    // The assertion returns from this helper only; the calling test goes on with its remaining
    // checks.
    ASSERT_TRUE(ended) << "tarn did not end";
    EXPECT_EQ(*ended, status);
    EXPECT_EQ(run.settingsAfter(), run.settingsBefore());
    // stty writes a mode that is off with a leading minus, so the space in the pattern tells
    // icanon from -icanon: line input must be on again.
    EXPECT_NE(run.file("after.txt").find(" icanon"), std::string::npos);
    EXPECT_EQ(run.file("out.txt"), "");
  }
};

TEST_F(InteractiveRun, KeysResizesAndEscLeaveTheLastScreen) {
  TmuxRun run;
  ASSERT_TRUE(run.started()) << run.row(0);
  EXPECT_NE(run.row(9).find("\u2191\u2193 Last APP=1"), std::string::npos) << run.row(9);
  // The prompt "Enter Source Name: " is 19 characters long, so column 19 is the first cell of the
  // empty field.
  EXPECT_TRUE(test::eventually([&] { return run.cursor() == "13,19"; })) << run.cursor();

  run.keys("a b BSpace");
  EXPECT_TRUE(test::eventually([&] { return run.row(13) == "Enter Source Name: a"; }))
      << run.row(13);
  EXPECT_TRUE(test::eventually([&] { return run.cursor() == "13,20"; })) << run.cursor();

  // Too small: the notice, and keys typed meanwhile do nothing.
  run.resize(70, 20);
  EXPECT_TRUE(test::eventually([&] {
    return run.row(0).find("this one is 70 x 20") != std::string::npos;
  })) << run.row(0);
  run.keys("c Enter");
  // The keys must be read while the pane is still too small. Read after the next resize, the c
  // would land in the field and Enter would act on it.
  ASSERT_TRUE(run.inputRead());
  // Large enough again: the screen as it was, and keys act.
  run.resize(80, 24);
  EXPECT_TRUE(test::eventually([&] { return run.row(13) == "Enter Source Name: a"; }))
      << run.row(13);
  EXPECT_EQ(run.row(0).rfind("TARN Vs 1.5", 0), 0u);
  run.resize(100, 30);
  run.keys("d");
  EXPECT_TRUE(test::eventually([&] { return run.row(13) == "Enter Source Name: ad"; }))
      << run.row(13);
  EXPECT_EQ(run.row(0).rfind("TARN Vs 1.5", 0), 0u);
  EXPECT_EQ(run.row(27), "");

  run.keys("Escape");
  expectEndedWithTerminalRestored(run, "0\n");
  EXPECT_TRUE(run.paneHolds("Terminated by User.  No action taken"));
  EXPECT_EQ(run.cursor(), "20,0");
  EXPECT_FALSE(run.exists("tarnapp.htl"));
}

TEST_F(InteractiveRun, CtrlCIsEsc) {
  TmuxRun run;
  ASSERT_TRUE(run.started());
  run.keys("C-c");
  // Status 0 shows that Ctrl-C was taken as a key; the SIGINT case of SignalEnding expects 130
  // instead.
  expectEndedWithTerminalRestored(run, "0\n");
  EXPECT_TRUE(run.paneHolds("Terminated by User.  No action taken"));
}

TEST_F(InteractiveRun, AnUnknownArgumentLeavesTheTerminalAlone) {
  TmuxOptions options;
  options.arguments = "--bogus";
  options.before = "echo before-tarn > /dev/tty;";
  TmuxRun run(options);
  auto status = run.endStatus();
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, "2\n");
  EXPECT_EQ(run.settingsAfter(), run.settingsBefore());
  EXPECT_EQ(run.file("err.txt"),
            "tarn: unknown argument '--bogus'\n"
            "Usage: tarn [-h | --help | -V | --version]\n"
            "       tarn [OPTION]... PAGE...   tarn [OPTION]... --build\n");
  EXPECT_EQ(run.file("out.txt"), "");
  auto rows = run.pane();
  ASSERT_FALSE(rows.empty());
  // The options' before command wrote this line ahead of the program, so finding it in row 0 with
  // blank rows below shows that nothing was cleared or drawn.
  EXPECT_EQ(rows[0], "before-tarn") << "the screen was not cleared";
  for (std::size_t r = 1; r < rows.size(); ++r) EXPECT_EQ(rows[r], "") << "row " << r;
  EXPECT_FALSE(run.exists("tarn.cfg"));
}

TEST_F(InteractiveRun, TheLocaleChoosesBetweenUtf8AndAscii) {
  struct Case {
    const char* locale;
    const char* arrows;
  };
  for (const Case& c : {Case{"C", "^v Last APP=1"}, Case{"C.UTF-8", "\u2191\u2193 Last APP=1"}}) {
    TmuxOptions options;
    options.locale = c.locale;
    TmuxRun run(options);
    ASSERT_TRUE(run.started()) << c.locale;
    EXPECT_NE(run.row(9).find(c.arrows), std::string::npos) << c.locale << ": " << run.row(9);
    run.keys("Escape");
    expectEndedWithTerminalRestored(run, "0\n");
  }
}

class SignalEnding : public InteractiveRun, public testing::WithParamInterface<int> {};

TEST_P(SignalEnding, RestoresTheTerminalAndLeavesTheCursorBelowTheText) {
  TmuxRun run;
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(test::eventually([&] { return run.cursor() == "13,19"; }));
  kill(run.pid(), GetParam());
  // The status is 128 plus the signal number, as shells report it: SIGTERM is 15, so the text must
  // be "143\n".
  expectEndedWithTerminalRestored(run, std::to_string(128 + GetParam()) + "\n");
  // The main screen's last text is the name field on row 13.
  EXPECT_EQ(run.cursor(), "14,0");
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalEnding, testing::Values(SIGTERM, SIGQUIT, SIGHUP, SIGINT),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string(sigabbrev_np(info.param));
                         });

}  // namespace
}  // namespace tarn

// The real binary with standard input from a pipe.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "support/run_binary.h"
#include "support/temp_folder.h"

namespace tarn {
namespace {

using test::runBinary;
using test::RunOptions;

// The caller keeps the folder alive and can look afterwards at what the run left in it. Tests that
// need a signal or arguments add them to the returned options.
RunOptions inFolder(const std::string& folder, const std::string& input) {
  RunOptions options;
  options.folder = folder;
  options.input = input;
  return options;
}

using Folder = test::TempFolder;

// A final newline does not add an empty last line, so 25 rows each ended by a newline give 25
// elements. Empty text gives none.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST(ScriptedRun, PrintsTheFinalScreenOnlyAtTheEnd) {
  Folder folder;
  // DEL erases the b, leaving "a" in the field. The input then ends without an Enter, which ends
  // the run as ESC would.
  auto result = runBinary(TARN_BINARY, inFolder(folder.path(), "ab\x7f"));
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.err, "");
  ASSERT_EQ(result.out.back(), '\n');
  auto screen = lines(result.out);
  ASSERT_EQ(screen.size(), 25u);
  EXPECT_EQ(screen[0].rfind("TARN Vs 1.5", 0), 0u);
  EXPECT_NE(screen[9].find("\u2191\u2193"), std::string::npos) << "arrows as UTF-8";
  EXPECT_EQ(screen[13], "Enter Source Name: a");
  EXPECT_NE(std::find(screen.begin(), screen.end(), "Terminated by User.  No action taken"),
            screen.end());
  // A blank row is printed as an empty line, and no other row keeps its trailing spaces.
  for (const std::string& line : screen) EXPECT_TRUE(line.empty() || line.back() != ' ');
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(ScriptedRun, EndOfInputActsAsEsc) {
  Folder folder;
  auto result = runBinary(TARN_BINARY, inFolder(folder.path(), ""));
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(lines(result.out).at(15), "Terminated by User.  No action taken");
}

TEST(ScriptedRun, TheBellGoesToStandardError) {
  Folder folder;
  // The folder is new, so the named file cannot exist and Enter leads to a refusal: status 1 and a
  // single BEL. With the bell on standard error, the screen on standard output stays plain text.
  auto result = runBinary(TARN_BINARY, inFolder(folder.path(), "nosuch.htm\r"));
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, "\a");
  EXPECT_EQ(lines(result.out).size(), 25u);
}

TEST(ScriptedRun, SignalsEndWithTheirStatusAndNoScreen) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
    Folder folder;
    RunOptions options = inFolder(folder.path(), "a");
    options.signalOnceRead = signal;
    auto result = runBinary(TARN_BINARY, options);
    // No terminating signal together with 128 + signal as the status means that the program caught
    // the signal and exited by itself. SIGTERM, 15, gives 143 and SIGINT, 2, gives 130.
    EXPECT_EQ(result.signal, 0) << strsignal(signal);
    EXPECT_EQ(result.exitStatus, 128 + signal) << strsignal(signal);
    EXPECT_EQ(result.out, "") << strsignal(signal);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  }
}

TEST(ScriptedRun, AnUnknownArgumentIsRefusedBeforeAnythingRuns) {
  // A valid option in front does not help: --help followed by --bogus is refused too. The input
  // would name a file and press Enter, yet no screen is printed and the folder stays empty.
  for (std::vector<std::string> arguments : {std::vector<std::string>{"--bogus"},
                                             {"-x"},
                                             {"--help", "--bogus"},
                                             {"a.htm", "--type=9"}}) {
    Folder folder;
    RunOptions options = inFolder(folder.path(), "a.htm\r");
    options.arguments = arguments;
    auto result = runBinary(TARN_BINARY, options);
    EXPECT_EQ(result.exitStatus, 2) << arguments.back();
    EXPECT_EQ(result.out, "") << arguments.back();
    EXPECT_EQ(lines(result.err).size(), 3u) << result.err;
    EXPECT_EQ(result.err.rfind("tarn: ", 0), 0u) << result.err;
    // The newline in the pattern requires the usage text to start a line of its own, after the
    // message that begins with "tarn: ".
    EXPECT_NE(result.err.find("\nUsage: tarn"), std::string::npos) << result.err;
    EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << arguments.back();
  }
}

TEST(ScriptedRun, VersionAndHelpRunNothingElse) {
  struct Case {
    std::string argument;
    std::string firstLine;
    // 0 means the number of lines is not checked, as for the help text, where only the first line
    // is fixed.
    std::size_t lines;
  };
  for (const Case& c : {Case{"-V", "tarn 1.5", 3}, Case{"--version", "tarn 1.5", 3},
                        Case{"-h", "Usage: tarn [-h | --help | -V | --version]", 0}}) {
    Folder folder;
    RunOptions options = inFolder(folder.path(), "a.htm\r");
    options.arguments = {c.argument};
    auto result = runBinary(TARN_BINARY, options);
    EXPECT_EQ(result.exitStatus, 0) << c.argument;
    EXPECT_EQ(result.err, "") << c.argument;
    auto out = lines(result.out);
    ASSERT_FALSE(out.empty()) << c.argument;
    EXPECT_EQ(out.front(), c.firstLine);
    if (c.lines != 0) {
      EXPECT_EQ(out.size(), c.lines) << c.argument;
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << c.argument;
  }
}

TEST(ScriptedRun, AFinalScreenThatCannotBeWrittenEndsWithStatusOne) {
  struct Case {
    const char* what;
    const char* command;  // runs tarn as "$0", in a folder of its own
    std::uint64_t screenFileSize;
  };
  // Writing to /dev/full fails with "no space left on device". Both commands take end of input
  // from /dev/null, so the run goes straight to printing its final screen.
  const Case cases[] = {
      {"a full device", "\"$0\" < /dev/null > /dev/full", 0},
      // The screen (over 512 bytes) goes to a file limited to one block: the
      // write fails rather than ending the program.
      {"past the file-size limit", "ulimit -f 1 && \"$0\" < /dev/null > screen.txt", 512},
  };
  for (const Case& c : cases) {
    Folder folder;
    // Single quotes keep the outer shell from expanding "$0", so the inner sh sees it, set to the
    // binary's path by the argument after the command. Neither the paths nor the command may
    // contain a single quote.
    std::string command =
        "cd '" + folder.path() + "' && sh -c '" + c.command + "' '" TARN_BINARY "'";
    int status = std::system(command.c_str());
    // The value is a wait status, so WEXITSTATUS means something only once WIFEXITED holds. A
    // program killed by the file-size signal would not give 1 here: the shell reports that as 128
    // plus the signal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << c.what << ": " << status;
    if (c.screenFileSize != 0) {
      // The file holds exactly the one block that fitted, which shows that the write really did
      // reach the limit.
      EXPECT_EQ(std::filesystem::file_size(folder.path() + "/screen.txt"), c.screenFileSize)
          << c.what;
    }
  }
}

}  // namespace
}  // namespace tarn

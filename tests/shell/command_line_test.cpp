#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace tarn {
namespace {

struct Outcome {
  std::optional<int> status;
  std::string output;
};

/// Runs handleCommandLine on "tarn" followed by `arguments`, catching what it writes.
Outcome run(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "tarn");
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  Outcome outcome;
  outcome.status = handleCommandLine(static_cast<int>(arguments.size()), argv.data(), out);
  std::fclose(out);
  outcome.output.assign(text, size);
  std::free(text);
  return outcome;
}

std::string usage() { return run({"--help"}).output; }

TEST(CommandLine, OptionsAndIgnoredArguments) {
  const std::string help = usage();
  struct Case {
    std::vector<std::string> arguments;
    std::optional<int> status;
    std::string output;
  };
  const Case cases[] = {
      {{}, std::nullopt, ""},
      {{"--version"}, 0, "tarn 1.5\n"},
      {{"--help"}, 0, help},
      {{"index.htm", "--version"}, 0, "tarn 1.5\n"},
      {{"--version", "--help"}, 0, "tarn 1.5\n"},
      {{"--help", "--version"}, 0, help},
      {{"index.htm"}, std::nullopt, ""},
      {{"-h", "-v", "-V", "--HELP", "--versions", "--help=x", "-", ""}, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& a : c.arguments) shown += " '" + a + "'";
    Outcome outcome = run(c.arguments);
    EXPECT_EQ(outcome.status, c.status) << shown;
    EXPECT_EQ(outcome.output, c.output) << shown;
  }
}

TEST(CommandLine, UsageNamesTheKeysTheFilesAndTheManualWithinEightyColumns) {
  const std::string help = usage();
  ASSERT_EQ(help.rfind("Usage: tarn", 0), 0u);
  for (const char* word : {"F1 ", "F3 ", "F5 ", "F8 ", "F9 ", "F10 ", "ESC", "Enter", "Home",
                           "PgUp", "tarn.cfg", "tarnapp.htl", "tarn.htm", "standard input",
                           "standard output", "man tarn"})
    EXPECT_NE(help.find(word), std::string::npos) << word;
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
  EXPECT_EQ(help.back(), '\n');
}

TEST(CommandLine, OutputThatCannotBeWrittenGivesStatusOne) {
  for (const char* option : {"--help", "--version"}) {
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::string argument = option;
    char* argv[] = {const_cast<char*>("tarn"), argument.data(), nullptr};
    EXPECT_EQ(handleCommandLine(2, argv, full), 1) << option;
    std::fclose(full);
  }
}

}  // namespace
}  // namespace tarn

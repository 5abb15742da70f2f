/*
 * Runs handleCommandLine on made-up argument lists and checks its three results: the optional exit
 * status, the text on the output stream and the text on the error stream. An empty status means
 * that no option ended the run and the program goes on. The helper run collects both streams in
 * memory; the tests of failed writes pass /dev/full instead.
 */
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
  std::string errors;
};

/// The text a memory stream holds, once closed.
class MemoryFile {
 public:
  // The stream keeps the addresses of text_ and size_, so the object must stay where it was made
  // and not be copied.
  MemoryFile() : file_(open_memstream(&text_, &size_)) {}
  // open_memstream allocates the buffer and leaves it to the caller to free after the stream is
  // closed.
  ~MemoryFile() { std::free(text_); }
  std::FILE* get() { return file_; }
  std::string close() {
    // text_ and size_ are up to date only after a flush or a close, so closing comes before
    // reading them. Call this once per object.
    std::fclose(file_);
    return std::string(text_, size_);
  }

 private:
  // Declared before file_, so that these initialisers have run when the constructor passes on the
  // addresses.
  char* text_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* file_;
};

/// Runs handleCommandLine on "tarn" followed by `arguments`, catching what it writes.
Outcome run(std::vector<std::string> arguments) {
  // The program name goes in before the pointers are taken: an insertion moves the strings, and
  // pointers from data() could be left dangling.
  arguments.insert(arguments.begin(), "tarn");
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  // argv ends in a null pointer that the argument count leaves out.
  argv.push_back(nullptr);
  MemoryFile out, err;
  Outcome outcome;
  outcome.status =
      handleCommandLine(static_cast<int>(arguments.size()), argv.data(), out.get(), err.get());
  outcome.output = out.close();
  outcome.errors = err.close();
  return outcome;
}

std::string usage() { return run({"--help"}).output; }

const std::string kVersion =
    "tarn 1.5\n"
    "Copyright (C) 2026 The TARN developers\n"
    "License: MIT <https://opensource.org/licenses/MIT>\n";

// Expects the argument as the message shows it, with control characters replaced: the newline and
// the escape byte in the last case below become one '?' each.
std::string unknown(const std::string& shown) {
  return "tarn: unknown argument '" + shown + "'\nUsage: tarn [-h | --help | -V | --version]\n";
}

TEST(CommandLine, OptionsAndUnknownArguments) {
  const std::string help = usage();
  struct Case {
    std::vector<std::string> arguments;
    std::optional<int> status;
    std::string output;
    std::string errors;
  };
  const Case cases[] = {
      {{}, std::nullopt, "", ""},
      {{"--version"}, 0, kVersion, ""},
      {{"-V"}, 0, kVersion, ""},
      {{"--help"}, 0, help, ""},
      {{"-h"}, 0, help, ""},
      // The first option acts; the ones after it are not looked at.
      {{"--version", "--help"}, 0, kVersion, ""},
      {{"-h", "-V"}, 0, help, ""},
      {{"--help", "--help"}, 0, help, ""},
      // An unknown argument wins over every known one, wherever it stands.
      {{"--bogus"}, 2, "", unknown("--bogus")},
      {{"-x"}, 2, "", unknown("-x")},
      {{"index.htm"}, 2, "", unknown("index.htm")},
      {{"index.htm", "--version"}, 2, "", unknown("index.htm")},
      {{"--help", "-x", "--bogus"}, 2, "", unknown("-x")},
      {{"-v"}, 2, "", unknown("-v")},
      {{"--HELP"}, 2, "", unknown("--HELP")},
      {{"--help=x"}, 2, "", unknown("--help=x")},
      {{"-hV"}, 2, "", unknown("-hV")},
      {{"-"}, 2, "", unknown("-")},
      {{"--"}, 2, "", unknown("--")},
      {{""}, 2, "", unknown("")},
      {{"two\nlines\x1b[2J"}, 2, "", unknown("two?lines?[2J")},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& a : c.arguments) shown += " '" + a + "'";
    Outcome outcome = run(c.arguments);
    EXPECT_EQ(outcome.status, c.status) << shown;
    EXPECT_EQ(outcome.output, c.output) << shown;
    EXPECT_EQ(outcome.errors, c.errors) << shown;
  }
}

TEST(CommandLine, UsageNamesTheKeysTheFilesAndTheManualWithinEightyColumns) {
  const std::string help = usage();
  // A search with rfind from position 0 can match only at the start, which makes this a prefix
  // test.
  ASSERT_EQ(help.rfind("Usage: tarn [-h | --help | -V | --version]\n\n", 0), 0u);
  // The space after "F1" keeps "F10" from passing for it.
  for (const char* word :
       {"F1 ", "F3 ", "F5 ", "F8 ", "F9 ", "F10 ", "ESC", "Enter", "Home", "PgUp", "Ctrl-Z", "tarn.cfg",
        "tarnapp.htl", "tarn.htm", "standard input", "standard output", "man tarn"})
    EXPECT_NE(help.find(word), std::string::npos) << word;
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
  EXPECT_EQ(help.back(), '\n');
}

TEST(CommandLine, OutputThatCannotBeWrittenGivesStatusOne) {
  for (const char* option : {"--help", "--version", "-h", "-V"}) {
    // /dev/full opens normally but refuses the data. As stdio buffers short texts, the failure
    // shows only when the stream is flushed, which has to happen before the status is chosen.
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::string argument = option;
    char* argv[] = {const_cast<char*>("tarn"), argument.data(), nullptr};
    EXPECT_EQ(handleCommandLine(2, argv, full, stderr), 1) << option;
    std::fclose(full);
  }
}

TEST(CommandLine, AnUnknownArgumentGivesTwoEvenWhenTheErrorCannotBeWritten) {
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  char* argv[] = {const_cast<char*>("tarn"), const_cast<char*>("--bogus"), nullptr};
  EXPECT_EQ(handleCommandLine(2, argv, stdout, full), 2);
  std::fclose(full);
}

}  // namespace
}  // namespace tarn

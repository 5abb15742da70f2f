/*
 * Checks how the program's arguments are read and what it answers when it runs nothing: help,
 * version or a usage error, each with its text and status. read() builds an argument vector and
 * turns it into an Invocation; answer() takes that further, through answerCommandLine, and catches
 * both streams in memory. A table of cases goes through both steps, the batch test looks at the
 * fields of the request instead, and the last tests hand in streams that refuse to be written.
 */
#include "batch/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/settings_values.h"
#include "support/memory_file.h"

namespace tarn {
namespace {

using test::MemoryFile;

Invocation read(std::vector<std::string> arguments) {
  // The program's name goes in before any pointer is taken, because an insertion can move the
  // strings and leave earlier pointers dangling.
  arguments.insert(arguments.begin(), "tarn");
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  // A null pointer closes argv, as it does for main, and is not counted: read({"-h"}) passes a
  // count of 2 with three pointers.
  argv.push_back(nullptr);
  // The strings and pointers end with this call, so an Invocation must not refer to them
  // afterwards.
  return readCommandLine(static_cast<int>(arguments.size()), argv.data());
}

struct Answer {
  int status;
  std::string output;
  std::string errors;
};

/// What "tarn" followed by `arguments` answers without running anything.
Answer answer(const std::vector<std::string>& arguments) {
  MemoryFile out, err;
  const int status = answerCommandLine(read(arguments), out.get(), err.get());
  return {status, out.close(), err.close()};
}

// Follows the message of each usage error and heads the help, so a change in the program's usage
// lines has to be made here as well.
const std::string kUsageLine =
    "Usage: tarn [-h | --help | -V | --version]\n"
    "       tarn [OPTION]... PAGE...   tarn [OPTION]... --build\n";

const std::string kVersion =
    "tarn 1.5\n"
    "Copyright (C) 2026 The TARN developers\n"
    "License: MIT <https://opensource.org/licenses/MIT>\n";

// The help as the program itself gives it. Comparing against this shows that -h and --help agree;
// what the text must contain is checked in a test of its own.
std::string usage() { return answer({"--help"}).output; }

// The whole error output for one message: error("--build is given twice") is "tarn: --build is
// given twice", a newline, and the usage lines.
std::string error(const std::string& line) { return "tarn: " + line + "\n" + kUsageLine; }

struct AnswerCase {
  std::vector<std::string> arguments;
  Invocation::Kind kind;
  int status;
  // "HELP" stands for the whole help text, which the test puts in its place.
  std::string output;
  std::string errors;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AnswerCase; without it a failing case would be shown as raw bytes.
void PrintTo(const AnswerCase& c, std::ostream* out) {
  for (const std::string& a : c.arguments) *out << " '" << a << "'";
}

class CommandLineAnswers : public testing::TestWithParam<AnswerCase> {};

TEST_P(CommandLineAnswers, AnswerWithoutRunning) {
  const AnswerCase& c = GetParam();
  EXPECT_EQ(read(c.arguments).kind, c.kind);
  const std::string help = usage();
  const Answer a = answer(c.arguments);
  EXPECT_EQ(a.status, c.status);
  EXPECT_EQ(a.output, c.output == "HELP" ? help : c.output);
  EXPECT_EQ(a.errors, c.errors);
}

using Kind = Invocation::Kind;

// Numbers are tried just outside their ranges: --type ends at 5 and gets 6, --last-app runs from 1
// to 10000 and gets 0 and 10001. Long names and values match by exact case, short options cannot
// be joined, and a value must follow its option after '=', so --type alone is unknown. An option
// given twice is an error even with the same value. Control characters in a quoted argument come
// out as '?': the newline and the escape in the --two case give '--two?lines?[2J'. With several
// unknown arguments the first is named.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineAnswers,
    testing::Values(
        AnswerCase{{"--version"}, Kind::version, 0, kVersion, ""},
        AnswerCase{{"-V"}, Kind::version, 0, kVersion, ""},
        AnswerCase{{"--help"}, Kind::help, 0, "HELP", ""},
        AnswerCase{{"-h"}, Kind::help, 0, "HELP", ""},
        // The first of help and version acts; nothing else runs beside them.
        AnswerCase{{"--version", "--help"}, Kind::version, 0, kVersion, ""},
        AnswerCase{{"-h", "-V"}, Kind::help, 0, "HELP", ""},
        AnswerCase{{"index.htm", "--version"}, Kind::version, 0, kVersion, ""},
        // An error wins over every known argument, wherever it stands.
        AnswerCase{{"--bogus"}, Kind::usageError, 2, "", error("unknown argument '--bogus'")},
        AnswerCase{{"-x"}, Kind::usageError, 2, "", error("unknown argument '-x'")},
        AnswerCase{
            {"--help", "-x", "--bogus"}, Kind::usageError, 2, "", error("unknown argument '-x'")},
        AnswerCase{{"--HELP"}, Kind::usageError, 2, "", error("unknown argument '--HELP'")},
        AnswerCase{{"--help=x"}, Kind::usageError, 2, "", error("unknown argument '--help=x'")},
        AnswerCase{{"-hV"}, Kind::usageError, 2, "", error("unknown argument '-hV'")},
        AnswerCase{{"--type"}, Kind::usageError, 2, "", error("unknown argument '--type'")},
        AnswerCase{{"--two\nlines\x1b[2J"},
                   Kind::usageError,
                   2,
                   "",
                   error("unknown argument '--two?lines?[2J'")},
        AnswerCase{{"--type=6", "a.htm"},
                   Kind::usageError,
                   2,
                   "",
                   error("no link type '6' (0 to 5, or a name)")},
        AnswerCase{{"--type=", "a.htm"},
                   Kind::usageError,
                   2,
                   "",
                   error("no link type '' (0 to 5, or a name)")},
        AnswerCase{{"--type=Every", "a.htm"},
                   Kind::usageError,
                   2,
                   "",
                   error("no link type 'Every' (0 to 5, or a name)")},
        AnswerCase{{"--last-app=0", "a.htm"},
                   Kind::usageError,
                   2,
                   "",
                   error("--last-app takes a number from 1 to 10000, not '0'")},
        AnswerCase{{"--last-app=10001", "a.htm"},
                   Kind::usageError,
                   2,
                   "",
                   error("--last-app takes a number from 1 to 10000, not '10001'")},
        AnswerCase{{"--last-app=1x", "a.htm"},
                   Kind::usageError,
                   2,
                   "",
                   error("--last-app takes a number from 1 to 10000, not '1x'")},
        AnswerCase{{"--last-app=3", "--last-app=3", "a.htm"},
                   Kind::usageError,
                   2,
                   "",
                   error("--last-app is given twice")},
        AnswerCase{
            {"--build", "--build"}, Kind::usageError, 2, "", error("--build is given twice")},
        AnswerCase{{"--append", "--direct", "a.htm"},
                   Kind::usageError,
                   2,
                   "",
                   error("--direct repeats or contradicts an option before it")},
        AnswerCase{{"--site-search", "--site-search", "a.htm"},
                   Kind::usageError,
                   2,
                   "",
                   error("--site-search repeats or contradicts an option before it")},
        AnswerCase{{"--type=1", "--type=all", "a.htm"},
                   Kind::usageError,
                   2,
                   "",
                   error("--type repeats or contradicts an option before it")},
        AnswerCase{{"--style=modern", "a.htm"},
                   Kind::usageError,
                   2,
                   "",
                   error("no output style 'modern' (classic or today)")},
        AnswerCase{{"--style=TODAY", "a.htm"},
                   Kind::usageError,
                   2,
                   "",
                   error("no output style 'TODAY' (classic or today)")},
        AnswerCase{{"--style=", "a.htm"},
                   Kind::usageError,
                   2,
                   "",
                   error("no output style '' (classic or today)")},
        AnswerCase{
            {"--style", "a.htm"}, Kind::usageError, 2, "", error("unknown argument '--style'")},
        AnswerCase{{"--style=today", "--style=classic", "a.htm"},
                   Kind::usageError,
                   2,
                   "",
                   error("--style repeats or contradicts an option before it")},
        AnswerCase{{"--style=today", "--style=today", "a.htm"},
                   Kind::usageError,
                   2,
                   "",
                   error("--style repeats or contradicts an option before it")},
        AnswerCase{{"--title=", "--build"},
                   Kind::usageError,
                   2,
                   "",
                   error("--title takes a text that is not empty")},
        AnswerCase{{"--title=A", "--title=A", "--build"},
                   Kind::usageError,
                   2,
                   "",
                   error("--title is given twice")},
        AnswerCase{
            {"--title", "--build"}, Kind::usageError, 2, "", error("unknown argument '--title'")},
        AnswerCase{{"--title=Guide"},
                   Kind::usageError,
                   2,
                   "",
                   error("no PAGE and no --build: nothing to do")},
        AnswerCase{
            {"--fresh"}, Kind::usageError, 2, "", error("no PAGE and no --build: nothing to do")},
        AnswerCase{{"--"}, Kind::usageError, 2, "", error("no PAGE and no --build: nothing to do")},
        AnswerCase{{"--replace", "a.htm"},
                   Kind::usageError,
                   2,
                   "",
                   error("--replace goes with --build")}));

TEST(CommandLine, NothingGivenIsTheMainScreen) { EXPECT_EQ(read({}).kind, Kind::screen); }

TEST(CommandLine, PagesAndOptionsMakeABatch) {
  // "--" ends the options, so --build and -x after it are pages and build stays false. A lone "-"
  // is a page too, and the names are kept as typed, capitals and "./" included.
  const Invocation batch =
      read({"--type=web-no-exchange", "--site-search", "--direct", "--inner-tags", "--no-compress",
            "--last-app=11", "--fresh", "Docs/INDEX.HTML", "./a.htm", "-", "--", "--build", "-x"});
  ASSERT_EQ(batch.kind, Kind::batch);
  const BatchRequest& r = batch.request;
  EXPECT_EQ(r.pages,
            (std::vector<std::string>{"Docs/INDEX.HTML", "./a.htm", "-", "--build", "-x"}));
  EXPECT_FALSE(r.build);
  EXPECT_TRUE(r.fresh);
  EXPECT_EQ(r.urlType, 4);
  EXPECT_EQ(r.siteSearchOption, kYes);
  EXPECT_EQ(r.appendOption, kNo);
  EXPECT_EQ(r.urlWordOption, kYes);
  EXPECT_EQ(r.compressOption, kNo);
  EXPECT_EQ(r.lastApp, 11);
  // Options that were not given leave their fields unset, so the run can go by the saved settings
  // instead.
  EXPECT_FALSE(r.outputStyle);
  EXPECT_FALSE(r.title);

  // A build alone is enough to make a batch; without --build the empty page list would be a usage
  // error, and so would --replace.
  const Invocation build = read({"--build", "--replace", "--type=0"});
  ASSERT_EQ(build.kind, Kind::batch);
  EXPECT_TRUE(build.request.build && build.request.replace);
  EXPECT_TRUE(build.request.pages.empty());
  EXPECT_EQ(build.request.urlType, 0);
  EXPECT_FALSE(build.request.siteSearchOption);

  // The title is taken as given, an '=' in it included; it needs no --build.
  const Invocation today = read({"--style=today", "--title=Guide = 2.0 \xc2\xb7 \"x\"", "a.htm"});
  ASSERT_EQ(today.kind, Kind::batch);
  EXPECT_EQ(today.request.outputStyle, kTodayStyle);
  // The value starts after the first '=' and keeps the second. Quotes and bytes beyond ASCII pass
  // unchanged.
  EXPECT_EQ(today.request.title, "Guide = 2.0 \xc2\xb7 \"x\"");
  EXPECT_EQ(read({"--style=classic", "--build"}).request.outputStyle, kClassicStyle);

  // The place of a name in this list is its link type, so the order matters: web-no-exchange at
  // index 4 must give the same as --type=4.
  const char* names[] = {"files", "all", "web", "strip", "web-no-exchange", "every"};
  for (int n = 0; n < 6; ++n) {
    EXPECT_EQ(read({std::string("--type=") + names[n], "a"}).request.urlType, n) << names[n];
    EXPECT_EQ(read({"--type=" + std::to_string(n), "a"}).request.urlType, n) << n;
  }
}

TEST(CommandLine, UsageNamesTheKeysTheOptionsTheFilesAndTheManualWithinEightyColumns) {
  const std::string help = usage();
  // rfind from position 0 can match only at the very start, so this asks that the help begin with
  // the usage lines and then an empty line.
  ASSERT_EQ(help.rfind(kUsageLine + "\n", 0), 0u);
  // The blank after the function keys keeps "F1 " from being found in "F10 ".
  for (const char* word : {"F1 ",
                           "F3 ",
                           "F5 ",
                           "F8 ",
                           "F9 ",
                           "F10 ",
                           "ESC",
                           "Enter",
                           "Home",
                           "PgUp",
                           "Ctrl-Z",
                           "--type=N",
                           "web-no-exchange, every",
                           "--site-search",
                           "--link-list",
                           "--append",
                           "--direct",
                           "--inner-tags",
                           "--compress",
                           "--last-app=N",
                           "F7 ",
                           "--style=classic",
                           "--style=today",
                           "--title=TEXT",
                           "--fresh",
                           "--build",
                           "--replace",
                           "Makefile",
                           "tarn.cfg",
                           "tarnapp.htl",
                           "tarn.htm",
                           "standard input",
                           "standard output",
                           "man tarn"})
    EXPECT_NE(help.find(word), std::string::npos) << word;
  std::istringstream lines(help);
  // At 79 a line leaves the last of eighty columns free. The size is in bytes, so a character
  // beyond ASCII would count more than once.
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
  // getline reads a last line with or without its newline, so the ending needs its own check.
  EXPECT_EQ(help.back(), '\n');
}

TEST(CommandLine, OutputThatCannotBeWrittenGivesStatusOne) {
  for (const char* option : {"--help", "--version", "-h", "-V"}) {
    // /dev/full accepts the open and fails the writes. A text as short as the version may sit in
    // the buffer until the flush, so its loss has to be noticed there too.
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(answerCommandLine(read({option}), full, stderr), 1) << option;
    std::fclose(full);
  }
}

TEST(CommandLine, AUsageErrorGivesTwoEvenWhenTheErrorCannotBeWritten) {
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  // The failed write alone would call for 1, as in the test above, but the usage error keeps its
  // 2.
  EXPECT_EQ(answerCommandLine(read({"--bogus"}), stdout, full), 2);
  std::fclose(full);
}

}  // namespace
}  // namespace tarn

// The command line: what a start of the program is asked to do.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace tarn {

/// A run of pages and of F10 without the screen, as the command line gives
/// it. A setting that is not given comes from tarn.cfg.
struct BatchRequest {
  /// The pages, in the order given, each name as given.
  std::vector<std::string> pages;
  /// --build: F10 after the pages.
  bool build = false;
  /// --replace: the build may replace an existing tarn.htm.
  bool replace = false;
  /// --fresh: tarnapp.htl emptied and Last APP set before the first page.
  bool fresh = false;
  std::optional<std::int16_t> urlType;
  std::optional<std::int16_t> urlWordOption;
  std::optional<std::int16_t> siteSearchOption;
  std::optional<std::int16_t> appendOption;
  std::optional<std::int16_t> compressOption;
  /// --style=classic or --style=today: Output (F7), kClassicStyle or kTodayStyle.
  std::optional<std::int16_t> outputStyle;
  /// --last-app=N: the number the main screen shows as Last APP, 1 to 10,000.
  std::optional<int> lastApp;
  /// --title=TEXT: the title of the search page that TODAY builds, as
  /// given; never empty.
  std::optional<std::string> title;
};

struct Invocation {
  enum class Kind {
    /// No arguments: the main screen.
    screen,
    help,
    version,
    /// An argument that is unknown, repeated, contradicted or out of range.
    usageError,
    batch,
  };
  Kind kind = Kind::screen;
  /// For usageError: one line that names what is wrong.
  std::string error;
  BatchRequest request;
};

/// Reads the arguments (argv[1] onwards); touches nothing. Every argument
/// is checked before any acts: any error makes a usageError, whatever
/// stands beside it. Otherwise -h/--help or -V/--version, the first of them
/// that stands, is the answer; otherwise a batch when anything is given. An
/// argument that does not begin with '-', and every argument after "--",
/// is a page.
Invocation readCommandLine(int argc, char** argv);

/// Writes the answer to help, version and usageError: the usage to `out`,
/// the three version lines to `out`, or the error line and the short usage
/// to `err`. Returns the exit status: 0, 1 when `out` cannot take the text,
/// 2 for a usage error.
int answerCommandLine(const Invocation& invocation, std::FILE* out, std::FILE* err);

}  // namespace tarn

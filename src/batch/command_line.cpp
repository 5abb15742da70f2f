#include "batch/command_line.h"

#include <charconv>
#include <string_view>

#include "core/settings_values.h"

namespace tarn {

namespace {

constexpr std::string_view kVersion =
    "tarn 1.5\n"
    "Copyright (C) 2026 The TARN developers\n"
    "License: MIT <https://opensource.org/licenses/MIT>\n";

/// The usage line that starts --help and follows a usage error.
constexpr std::string_view kUsageLine =
    "Usage: tarn [-h | --help | -V | --version]\n"
    "       tarn [OPTION]... PAGE...   tarn [OPTION]... --build\n";

/// What --help writes after the usage line.
constexpr std::string_view kUsageRest =
    "\n"
    "TARN (Brackenfold) turns the links of web pages into ready-made HTML.\n"
    "Started without arguments it shows its main screen: type the name of a\n"
    "page in the current folder and press Enter, and its links are appended to\n"
    "tarnapp.htl, or written to a file named after the page (index.htm gives\n"
    "index.htl). F10 then builds tarn.htm from tarnapp.htl: a JavaScript\n"
    "site-search page, or a sorted list of links.\n"
    "\n"
    "Keys of the main screen:\n"
    "  F9         link type: which links are kept\n"
    "  F1         URL WORD: keep formatting tags such as <B> in the link text\n"
    "  F3         'Site Search': numbered search entries, or plain link lines\n"
    "  F5         APPEND to tarnapp.htl, or write the file named after the page\n"
    "  F8         compress the link list page into one line\n"
    "  Up, Down   Last APP, the next entry number, up or down by 1\n"
    "  PgUp, PgDn Last APP up or down by 10; Home sets it to 1\n"
    "  Enter      collect the links of the page typed (Backspace erases)\n"
    "  F10        build tarn.htm; asks before an existing one is replaced\n"
    "  ESC        leave without doing anything; Ctrl-C does the same\n"
    "  Ctrl-Z     suspend the program; the shell's fg brings it back\n"
    "\n"
    "With pages or --build on the command line there is no screen: each PAGE is\n"
    "collected as Enter would, in the order given, then --build runs F10. Each\n"
    "option sets its setting whatever tarn.cfg holds; the others come from it.\n"
    "  --type=N            link type 0 to 5 (F9), or files, all, web, strip,\n"
    "                      web-no-exchange, every\n"
    "  --site-search, --link-list     F3 YES or NO (--site-search: Compress NO)\n"
    "  --append, --direct             F5: tarnapp.htl, or the file named after\n"
    "                                 the page\n"
    "  --inner-tags, --no-inner-tags  F1 YES or NO\n"
    "  --compress, --no-compress      F8 YES or NO\n"
    "  --last-app=N        the first entry number, 1 to 10000 (Home is 1)\n"
    "  --fresh             empty tarnapp.htl and number from 1 (or --last-app)\n"
    "  --build             build tarn.htm after the pages\n"
    "  --replace           let --build replace an existing tarn.htm\n"
    "  --                  every argument after it is a page\n"
    "One line a page goes to standard output, a refused page's to standard\n"
    "error, and the batch goes on. For a site, in a Makefile:\n"
    "  tarn.htm: $(wildcard *.html)\n"
    "  \ttarn --fresh --site-search --type=web $^ --build --replace\n"
    "\n"
    "Working files, in the current folder:\n"
    "  tarn.cfg     the settings and Last APP, saved after each collected page\n"
    "  tarnapp.htl  the links collected so far\n"
    "  tarn.htm     the page that F10 builds\n"
    "\n"
    "Scripted use: when standard input is not a terminal, its bytes are the\n"
    "keys, and its end acts as ESC. When the program ends, the final screen\n"
    "goes to standard output as 25 lines; each bell writes BEL to standard\n"
    "error. For example:  printf 'index.htm\\r' | tarn\n"
    "\n"
    "Exit status: 0 after \"Task Completed\" or \"Terminated by User\", or when\n"
    "every page and the build completed; 1 after an error or a refused page;\n"
    "2 for an argument that is unknown or cannot be; 128 + N when signal N\n"
    "ends it.\n"
    "\n"
    "The manual page tells more: man tarn\n";

bool write(std::FILE* out, std::string_view text) {
  bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  return std::fflush(out) == 0 && written;
}

/// `argument` as one line can show it: its control characters as '?'.
std::string shown(std::string_view argument) {
  std::string line;
  for (char c : argument) line += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
  return line;
}

/// The link types by name, in the order of their numbers.
constexpr std::string_view kTypeNames[] = {"files", "all", "web", "strip", "web-no-exchange",
                                           "every"};

std::optional<std::int16_t> urlTypeOf(std::string_view value) {
  for (std::size_t n = 0; n < std::size(kTypeNames); ++n)
    if (value == kTypeNames[n] || value == std::string(1, static_cast<char>('0' + n)))
      return static_cast<std::int16_t>(n);
  return std::nullopt;
}

std::optional<int> lastAppOf(std::string_view value) {
  int n = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
  if (error != std::errc{} || end != value.data() + value.size() || n < 1 || n > 10000)
    return std::nullopt;
  return n;
}

/// Reads the arguments one by one into an invocation; the first error stops it.
class Reader {
 public:
  Invocation read(int argc, char** argv) {
    bool pagesOnly = false;
    for (int i = 1; i < argc && invocation_.error.empty(); ++i) {
      const std::string_view argument = argv[i];
      if (pagesOnly || argument.empty() || argument.front() != '-' || argument == "-") {
        request().pages.emplace_back(argument);
      } else if (argument == "--") {
        request();
        pagesOnly = true;
      } else {
        option(argument);
      }
    }
    if (!invocation_.error.empty()) {
      invocation_.kind = Invocation::Kind::usageError;
    } else if (answer_) {
      invocation_.kind = *answer_;
    } else if (given_) {
      invocation_.kind = Invocation::Kind::batch;
      if (request().pages.empty() && !request().build)
        fail("tarn: no PAGE and no --build: nothing to do");
      else if (request().replace && !request().build)
        fail("tarn: --replace goes with --build");
    }
    if (!invocation_.error.empty()) invocation_.kind = Invocation::Kind::usageError;
    return invocation_;
  }

 private:
  BatchRequest& request() {
    given_ = true;
    return invocation_.request;
  }

  void fail(const std::string& line) {
    if (invocation_.error.empty()) invocation_.error = line;
  }

  /// A flag that may stand once.
  void flag(bool& value, std::string_view argument) {
    if (value) fail("tarn: " + std::string(argument) + " is given twice");
    value = true;
  }

  /// One of two opposite options; either may stand once.
  void setting(std::optional<std::int16_t>& value, std::int16_t word, std::string_view argument) {
    if (value) fail("tarn: " + std::string(argument) + " repeats or contradicts an option before it");
    value = word;
  }

  void option(std::string_view argument) {
    if (argument == "-h" || argument == "--help" || argument == "-V" || argument == "--version") {
      if (!answer_)
        answer_ = argument == "-h" || argument == "--help" ? Invocation::Kind::help
                                                            : Invocation::Kind::version;
      return;
    }
    BatchRequest& r = request();
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view() : argument.substr(equals + 1);
    const bool hasValue = equals != std::string_view::npos;
    if (name == "--type" && hasValue) {
      const std::optional<std::int16_t> type = urlTypeOf(value);
      if (!type) return fail("tarn: no link type '" + shown(value) + "' (0 to 5, or a name)");
      return setting(r.urlType, *type, "--type");
    }
    if (name == "--last-app" && hasValue) {
      const std::optional<int> n = lastAppOf(value);
      if (!n) return fail("tarn: --last-app takes a number from 1 to 10000, not '" + shown(value) + "'");
      if (r.lastApp) return fail("tarn: --last-app is given twice");
      r.lastApp = *n;
      return;
    }
    if (argument == "--site-search") return setting(r.siteSearchOption, kYes, argument);
    if (argument == "--link-list") return setting(r.siteSearchOption, kNo, argument);
    if (argument == "--append") return setting(r.appendOption, kYes, argument);
    if (argument == "--direct") return setting(r.appendOption, kNo, argument);
    if (argument == "--inner-tags") return setting(r.urlWordOption, kYes, argument);
    if (argument == "--no-inner-tags") return setting(r.urlWordOption, kNo, argument);
    if (argument == "--compress") return setting(r.compressOption, kYes, argument);
    if (argument == "--no-compress") return setting(r.compressOption, kNo, argument);
    if (argument == "--build") return flag(r.build, argument);
    if (argument == "--replace") return flag(r.replace, argument);
    if (argument == "--fresh") return flag(r.fresh, argument);
    fail("tarn: unknown argument '" + shown(argument) + "'");
  }

  Invocation invocation_;
  std::optional<Invocation::Kind> answer_;
  bool given_ = false;
};

}  // namespace

Invocation readCommandLine(int argc, char** argv) { return Reader().read(argc, argv); }

int answerCommandLine(const Invocation& invocation, std::FILE* out, std::FILE* err) {
  switch (invocation.kind) {
    case Invocation::Kind::help:
      return write(out, kUsageLine) && write(out, kUsageRest) ? 0 : 1;
    case Invocation::Kind::version:
      return write(out, kVersion) ? 0 : 1;
    case Invocation::Kind::usageError:
      write(err, invocation.error + "\n");
      write(err, kUsageLine);
      return 2;
    case Invocation::Kind::screen:
    case Invocation::Kind::batch:
      break;
  }
  return 0;
}

}  // namespace tarn

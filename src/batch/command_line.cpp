/*
 * Turns the argument list into one Invocation and writes the replies that need no batch. Reader
 * walks the arguments once, filling a BatchRequest through option and its helpers, and settles the
 * kind only after the walk. The error text doubles as the stop flag: once it is set, the loop ends
 * and the kind becomes usageError. The helpers above Reader turn a value into a number or nothing,
 * so the caller words the refusal. answerCommandLine then acts on the kind alone.
 */
#include "batch/command_line.h"

#include <charconv>
#include <string_view>

#include "core/limits.h"
#include "core/settings_values.h"
#include "messages/command_line_words.h"

namespace tarn {

namespace {

bool write(std::FILE* out, std::string_view text) {
  // fwrite may only fill the buffer, so a full disk can first show at the flush; both results
  // count.
  bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  return std::fflush(out) == 0 && written;
}

/// `argument` as one line can show it: its control characters as '?'.
std::string shown(std::string_view argument) {
  // The cast keeps bytes from 0x80 up, such as those of UTF-8 letters, from comparing as negative
  // and turning into '?'.
  std::string line;
  for (char c : argument) line += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
  return line;
}

/// The link types by name, in the order of their numbers.
constexpr std::string_view kTypeNames[] = {"files",           "all",  "web", "strip",
                                           "web-no-exchange", "every"};

// A type is taken by name or by its single digit: "web" and "2" both give 2. The digit form holds
// only while the table has at most ten names.
std::optional<std::int16_t> urlTypeOf(std::string_view value) {
  for (std::size_t n = 0; n < std::size(kTypeNames); ++n)
    if (value == kTypeNames[n] || value == std::string(1, static_cast<char>('0' + n)))
      return static_cast<std::int16_t>(n);
  return std::nullopt;
}

/// The Output styles by name, in the order of their words.
constexpr std::string_view kStyleNames[] = {"classic", "today"};
// outputStyleOf returns the table index as the setting itself, so reordering the names would
// select the wrong style.
static_assert(kClassicStyle == 0 && kTodayStyle == 1, "the names stand in the words' order");

std::optional<std::int16_t> outputStyleOf(std::string_view value) {
  for (std::size_t n = 0; n < std::size(kStyleNames); ++n)
    if (value == kStyleNames[n]) return static_cast<std::int16_t>(n);
  return std::nullopt;
}

// The whole value must be a decimal number: "12x" leaves the end pointer short, an empty value or
// "+5" fails to parse, and a number too large for int comes back as an error.
std::optional<int> lastAppOf(std::string_view value) {
  int n = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
  if (error != std::errc{} || end != value.data() + value.size() || n < 1 || n > kMaxLastApp)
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
      // The empty test must precede front(). An empty argument and a lone "-" both count as pages.
      if (pagesOnly || argument.empty() || argument.front() != '-' || argument == "-") {
        request().pages.emplace_back(argument);
      } else if (argument == "--") {
        // Called only to set given_, so a lone "--" ends as a batch with nothing to do and not as
        // the main screen.
        request();
        pagesOnly = true;
      } else {
        option(argument);
      }
    }
    // An error outranks help or version, which is why option does not stop the walk at -h. With
    // nothing given, the kind keeps its default, screen.
    if (!invocation_.error.empty()) {
      invocation_.kind = Invocation::Kind::usageError;
    } else if (answer_) {
      invocation_.kind = *answer_;
    } else if (given_) {
      invocation_.kind = Invocation::Kind::batch;
      if (request().pages.empty() && !request().build)
        fail(std::string(kNothingToDo));
      else if (request().replace && !request().build)
        fail(std::string(kReplaceWithoutBuild));
    }
    // The two checks on a finished batch may have just failed, after the kind was set to batch, so
    // the error is looked at again.
    if (!invocation_.error.empty()) invocation_.kind = Invocation::Kind::usageError;
    return invocation_;
  }

 private:
  BatchRequest& request() {
    given_ = true;
    return invocation_.request;
  }

  void fail(const std::string& line) {
    // The first error is kept, since some callers go on after a failure.
    if (invocation_.error.empty()) invocation_.error = line;
  }

  /// A flag that may stand once.
  void flag(bool& value, std::string_view argument) {
    if (value) fail(givenTwice(argument));
    value = true;
  }

  /// One of two opposite options; either may stand once.
  void setting(std::optional<std::int16_t>& value, std::int16_t word, std::string_view argument) {
    // Opposite options share one field, so "--append --direct" fails here on the second just as
    // "--append --append" does.
    if (value) fail(repeatsOrContradicts(argument));
    value = word;
  }

  void option(std::string_view argument) {
    if (argument == "-h" || argument == "--help" || argument == "-V" || argument == "--version") {
      if (!answer_)
        answer_ = argument == "-h" || argument == "--help" ? Invocation::Kind::help
                                                           : Invocation::Kind::version;
      return;
    }
    // Taken only after help and version have returned, because request() marks the command line as
    // a batch.
    BatchRequest& r = request();
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view() : argument.substr(equals + 1);
    // Tells "--type=" from "--type": the first has an empty value and is refused as a link type,
    // the second falls through to the unknown argument.
    const bool hasValue = equals != std::string_view::npos;
    if (name == "--type" && hasValue) {
      const std::optional<std::int16_t> type = urlTypeOf(value);
      if (!type) return fail(noLinkType(shown(value)));
      return setting(r.urlType, *type, "--type");
    }
    if (name == "--style" && hasValue) {
      const std::optional<std::int16_t> style = outputStyleOf(value);
      if (!style) return fail(noOutputStyle(shown(value)));
      return setting(r.outputStyle, *style, "--style");
    }
    if (name == "--title" && hasValue) {
      if (value.empty()) return fail(std::string(kEmptyTitle));
      if (r.title) return fail(givenTwice("--title"));
      r.title = std::string(value);
      return;
    }
    if (name == "--last-app" && hasValue) {
      const std::optional<int> n = lastAppOf(value);
      if (!n) return fail(lastAppOutOfRange(shown(value)));
      if (r.lastApp) return fail(givenTwice("--last-app"));
      r.lastApp = *n;
      return;
    }
    // From here the whole argument is compared, so a flag with a value, such as "--build=1", is
    // unknown.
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
    fail(unknownArgument(shown(argument)));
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
      return write(out, kUsageLine) && write(out, usageRest()) ? 0 : 1;
    case Invocation::Kind::version:
      return write(out, kVersion) ? 0 : 1;
    case Invocation::Kind::usageError:
      // Failed writes are ignored here, as the status is already 2.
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

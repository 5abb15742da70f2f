/*
 * Answers the command line before the program proper starts. Every argument is first sorted into
 * help, version or unknown, and one unknown argument is enough to refuse them all. Only then does
 * the first argument choose the text to write. The result is an exit status, or empty when there
 * were no arguments and the program should go on.
 */
#include "shell/command_line.h"

#include <string>
#include <string_view>

namespace tarn {

namespace {

constexpr std::string_view kVersion =
    "tarn 1.5\n"
    "Copyright (C) 2026 The TARN developers\n"
    "License: MIT <https://opensource.org/licenses/MIT>\n";

/// The usage line that starts --help and follows an unknown argument.
constexpr std::string_view kUsageLine = "Usage: tarn [-h | --help | -V | --version]\n";

/// What --help writes after the usage line.
constexpr std::string_view kUsageRest =
    "\n"
    "TARN (Brackenfold) turns the links of web pages into ready-made HTML.\n"
    "Type the name of a page in the current folder and press Enter: its links\n"
    "are appended to tarnapp.htl, or written to a file named after the page\n"
    "(index.htm gives index.htl). F10 then builds tarn.htm from tarnapp.htl:\n"
    "a JavaScript site-search page, or a sorted list of links.\n"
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
    "Working files, in the current folder:\n"
    "  tarn.cfg     the settings and Last APP, saved after each collecting run\n"
    "  tarnapp.htl  the links collected so far\n"
    "  tarn.htm     the page that F10 builds\n"
    "\n"
    "Scripted use: when standard input is not a terminal, its bytes are the\n"
    "keys, and its end acts as ESC. When the program ends, the final screen\n"
    "goes to standard output as 25 lines; each bell writes BEL to standard\n"
    "error. For example:  printf 'index.htm\\r' | tarn\n"
    "\n"
    "Exit status: 0 after \"Task Completed\" or \"Terminated by User\", 1 after\n"
    "an error, 2 for an argument the program does not know, 128 + N when\n"
    "signal N ends it.\n"
    "\n"
    "The manual page tells more: man tarn\n";

// True only if the whole text was taken and the flush worked. The flush is checked because
// buffered output may meet a full disk only then, and it stands first in the expression so that it
// runs even after a short write.
bool write(std::FILE* out, std::string_view text) {
  bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  return std::fflush(out) == 0 && written;
}

enum class Option { Help, Version, Unknown };

// Matches whole arguments only: "--hel", "-hV" and an empty argument are all Unknown.
Option optionOf(std::string_view argument) {
  if (argument == "-h" || argument == "--help") return Option::Help;
  if (argument == "-V" || argument == "--version") return Option::Version;
  return Option::Unknown;
}

/// "tarn: unknown argument 'ARGUMENT'", on one line whatever the argument
/// holds: its control characters are written as '?'.
std::string unknownArgumentLine(std::string_view argument) {
  std::string line = "tarn: unknown argument '";
  // Without the cast, bytes from 0x80 up would be negative where char is signed and would count as
  // control characters. So UTF-8 text passes unchanged, while a line feed between a and b gives
  // "a?b".
  for (char c : argument) line += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
  line += "'\n";
  return line;
}

}  // namespace

std::optional<int> handleCommandLine(int argc, char** argv, std::FILE* out, std::FILE* err) {
  // This pass is complete before any option acts, so "-h foo" writes no help and returns 2.
  for (int i = 1; i < argc; ++i) {
    if (optionOf(argv[i]) == Option::Unknown) {
      // The results of these writes are dropped: the status is 2 even if the error stream takes
      // nothing.
      write(err, unknownArgumentLine(argv[i]));
      write(err, kUsageLine);
      return 2;
    }
  }
  // Also covers an argc of 0, for which the loop above does not run.
  if (argc < 2) return std::nullopt;
  // Unknown is ruled out by now, so whatever is not Help is Version. A failed usage line skips the
  // rest of the help.
  bool written = optionOf(argv[1]) == Option::Help ? write(out, kUsageLine) && write(out, kUsageRest)
                                                   : write(out, kVersion);
  return written ? 0 : 1;
}

}  // namespace tarn

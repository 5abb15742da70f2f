#include "shell/command_line.h"

#include <string_view>

namespace tarn {

namespace {

constexpr std::string_view kVersion = "tarn 1.5\n";

constexpr std::string_view kUsage =
    "Usage: tarn [--help | --version]\n"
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
    "an error.\n"
    "\n"
    "The manual page tells more: man tarn\n";

bool write(std::FILE* out, std::string_view text) {
  bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  return std::fflush(out) == 0 && written;
}

}  // namespace

std::optional<int> handleCommandLine(int argc, char** argv, std::FILE* out) {
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    if (argument == "--help") return write(out, kUsage) ? 0 : 1;
    if (argument == "--version") return write(out, kVersion) ? 0 : 1;
  }
  return std::nullopt;
}

}  // namespace tarn

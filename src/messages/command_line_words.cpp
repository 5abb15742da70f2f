/*
 * Builds the parts of the command line's words that need code: the body of the help and the error
 * lines about one argument. The help is two fixed blocks with one computed row between them,
 * joined by usageRest. The error functions put the text they are given, unchanged, into a sentence
 * that starts with "tarn: " and has no line feed, so ending the line is left to the caller. Limits
 * taken from the core constants follow a change there; numbers and names spelled out in the
 * literals do not.
 */
#include "messages/command_line_words.h"

#include "core/limits.h"
#include "core/settings_values.h"

namespace tarn {

namespace {

// Adjacent literals join with nothing between them, so each row carries its own line feed. The
// first one leaves a blank row after the usage line, and the last one lets the --last-app row
// start on a line of its own. The link types 0 to 5 and their names are plain text here, so a
// change to the types has to be made here too.
constexpr std::string_view kHelpBeforeLastApp =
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
    "  F7         Output: CLASSIC, the files as the DOS program wrote them, or\n"
    "             TODAY: each link collected once, pages a site can use today\n"
    "  F8         compress the link list page into one line\n"
    "  Up, Down   Last APP, the next entry number, up or down by 1\n"
    "  PgUp, PgDn Last APP up or down by 10; Home sets it to 1\n"
    "  Enter      collect the links of the page typed (Backspace erases)\n"
    "  F10        build tarn.htm; asks before an existing one is replaced\n"
    "  ESC        leave without doing anything; Ctrl-C does the same\n"
    "  Ctrl-Z     suspend the program; the shell's fg brings it back\n"
    "\n"
    "With pages or --build on the command line there is no screen: each PAGE is\n"
    "collected as Enter would, in the order given, then --build runs F10. A PAGE\n"
    "that is a folder (site/, or .) stands for every .htm and .html file below\n"
    "it, at any depth, in byte order of their paths; hidden ones, links to\n"
    "folders and the working files are left out. Each option sets its setting\n"
    "whatever tarn.cfg holds; the others come from it.\n"
    "  --type=N            link type 0 to 5 (F9), or files, all, web, strip,\n"
    "                      web-no-exchange, every\n"
    "  --site-search, --link-list     F3 YES or NO (--site-search: Compress NO)\n"
    "  --append, --direct             F5: tarnapp.htl, or the file named after\n"
    "                                 the page\n"
    "  --inner-tags, --no-inner-tags  F1 YES or NO\n"
    "  --compress, --no-compress      F8 YES or NO\n"
    "  --style=classic, --style=today F7: Output CLASSIC or TODAY\n"
    "  --title=TEXT        the title of the search page TODAY builds, in place\n"
    "                      of \"Search\" and the name of the current folder\n";

// The \t puts a real tab before the recipe, which make requires, while \\r is shown as a backslash
// and an r, for the shell's printf to turn into a carriage return.
constexpr std::string_view kHelpFromFresh =
    "  --fresh             empty tarnapp.htl and number from 1 (or --last-app)\n"
    "  --build             build tarn.htm after the pages\n"
    "  --replace           let --build replace an existing tarn.htm\n"
    "  --                  every argument after it is a page\n"
    "One line a page goes to standard output, a refused page's to standard\n"
    "error, and the batch goes on. For a site in site/, in a Makefile:\n"
    "  .DELETE_ON_ERROR:\n"
    "  tarn.htm: $(shell find site -iname '*.htm' -o -iname '*.html')\n"
    "  \ttarn --fresh --type=every --site-search site/ --build --replace\n"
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

}  // namespace

// The --last-app row is computed, so that the help and lastAppOutOfRange name the same highest
// number.
std::string usageRest() {
  return std::string(kHelpBeforeLastApp) + "  --last-app=N        the first entry number, 1 to " +
         std::to_string(kMaxLastApp) + " (Home is 1)\n" + std::string(kHelpFromFresh);
}

std::string givenTwice(std::string_view argument) {
  return "tarn: " + std::string(argument) + " is given twice";
}

// One wording serves both cases: for "--direct" the line reads "tarn: --direct repeats or
// contradicts an option before it", which fits an earlier --direct as well as an earlier --append.
std::string repeatsOrContradicts(std::string_view argument) {
  return "tarn: " + std::string(argument) + " repeats or contradicts an option before it";
}

// The quotes keep an empty value visible, as ''.
std::string noLinkType(std::string_view value) {
  return "tarn: no link type '" + std::string(value) + "' (0 to " + std::to_string(kEveryLinkType) +
         ", or a name)";
}

std::string noOutputStyle(std::string_view value) {
  return "tarn: no output style '" + std::string(value) + "' (classic or today)";
}

// The value comes as text, so one that is no number, or too long for an integer type, can still be
// quoted as it was given.
std::string lastAppOutOfRange(std::string_view value) {
  return "tarn: --last-app takes a number from 1 to " + std::to_string(kMaxLastApp) + ", not '" +
         std::string(value) + "'";
}

std::string unknownArgument(std::string_view argument) {
  return "tarn: unknown argument '" + std::string(argument) + "'";
}

}  // namespace tarn

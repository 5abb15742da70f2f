// The site search build in process. The first two bytes are lastAppNumber
// (low byte first), the rest is tarnapp.htl; an old tarn.htm waits to be
// replaced. A build that refuses changes nothing; one that completes writes
// the page head (naming utf-8 or windows-1252 as the text is UTF-8 or not),
// every entry renumbered from Last APP in the walking oracle's order, the
// linksize line and the page tail. A text of whole entries, not blank,
// with no line that begins as a link line and within the numbers always
// completes.
// Whatever the entries, the script stays one script: between the fixed head
// and tail the page holds no "</", "<!--" or "<script" (in any case), the
// only bytes that can end a script element or make a browser read past its
// end; and every line there is an assignment of one string literal, as a
// script engine reads it, whose value is the entry's address (apostrophes as
// %27) or its text with formatting tags only, which a browser's tokenizer
// reads as nothing else.
#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "check.h"
#include "pages/build_rig.h"
#include "pages/html_check.h"
#include "pages/page_text.h"
#include "pages/script_literal.h"
#include "pages/tag_filter.h"
#include "sort/capitalise.h"
#include "support/sort_oracle.h"

namespace {

using tarn::fuzz::require;
constexpr auto npos = std::string_view::npos;

/// The record of one entry: nameText (capitalised), a line feed, the entry
/// through the names line's opening quote, the leading tags with '"' as '\''.
/// The NUL is left to the caller.
struct Entries {
  std::vector<std::string> records;
  /// Every entry is whole: no entry lacks a part or holds a NUL, and every
  /// '<' in front of a text opens a tag closed on its line.
  bool whole = true;
};

/// Reads the text as entries: an address line with a ']' in it and a '"'
/// after that; a names line with an '=' before its opening quote, the first
/// '"' of the 1,001 bytes after the address line; leading tags; a text of at
/// least one byte.
std::optional<Entries> readEntries(std::string_view t) {
  Entries entries;
  for (std::size_t at = 0; at < t.size();) {
    std::size_t addressEnd = t.find('\n', at);
    if (addressEnd == npos || t.find(']', at) > addressEnd) return std::nullopt;
    if (t.find('"', t.find(']', at)) > addressEnd) return std::nullopt;
    std::size_t names = addressEnd + 1;
    std::size_t quote = t.find('"', names);
    std::size_t lineFeed = t.find('\n', names);
    if (quote == npos || quote - names >= 1001 || lineFeed == npos || lineFeed < quote ||
        t.find('=', names) > quote)
      return std::nullopt;
    std::size_t nameStart = quote + 1;
    std::string tags;
    while (t[nameStart] == '<') {
      std::size_t close = t.find('>', nameStart);
      if (close > lineFeed) {  // taken as text, not as a tag
        entries.whole = false;
        break;
      }
      tags += t.substr(nameStart, close + 1 - nameStart);
      nameStart = close + 1;
    }
    if (nameStart == lineFeed) return std::nullopt;
    if (t.substr(at, lineFeed - at).find('\0') != npos) return std::nullopt;
    std::replace(tags.begin(), tags.end(), '"', '\'');
    std::string name(t.substr(nameStart, lineFeed - nameStart));
    tarn::capitaliseFirstWord({reinterpret_cast<std::uint8_t*>(name.data()), name.size()});
    entries.records.push_back(name + '\n' + std::string(t.substr(at, quote + 1 - at)) + tags);
    at = lineFeed + 1;
  }
  return entries;
}

/// Whether `t` holds nothing but blanks, tabs and line ends: nothing to build.
bool allBlank(std::string_view t) { return t.find_first_not_of(" \t\r\n") == npos; }

/// The inside of a script string holding `text`, escaped as the page must
/// have it: \\ \" \r \n, "</" as "<\/", the '<' of "<!--" and "<script"
/// (any case) as \x3C.
std::string scriptString(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::string rest(text.substr(i + 1, 6));
    for (char& c : rest) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    switch (text[i]) {
      case '\\':
        out += "\\\\";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      case '<':
        if (rest.starts_with("/")) {
          out += "<\\/";
          ++i;
        } else {
          out += rest.starts_with("!--") || rest.starts_with("script") ? "\\x3C" : "<";
        }
        break;
      default:
        out += text[i];
    }
  }
  return out;
}

/// The program's filter of a link text's tags.
std::string filtered(std::string_view text) {
  tarn::SystemMemory memory;
  std::vector<std::uint8_t> out;
  tarn::appendFilteredText(memory, out, tarn::fuzz::bytes(text));
  return tarn::fuzz::text(out);
}

/// One string of an entry from its line's bytes behind the opening quote:
/// without the line's CR and then its closing quote.
std::string inside(std::string s) {
  if (s.ends_with('\r')) s.pop_back();
  if (s.ends_with('"')) s.pop_back();
  return s;
}

/// The values that an entry's two strings must hold: the address with
/// apostrophes as %27, and the leading tags and text, filtered ("!!" when
/// nothing is left of them).
struct Strings {
  std::string address;
  std::string text;
};
Strings entryStrings(const std::string& record) {
  std::size_t lf = record.find('\n');
  std::string head = record.substr(lf + 1);
  std::size_t addressEnd = head.find('\n', head.find(']'));
  std::size_t addressQuote = head.find('"', head.find(']'));
  std::size_t namesQuote = head.find('"', addressEnd);
  std::string text = head.substr(namesQuote + 1) + inside(record.substr(0, lf));
  Strings s{inside(head.substr(addressQuote + 1, addressEnd - addressQuote - 1)), filtered(text)};
  if (s.text.empty() && !text.empty()) s.text = "!!";
  for (std::size_t k; (k = s.address.find('\'')) != npos;) s.address.replace(k, 1, "%27");
  return s;
}

/// Whether `s` is UTF-8 throughout: each byte from 80h on in a whole
/// sequence of its shortest form, no surrogate, nothing above 10FFFFh.
bool isUtf8Text(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t more = 0;
    std::uint32_t point = 0;
    if (c < 0x80) {
      ++i;
      continue;
    }
    if (c >= 0xC2 && c <= 0xDF) {
      more = 1;
      point = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      more = 2;
      point = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      more = 3;
      point = c & 0x07;
    } else {
      return false;
    }
    for (std::size_t k = 1; k <= more; ++k) {
      if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
      point = point << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    if ((more == 2 && point < 0x800) || (more == 3 && (point < 0x10000 || point > 0x10FFFF)) ||
        (point >= 0xD800 && point <= 0xDFFF))
      return false;
    i += more + 1;
  }
  return true;
}

/// The page's head for the collected text `loaded`: its character set
/// utf-8 when the text is UTF-8, else windows-1252.
std::string pageHead(std::string_view loaded) {
  return std::string(tarn::kSearchPageStart) + std::string(tarn::charsetLine(isUtf8Text(loaded))) +
         std::string(tarn::kSearchPageHead);
}

/// The page built from the records, numbered from lastAppNumber + 1, in
/// the walking oracle's order when `sort` is set, else as they come.
std::string expectedPage(const std::string& head, const std::vector<std::string>& records,
                         std::uint16_t lastApp, bool sort) {
  std::string all;
  for (const std::string& r : records) all += r + '\0';
  std::vector<std::uint8_t> sorted(all.begin(), all.end());
  if (sort) sorted = tarn::test::walkingSortRecords(sorted, records.size(), 0, 4);
  std::string page(head);
  std::string number = "0";
  for (std::size_t at = 0; at < sorted.size();) {
    std::string record(reinterpret_cast<const char*>(sorted.data()) + at);
    at += record.size() + 1;
    number = std::to_string(++lastApp);
    Strings strings = entryStrings(record);
    page += "urlsArray[" + number + "]=\"" + scriptString(strings.address) + "\"\r\n";
    page += "namesArray[" + number + "]=\"" + scriptString(strings.text) + "\"\r\n";
  }
  page += "linksize = " + number + "\r\n";
  page += tarn::kSearchPageTail;
  return page;
}

/// Checks the lines between the page's head and its linksize line, which
/// come from the entries: the script-ending bytes are not among them, and
/// they are `count` pairs of assignments of one string literal each,
/// numbered on from `lastApp`, whose texts only format.
void checkEntryLines(std::string_view page, std::size_t headSize, std::size_t count,
                     std::uint16_t lastApp) {
  std::string_view lines =
      page.substr(headSize, page.size() - headSize - tarn::kSearchPageTail.size());
  lines = lines.substr(0, lines.rfind("linksize = "));
  std::string folded(lines);
  for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* ending : {"</", "<!--", "<script"})
    require(folded.find(ending) == npos, "the entries cannot end the script or hide its end");

  std::size_t at = 0;
  for (std::size_t k = 1; k <= count; ++k) {
    std::string number = std::to_string(static_cast<std::uint16_t>(lastApp + k));
    for (std::string_view array : {"urlsArray[", "namesArray["}) {
      std::string start = std::string(array) + number + "]=";
      require(lines.substr(at, start.size()) == start, "each line assigns one numbered slot");
      at += start.size();
      std::optional<std::string> value = tarn::test::readScriptLiteral(lines, at);
      require(value.has_value(), "each line assigns one whole string literal");
      require(lines.substr(at, 2) == "\r\n", "the literal ends its line");
      at += 2;
      if (array == "namesArray[")
        require(tarn::test::htmlProblem(*value).empty(), "a text only formats its words");
    }
  }
  require(at == lines.size(), "no other line stands among the entries");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  auto lastApp = static_cast<std::uint16_t>(data[0] | data[1] << 8);
  std::string file(reinterpret_cast<const char*>(data) + 2, size - 2);
  std::string loaded = file.substr(0, file.find('\x1a'));

  tarn::test::BuildRig rig(file);
  rig.state.settings.siteSearchOption = tarn::kYes;
  rig.state.settings.lastAppNumber = static_cast<std::int16_t>(lastApp);
  const tarn::BuildResult result = rig.siteSearch();
  require(rig.files.text("tarnapp.htl") == file, "the append file is only read");
  require(!rig.files.exists("tarn.cfg"), "the settings are not saved");

  std::optional<Entries> entries = readEntries(loaded);
  bool mayComplete =
      !tarn::fuzz::lineBegins(loaded, "<A HREF", true) && !allBlank(loaded) && entries;
  for (std::size_t k = 1; mayComplete && k <= entries->records.size(); ++k)
    mayComplete = static_cast<std::uint16_t>(lastApp + k) <= 9999;
  if (!tarn::test::isBuilt(result)) {
    require(!(mayComplete && entries->whole), "a text of whole entries builds");
    require(rig.files.text("tarn.htm") == tarn::test::kOldPage, "a refusal keeps tarn.htm");
    require(rig.files.replaced().empty(), "a refusal replaces nothing");
    return 0;
  }
  require(mayComplete, "only a text of entries within the numbers builds");
  require(rig.files.replaced() == std::vector<std::string>{"tarn.htm"},
          "the build replaces tarn.htm alone");
  std::string page = rig.files.text("tarn.htm");
  const std::string head = pageHead(loaded);
  require(page.starts_with(head), "the page has its head, naming its character set");
  checkEntryLines(page, head.size(), entries->records.size(), lastApp);
  if (entries->records.size() <= tarn::fuzz::kOracleRecords) {
    require(page == expectedPage(head, entries->records, lastApp, true),
            "the page holds the entries in the oracle's order");
  } else {
    require(page.ends_with(tarn::kSearchPageTail), "the page has its tail");
    require(page.size() == expectedPage(head, entries->records, lastApp, false).size(),
            "the page holds every entry");
  }
  return 0;
}

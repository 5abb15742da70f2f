#include "pages/site_search.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/entry_number.h"
#include "core/limits.h"
#include "core/text.h"
#include "pages/build_files.h"
#include "pages/build_start.h"
#include "pages/capitalise.h"
#include "pages/page_text.h"
#include "shell/main_screen.h"
#include "sort/sort_records.h"

namespace tarn {

namespace {

using Bytes = std::span<const std::uint8_t>;
constexpr std::uint8_t kLf = 0x0A;
/// How far after the address line the names line's opening quote may lie.
constexpr std::size_t kQuoteSearchBytes = 1001;

std::size_t findFrom(Bytes text, std::size_t from, std::size_t to, std::uint8_t byte) {
  if (from >= to) return to;
  const void* hit = std::memchr(text.data() + from, byte, to - from);
  if (hit == nullptr) return to;
  return static_cast<std::size_t>(static_cast<const std::uint8_t*>(hit) - text.data());
}

std::uint8_t foldCase(std::uint8_t c) {
  return c >= 'a' && c <= 'z' ? static_cast<std::uint8_t>(c - 0x20) : c;
}

/// Whether a '<' is followed by "A HREF" in any letter case somewhere.
bool holdsLinkTags(Bytes text) {
  static constexpr std::string_view kPattern = "A HREF";
  for (std::size_t i = 0; i + kPattern.size() < text.size(); ++i) {
    if (text[i] != '<') continue;
    if (std::equal(
            kPattern.begin(), kPattern.end(), text.begin() + static_cast<std::ptrdiff_t>(i + 1),
            [](char p, std::uint8_t c) { return foldCase(c) == static_cast<std::uint8_t>(p); }))
      return true;
  }
  return false;
}

/// Where one entry's parts lie in the text.
struct Entry {
  std::size_t start;      ///< first byte of the address line
  std::size_t quote;      ///< the names line's opening double quote
  std::size_t nameStart;  ///< first byte of nameText, after the leading tags
  std::size_t lineFeed;   ///< the names line's line feed
};

/// Reads the entry that begins at `start`; no value when it is damaged.
std::optional<Entry> readEntry(Bytes text, std::size_t start) {
  const std::size_t end = text.size();
  std::size_t addressEnd = findFrom(text, start, end, kLf);
  if (addressEnd == end || findFrom(text, start, addressEnd, ']') == addressEnd)
    return std::nullopt;

  std::size_t namesStart = addressEnd + 1;
  std::size_t lineFeed = findFrom(text, namesStart, end, kLf);
  std::size_t searchEnd = std::min(end, namesStart + kQuoteSearchBytes);
  std::size_t quote = findFrom(text, namesStart, searchEnd, '"');
  if (lineFeed == end || quote == searchEnd || quote >= lineFeed) return std::nullopt;
  if (findFrom(text, namesStart, quote, '=') == quote) return std::nullopt;

  std::size_t nameStart = quote + 1;
  while (nameStart < lineFeed && text[nameStart] == '<') {
    std::size_t close = findFrom(text, nameStart, lineFeed, '>');
    if (close == lineFeed) break;  // no tag: the text itself begins with '<'
    nameStart = close + 1;
  }
  if (nameStart == lineFeed) return std::nullopt;
  // A NUL would split the entry's record in two.
  if (findFrom(text, start, lineFeed, 0) != lineFeed) return std::nullopt;
  return Entry{start, quote, nameStart, lineFeed};
}

/// Appends the entry's record: nameText capitalised, a line feed, the entry
/// through the opening quote, the leading tags with '"' as '\'', a NUL.
void appendRecord(ProgramState& state, Bytes text, const Entry& e,
                  std::vector<std::uint8_t>& records) {
  std::size_t nameAt = records.size();
  appendBytes(state, records, text.subspan(e.nameStart, e.lineFeed - e.nameStart));
  capitaliseFirstWord(std::span<std::uint8_t>(records).subspan(nameAt));
  const std::uint8_t lf[] = {kLf};
  appendBytes(state, records, lf);
  appendBytes(state, records, text.subspan(e.start, e.quote + 1 - e.start));
  std::size_t tagsAt = records.size();
  appendBytes(state, records, text.subspan(e.quote + 1, e.nameStart - e.quote - 1));
  std::replace(records.begin() + static_cast<std::ptrdiff_t>(tagsAt), records.end(),
               std::uint8_t{'"'}, std::uint8_t{'\''});
  const std::uint8_t nul[] = {0};
  appendBytes(state, records, nul);
}

/// Writes the page lines of one sorted record under the entry number in
/// `digits`.
void appendEntryLines(ProgramState& state, Bytes record, std::string_view digits,
                      std::vector<std::uint8_t>& page) {
  std::size_t lf = findFrom(record, 0, record.size(), kLf);
  Bytes nameText = record.first(lf);
  Bytes head = record.subspan(lf + 1);
  std::size_t bracket = findFrom(head, 0, head.size(), ']');
  std::size_t addressEnd = findFrom(head, bracket, head.size(), kLf);
  std::size_t equals = findFrom(head, addressEnd, head.size(), '=');

  appendText(state, page, "urlsArray[");
  appendText(state, page, digits);
  appendBytes(state, page, head.subspan(bracket, addressEnd + 1 - bracket));
  appendText(state, page, "namesArray[");
  appendText(state, page, digits);
  appendText(state, page, "]");
  appendBytes(state, page, head.subspan(equals));
  appendBytes(state, page, nameText.first(nameText.size() - 1));
  appendText(state, page, "\r\n");
}

/// Makes one record per entry in `records` and counts them. No value when
/// every entry is whole; otherwise the line of the damaged entry's address
/// line, counted from 1.
std::optional<std::size_t> makeSiteRecords(ProgramState& state, Bytes text,
                                           std::vector<std::uint8_t>& records, std::size_t& count) {
  records.clear();
  state.ensureCapacity(records, text.size() + text.size() / 4);
  count = 0;
  std::size_t line = 1;
  for (std::size_t at = 0; at < text.size(); line += 2) {
    std::optional<Entry> entry = readEntry(text, at);
    if (!entry) return line;
    appendRecord(state, text, *entry, records);
    ++count;
    at = entry->lineFeed + 1;
  }
  return std::nullopt;
}

/// The whole page: head, the entry lines numbered on from lastAppNumber,
/// the linksize line, tail.
std::vector<std::uint8_t> generatePage(ProgramState& state, Bytes sorted) {
  std::vector<std::uint8_t> page;
  state.ensureCapacity(page, kSearchPageHead.size() + sorted.size() + kSearchPageTail.size() + 64);
  appendText(state, page, kSearchPageHead);
  std::string digits = "0";
  std::vector<std::uint8_t> number;
  for (std::size_t start = 0; start < sorted.size();) {
    std::size_t nul = findFrom(sorted, start, sorted.size(), 0);
    ++state.settings.lastAppNumber;
    number.clear();
    writeEntryNumber(state.settings, number);
    digits.assign(number.begin(), number.end());
    appendEntryLines(state, sorted.subspan(start, nul - start), digits, page);
    start = nul + 1;
  }
  appendText(state, page, "linksize = " + digits + "\r\n");
  appendText(state, page, kSearchPageTail);
  return page;
}

}  // namespace

std::optional<Ending> buildSiteSearchPage(ProgramState& state) {
  if (std::optional<Ending> stop; !startBuild(state, stop)) return stop;
  Screen& screen = state.console.screen;
  writeLastApp(state, 5);

  if (auto refused = loadAppendFile(state)) return refused;
  Bytes text = state.sourceBuffer;
  if (holdsLinkTags(text)) {
    state.console.soundBell();
    screen.gotoRowCol(12, 0);
    screen.printText("TARNAPP.HTL is for noraml HTML creation. It has <A HREF with in it.");
    screen.newLine();
    screen.gotoRowCol(13, 0);
    screen.printText("Please remove file and create with 'Site Search' switched to 'YES'.");
    screen.newLine();
    return endProgram(state, 1);
  }

  std::vector<std::uint8_t>& records = state.outputBuffer;
  std::size_t count = 0;
  if (auto line = makeSiteRecords(state, text, records, count))
    return refuseBuild(state,
                       "TARNAPP.HTL has a damaged entry at line " + std::to_string(*line) + ".");
  for (std::size_t k = 1; k <= count; ++k) {
    if (static_cast<std::uint16_t>(state.settings.lastAppNumber + k) > kMaxEntryNumber)
      return refuseBuild(state, "Entry number passes 9999. Please lower Last APP.");
  }

  showSortingStatus(state);
  state.sortedBuffer = sortRecords(records, count, 0, 4);
  std::vector<std::uint8_t> page = generatePage(state, state.sortedBuffer);
  if (auto failed = writePage(state, page)) return failed;
  return finishBuild(state);
}

Ending finishBuild(ProgramState& state) {
  Screen& screen = state.console.screen;
  screen.gotoRowCol(14, 0);
  screen.printText("TARN.HTM 'Site Search' created !");
  screen.newLine();
  screen.gotoRowCol(15, 0);
  screen.printText("It's ready to add to you HTML pages.");
  screen.newLine();
  return endTaskCompleted(state);
}

}  // namespace tarn

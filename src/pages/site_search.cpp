#include "pages/site_search.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/text.h"
#include "html/utf8.h"
#include "lines/append_text.h"
#include "lines/entry.h"
#include "pages/page_text.h"
#include "pages/script_text.h"
#include "pages/tag_filter.h"
#include "sort/capitalise.h"
#include "sort/sort_records.h"

namespace tarn {

namespace {

using Bytes = std::span<const std::uint8_t>;
constexpr std::uint8_t kLf = 0x0A;

/// A byte of a blank line: a blank, a tab, or a line end.
bool isBlank(std::uint8_t c) { return c == ' ' || c == '\t' || c == '\r' || c == kLf; }
/// Appends the entry's record: nameText capitalised, a line feed, the entry
/// through the opening quote, the leading tags with '"' as '\'', a NUL.
void appendRecord(Memory& memory, Bytes text, const EntryAt& e,
                  std::vector<std::uint8_t>& records) {
  std::size_t nameAt = records.size();
  appendThrough(memory, records, text.subspan(e.nameStart, e.lineFeed - e.nameStart));
  capitaliseFirstWord(std::span<std::uint8_t>(records).subspan(nameAt));
  appendThrough(memory, records, std::string_view("\n"));
  appendThrough(memory, records, text.subspan(e.start, e.quote + 1 - e.start));
  std::size_t tagsAt = records.size();
  appendThrough(memory, records, text.subspan(e.quote + 1, e.nameStart - e.quote - 1));
  std::replace(records.begin() + static_cast<std::ptrdiff_t>(tagsAt), records.end(),
               std::uint8_t{'"'}, std::uint8_t{'\''});
  appendThrough(memory, records, std::string_view("", 1));
}

/// The inside of one of an entry's strings: the bytes from behind its
/// line's opening quote to the line's end, without the CR and then the
/// closing quote that end it (either may be missing).
Bytes stringInside(Bytes line) {
  if (!line.empty() && line.back() == '\r') line = line.first(line.size() - 1);
  if (!line.empty() && line.back() == '"') line = line.first(line.size() - 1);
  return line;
}

/// Room that the page lines of one entry are made in.
struct EntryScratch {
  std::vector<std::uint8_t> text;
  std::vector<std::uint8_t> filtered;
};

/// Writes the page lines of one sorted record under the entry number in
/// `digits`: urlsArray[M]="the address" and namesArray[M]="the leading
/// tags and the text", each ended by CR LF. The address and the text are
/// written so that no byte of them can end their string or the script,
/// and the text keeps only its formatting tags; an entry as the extraction
/// writes it, without such bytes or tags, comes out as it stands in
/// tarnapp.htl. A text that keeps nothing once its tags are dropped is
/// written "!!", as the extraction writes an empty link text.
void appendEntryLines(Memory& memory, Bytes record, std::string_view digits,
                      std::vector<std::uint8_t>& page, EntryScratch& scratch) {
  std::size_t lf = findByte(record, 0, record.size(), kLf);
  Bytes nameText = record.first(lf);
  Bytes head = record.subspan(lf + 1);
  std::size_t bracket = findByte(head, 0, head.size(), ']');
  std::size_t addressEnd = findByte(head, bracket, head.size(), kLf);
  std::size_t addressQuote = findByte(head, bracket, addressEnd, '"');
  std::size_t namesQuote = findByte(head, addressEnd, head.size(), '"');

  // The leading tags and the text are one text to the filter, which only
  // has work where there is a '<'.
  Bytes tags = head.subspan(namesQuote + 1);
  Bytes text = stringInside(nameText);
  if (!tags.empty() || findByte(text, 0, '<') != text.size()) {
    scratch.text.clear();
    appendThrough(memory, scratch.text, tags);
    appendThrough(memory, scratch.text, text);
    scratch.filtered.clear();
    appendFilteredText(memory, scratch.filtered, scratch.text);
    // A text that was nothing but dropped tags is shown as an empty link
    // text always is.
    if (scratch.filtered.empty()) appendThrough(memory, scratch.filtered, kEmptyEntryText);
    text = scratch.filtered;
  }

  appendThrough(memory, page, kAddressLineStart);
  appendThrough(memory, page, digits);
  appendThrough(memory, page, kEntryNumberEnd);
  appendScriptAddress(memory, page,
                      stringInside(head.subspan(addressQuote + 1, addressEnd - addressQuote - 1)));
  appendThrough(memory, page, kBetweenEntryLines);
  appendThrough(memory, page, digits);
  appendThrough(memory, page, kEntryNumberEnd);
  appendScriptString(memory, page, text);
  appendThrough(memory, page, kEntryLineEnd);
}

/// Makes one record per entry in `records` and counts them. No value when
/// every entry is whole; otherwise the line of the damaged entry's address
/// line, counted from 1.
std::optional<std::size_t> makeSiteRecords(Memory& memory, Bytes text,
                                           std::vector<std::uint8_t>& records, std::size_t& count) {
  records.clear();
  reserveThrough(memory, records, text.size() + text.size() / 4);
  count = 0;
  std::size_t line = 1;
  for (std::size_t at = 0; at < text.size(); line += 2) {
    std::optional<EntryAt> entry = readEntry(text, at);
    if (!entry) return line;
    appendRecord(memory, text, *entry, records);
    ++count;
    at = entry->lineFeed + 1;
  }
  return std::nullopt;
}

/// The whole page: head (its character set utf-8 when `utf8`, else
/// windows-1252), the entry lines numbered on from `lastAppNumber`, the
/// linksize line, tail.
std::vector<std::uint8_t> generatePage(Memory& memory, std::int16_t lastAppNumber, Bytes sorted,
                                       bool utf8) {
  std::vector<std::uint8_t> page;
  const std::string_view charset = charsetLine(utf8);
  reserveThrough(memory, page,
                 kSearchPageStart.size() + charset.size() + kSearchPageHead.size() + sorted.size() +
                     kSearchPageTail.size() + 64);
  appendThrough(memory, page, kSearchPageStart);
  appendThrough(memory, page, charset);
  appendThrough(memory, page, kSearchPageHead);
  std::string digits = "0";
  std::vector<std::uint8_t> number;
  EntryScratch scratch;
  EntryNumbers numbers(lastAppNumber);
  for (std::size_t start = 0; start < sorted.size();) {
    std::size_t nul = findByte(sorted, start, sorted.size(), 0);
    numbers.next();
    number.clear();
    numbers.put(number);
    digits.assign(number.begin(), number.end());
    appendEntryLines(memory, sorted.subspan(start, nul - start), digits, page, scratch);
    start = nul + 1;
  }
  appendThrough(memory, page, "linksize = " + digits + "\r\n");
  appendThrough(memory, page, kSearchPageTail);
  return page;
}

}  // namespace

BuiltPage buildSiteSearchPage(Bytes collected, std::int16_t lastAppNumber, Memory& memory,
                              std::vector<std::uint8_t>& records,
                              const SortingBegins& sortingBegins) {
  if (holdsLinkLines(collected)) return {{BuildOutcome::holdsLinkLines, 0}, {}};
  if (std::all_of(collected.begin(), collected.end(), isBlank))
    return {{BuildOutcome::nothingToBuild, 0}, {}};
  std::size_t count = 0;
  if (auto line = makeSiteRecords(memory, collected, records, count))
    return {{BuildOutcome::damagedEntry, *line}, {}};
  EntryNumbers numbers(lastAppNumber);
  for (std::size_t k = 0; k < count; ++k)
    if (!numbers.next()) return {{BuildOutcome::entryNumberTooLarge, 0}, {}};

  // The entries' bytes are copied as collected, so the page is UTF-8 when
  // every one of them is.
  const bool utf8 = html::isUtf8(collected);
  sortingBegins();
  std::vector<std::uint8_t> page;
  {
    const std::vector<std::uint8_t> sorted = sortRecords(records, count, 0, 4, memory);
    page = generatePage(memory, lastAppNumber, sorted, utf8);
  }
  return {{BuildOutcome::built, 0, count}, std::move(page)};
}

}  // namespace tarn

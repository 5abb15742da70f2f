/*
 * Turns entry numbers into decimal digits, for the entry lines and for the settings that carry the
 * numbering on, and reads an entry back from a text. Reading goes from the address line to the
 * names line, gives up at the first part that does not fit, and returns offsets into the caller's
 * text without copying it.
 */
#include "lines/entry.h"

#include <algorithm>

#include "core/text.h"

namespace tarn {

namespace {

constexpr std::uint8_t kLf = 0x0A;
/// How far behind the address line the names line's opening quote may lie.
constexpr std::size_t kQuoteSearchBytes = 1001;

/// The digits of `n` (at most kMaxEntryNumber) without leading zeros, and
/// how many there are.
struct Digits {
  std::uint8_t bytes[4];
  int count;
};

Digits digitsOf(unsigned n) {
  const int count = n >= 1000 ? 4 : n >= 100 ? 3 : n >= 10 ? 2 : 1;
  const unsigned place[4] = {n / 1000, n % 1000 / 100, n % 100 / 10, n % 10};
  Digits digits{{}, count};
  // The last count places are the ones wanted: 42 makes place {0, 0, 4, 2} and count 2, so the
  // loop takes places 2 and 3.
  for (int i = 0; i < count; ++i)
    digits.bytes[i] = static_cast<std::uint8_t>('0' + place[4 - count + i]);
  return digits;
}

}  // namespace

bool entryAddressLinksAsItStands(std::span<const std::uint8_t> address) {
  for (std::string_view start : {"http://", "https://", "ftp://", "mailto:"})
    if (startsWithIgnoringCase(address, start)) return true;
  for (std::string_view start : {"/", "#", "?", "./", "../"})
    if (startsWith(address, start)) return true;
  return false;
}

void toEntryText(std::span<std::uint8_t> text) {
  std::replace(text.begin(), text.end(), std::uint8_t{'"'}, entryTextByte('"'));
}

// The tests look at the whole number, so zeros inside it are kept: 1005 gives 1, 0, 0, 5.
void EntryNumbers::put(std::vector<std::uint8_t>& out) const {
  const unsigned n = last_;
  if (n >= 1000) out.push_back(static_cast<std::uint8_t>('0' + n / 1000));
  if (n >= 100) out.push_back(static_cast<std::uint8_t>('0' + n / 100 % 10));
  if (n >= 10) out.push_back(static_cast<std::uint8_t>('0' + n / 10 % 10));
  out.push_back(static_cast<std::uint8_t>('0' + n % 10));
}

Settings afterEntries(Settings settings, std::uint16_t given) {
  if (given == 0) return settings;
  // From a last number of 98 with 5 given, this makes 103; its digits fill the last three counter
  // places, and the count less one is 2.
  const auto last =
      static_cast<std::uint16_t>(static_cast<std::uint16_t>(settings.lastAppNumber) + given);
  settings.lastAppNumber = static_cast<std::int16_t>(last);
  const Digits digits = digitsOf(last);
  std::copy_n(digits.bytes, digits.count, settings.counterDigits.end() - digits.count);
  settings.counterDigitsMinusOne = static_cast<std::int16_t>(digits.count - 1);
  return settings;
}

std::optional<EntryAt> readEntry(std::span<const std::uint8_t> text, std::size_t start) {
  const std::size_t end = text.size();
  std::size_t addressEnd = findByte(text, start, end, kLf);
  if (addressEnd == end) return std::nullopt;
  // With no ']' in the line, bracket is addressEnd, which leaves the quote search below an empty
  // range, so such a line is refused there too.
  std::size_t bracket = findByte(text, start, addressEnd, ']');
  // The address is a string: it needs its opening quote.
  if (findByte(text, bracket, addressEnd, '"') == addressEnd) return std::nullopt;

  std::size_t namesStart = addressEnd + 1;
  std::size_t lineFeed = findByte(text, namesStart, end, kLf);
  std::size_t searchEnd = std::min(end, namesStart + kQuoteSearchBytes);
  std::size_t quote = findByte(text, namesStart, searchEnd, '"');
  if (lineFeed == end || quote == searchEnd || quote >= lineFeed) return std::nullopt;
  if (findByte(text, namesStart, quote, '=') == quote) return std::nullopt;

  // Steps over leading tags one at a time: behind the quote, <B><I>News puts nameStart at the N.
  std::size_t nameStart = quote + 1;
  while (nameStart < lineFeed && text[nameStart] == '<') {
    std::size_t close = findByte(text, nameStart, lineFeed, '>');
    if (close == lineFeed) break;  // no tag: the text itself begins with '<'
    nameStart = close + 1;
  }
  if (nameStart == lineFeed) return std::nullopt;
  // A NUL would split the entry's record in two.
  if (findByte(text, start, lineFeed, 0) != lineFeed) return std::nullopt;
  return EntryAt{start, quote, nameStart, lineFeed};
}

}  // namespace tarn

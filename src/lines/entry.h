// The append file's site-search entry: an address line
// `urlsArray[N]="address"` CR LF and a names line `namesArray[N]="text"`
// CR LF, both under the entry's number N; the numbers a run gives out; and
// how an entry is read back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/limits.h"
#include "core/settings_values.h"

namespace tarn {

/// How an entry's address line begins, before its number.
constexpr std::string_view kAddressLineStart = "urlsArray[";
/// How its names line begins, before the same number.
constexpr std::string_view kNamesLineStart = "namesArray[";
/// What stands between an entry number and its string.
constexpr std::string_view kEntryNumberEnd = "]=\"";
/// How each of the two lines ends, behind its string.
constexpr std::string_view kEntryLineEnd = "\"\r\n";
/// The address line's end and the names line's start, as one piece for the
/// writers that write both at once.
constexpr std::string_view kBetweenEntryLines = "\"\r\nnamesArray[";
static_assert(kBetweenEntryLines.starts_with(kEntryLineEnd) &&
              kBetweenEntryLines.ends_with(kNamesLineStart) &&
              kBetweenEntryLines.size() == kEntryLineEnd.size() + kNamesLineStart.size());
/// The text of an entry whose link has none.
constexpr std::string_view kEmptyEntryText = "!!";

/// A byte of a link text as an entry holds it: a double quote, which would
/// end the string, becomes an apostrophe.
constexpr std::uint8_t entryTextByte(std::uint8_t c) { return c == '"' ? '\'' : c; }

/// Makes `text`, a link text written in place, what an entry holds: each
/// byte as entryTextByte gives it.
void toEntryText(std::span<std::uint8_t> text);

/// The numbers that a run gives its entries: each one more than the one
/// before, on from a Last APP, unsigned 16-bit, up to kMaxEntryNumber.
class EntryNumbers {
 public:
  /// Numbers on from `lastAppNumber`, the number given last before.
  explicit EntryNumbers(std::int16_t lastAppNumber)
      : last_(static_cast<std::uint16_t>(lastAppNumber)) {}

  /// Gives the next number; false when it passes kMaxEntryNumber, which
  /// refuses the run (the number counts as given all the same).
  bool next() {
    last_ = static_cast<std::uint16_t>(last_ + 1);
    ++given_;
    return last_ <= kMaxEntryNumber;
  }
  /// The number given last.
  std::uint16_t last() const { return last_; }
  /// How many numbers were given.
  std::uint16_t given() const { return given_; }
  /// Appends the digits of the number given last, which next() accepted
  /// (at most kMaxEntryNumber), without leading zeros; `out` has room for
  /// four bytes more.
  void put(std::vector<std::uint8_t>& out) const;

 private:
  std::uint16_t last_;
  std::uint16_t given_ = 0;
};

/// `settings` once `given` entry numbers have been given on from its
/// lastAppNumber: lastAppNumber is the last of them, whose digits stand
/// right-aligned in counterDigits (places left of them keeping what they
/// held) with their count less one in counterDigitsMinusOne, as tarn.cfg
/// keeps them. No numbers given leave the settings as they are.
Settings afterEntries(Settings settings, std::uint16_t given);

/// What the search pages put in front of an entry's address that has
/// neither a scheme nor a path, fragment or query start (a host name, as
/// link types 3 and 4 write it without its scheme).
constexpr std::string_view kEntrySchemeAdded = "http://";

/// Whether an entry's `address` links as it stands: it begins with
/// "http://", "https://", "ftp://", "mailto:" (A to Z in any case), "/",
/// "./", "../", "#" or "?". Every other one links with kEntrySchemeAdded in
/// front. The classic search page's script says the same rule in its own
/// words.
bool entryAddressLinksAsItStands(std::span<const std::uint8_t> address);

/// Where an entry's parts lie in a text, as readEntry finds them.
struct EntryAt {
  std::size_t start;      ///< first byte of the address line
  std::size_t quote;      ///< the names line's opening double quote
  std::size_t nameStart;  ///< first byte of the text, behind the tags that lead it
  std::size_t lineFeed;   ///< the names line's line feed
};

/// Reads the entry whose address line begins at `start` of `text`, as a
/// builder takes it (a hand-written one too): an address line with a '"'
/// behind its first ']', then a names line with a '=' before its first '"',
/// which lies within 1,001 bytes of the line's start, and a text that is
/// not only tags; no NUL in either line. No value when it is damaged.
std::optional<EntryAt> readEntry(std::span<const std::uint8_t> text, std::size_t start);

}  // namespace tarn

#include "pages/collected_links.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "core/text.h"
#include "html/tokenizer.h"
#include "html/utf8.h"
#include "html/visible_text.h"
#include "html/windows1252.h"
#include "lines/append_text.h"
#include "lines/entry.h"
#include "lines/link_line.h"

namespace tarn {

namespace {

using Bytes = std::span<const std::uint8_t>;
constexpr std::uint8_t kLf = 0x0A;
/// How a link line begins, in any letter case.
constexpr std::string_view kLinkTag = "<A HREF";
/// How much storage grows beyond what a piece needs, at most.
constexpr std::size_t kStorageStep = std::size_t{64} << 10;
/// How the link types end a link line's text.
constexpr std::string_view kTextEnd = "</A><BR>";

/// Where a link's parts lie within the bytes it was read from.
struct Parts {
  std::size_t addressAt = 0;
  std::size_t addressSize = 0;
  std::size_t textAt = 0;
  std::size_t textSize = 0;
};

bool isBlankLine(Bytes line) { return std::all_of(line.begin(), line.end(), isAsciiWhitespace); }

/// Drops an ending `end` in any letter case from `text`, if it has one.
bool dropEnd(Bytes& text, std::string_view end) {
  if (text.size() < end.size() || !equalIgnoringCase(text.last(end.size()), bytesOf(end)))
    return false;
  text = text.first(text.size() - end.size());
  return true;
}

/// Whether `line` begins as a link line does, "<A HREF" in any letter case.
bool isLinkLine(Bytes line) {
  return line.size() >= kLinkTag.size() && line[0] == '<' &&
         (startsWith(line, kLinkTag) || equalIgnoringCase(line.first(kLinkTag.size()), kLinkTag));
}

/// The parts of a link line (without its line end); none when its first tag
/// does not close or names no href. The form the link types write is read
/// without the tokenizer.
std::optional<Parts> linkLineParts(Bytes line) {
  Parts parts;
  const std::size_t start = kLinkLineStart.size();
  const std::size_t quote = startsWith(line, kLinkLineStart) ? findByteSoon(line, start, '"') : 0;
  if (quote != 0 && quote + 1 < line.size() && line[quote + 1] == '>') {
    parts = {start, quote - start, quote + 2, 0};
  } else {
    html::Tokenizer tokenizer(line);
    const html::Token tag = tokenizer.next();
    if (tag.kind != html::TokenKind::startTag || !tag.href) return std::nullopt;
    parts = {static_cast<std::size_t>(tag.href->data() - line.data()), tag.href->size(),
             tag.bytes.size(), 0};
  }
  Bytes text = line.subspan(parts.textAt);
  if (text.size() >= kTextEnd.size() && std::memcmp(text.data() + text.size() - kTextEnd.size(),
                                                    kTextEnd.data(), kTextEnd.size()) == 0)
    text = text.first(text.size() - kTextEnd.size());
  else if (!dropEnd(text, kTextEnd))
    dropEnd(text, "</A>");
  parts.textSize = text.size();
  return parts;
}

/// The inside of one of an entry's strings: from behind its opening quote
/// to its line's end, without the CR and then the closing quote that end it
/// (either may be missing).
Bytes stringInside(Bytes rest) {
  if (!rest.empty() && rest.back() == '\r') rest = rest.first(rest.size() - 1);
  if (!rest.empty() && rest.back() == '"') rest = rest.first(rest.size() - 1);
  return rest;
}

/// The parts of an entry, `entry` its two lines as readEntry took them (the
/// names line's line feed left out): the address line's string behind the
/// first '"' after its first ']', the names line's behind its first '"'.
Parts entryParts(Bytes entry) {
  const std::size_t addressEnd = findByte(entry, 0, kLf);
  const std::size_t bracket = findByte(entry, 0, addressEnd, ']');
  const std::size_t addressQuote = findByte(entry, bracket, addressEnd, '"');
  const std::size_t namesQuote = findByte(entry, addressEnd, '"');
  const Bytes address =
      stringInside(entry.subspan(addressQuote + 1, addressEnd - addressQuote - 1));
  const Bytes text = stringInside(entry.subspan(namesQuote + 1));
  return {addressQuote + 1, address.size(), namesQuote + 1, text.size()};
}

/// Appends to `key` what a reader sees of `text`: its text tokens with their
/// character references decoded.
void appendKey(Bytes text, std::vector<std::uint8_t>& key, Memory& memory) {
  html::forEachVisiblePiece(text, [&](Bytes piece) { appendThrough(memory, key, piece); });
}

/// Reads the collected text into items.
class Reader {
 public:
  Reader(Bytes collected, Memory& memory, std::vector<std::uint8_t>& storage)
      : collected_(collected), memory_(memory), storage_(storage) {}

  /// Reads every line; the outcome, and for damagedEntry its line in
  /// `line`. Storage holds what the items point to.
  BuildOutcome read(std::size_t& line);

  std::vector<LinkItem>& items() { return items_; }
  Bytes bytes(Ref ref) const {
    const std::uint8_t* base = (ref.at & kInStorage) != 0 ? storage_.data() : collected_.data();
    return {base + (ref.at & ~kInStorage), ref.size};
  }

 private:
  /// Adds the link whose `parts` lie in `piece`, a line or an entry's
  /// lines in UTF-8.
  void add(Ref piece, const Parts& parts);
  /// Adds the link of `address` and `text`.
  void add(Ref address, Ref text);
  /// The part of `piece` from `offset`, `size` bytes long.
  static Ref partOf(Ref piece, std::size_t offset, std::size_t size) {
    return {piece.at + static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(size)};
  }
  /// `address` with kEntrySchemeAdded in front, in storage.
  Ref withSchemeAdded(Ref address);
  /// Whether `a` and `b` hold the same bytes.
  bool same(Ref a, Ref b) const {
    return a.size == b.size &&
           (a.size == 0 || std::memcmp(bytes(a).data(), bytes(b).data(), a.size) == 0);
  }
  /// `piece` of the collected text in UTF-8: itself, or its windows-1252
  /// read into storage.
  Ref utf8Of(Ref piece);
  /// The key of `text`: `text` itself when it holds no '<' or '&' or when
  /// a reader sees its bytes as they stand; else a piece of storage.
  Ref keyOf(Ref text);
  /// The key of a text that holds '<' or '&', in storage.
  Ref markupKeyOf(Ref text);
  /// Room for `bytes` more in storage behind `used_`. Storage is kept a
  /// little larger than what it holds, its bytes from used_ on free, so
  /// that pieces are written in place.
  void makeRoom(std::size_t bytes);
  Ref storageRef(std::size_t at, std::size_t size) const {
    return {static_cast<std::uint32_t>(at) | kInStorage, static_cast<std::uint32_t>(size)};
  }

  Bytes collected_;
  Memory& memory_;
  std::vector<std::uint8_t>& storage_;
  std::size_t used_ = 0;
  /// The first byte from 80h on at or behind the piece looked at last, or
  /// the text's end: a piece before it is ASCII.
  std::size_t nextHigh_ = 0;
  std::vector<LinkItem> items_;
  std::vector<std::uint8_t> key_;
  /// Room for the items of lines of some 64 bytes, which most are longer
  /// than: each buffer is then taken once, rather than grown through copies.
  std::size_t expected_ = collected_.size() / 64 + 1;
  RepeatFilter filter_{memory_, expected_};
};

BuildOutcome Reader::read(std::size_t& line) {
  // A text with no line that begins as a link line or an entry does has
  // nothing to build, told before its lines are read.
  if (!holdsLinkLines(collected_) && !holdsEntries(collected_)) return BuildOutcome::nothingToBuild;
  reserveThrough(memory_, items_, expected_);
  adviseLargePages(items_);
  // Room for the converted lines and the stored keys of most texts.
  reserveThrough(memory_, storage_, collected_.size() / 4);
  adviseLargePages(storage_);
  bool anyLink = false;
  const std::size_t end = collected_.size();
  for (std::size_t at = 0, number = 1; at < end; ++number) {
    const LineEnd lineEnd = findLineEnd(collected_, at);
    const std::size_t lineFeed = lineEnd.at;
    Bytes content = collected_.subspan(at, lineFeed - at);
    if (!content.empty() && content.back() == '\r') content = content.first(content.size() - 1);
    // Most lines are link lines: one that begins with '<' is no entry's
    // line and not blank.
    const bool tagFirst = !content.empty() && content[0] == '<';
    if (!tagFirst && startsWith(content, kAddressLineStart)) {
      const std::optional<EntryAt> entry = readEntry(collected_, at);
      if (!entry) {
        line = number;
        break;
      }
      const Ref piece = utf8Of(
          {static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(entry->lineFeed - at)});
      const Parts parts = entryParts(bytes(piece));
      Ref address = partOf(piece, parts.addressAt, parts.addressSize);
      if (address.size != 0 && !entryAddressLinksAsItStands(bytes(address)))
        address = withSchemeAdded(address);
      add(address, partOf(piece, parts.textAt, parts.textSize));
      anyLink = true;
      ++number;
      at = entry->lineFeed + 1;
      continue;
    }
    if (!tagFirst && startsWith(content, kNamesLineStart)) {
      line = number;
      break;
    }
    if (tagFirst || !isBlankLine(content)) {
      // A line of ASCII alone is UTF-8 as it stands.
      const Ref line{static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(content.size())};
      const Ref piece = lineEnd.high ? utf8Of(line) : line;
      const Bytes bytes = this->bytes(piece);
      std::optional<Parts> parts;
      if (isLinkLine(bytes)) parts = linkLineParts(bytes);
      anyLink |= parts.has_value();
      add(piece, parts ? *parts : Parts{0, 0, 0, bytes.size()});
    }
    at = lineFeed + 1;
  }
  if (line != 0) return BuildOutcome::damagedEntry;
  if (!anyLink) return BuildOutcome::nothingToBuild;
  // The links of one address are given its one Ref as the repeats go;
  // the keys are made only for the links that are no repeats, in the
  // order read.
  const Texts read{collected_, {storage_.data(), used_}};
  if (!filter_.dropRepeats(items_, read)) shareAddressRefs(items_, read, memory_);
  for (LinkItem& item : items_) item.key = keyOf(item.text);
  storage_.resize(used_);
  const Texts texts{collected_, storage_};
  for (LinkItem& item : items_) {
    item.chunk = keyChunk(item, texts, 0);
    item.nextChunk = keyChunk(item, texts, 8);
  }
  return BuildOutcome::built;
}

Ref Reader::withSchemeAdded(Ref address) {
  makeRoom(kEntrySchemeAdded.size() + address.size);
  const std::size_t at = used_;
  std::uint8_t* to =
      std::copy(kEntrySchemeAdded.begin(), kEntrySchemeAdded.end(), storage_.data() + at);
  const Bytes from = bytes(address);
  std::copy(from.begin(), from.end(), to);
  used_ += kEntrySchemeAdded.size() + address.size;
  return storageRef(at, used_ - at);
}

void Reader::add(Ref piece, const Parts& parts) {
  add(parts.addressSize == 0 ? Ref{} : partOf(piece, parts.addressAt, parts.addressSize),
      partOf(piece, parts.textAt, parts.textSize));
}

void Reader::add(Ref address, Ref text) {
  LinkItem item;
  item.address = address;
  item.text = text;
  // A repeat of the link read just before, whose bytes are at hand, takes
  // no item at all.
  if (!items_.empty() && same(items_.back().text, item.text) &&
      same(items_.back().address, item.address))
    return;
  filter_.note(static_cast<std::uint32_t>(items_.size()), addressHash(bytes(item.address)));
  reserveThrough(memory_, items_, items_.size() + 1);
  items_.push_back(item);
}

void Reader::makeRoom(std::size_t bytes) {
  if (used_ + bytes <= storage_.size()) return;
  reserveThrough(memory_, storage_, used_ + bytes);
  storage_.resize(std::min(storage_.capacity(), used_ + bytes + kStorageStep));
}

Ref Reader::utf8Of(Ref piece) {
  const std::size_t end = std::size_t{piece.at} + piece.size;
  if (nextHigh_ < piece.at)
    nextHigh_ = static_cast<std::size_t>(
        html::skipAscii(collected_.data() + piece.at, collected_.data() + collected_.size()) -
        collected_.data());
  if (nextHigh_ >= end || html::isUtf8(bytes(piece))) return piece;
  makeRoom(3 * std::size_t{piece.size});
  const std::size_t at = used_;
  used_ += html::windows1252ToUtf8(bytes(piece), storage_.data() + at);
  return storageRef(at, used_ - at);
}

Ref Reader::keyOf(Ref text) {
  // A text without '<' or '&' is its own key; one with either needs the
  // tokenizer and the references.
  return holdsAny(bytes(text), {0, '<', '&'}) ? markupKeyOf(text) : text;
}

Ref Reader::markupKeyOf(Ref text) {
  key_.clear();
  appendKey(bytes(text), key_, memory_);
  const Bytes original = bytes(text);
  if (std::equal(key_.begin(), key_.end(), original.begin(), original.end())) return text;
  makeRoom(key_.size());
  const std::size_t at = used_;
  std::copy(key_.begin(), key_.end(), storage_.begin() + static_cast<std::ptrdiff_t>(at));
  used_ += key_.size();
  return storageRef(at, key_.size());
}

}  // namespace

LinkItems readLinkItems(std::span<const std::uint8_t> collected, Memory& memory,
                        const SortingBegins& sortingBegins) {
  LinkItems result;
  Reader reader(collected, memory, result.storage);
  result.outcome = reader.read(result.line);
  if (result.outcome != BuildOutcome::built) return result;
  result.items = std::move(reader.items());
  sortingBegins();
  sortLinkItems(result.items, {collected, result.storage}, memory);
  return result;
}

}  // namespace tarn

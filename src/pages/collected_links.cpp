#include "pages/collected_links.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

#include "core/limits.h"
#include "core/text.h"
#include "html/character_references.h"
#include "html/tokenizer.h"
#include "html/utf8.h"
#include "html/windows1252.h"
#include "lines/entry.h"
#include "lines/link_line.h"

namespace tarn {

namespace {

using Bytes = std::span<const std::uint8_t>;
constexpr std::uint8_t kLf = 0x0A;
/// How a link line begins, in any letter case.
constexpr std::string_view kLinkTag = "<A HREF";

/// Where a piece of text lies: in the collected text, or in the storage
/// when kInStorage is set in `at`. Storage grows while the text is read, so
/// its pieces become views only once it is whole. The collected text is at
/// most kMaxFileBytes, and storage at most seven times it (each byte
/// converted into three, and a key a quarter more than its text), so both
/// stay below kInStorage.
struct Ref {
  std::uint32_t at = 0;
  std::uint32_t size = 0;
};
constexpr std::uint32_t kInStorage = std::uint32_t{1} << 31;
static_assert(std::uint64_t{kMaxFileBytes} * 8 <= kInStorage);

struct Record {
  Ref address;
  Ref text;
  Ref key;
};

/// What the sort moves: the first eight bytes of a key, the first the most
/// significant (zeros past its end), and the record it belongs to.
struct SortItem {
  std::uint64_t head;
  std::uint32_t record;
};

/// Where a link's parts lie within the bytes it was read from.
struct Parts {
  std::size_t addressAt = 0;
  std::size_t addressSize = 0;
  std::size_t textAt = 0;
  std::size_t textSize = 0;
};

bool isBlankLine(Bytes line) { return std::all_of(line.begin(), line.end(), isAsciiWhitespace); }

bool startsWith(Bytes bytes, std::string_view start) {
  return bytes.size() >= start.size() && std::memcmp(bytes.data(), start.data(), start.size()) == 0;
}

bool endsWithIgnoringCase(Bytes bytes, std::string_view end) {
  return bytes.size() >= end.size() && equalIgnoringCase(bytes.last(end.size()), bytesOf(end));
}

/// The parts of a link line (without its line end); none when its first tag
/// does not close or names no href. The form the link types write is read
/// without the tokenizer.
std::optional<Parts> linkLineParts(Bytes line) {
  Parts parts;
  const std::size_t start = kLinkLineStart.size();
  const std::size_t quote = startsWith(line, kLinkLineStart) ? findByte(line, start, '"') : 0;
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
  if (endsWithIgnoringCase(text, "</A><BR>"))
    text = text.first(text.size() - 8);
  else if (endsWithIgnoringCase(text, "</A>"))
    text = text.first(text.size() - 4);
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
/// character references decoded, A to Z folded.
void appendKey(Bytes text, std::vector<std::uint8_t>& key, Memory& memory) {
  html::Tokenizer tokenizer(text);
  for (html::Token token = tokenizer.next(); token.kind != html::TokenKind::endOfFile;
       token = tokenizer.next()) {
    if (token.kind != html::TokenKind::characters) continue;
    html::ReferenceDecoder decoder(token.bytes, html::ReferenceContext::text);
    for (Bytes piece = decoder.next(); !piece.empty(); piece = decoder.next())
      appendThrough(memory, key, piece);
  }
  for (std::uint8_t& c : key) c = foldCase(c);
}

/// Reads the collected text into records.
class Reader {
 public:
  Reader(Bytes collected, Memory& memory, std::vector<std::uint8_t>& storage)
      : collected_(collected), memory_(memory), storage_(storage) {}

  /// Reads every line; the outcome, and for damagedEntry its line in
  /// `line`.
  BuildOutcome read(std::size_t& line);

  std::vector<Record>& records() { return records_; }
  Bytes bytes(Ref ref) const {
    const std::uint8_t* base = (ref.at & kInStorage) != 0 ? storage_.data() : collected_.data();
    return {base + (ref.at & ~kInStorage), ref.size};
  }

 private:
  /// Adds the link whose `parts` lie in `piece`, a line or an entry's
  /// lines in UTF-8.
  void add(Ref piece, const Parts& parts);
  /// `piece` in UTF-8: itself, or its windows-1252 read into storage.
  Ref utf8Of(Ref piece);
  /// The key of `text`: `text` itself when reading leaves it as it is,
  /// else a piece of storage.
  Ref keyOf(Ref text);
  Ref storageRef(std::size_t at) const {
    return {static_cast<std::uint32_t>(at) | kInStorage,
            static_cast<std::uint32_t>(storage_.size() - at)};
  }

  Bytes collected_;
  Memory& memory_;
  std::vector<std::uint8_t>& storage_;
  std::vector<Record> records_;
  std::vector<std::uint8_t> key_;
};

BuildOutcome Reader::read(std::size_t& line) {
  bool anyLink = false;
  const std::size_t end = collected_.size();
  for (std::size_t at = 0, number = 1; at < end; ++number) {
    const std::size_t lineFeed = findByte(collected_, at, kLf);
    Bytes content = collected_.subspan(at, lineFeed - at);
    if (!content.empty() && content.back() == '\r') content = content.first(content.size() - 1);
    if (startsWith(content, kAddressLineStart)) {
      const std::optional<EntryAt> entry = readEntry(collected_, at);
      if (!entry) {
        line = number;
        return BuildOutcome::damagedEntry;
      }
      const Ref piece = utf8Of(
          {static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(entry->lineFeed - at)});
      add(piece, entryParts(bytes(piece)));
      anyLink = true;
      ++number;
      at = entry->lineFeed + 1;
      continue;
    }
    if (startsWith(content, kNamesLineStart)) {
      line = number;
      return BuildOutcome::damagedEntry;
    }
    if (!isBlankLine(content)) {
      const Ref piece =
          utf8Of({static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(content.size())});
      const Bytes bytes = this->bytes(piece);
      const std::optional<Parts> parts =
          bytes.size() >= kLinkTag.size() &&
                  equalIgnoringCase(bytes.first(kLinkTag.size()), bytesOf(kLinkTag))
              ? linkLineParts(bytes)
              : std::nullopt;
      anyLink |= parts.has_value();
      add(piece, parts.value_or(Parts{0, 0, 0, bytes.size()}));
    }
    at = lineFeed + 1;
  }
  return anyLink ? BuildOutcome::built : BuildOutcome::nothingToBuild;
}

void Reader::add(Ref piece, const Parts& parts) {
  Record record;
  record.address = parts.addressSize == 0
                       ? Ref{}
                       : Ref{piece.at + static_cast<std::uint32_t>(parts.addressAt),
                             static_cast<std::uint32_t>(parts.addressSize)};
  record.text = {piece.at + static_cast<std::uint32_t>(parts.textAt),
                 static_cast<std::uint32_t>(parts.textSize)};
  record.key = keyOf(record.text);
  reserveThrough(memory_, records_, records_.size() + 1);
  records_.push_back(record);
}

Ref Reader::utf8Of(Ref piece) {
  if (html::isUtf8(bytes(piece))) return piece;
  const std::size_t at = storage_.size();
  html::appendWindows1252AsUtf8(bytes(piece), storage_, memory_);
  return storageRef(at);
}

Ref Reader::keyOf(Ref text) {
  const Bytes bytes = this->bytes(text);
  bool markup = false;
  bool capitals = false;
  for (const std::uint8_t c : bytes) {
    markup |= c == '<' || c == '&';
    capitals |= c >= 'A' && c <= 'Z';
  }
  if (!markup && !capitals) return text;
  key_.clear();
  if (markup) {
    appendKey(bytes, key_, memory_);
  } else {
    appendThrough(memory_, key_, bytes);
    for (std::uint8_t& c : key_) c = foldCase(c);
  }
  if (std::equal(key_.begin(), key_.end(), bytes.begin(), bytes.end())) return text;
  const std::size_t at = storage_.size();
  appendThrough(memory_, storage_, key_);
  return storageRef(at);
}

std::uint64_t headOf(Bytes key) {
  std::uint64_t head = 0;
  for (std::size_t i = 0; i < 8; ++i) head = head << 8 | (i < key.size() ? key[i] : 0);
  return head;
}

int compareBytes(Bytes a, Bytes b) {
  const int order = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
  if (order != 0) return order;
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

std::string_view viewOf(Bytes bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

CollectedLinks readCollectedLinks(std::span<const std::uint8_t> collected, Memory& memory,
                                  const SortingBegins& sortingBegins) {
  CollectedLinks result;
  Reader reader(collected, memory, result.storage);
  result.outcome = reader.read(result.line);
  if (result.outcome != BuildOutcome::built) return result;

  const std::vector<Record>& records = reader.records();
  std::vector<SortItem> items;
  reserveThrough(memory, items, records.size());
  for (std::size_t i = 0; i < records.size(); ++i)
    items.push_back({headOf(reader.bytes(records[i].key)), static_cast<std::uint32_t>(i)});
  sortingBegins();
  std::sort(items.begin(), items.end(), [&](const SortItem& a, const SortItem& b) {
    if (a.head != b.head) return a.head < b.head;
    const Record& x = records[a.record];
    const Record& y = records[b.record];
    if (int order = compareBytes(reader.bytes(x.key), reader.bytes(y.key)); order != 0)
      return order < 0;
    if (int order = compareBytes(reader.bytes(x.text), reader.bytes(y.text)); order != 0)
      return order < 0;
    return compareBytes(reader.bytes(x.address), reader.bytes(y.address)) < 0;
  });

  reserveThrough(memory, result.links, items.size());
  for (const SortItem& item : items) {
    const Record& r = records[item.record];
    const CollectedLink link{viewOf(reader.bytes(r.address)), viewOf(reader.bytes(r.text)),
                             viewOf(reader.bytes(r.key))};
    if (!result.links.empty() && result.links.back().text == link.text &&
        result.links.back().address == link.address)
      continue;
    result.links.push_back(link);
  }
  return result;
}

}  // namespace tarn

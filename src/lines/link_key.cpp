#include "lines/link_key.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/text.h"
#include "lines/entry.h"
#include "lines/link_line.h"

namespace tarn {

namespace {

using Bytes = std::span<const std::uint8_t>;

/// What ends a link line's tag and its address.
constexpr std::string_view kTagEnd = kLinkLineTagEnd;
/// A link line's end behind its text, without the CR LF.
constexpr std::string_view kTextEnd = kLinkLineEnd.substr(0, kLinkLineEnd.size() - 2);
static_assert(kLinkLineEnd.ends_with("\r\n"));
/// The end tag of the link alone, which a line may end with instead.
constexpr std::string_view kAnchorEnd = kTextEnd.substr(0, 4);
static_assert(kAnchorEnd == "</A>");

bool endsWith(Bytes bytes, std::string_view word) {
  if (bytes.size() < word.size()) return false;
  const Bytes tail = bytes.last(word.size());
  return std::memcmp(tail.data(), word.data(), word.size()) == 0 || equalIgnoringCase(tail, word);
}

/// The inside of an entry's string that runs from `open`, behind its
/// opening quote, to `lineFeed`: without the CR and then the closing quote
/// that end it (either may be missing).
Bytes stringInside(Bytes text, std::size_t open, std::size_t lineFeed) {
  Bytes inside = text.subspan(open, lineFeed - open);
  if (!inside.empty() && inside.back() == '\r') inside = inside.first(inside.size() - 1);
  if (!inside.empty() && inside.back() == '"') inside = inside.first(inside.size() - 1);
  return inside;
}

/// Where the first `">` of `head` stands, or its size.
std::size_t tagEndIn(Bytes head) {
  const std::string_view all(reinterpret_cast<const char*>(head.data()), head.size());
  const std::size_t at = all.find(kTagEnd);
  return at == std::string_view::npos ? head.size() : at;
}

bool equalBytes(Bytes a, Bytes b) { return std::ranges::equal(a, b); }

}  // namespace

LinkAt readLinkAt(Bytes text, std::size_t start) {
  const std::size_t lineFeed = findByte(text, start, '\n');
  const std::size_t next = lineFeed == text.size() ? lineFeed : lineFeed + 1;
  std::size_t end = lineFeed;
  if (end > start && text[end - 1] == '\r') --end;
  const Bytes line = text.subspan(start, end - start);

  if (startsWithIgnoringCase(line, kLinkLineStart)) {
    Bytes head = line.subspan(kLinkLineStart.size());
    if (endsWith(head, kTextEnd))
      head = head.first(head.size() - kTextEnd.size());
    else if (endsWith(head, kAnchorEnd))
      head = head.first(head.size() - kAnchorEnd.size());
    return {LinkKey{head, {}, false}, next};
  }
  // An entry's line start is compared as written, as holdsEntries does.
  if (line.size() >= kAddressLineStart.size() &&
      std::memcmp(line.data(), kAddressLineStart.data(), kAddressLineStart.size()) == 0) {
    if (const auto entry = readEntry(text, start)) {
      const std::size_t bracket = findByte(text, start, lineFeed, ']');
      const std::size_t quote = findByte(text, bracket, lineFeed, '"');
      return {LinkKey{stringInside(text, quote + 1, lineFeed),
                      stringInside(text, entry->quote + 1, entry->lineFeed), true},
              entry->lineFeed + 1};
    }
  }
  return {std::nullopt, next};
}

bool sameLink(const LinkKey& a, const LinkKey& b) {
  if (!a.entry && !b.entry) return equalBytes(a.head, b.head);
  if (a.entry && b.entry) return equalBytes(a.head, b.head) && equalBytes(a.text, b.text);
  const LinkKey& line = a.entry ? b : a;
  const LinkKey& entry = a.entry ? a : b;
  const std::size_t tagEnd = tagEndIn(line.head);
  if (tagEnd == line.head.size()) return false;
  return equalBytes(line.head.first(tagEnd), entry.head) &&
         equalBytes(line.head.subspan(tagEnd + kTagEnd.size()), entry.text);
}

Bytes joinedKey(Memory& memory, const LinkKey& key, std::vector<std::uint8_t>& joined) {
  if (!key.entry) return key.head;
  joined.clear();
  appendThrough(memory, joined, key.head);
  appendThrough(memory, joined, kTagEnd);
  appendThrough(memory, joined, key.text);
  return joined;
}

}  // namespace tarn

#include "sort/link_lines.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "core/text.h"
#include "sort/capitalise.h"
#include "sort/sort_records.h"

namespace tarn {

namespace {

using Bytes = std::span<const std::uint8_t>;
constexpr std::uint8_t kLf = 0x0A;
constexpr std::uint8_t kCr = 0x0D;
/// How many lines ahead the rebuild asks for a piece, in a text of more
/// than kCachedText bytes.
constexpr std::size_t kAhead = 8;
constexpr std::size_t kCachedText = std::size_t{1} << 20;

/// The offset of the first `byte` at or after `from`, or the text's size.
/// In a piece the byte often stands first (in a line that holds only '>',
/// or behind a head that ends its line), else mostly within a few bytes.
[[gnu::always_inline]] inline std::size_t findSoon(Bytes text, std::size_t from,
                                                   std::uint8_t byte) {
  if (from < text.size() && text[from] == byte) return from;
  return findByteSoon(text, from, byte);
}

/// One piece of the text: its head (through the last tag that opens
/// directly after the first '>'), then its link text up to the line feed
/// that ends the piece, or up to the end of the text.
struct Piece {
  std::size_t head;
  std::size_t text;
  std::size_t end;
  /// The text begins with a closing tag: "!!" goes in front of it.
  bool emptyText;

  /// The bytes of its line in the page: the piece, a line feed, and "!!".
  std::size_t lineSize() const { return end - head + 1 + (emptyText ? 2 : 0); }
};

/// Where the head of a piece ends, given its first '>'.
struct HeadEnd {
  std::size_t at;
  bool emptyText;
};

/// The head takes every tag that opens directly after its last '>'.
[[gnu::always_inline]] inline HeadEnd readHead(Bytes text, std::size_t firstClose) {
  const std::size_t end = text.size();
  std::size_t headEnd = firstClose + 1;
  while (headEnd < end && text[headEnd] == '<') {
    if (headEnd + 1 < end && text[headEnd + 1] == '/') return {headEnd, true};
    std::size_t close = findSoon(text, headEnd + 1, '>');
    headEnd = close == end ? end : close + 1;
  }
  return {headEnd, false};
}

/// What the pieces keep of a head in one byte: its length up to
/// kLongHead (a longer head is read again when its line is written), and
/// whether the text is empty.
constexpr std::size_t kLongHead = 127;
constexpr std::uint8_t kEmptyTextBit = 0x80;

std::uint8_t headByte(const Piece& p) {
  return static_cast<std::uint8_t>(std::min(p.text - p.head, kLongHead) |
                                   (p.emptyText ? kEmptyTextBit : 0));
}

/// The piece that begins at `start`, holds a '>', ends at `end` and has the
/// head that `head` (from headByte) tells.
Piece pieceAt(Bytes text, std::size_t start, std::size_t end, std::uint8_t head) {
  const std::size_t length = head & ~kEmptyTextBit;
  if (length == kLongHead) {
    const HeadEnd read = readHead(text, findSoon(text, start, '>'));
    return {start, read.at, end, read.emptyText};
  }
  return {start, start + length, end, (head & kEmptyTextBit) != 0};
}

/// Whether a piece's link text gets its first word capitalised: an empty
/// one gets "!!" instead, and one that begins with a tag has no first word
/// before it (the first word ends at the first byte that is no letter, so
/// it never reaches into a tag).
bool capitalised(Bytes text, const Piece& p) {
  return !p.emptyText && p.end != p.text && text[p.text] != '<';
}

/// Copies `bytes` to `to` and returns the place behind them. Most parts of
/// a piece are a few bytes long: copied as two words, or two halves of one,
/// that may overlap, which costs less than a call; longer ones by memcpy.
[[gnu::always_inline]] inline std::uint8_t* put(std::uint8_t* to, Bytes bytes) {
  const std::size_t n = bytes.size();
  const std::uint8_t* const from = bytes.data();
  if (n > 16) {
    std::memcpy(to, from, n);
  } else if (n >= 8) {
    // Two words that overlap in the middle.
    std::memcpy(to, from, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(to, from, 4);
    std::memcpy(to + n - 4, from + n - 4, 4);
  } else {
    for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
  }
  return to + n;
}

/// Writes a piece's line as the page shows it at `line`, which has room for
/// its lineSize(): the head, the link text ("!!" in front of an empty one,
/// otherwise its first word capitalised) and a line feed. Returns the place
/// behind the line.
std::uint8_t* putLine(std::uint8_t* line, Bytes text, const Piece& piece) {
  std::uint8_t* to = put(line, text.subspan(piece.head, piece.text - piece.head));
  Bytes linkText = text.subspan(piece.text, piece.end - piece.text);
  if (piece.emptyText) {
    *to++ = '!';
    *to++ = '!';
    to = put(to, linkText);
  } else {
    std::uint8_t* textAt = to;
    to = put(to, linkText);
    if (!linkText.empty() && linkText[0] != '<') capitaliseFirstWord({textAt, linkText.size()});
  }
  *to = kLf;
  return to + 1;
}

/// The key the piece's record would have: its first four bytes (the link
/// text as the page shows it, a line feed, the head), 00h past the record's
/// end, the first byte the most significant.
std::uint32_t pieceKey(Bytes text, const Piece& p) {
  std::uint8_t key[4] = {0, 0, 0, 0};
  std::size_t k = 0;
  if (p.emptyText) key[k++] = '!', key[k++] = '!';
  for (std::size_t at = p.text; k < 4 && at < p.end;) key[k++] = text[at++];
  if (capitalised(text, p))
    capitalisePrefix(std::span<std::uint8_t>(key, k), text.subspan(p.text, p.end - p.text));
  if (k < 4) key[k++] = kLf;
  for (std::size_t at = p.head; k < 4 && at < p.text;) key[k++] = text[at++];
  return std::uint32_t{key[0]} << 24 | std::uint32_t{key[1]} << 16 | std::uint32_t{key[2]} << 8 |
         key[3];
}

}  // namespace

SortedLinkLines::SortedLinkLines(std::span<const std::uint8_t> text, Memory& memory,
                                 const SortingBegins& sortingBegins)
    : text_(text) {
  // Every piece but the last holds a '>' and a line feed. The room is taken
  // from the system but only touched as pieces fill it.
  const std::size_t most = text.size() / 2 + 1;
  starts_ = grantedArray<std::uint32_t>(memory, most + 1);
  heads_ = grantedArray<std::uint8_t>(memory, most);
  std::unique_ptr<std::uint32_t[]> keys = grantedArray<std::uint32_t>(memory, most);
  // Worked in locals: the stores of the bytes could otherwise change them.
  std::uint32_t* const starts = starts_.get();
  std::uint8_t* const heads = heads_.get();
  std::size_t count = 0;
  std::size_t size = 0;
  std::size_t longest = 0;
  starts[0] = 0;
  const std::size_t end = text.size();
  std::size_t pieceStart = 0;
  while (pieceStart < end) {
    const std::size_t firstClose = findSoon(text, pieceStart, '>');
    if (firstClose == end) break;  // no '>' left: these bytes form no piece
    const HeadEnd head = readHead(text, firstClose);
    const Piece piece{pieceStart, head.at, findSoon(text, head.at, kLf), head.emptyText};
    starts[count + 1] = static_cast<std::uint32_t>(piece.end + 1);
    heads[count] = headByte(piece);
    keys[count] = pieceKey(text, piece);
    ++count;
    size += piece.lineSize();
    longest = std::max(longest, piece.lineSize());
    pieceStart = piece.end + 1;
  }
  count_ = count;
  size_ = size;
  longest_ = longest;
  // Every piece is one record, whose key is known up front; a NUL byte in
  // the text is kept as any other byte, so no link is lost to it.
  sortingBegins();
  order_ = sortKeys(std::move(keys), count_, memory);
}

std::size_t SortedLinkLines::write(std::span<std::uint8_t> room, std::size_t& next,
                                   bool compress) const {
  std::uint8_t* const begin = room.data();
  std::uint8_t* out = begin;
  std::uint8_t* const roomEnd = begin + room.size();
  // Read through locals: the stores of the lines could otherwise change them.
  const Bytes text = text_;
  const std::uint32_t* const starts = starts_.get();
  const std::uint8_t* const heads = heads_.get();
  const std::uint32_t* const order = order_.get();
  const std::size_t count = count_;
  std::size_t k = next;
  // The pieces are read in sorted order, all over the text: in a text too
  // large for the caches each is asked of the memory some lines ahead, and
  // where it lies before that, so that the wait for them overlaps the work
  // on the lines before.
  const std::size_t ahead = text.size() > kCachedText ? kAhead : 0;
  for (; k < count; ++k) {
    if (ahead != 0 && k + 2 * ahead < count) {
      const std::uint32_t later = order[k + 2 * ahead];
      __builtin_prefetch(&starts[later]);
      __builtin_prefetch(&heads[later]);
      __builtin_prefetch(text.data() + starts[order[k + ahead]]);
    }
    const std::uint32_t i = order[k];
    const Piece p = pieceAt(text, starts[i], starts[i + 1] - std::size_t{1}, heads[i]);
    if (p.lineSize() > static_cast<std::size_t>(roomEnd - out)) break;
    out = putLine(out, text, p);
  }
  next = k;
  if (compress)
    out = std::remove_if(begin, out, [](std::uint8_t c) { return c == kCr || c == kLf; });
  return static_cast<std::size_t>(out - begin);
}

SortedLines sortLinkLines(std::span<const std::uint8_t> text, bool compress, Memory& memory,
                          const SortingBegins& sortingBegins) {
  const SortedLinkLines sorted(text, memory, sortingBegins);
  // The room is the sum of the pieces' line sizes as they were cut, and the
  // lines are written again with the same heads and texts, so they fill it
  // exactly.
  std::vector<std::uint8_t> lines;
  reserveThrough(memory, lines, sorted.size());
  lines.resize(sorted.size());
  std::size_t next = 0;
  lines.resize(sorted.write(lines, next, compress));
  return {std::move(lines), sorted.lines()};
}

}  // namespace tarn

#include "sort/link_lines.h"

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
/// Pieces are often a few bytes long and the lines of a links page some
/// eighty: the first bytes are looked at in a plain loop, the rest by
/// findByte.
[[gnu::always_inline]] inline std::size_t findNear(Bytes text, std::size_t from,
                                                   std::uint8_t byte) {
  const std::size_t near = std::min(text.size(), from + 8);
  for (; from < near; ++from)
    if (text[from] == byte) return from;
  return findByte(text, from, byte);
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
    std::size_t close = findNear(text, headEnd + 1, '>');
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
    const HeadEnd read = readHead(text, findNear(text, start, '>'));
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

/// The pieces of a text, held small: where each piece begins (starts[i];
/// starts[i + 1] lies behind its line feed), its head byte and its record's
/// key; and the bytes of the lines that they give.
struct Pieces {
  std::size_t count = 0;
  std::unique_ptr<std::uint32_t[]> starts;
  std::unique_ptr<std::uint8_t[]> heads;
  std::unique_ptr<std::uint32_t[]> keys;
  std::size_t linesSize = 0;
};

Pieces cutPieces(Bytes text, Memory& memory) {
  Pieces cut;
  // Every piece but the last holds a '>' and a line feed. The room is taken
  // from the system but only touched as pieces fill it.
  const std::size_t most = text.size() / 2 + 1;
  cut.starts = grantedArray<std::uint32_t>(memory, most + 1);
  cut.starts[0] = 0;
  cut.heads = grantedArray<std::uint8_t>(memory, most);
  cut.keys = grantedArray<std::uint32_t>(memory, most);
  const std::size_t end = text.size();
  std::size_t pieceStart = 0;
  while (pieceStart < end) {
    const std::size_t firstClose = findNear(text, pieceStart, '>');
    if (firstClose == end) break;  // no '>' left: these bytes form no piece
    const HeadEnd head = readHead(text, firstClose);
    const Piece piece{pieceStart, head.at, findNear(text, head.at, kLf), head.emptyText};
    cut.starts[cut.count + 1] = static_cast<std::uint32_t>(piece.end + 1);
    cut.heads[cut.count] = headByte(piece);
    cut.keys[cut.count] = pieceKey(text, piece);
    ++cut.count;
    cut.linesSize += piece.lineSize();
    pieceStart = piece.end + 1;
  }
  return cut;
}

}  // namespace

SortedLines sortLinkLines(std::span<const std::uint8_t> text, bool compress, Memory& memory,
                          const SortingBegins& sortingBegins) {
  Pieces cut = cutPieces(text, memory);
  // Every piece is one record, whose key is known up front; a NUL byte in
  // the text is kept as any other byte, so no link is lost to it.
  sortingBegins();
  const std::size_t n = cut.count;
  const std::unique_ptr<std::uint32_t[]> order = sortKeys({cut.keys.get(), n}, memory);
  cut.keys.reset();
  // The room is the sum of the pieces' lineSize() as they were cut, and the
  // rebuild writes each piece again with the same head and text, so the
  // lines fill it exactly.
  std::vector<std::uint8_t> lines;
  reserveThrough(memory, lines, cut.linesSize);
  lines.resize(cut.linesSize);
  std::uint8_t* out = lines.data();
  // The pieces are read in sorted order, all over the text: in a text too
  // large for the caches each is asked of the memory some lines ahead, and
  // where it lies before that, so that the wait for them overlaps the work
  // on the lines before.
  const std::size_t ahead = text.size() > kCachedText ? kAhead : 0;
  for (std::size_t k = 0; k < n; ++k) {
    if (ahead != 0 && k + 2 * ahead < n) {
      const std::uint32_t later = order[k + 2 * ahead];
      __builtin_prefetch(&cut.starts[later]);
      __builtin_prefetch(&cut.heads[later]);
      __builtin_prefetch(text.data() + cut.starts[order[k + ahead]]);
    }
    const std::uint32_t i = order[k];
    const Piece p = pieceAt(text, cut.starts[i], cut.starts[i + 1] - std::size_t{1}, cut.heads[i]);
    out = putLine(out, text, p);
  }
  if (compress) std::erase_if(lines, [](std::uint8_t c) { return c == kCr || c == kLf; });
  return {std::move(lines), n};
}

}  // namespace tarn

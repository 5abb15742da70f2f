#include "sort/link_lines.h"

#include "core/text.h"
#include "sort/capitalise.h"
#include "sort/sort_records.h"

namespace tarn {

namespace {

using Bytes = std::span<const std::uint8_t>;
constexpr std::uint8_t kLf = 0x0A;
constexpr std::uint8_t kCr = 0x0D;

/// One piece of the text: its head (through the last tag that opens
/// directly after the first '>'), then its link text up to the line feed
/// that ends the piece, or up to the end of the text.
struct Piece {
  std::size_t head;
  std::size_t text;
  std::size_t end;
  /// The text begins with a closing tag: "!!" goes in front of it.
  bool emptyText;
};

/// The pieces of a text, and the bytes of the lines that they give: each
/// piece's, a line feed, and "!!".
struct Pieces {
  std::vector<Piece> pieces;
  std::size_t linesSize = 0;
};

Pieces cutPieces(Bytes text, Memory& memory) {
  Pieces cut;
  std::vector<Piece>& pieces = cut.pieces;
  // Every piece but the last holds a '>' and a line feed. The room is taken
  // from the system but only touched as pieces fill it.
  reserveThrough(memory, pieces, text.size() / 2 + 1);
  const std::size_t end = text.size();
  std::size_t pieceStart = 0;
  while (pieceStart < end) {
    std::size_t firstClose = findByte(text, pieceStart, '>');
    if (firstClose == end) break;  // no '>' left: these bytes form no piece

    // The head takes every tag that opens directly after its last '>'.
    std::size_t headEnd = firstClose + 1;
    bool emptyText = false;
    while (headEnd < end && text[headEnd] == '<') {
      if (headEnd + 1 < end && text[headEnd + 1] == '/') {
        emptyText = true;
        break;
      }
      std::size_t close = findByte(text, headEnd + 1, '>');
      headEnd = close == end ? end : close + 1;
    }
    std::size_t lineEnd = findByte(text, headEnd, kLf);
    pieces.push_back({pieceStart, headEnd, lineEnd, emptyText});
    cut.linesSize += lineEnd - pieceStart + 1 + (emptyText ? 2 : 0);
    pieceStart = lineEnd + 1;
  }
  return cut;
}

/// Whether a piece's link text gets its first word capitalised: an empty
/// one gets "!!" instead, and one that begins with a tag has no first word
/// before it (the first word ends at the first byte that is no letter, so
/// it never reaches into a tag).
bool capitalised(Bytes text, const Piece& p) {
  return !p.emptyText && p.end != p.text && text[p.text] != '<';
}

/// Appends a piece's link text as the page shows it: "!!" in front of an
/// empty one, otherwise with its first word capitalised. `lines` has room.
void putLinkText(std::vector<std::uint8_t>& lines, Bytes text, const Piece& piece) {
  Bytes linkText = text.subspan(piece.text, piece.end - piece.text);
  if (piece.emptyText) {
    lines.push_back('!');
    lines.push_back('!');
  }
  const std::size_t textAt = lines.size();
  lines.insert(lines.end(), linkText.begin(), linkText.end());
  if (capitalised(text, piece))
    capitaliseFirstWord(std::span<std::uint8_t>(lines).subspan(textAt));
}

/// The key each piece's record would have: its first four bytes (the link
/// text as the page shows it, a line feed, the head), 00h past the record's
/// end, the first byte the most significant.
std::vector<std::uint32_t> pieceKeys(Bytes text, const std::vector<Piece>& pieces,
                                     Memory& memory) {
  std::vector<std::uint32_t> keys;
  reserveThrough(memory, keys, pieces.size());
  for (const Piece& p : pieces) {
    std::uint8_t key[4] = {0, 0, 0, 0};
    std::size_t k = 0;
    if (p.emptyText) key[k++] = '!', key[k++] = '!';
    for (std::size_t at = p.text; k < 4 && at < p.end;) key[k++] = text[at++];
    // Capitalising the first bytes of a text gives the first bytes of the
    // capitalised text: each byte depends only on those in front of it.
    if (capitalised(text, p)) capitaliseFirstWord(std::span<std::uint8_t>(key, k));
    if (k < 4) key[k++] = kLf;
    for (std::size_t at = p.head; k < 4 && at < p.text;) key[k++] = text[at++];
    keys.push_back(std::uint32_t{key[0]} << 24 | std::uint32_t{key[1]} << 16 |
                   std::uint32_t{key[2]} << 8 | key[3]);
  }
  return keys;
}

}  // namespace

std::vector<std::uint8_t> sortLinkLines(std::span<const std::uint8_t> text, bool compress,
                                        Memory& memory, const SortingBegins& sortingBegins) {
  const Pieces cut = cutPieces(text, memory);
  const std::vector<std::uint32_t> keys = pieceKeys(text, cut.pieces, memory);
  // Every piece is one record, whose key is known up front; a NUL byte in
  // the text is kept as any other byte, so no link is lost to it. The lines
  // are written into room reserved for all of them, so no write moves them.
  std::vector<std::uint8_t> lines;
  reserveThrough(memory, lines, cut.linesSize);
  sortingBegins();
  for (std::uint32_t i : sortKeys(keys, memory)) {
    const Piece& p = cut.pieces[i];
    lines.insert(lines.end(), text.begin() + p.head, text.begin() + p.text);
    putLinkText(lines, text, p);
    lines.push_back(kLf);
  }
  if (compress) std::erase_if(lines, [](std::uint8_t c) { return c == kCr || c == kLf; });
  return lines;
}

}  // namespace tarn

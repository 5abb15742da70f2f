#include "pages/link_list.h"

#include <algorithm>
#include <cstring>

#include "pages/build_files.h"
#include "pages/build_start.h"
#include "pages/capitalise.h"
#include "pages/site_search.h"
#include "shell/main_screen.h"
#include "sort/sort_records.h"

namespace tarn {

namespace {

using Bytes = std::span<const std::uint8_t>;
constexpr std::uint8_t kLf = 0x0A;
constexpr std::uint8_t kCr = 0x0D;

std::size_t findFar(Bytes text, std::size_t from, std::uint8_t byte) {
  const void* hit = std::memchr(text.data() + from, byte, text.size() - from);
  if (hit == nullptr) return text.size();
  return static_cast<std::size_t>(static_cast<const std::uint8_t*>(hit) - text.data());
}

/// The offset of the first `byte` at or after `from`, or the text's size.
/// Pieces are often a few bytes long and lines of a links page some eighty:
/// the first bytes are looked at in a plain loop, the rest by memchr.
[[gnu::always_inline]] inline std::size_t findFrom(Bytes text, std::size_t from,
                                                   std::uint8_t byte) {
  const std::size_t near = std::min(text.size(), from + 8);
  for (; from < near; ++from)
    if (text[from] == byte) return from;
  return from < text.size() ? findFar(text, from, byte) : text.size();
}

bool contains(Bytes text, std::uint8_t byte) {
  return !text.empty() && std::memchr(text.data(), byte, text.size()) != nullptr;
}

/// Writes bytes one piece after another into a buffer sized beforehand.
class Writer {
 public:
  explicit Writer(std::vector<std::uint8_t>& out) : out_(out), next_(out.data()) {}
  void put(Bytes bytes) {
    if (bytes.size() > 16) {
      std::memcpy(next_, bytes.data(), bytes.size());
      next_ += bytes.size();
      return;
    }
    std::uint8_t* to = next_;  // a local pointer: the stores cannot alias it
    for (std::uint8_t b : bytes) *to++ = b;
    next_ = to;
  }
  void put(std::uint8_t byte) { *next_++ = byte; }
  std::size_t at() const { return static_cast<std::size_t>(next_ - out_.data()); }
  /// Cuts the buffer to what was written.
  void finish() { out_.resize(at()); }

 private:
  std::vector<std::uint8_t>& out_;
  std::uint8_t* next_;
};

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

/// The pieces of a text, and the bytes of the page's lines that they give:
/// each piece's, a line feed, and "!!".
struct Pieces {
  std::vector<Piece> pieces;
  std::size_t linesSize = 0;
};

Pieces cutPieces(Bytes text) {
  Pieces cut;
  std::vector<Piece>& pieces = cut.pieces;
  // Every piece but the last holds a '>' and a line feed. The room is taken
  // from the system but only touched as pieces fill it.
  pieces.reserve(text.size() / 2 + 1);
  const std::size_t end = text.size();
  std::size_t pieceStart = 0;
  while (pieceStart < end) {
    std::size_t firstClose = findFrom(text, pieceStart, '>');
    if (firstClose == end) break;  // no '>' left: these bytes form no piece

    // The head takes every tag that opens directly after its last '>'.
    std::size_t headEnd = firstClose + 1;
    bool emptyText = false;
    while (headEnd < end && text[headEnd] == '<') {
      if (headEnd + 1 < end && text[headEnd + 1] == '/') {
        emptyText = true;
        break;
      }
      std::size_t close = findFrom(text, headEnd + 1, '>');
      headEnd = close == end ? end : close + 1;
    }
    std::size_t lineEnd = findFrom(text, headEnd, kLf);
    pieces.push_back({pieceStart, headEnd, lineEnd, emptyText});
    cut.linesSize += lineEnd - pieceStart + 1 + (emptyText ? 2 : 0);
    pieceStart = lineEnd + 1;
  }
  return cut;
}

/// Writes a piece's link text as the page shows it: "!!" in front of an
/// empty one, otherwise with its first word capitalised.
[[gnu::always_inline]] inline void putLinkText(Writer& out, std::uint8_t* buffer, Bytes text,
                                               const Piece& piece) {
  Bytes linkText = text.subspan(piece.text, piece.end - piece.text);
  if (piece.emptyText) {
    out.put('!');
    out.put('!');
    out.put(linkText);
    return;
  }
  std::size_t textAt = out.at();
  out.put(linkText);
  // The first word ends at the first byte that is no letter, so it never
  // reaches a tag in the text; only a text that begins with one is left.
  if (!linkText.empty() && linkText[0] != '<')
    capitaliseFirstWord(std::span<std::uint8_t>(buffer + textAt, linkText.size()));
}

/// The key each piece's record would have: its first four bytes (the link
/// text as the page shows it, a line feed, the head), 00h past the record's
/// end, the first byte the most significant.
std::vector<std::uint32_t> pieceKeys(Bytes text, const std::vector<Piece>& pieces) {
  std::vector<std::uint32_t> keys;
  keys.reserve(pieces.size());
  for (const Piece& p : pieces) {
    std::uint8_t key[4] = {0, 0, 0, 0};
    std::size_t k = 0;
    if (p.emptyText) key[k++] = '!', key[k++] = '!';
    for (std::size_t at = p.text; k < 4 && at < p.end;) key[k++] = text[at++];
    // Capitalising the first bytes of a text gives the first bytes of the
    // capitalised text: each byte depends only on those in front of it.
    if (!p.emptyText && p.end != p.text && text[p.text] != '<')
      capitaliseFirstWord(std::span<std::uint8_t>(key, k));
    if (k < 4) key[k++] = kLf;
    for (std::size_t at = p.head; k < 4 && at < p.text;) key[k++] = text[at++];
    keys.push_back(std::uint32_t{key[0]} << 24 | std::uint32_t{key[1]} << 16 |
                   std::uint32_t{key[2]} << 8 | key[3]);
  }
  return keys;
}

/// The page's lines in sorted order, each piece's head, link text and a
/// line feed, sorted by the keys of the pieces' records.
std::vector<std::uint8_t> sortPieces(ProgramState& state, Bytes text, const Pieces& cut) {
  const std::vector<Piece>& pieces = cut.pieces;
  std::vector<std::uint8_t> lines;
  state.ensureCapacity(lines, cut.linesSize);
  lines.resize(cut.linesSize);
  const std::vector<std::uint32_t> keys = pieceKeys(text, pieces);
  showSortingStatus(state);
  Writer out(lines);
  for (std::uint32_t i : sortKeys(keys)) {
    const Piece& p = pieces[i];
    out.put(text.subspan(p.head, p.text - p.head));
    putLinkText(out, lines.data(), text, p);
    out.put(kLf);
  }
  return lines;
}

}  // namespace

std::vector<std::uint8_t> sortLinkLines(ProgramState& state, std::span<const std::uint8_t> text) {
  state.settings.counterDigitsMinusOne = 0;
  const Pieces pieces = cutPieces(text);
  // Every piece is one record, whose key is known up front; a NUL byte in
  // the text is kept as any other byte, so no link is lost to it.
  std::vector<std::uint8_t> lines = sortPieces(state, text, pieces);
  if (isYes(state.settings.compressOption))
    std::erase_if(lines, [](std::uint8_t c) { return c == kCr || c == kLf; });
  return lines;
}

std::optional<Ending> buildLinkListPage(ProgramState& state) {
  if (std::optional<Ending> stop; !startBuild(state, stop)) return stop;
  if (auto refused = loadAppendFile(state)) return refused;

  const std::vector<std::uint8_t>& text = state.sourceBuffer;
  if (contains(text, '[') || contains(text, ']')) {
    Screen& screen = state.console.screen;
    state.console.soundBell();
    screen.gotoRowCol(12, 0);
    screen.printText("TARNAPP.HTL is for 'Site Search' it has [] in it.");
    screen.newLine();
    screen.printText("Please remove file and create with 'Site Search' showing 'NO',");
    screen.newLine();
    screen.printText("or Edit TARNAPP.HTL and remove the [].");
    screen.newLine();
    return endProgram(state, 1);
  }

  std::vector<std::uint8_t> page = sortLinkLines(state, text);
  if (auto failed = writePage(state, page)) return failed;
  return finishBuild(state);
}

}  // namespace tarn

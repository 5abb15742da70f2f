// The link list worked out the long way, for the fuzz targets to hold the
// program's page against: the text cut into pieces, one record per piece,
// the records sorted by the walking oracle, the lines rebuilt from them.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "sort/capitalise.h"
#include "support/sort_oracle.h"

namespace tarn::fuzz {

struct Piece {
  std::string head;      ///< the piece's first byte through its head's last '>'
  std::string linkText;  ///< as the page shows it: capitalised, or "!!" in front
};

/// Cuts `text` into pieces. A piece begins at the start of the text or after
/// the line feed that ended the one before; its head runs through the first
/// '>' and through every tag that opens directly behind the head's last '>'
/// with a '<' not followed by '/'; its text runs from there up to the next
/// line feed. Bytes after the last piece that hold no '>' are dropped. A tag
/// still open where the text ends closes the head there; a text without its
/// line feed ends with the text.
inline std::vector<Piece> cutPieces(std::string_view text) {
  constexpr auto npos = std::string_view::npos;
  std::vector<Piece> pieces;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t gt = text.find('>', start);
    if (gt == npos) break;
    std::size_t headEnd = gt + 1;
    bool emptyText = false;
    while (headEnd < text.size() && text[headEnd] == '<') {
      if (headEnd + 1 < text.size() && text[headEnd + 1] == '/') {
        emptyText = true;
        break;
      }
      std::size_t close = text.find('>', headEnd + 1);
      headEnd = close == npos ? text.size() : close + 1;
    }
    std::size_t lineEnd = std::min(text.find('\n', headEnd), text.size());
    Piece piece{std::string(text.substr(start, headEnd - start)),
                std::string(text.substr(headEnd, lineEnd - headEnd))};
    if (emptyText) {
      piece.linkText.insert(0, "!!");
    } else {
      std::size_t tag = std::min(piece.linkText.find('<'), piece.linkText.size());
      capitaliseFirstWord({reinterpret_cast<std::uint8_t*>(piece.linkText.data()), tag});
    }
    pieces.push_back(std::move(piece));
    start = lineEnd + 1;
  }
  return pieces;
}

/// The parts of `s` that each end after a line feed, and the rest, sorted.
inline std::vector<std::string> sortedLines(std::string_view s) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < s.size();) {
    std::size_t end = std::min(s.find('\n', at), s.size() - 1) + 1;
    lines.emplace_back(s.substr(at, end - at));
    at = end;
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

/// Checks `page`, the uncompressed finished text that the program made of
/// `text` (which holds no NUL): each piece's line (head, link text, line
/// feed) once, in the order of the walking oracle's sort by the first four
/// bytes of the records (link text, line feed, head, NUL). For a list too
/// long for the oracle, the same lines in some order.
inline void checkLinkList(std::string_view text, std::string_view page) {
  std::vector<Piece> pieces = cutPieces(text);
  std::string lines;
  std::string records;
  for (const Piece& p : pieces) {
    lines += p.head + p.linkText + '\n';
    records += p.linkText + '\n' + p.head + '\0';
  }
  require(page.size() == lines.size(), "the page holds every piece's line and nothing more");
  if (pieces.size() > kOracleRecords) {
    require(sortedLines(page) == sortedLines(lines), "the page's lines are the pieces' lines");
    return;
  }
  std::vector<std::uint8_t> sorted = test::walkingSortRecords(bytes(records), pieces.size(), 0, 4);
  std::string expected;
  for (std::size_t at = 0; at < sorted.size();) {
    std::string_view record(
        reinterpret_cast<const char*>(sorted.data()) + at,
        std::find(sorted.begin() + static_cast<std::ptrdiff_t>(at), sorted.end(), 0) -
            sorted.begin() - static_cast<std::ptrdiff_t>(at));
    std::size_t lf = record.find('\n');
    expected += record.substr(lf + 1);
    expected += record.substr(0, lf);
    expected += '\n';
    at += record.size() + 1;
  }
  require(page == expected, "the page is the pieces' lines in the oracle's order");
}

/// `page` without its carriage returns and line feeds.
inline std::string compressed(std::string page) {
  std::erase_if(page, [](char c) { return c == '\r' || c == '\n'; });
  return page;
}

}  // namespace tarn::fuzz

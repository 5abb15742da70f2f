// The link lines of a list put in order: cut into pieces, sorted by the
// first four bytes of their capitalised link texts, and written again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/memory.h"
#include "core/sorting.h"

namespace tarn {

/// The link lines of a text, cut into pieces and put in order, to be
/// written in that order a part at a time. The text is cut as
/// sortLinkLines says and must outlive this. Beside it the pieces hold 9
/// bytes each, and what sortKeys holds while they are sorted.
class SortedLinkLines {
 public:
  /// Cuts `text` and sorts its pieces; calls `sortingBegins` once, just
  /// before the sort. Every buffer it grows is granted by `memory`
  /// (OutOfMemory when refused).
  SortedLinkLines(std::span<const std::uint8_t> text, Memory& memory,
                  const SortingBegins& sortingBegins);

  /// The number of lines (the pieces).
  std::size_t lines() const { return count_; }
  /// The bytes of all the lines, their CRs and LFs included.
  std::size_t size() const { return size_; }
  /// The bytes of the longest line.
  std::size_t longestLine() const { return longest_; }

  /// Writes the lines from number `next` on, in sorted order, into `room`
  /// as long as the next line fits whole; with `compress` every CR and LF
  /// written is dropped. Moves `next` past the lines written and returns
  /// the bytes that `room` holds of them. A room of longestLine() bytes
  /// takes at least one line while there are lines left.
  std::size_t write(std::span<std::uint8_t> room, std::size_t& next, bool compress) const;

 private:
  std::span<const std::uint8_t> text_;
  std::size_t count_ = 0;
  std::size_t size_ = 0;
  std::size_t longest_ = 0;
  /// Where each piece begins; starts_[i + 1] lies behind its line feed.
  std::unique_ptr<std::uint32_t[]> starts_;
  /// Each piece's head length and whether its text is empty, in one byte.
  std::unique_ptr<std::uint8_t[]> heads_;
  /// The pieces' numbers in sorted order.
  std::unique_ptr<std::uint32_t[]> order_;
};

/// Cuts `text` into pieces (a piece runs from the start of the text, or
/// from behind the line feed that ended the one before, through the line
/// feed that ends it), sorts them by the first four bytes of their records
/// (the link text with its first word capitalised, "!!" in front of an
/// empty one, then a line feed and the head), and rebuilds the lines: each
/// piece's head (through the first '>' and every tag opened directly after
/// it), its link text as the record holds it, a line feed. Bytes behind the
/// last '>' form no piece and are dropped. With `compress` every CR and LF
/// is dropped from the result. Calls `sortingBegins` once, just before the
/// sort. Every buffer it grows is granted by `memory` (OutOfMemory when
/// refused); beside the text and the result it holds what SortedLinkLines
/// holds. Offsets are 32-bit: the text is shorter than 4 GiB.
/// Returns the finished text and the number of its lines (the pieces).
struct SortedLines {
  std::vector<std::uint8_t> text;
  std::size_t lines = 0;
};
SortedLines sortLinkLines(std::span<const std::uint8_t> text, bool compress, Memory& memory,
                          const SortingBegins& sortingBegins);

}  // namespace tarn

// The link lines of a list put in order: cut into pieces, sorted by the
// first four bytes of their capitalised link texts, and written again.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/memory.h"
#include "core/sorting.h"

namespace tarn {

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
/// refused); beside the text and the result it holds 9 bytes a piece and
/// what sortKeys holds. Offsets are 32-bit: the text is shorter than 4 GiB.
/// Returns the finished text and the number of its lines (the pieces).
struct SortedLines {
  std::vector<std::uint8_t> text;
  std::size_t lines = 0;
};
SortedLines sortLinkLines(std::span<const std::uint8_t> text, bool compress, Memory& memory,
                          const SortingBegins& sortingBegins);

}  // namespace tarn

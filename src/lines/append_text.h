// The content of the append file as a whole: the part the builders read,
// where an append puts its lines, and what tells the two kinds of line
// apart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/memory.h"

namespace tarn {

/// Where the collected lines of `content` end: at its first 1Ah byte (the
/// end-of-text byte), or at its end when it has none. What follows the 1Ah
/// is no part of the collection.
std::size_t collectedEnd(std::span<const std::uint8_t> content);

/// Puts `lines` into `content` at `end`, its collectedEnd, so that the
/// builders read them; the 1Ah and whatever follows it stay behind them.
/// `content` grows through `memory` (OutOfMemory when refused).
void insertLinesAt(Memory& memory, std::vector<std::uint8_t>& content, std::size_t end,
                   std::span<const std::uint8_t> lines);

/// Where the line that holds the byte before `at` begins: behind the last
/// CR or LF before `at`, or 0. What lines are added at `at` can change only
/// the lines from there on.
std::size_t lineStartBefore(std::span<const std::uint8_t> text, std::size_t at);

/// Whether a line of `text` is a link line: one that begins with "<A HREF"
/// in any letter case. A line begins at the text's start and behind each CR
/// and LF; a "<a href" further on in a line (in a link text) does not count.
bool holdsLinkLines(std::span<const std::uint8_t> text);

/// Whether a line of `text` is a site-search entry's: one that begins with
/// "urlsArray[" or "namesArray[". A '[' further on in a line does not count.
bool holdsEntries(std::span<const std::uint8_t> text);

}  // namespace tarn

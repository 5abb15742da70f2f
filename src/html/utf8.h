// UTF-8 as the WHATWG Encoding standard reads it: a character's bytes, the
// test of a whole text, and the replacement of the sequences that are none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/memory.h"

namespace tarn::html {

using Bytes = std::span<const std::uint8_t>;

/// The replacement character U+FFFD in UTF-8.
inline constexpr std::uint8_t kReplacement[] = {0xEF, 0xBF, 0xBD};

/// Writes `c`, a code point up to 10FFFFh, in UTF-8 at `to` (room for four
/// bytes), and gives the number of bytes written, 1 to 4.
std::size_t encodeUtf8(char32_t c, std::uint8_t* to);

/// Whether `bytes` is UTF-8 throughout: every byte from 80h on stands in a
/// whole sequence of a character from 80h to 10FFFFh in its shortest form,
/// none of them a surrogate (D800h to DFFFh). ASCII is read 32 bytes at
/// a time.
bool isUtf8(Bytes bytes);
/// `p` moved past the ASCII bytes (those below 80h) before `end`, read 32
/// and then eight at a time: the first byte from 80h on, or `end`.
const std::uint8_t* skipAscii(const std::uint8_t* p, const std::uint8_t* end);

/// Appends `bytes` to `out`, each sequence that is no character replaced by
/// U+FFFD as the Encoding standard's decoder replaces it: one for each
/// longest start of a sequence that could begin a character, or for a byte
/// that begins none. Text that is UTF-8 comes out as it stands. `out` grows
/// through `memory`, which throws OutOfMemory when refused.
void appendRepairedUtf8(Bytes bytes, std::vector<std::uint8_t>& out, Memory& memory);

}  // namespace tarn::html

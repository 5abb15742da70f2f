// windows-1252 as the WHATWG Encoding standard reads it: one byte, one
// character.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/memory.h"

namespace tarn::html {

using Bytes = std::span<const std::uint8_t>;

/// The character that `byte` stands for in windows-1252: below 80h and from
/// A0h on the code point of the same number; from 80h to 9Fh the code
/// page's characters (80h the euro sign, 93h a left double quotation mark
/// ...), and 81h, 8Dh, 8Fh, 90h and 9Dh, which have none, the controls of
/// their numbers.
char32_t windows1252Character(std::uint8_t byte);

/// Appends `bytes`, read as windows-1252, to `out` in UTF-8: at most three
/// bytes for each. `out` grows through `memory` (OutOfMemory when refused).
void appendWindows1252AsUtf8(Bytes bytes, std::vector<std::uint8_t>& out, Memory& memory);

}  // namespace tarn::html

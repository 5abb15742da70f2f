// windows-1252 as the WHATWG Encoding standard reads it: one byte, one
// character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace tarn::html {

using Bytes = std::span<const std::uint8_t>;

/// The character that `byte` stands for in windows-1252: below 80h and from
/// A0h on the code point of the same number; from 80h to 9Fh the code
/// page's characters (80h the euro sign, 93h a left double quotation mark
/// ...), and 81h, 8Dh, 8Fh, 90h and 9Dh, which have none, the controls of
/// their numbers.
char32_t windows1252Character(std::uint8_t byte);

/// Writes `bytes`, read as windows-1252, in UTF-8 at `to`, which has room
/// for three bytes for each of them; gives the number of bytes written.
std::size_t windows1252ToUtf8(Bytes bytes, std::uint8_t* to);

}  // namespace tarn::html

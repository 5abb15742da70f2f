// The first-word capitalisation that both page builders give link texts.
#pragma once

#include <cstdint>
#include <span>

namespace tarn {

/// Rewrites `text` in place. Its first word is its first byte and the bytes
/// that follow it up to the first ASCII byte that is no letter A to Z or a
/// to z. When every byte of that word is ASCII, a first byte a to z becomes
/// A to Z (any other first byte stays) and the letters after it become
/// lower case; everything after the word stays as it is. A word that holds
/// a byte from 80h on, a part of a character in UTF-8, Shift_JIS or Big5,
/// stays as it is whole. "CITY NEWS" becomes "City NEWS", "1ST CHOICE"
/// becomes "1st CHOICE"; "CAFÉ BAR" stays.
void capitaliseFirstWord(std::span<std::uint8_t> text);

/// Rewrites `prefix`, a copy of the first bytes of `text`, as
/// capitaliseFirstWord(text) rewrites those bytes.
void capitalisePrefix(std::span<std::uint8_t> prefix, std::span<const std::uint8_t> text);

}  // namespace tarn

// The PC character set (code page 437) as the terminal shows it.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarn {

/// The Unicode character that shows PC character `c`: the glyphs of the PC
/// screen, control codes included (18h is an up arrow, 01h a smiling face);
/// 00h shows as a blank. Never a control character, so no screen byte can
/// act on the terminal.
char16_t cp437CodePoint(std::uint8_t c);

/// A character in UTF-8: one to three bytes.
struct Utf8Char {
  char bytes[3];
  std::uint8_t length;
  std::string_view view() const { return {bytes, length}; }
};

/// PC character `c` as UTF-8.
Utf8Char cp437AsUtf8(std::uint8_t c);

/// The nearest ASCII character to PC character `c`, for a terminal that
/// cannot show the others: 20h to 7Eh as they are, the arrows 18h and 19h
/// as ^ and v, every other byte as ?.
char cp437AsAscii(std::uint8_t c);

}  // namespace tarn

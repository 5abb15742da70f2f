// The PC character set (code page 437) as the terminal shows it.
#pragma once

#include <cstdint>
#include <string>

namespace tarn {

/// The Unicode character that shows PC character `c`: the glyphs of the PC
/// screen, control codes included (18h is an up arrow, 01h a smiling face);
/// 00h shows as a blank. Never a control character, so no screen byte can
/// act on the terminal.
char16_t cp437CodePoint(std::uint8_t c);

/// Appends PC character `c` to `out` as UTF-8.
void appendCp437AsUtf8(std::string& out, std::uint8_t c);

}  // namespace tarn

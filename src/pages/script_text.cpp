/*
 * Turns raw bytes into the insides of script strings in one pass. Both public functions share one
 * loop and differ only in whether the apostrophe is replaced too. A table look-up picks the bytes
 * that need a decision, and the unchanged run before each replacement is appended ahead of it,
 * which keeps the bytes in order.
 */
#include "pages/script_text.h"

#include <array>
#include <string_view>

#include "core/text.h"

namespace tarn {

namespace {

/// The bytes that may be written otherwise: bit 0 in any string, bit 1 in
/// an address only. The plain bytes between them are passed over in one
/// look-up each and copied in runs.
constexpr std::array<std::uint8_t, 256> kEscapes = [] {
  std::array<std::uint8_t, 256> table{};
  for (std::uint8_t c : {'\\', '"', '\r', '\n', '<'}) table[c] = 1;
  table['\''] = 2;
  return table;
}();

void appendEscaped(Memory& memory, std::vector<std::uint8_t>& out,
                   std::span<const std::uint8_t> text, bool address) {
  // Mask 3 tests both table bits and 1 only the first, so an apostrophe (2) stays as it is in a
  // plain string.
  const std::uint8_t escapes = address ? 3 : 1;
  std::size_t copied = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((kEscapes[text[i]] & escapes) == 0) continue;
    std::string_view with;
    std::size_t replaced = 1;
    switch (text[i]) {
      case '\\':
        with = "\\\\";
        break;
      case '"':
        with = "\\\"";
        break;
      case '\r':
        with = "\\r";
        break;
      case '\n':
        with = "\\n";
        break;
      case '\'':
        with = "%27";
        break;
      case '<':
        if (startsWithIgnoringCase(text.subspan(i + 1), "/")) {
          with = "<\\/";
          replaced = 2;
        } else if (startsWithIgnoringCase(text.subspan(i + 1), "!--") ||
                   startsWithIgnoringCase(text.subspan(i + 1), "script")) {
          with = "\\x3C";
        }
        break;
      default:
        break;
    }
    // A '<' as in "a < b" has no replacement: `copied` stays put and the byte goes out with the
    // next run.
    if (with.empty()) continue;
    appendThrough(memory, out, text.subspan(copied, i - copied));
    appendThrough(memory, out, with);
    // The loop's own ++i makes the last step: for "</" at 4, `i` becomes 5 and `copied` 6.
    i += replaced - 1;
    copied = i + 1;
  }
  appendThrough(memory, out, text.subspan(copied));
}

}  // namespace

void appendScriptString(Memory& memory, std::vector<std::uint8_t>& out,
                        std::span<const std::uint8_t> text) {
  appendEscaped(memory, out, text, false);
}

void appendScriptAddress(Memory& memory, std::vector<std::uint8_t>& out,
                         std::span<const std::uint8_t> address) {
  appendEscaped(memory, out, address, true);
}

}  // namespace tarn

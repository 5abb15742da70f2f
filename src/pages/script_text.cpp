#include "pages/script_text.h"

#include <string_view>

#include "core/text.h"

namespace tarn {

namespace {

/// Whether the bytes from `at` on begin with `word`, its letters in any case.
bool beginsWith(std::span<const std::uint8_t> text, std::size_t at, std::string_view word) {
  if (text.size() - at < word.size()) return false;
  return equalIgnoringCase({reinterpret_cast<const char*>(text.data()) + at, word.size()}, word);
}

void appendEscaped(Memory& memory, std::vector<std::uint8_t>& out,
                   std::span<const std::uint8_t> text, bool address) {
  std::size_t copied = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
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
        if (address) with = "%27";
        break;
      case '<':
        if (beginsWith(text, i + 1, "/")) {
          with = "<\\/";
          replaced = 2;
        } else if (beginsWith(text, i + 1, "!--") || beginsWith(text, i + 1, "script")) {
          with = "\\x3C";
        }
        break;
      default:
        break;
    }
    if (with.empty()) continue;
    appendThrough(memory, out, text.subspan(copied, i - copied));
    appendThrough(memory, out, with);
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

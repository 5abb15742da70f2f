/*
 * Changes the first word in place, so "hELLO World" becomes "Hello World".
 */
#include "pages/capitalise.h"

namespace tarn {

namespace {

bool isLower(std::uint8_t c) { return c >= 'a' && c <= 'z'; }
bool isUpper(std::uint8_t c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

void capitaliseFirstWord(std::span<std::uint8_t> text) {
  if (text.empty()) return;
  if (isLower(text[0])) text[0] = static_cast<std::uint8_t>(text[0] - 0x20);
  // Starts behind the first byte whatever that is, so "1ABC" becomes "1abc"; the next non-letter
  // ends the loop.
  for (std::uint8_t& c : text.subspan(1)) {
    if (isUpper(c))
      c = static_cast<std::uint8_t>(c + 0x20);
    else if (!isLower(c))
      break;
  }
}

}  // namespace tarn

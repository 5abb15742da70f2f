/*
 * Recases the first word in place, in one forward pass.
 */
#include "sort/capitalise.h"

#include "core/text.h"

namespace tarn {

void capitaliseFirstWord(std::span<std::uint8_t> text) {
  if (text.empty()) return;
  text[0] = upperCase(text[0]);
  for (std::uint8_t& c : text.subspan(1)) {
    const std::uint8_t lower = foldCase(c);
    // Bytes below 'a' wrap high, so one comparison suffices: '1' gives 208, above 25.
    if (static_cast<std::uint8_t>(lower - 'a') > 'z' - 'a') break;  // no letter
    c = lower;
  }
}

}  // namespace tarn

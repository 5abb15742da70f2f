#include "sort/capitalise.h"

#include "core/text.h"

namespace tarn {

void capitaliseFirstWord(std::span<std::uint8_t> text) {
  if (text.empty()) return;
  text[0] = upperCase(text[0]);
  for (std::uint8_t& c : text.subspan(1)) {
    if (foldCase(c) < 'a' || foldCase(c) > 'z') break;
    c = foldCase(c);
  }
}

}  // namespace tarn

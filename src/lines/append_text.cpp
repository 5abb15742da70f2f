#include "lines/append_text.h"

#include <algorithm>
#include <string_view>

#include "core/text.h"

namespace tarn {

std::size_t collectedEnd(std::span<const std::uint8_t> content) {
  return findByte(content, 0, kEndOfText);
}

void insertLines(Memory& memory, std::vector<std::uint8_t>& content,
                 std::span<const std::uint8_t> lines) {
  const std::size_t end = collectedEnd(content);
  appendThrough(memory, content, lines);
  std::rotate(content.begin() + static_cast<std::ptrdiff_t>(end),
              content.end() - static_cast<std::ptrdiff_t>(lines.size()), content.end());
}

bool holdsLinkLines(std::span<const std::uint8_t> text) {
  static constexpr std::string_view kPattern = "A HREF";
  for (std::size_t i = 0; i + kPattern.size() < text.size(); ++i) {
    if (text[i] != '<') continue;
    if (std::equal(
            kPattern.begin(), kPattern.end(), text.begin() + static_cast<std::ptrdiff_t>(i + 1),
            [](char p, std::uint8_t c) { return upperCase(c) == static_cast<std::uint8_t>(p); }))
      return true;
  }
  return false;
}

bool holdsEntries(std::span<const std::uint8_t> text) {
  return findByte(text, 0, '[') != text.size() || findByte(text, 0, ']') != text.size();
}

}  // namespace tarn

#include "sort/capitalise.h"

#include "core/text.h"

namespace tarn {

namespace {

/// Whether every byte of the first word of `text` is ASCII.
bool firstWordIsAscii(std::span<const std::uint8_t> text) {
  if (text.empty()) return true;
  if (text[0] >= 0x80) return false;
  for (const std::uint8_t c : text.subspan(1)) {
    if (c >= 0x80) return false;
    if (!isAsciiLetter(c)) return true;
  }
  return true;
}

/// The capitals of an ASCII first word, on as many bytes as `text` holds.
void capitaliseAscii(std::span<std::uint8_t> text) {
  if (text.empty()) return;
  text[0] = upperCase(text[0]);
  for (std::uint8_t& c : text.subspan(1)) {
    if (!isAsciiLetter(c)) break;
    c = foldCase(c);
  }
}

}  // namespace

void capitaliseFirstWord(std::span<std::uint8_t> text) {
  if (firstWordIsAscii(text)) capitaliseAscii(text);
}

void capitalisePrefix(std::span<std::uint8_t> prefix, std::span<const std::uint8_t> text) {
  if (firstWordIsAscii(text)) capitaliseAscii(prefix);
}

}  // namespace tarn

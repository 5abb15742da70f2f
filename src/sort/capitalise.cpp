#include "sort/capitalise.h"

#include <algorithm>

#include "core/text.h"

namespace tarn {

namespace {

/// The length of the first word of `text` when every byte of it is ASCII;
/// 0 when one of them is from 80h on (or `text` is empty).
std::size_t asciiWordLength(std::span<const std::uint8_t> text) {
  if (text.empty() || text[0] >= 0x80) return 0;
  std::size_t end = 1;
  while (end < text.size() && isAsciiLetter(text[end])) ++end;
  return end < text.size() && text[end] >= 0x80 ? 0 : end;
}

/// The capitals of an ASCII first word of `length` bytes, on as many of
/// them as `text` holds.
void capitaliseAscii(std::span<std::uint8_t> text, std::size_t length) {
  if (length == 0) return;
  text[0] = upperCase(text[0]);
  for (std::uint8_t& c : text.subspan(1, std::min(length, text.size()) - 1)) c |= 0x20;
}

}  // namespace

void capitaliseFirstWord(std::span<std::uint8_t> text) {
  capitaliseAscii(text, asciiWordLength(text));
}

void capitalisePrefix(std::span<std::uint8_t> prefix, std::span<const std::uint8_t> text) {
  if (!prefix.empty()) capitaliseAscii(prefix, asciiWordLength(text));
}

}  // namespace tarn

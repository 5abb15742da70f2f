// Bytes of text as the program compares and shows them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarn {

/// The byte that ends a text: the old end-of-file mark of DOS editors. It is
/// never written into a file.
constexpr std::uint8_t kEndOfText = 0x1A;

/// `c` with the letters A to Z turned into a to z; every other byte as it is.
constexpr std::uint8_t foldCase(std::uint8_t c) {
  return c >= 'A' && c <= 'Z' ? static_cast<std::uint8_t>(c + 0x20) : c;
}

/// `c` with the letters a to z turned into A to Z; every other byte as it is.
constexpr std::uint8_t upperCase(std::uint8_t c) {
  return c >= 'a' && c <= 'z' ? static_cast<std::uint8_t>(c - 0x20) : c;
}

/// Whether `a` and `b` are equal once A to Z are folded to a to z.
inline bool equalIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return foldCase(static_cast<std::uint8_t>(x)) == foldCase(static_cast<std::uint8_t>(y));
  });
}

/// `text` with a to z turned into A to Z, as the program's messages name files.
inline std::string upperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(upperCase(static_cast<std::uint8_t>(c)));
  return text;
}

}  // namespace tarn

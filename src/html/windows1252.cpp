/*
 * Converts windows-1252 bytes to UTF-8 by looking up a code point for each byte from 80h on and
 * encoding it.
 */
#include "html/windows1252.h"

#include "html/utf8.h"

namespace tarn::html {

namespace {

/// The characters of 80h to 9Fh; 0 where the code page has none.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

char32_t windows1252Character(std::uint8_t byte) {
  // The range test runs first and keeps the index within the table; 81h finds 0 there and comes
  // out as U+0081.
  if (byte >= 0x80 && byte <= 0x9F && kHighControls[byte - 0x80] != 0)
    return kHighControls[byte - 0x80];
  return byte;
}

std::size_t windows1252ToUtf8(Bytes bytes, std::uint8_t* to) {
  std::size_t size = 0;
  for (const std::uint8_t byte : bytes) {
    // No code point here reaches 10000h, so a byte yields at most three: 80h becomes E2 82 AC.
    if (byte < 0x80)
      to[size++] = byte;
    else
      size += encodeUtf8(windows1252Character(byte), to + size);
  }
  return size;
}

}  // namespace tarn::html

#include "extract/page_join.h"

#include <algorithm>
#include <cstring>

#include "core/text.h"

namespace tarn {

namespace {

bool isLineEnd(std::uint8_t byte) { return byte == '\r' || byte == '\n'; }

/// Whether any of the eight bytes of `word` is below 20h.
bool holdsControlByte(std::uint64_t word) { return bytesBelow(word, 0x20) != 0; }

}  // namespace

bool joinPage(std::span<const std::uint8_t> page, std::vector<std::uint8_t>& text) {
  // The joined text is never longer than the page, so it is written through
  // a pointer and cut to length at the end.
  text.resize(page.size());
  std::uint8_t* to = text.data();
  bool lineBreak = false;
  bool skippingLineEnd = false;
  const std::size_t size = page.size();
  for (std::size_t offset = 0; offset < size; ++offset) {
    if (!skippingLineEnd) {
      // Between line ends every byte from 20h up is kept: runs of them are
      // copied eight at a time, up to the word that holds a byte below 20h.
      while (offset + 8 <= size) {
        std::uint64_t word;
        std::memcpy(&word, page.data() + offset, 8);
        if (holdsControlByte(word)) break;
        std::memcpy(to, &word, 8);
        to += 8;
        offset += 8;
      }
      if (offset == size) break;
    }
    const std::uint8_t byte = page[offset];
    if (byte > ' ') {  // kept, and it ends any skipping
      *to++ = byte;
      skippingLineEnd = false;
      continue;
    }
    // A line end met while skipping lies behind one that was already tested
    // at a smaller offset, so testing every line end gives the same flag.
    if (isLineEnd(byte)) {
      if (offset + 2 < size) lineBreak = true;
      skippingLineEnd = true;
      continue;
    }
    if (skippingLineEnd) continue;
    if (byte == ' ') *to++ = byte;
  }
  text.resize(static_cast<std::size_t>(to - text.data()));
  return lineBreak;
}

}  // namespace tarn

#include "html/utf8.h"

#include <cstring>

namespace tarn::html {

namespace {

/// The bytes of the sequence that begins at `p`, before `end`, and whether
/// they form a character; when they do not, the bytes that one U+FFFD
/// stands for (the lead and the continuation bytes that fit it), at least 1.
struct Sequence {
  std::size_t length;
  bool valid;
};

Sequence sequenceAt(const std::uint8_t* p, const std::uint8_t* end) {
  const std::uint8_t lead = *p;
  std::size_t needed = 0;
  // The range of the first continuation byte: narrower after E0h and F0h
  // (no overlong forms), EDh (no surrogates) and F4h (nothing past 10FFFFh).
  std::uint8_t lower = 0x80;
  std::uint8_t upper = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    needed = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    needed = 2;
    if (lead == 0xE0) lower = 0xA0;
    if (lead == 0xED) upper = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    needed = 3;
    if (lead == 0xF0) lower = 0x90;
    if (lead == 0xF4) upper = 0x8F;
  } else {
    return {1, false};
  }
  for (std::size_t i = 1; i <= needed; ++i) {
    if (p + i == end || p[i] < lower || p[i] > upper) return {i, false};
    lower = 0x80;
    upper = 0xBF;
  }
  return {needed + 1, true};
}

}  // namespace

const std::uint8_t* skipAscii(const std::uint8_t* p, const std::uint8_t* end) {
  while (end - p >= 32) {
    std::uint64_t words[4];
    std::memcpy(words, p, 32);
    if (((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080u) != 0) break;
    p += 32;
  }
  while (end - p >= 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    if ((word & 0x8080808080808080u) != 0) break;
    p += 8;
  }
  while (p != end && *p < 0x80) ++p;
  return p;
}

std::size_t encodeUtf8(char32_t c, std::uint8_t* to) {
  if (c < 0x80) {
    to[0] = static_cast<std::uint8_t>(c);
    return 1;
  }
  if (c < 0x800) {
    to[0] = static_cast<std::uint8_t>(0xC0 | (c >> 6));
    to[1] = static_cast<std::uint8_t>(0x80 | (c & 0x3F));
    return 2;
  }
  if (c < 0x10000) {
    to[0] = static_cast<std::uint8_t>(0xE0 | (c >> 12));
    to[1] = static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F));
    to[2] = static_cast<std::uint8_t>(0x80 | (c & 0x3F));
    return 3;
  }
  to[0] = static_cast<std::uint8_t>(0xF0 | (c >> 18));
  to[1] = static_cast<std::uint8_t>(0x80 | ((c >> 12) & 0x3F));
  to[2] = static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F));
  to[3] = static_cast<std::uint8_t>(0x80 | (c & 0x3F));
  return 4;
}

bool isUtf8(Bytes bytes) {
  const std::uint8_t* p = bytes.data();
  const std::uint8_t* const end = p + bytes.size();
  for (p = skipAscii(p, end); p != end; p = skipAscii(p, end)) {
    const Sequence sequence = sequenceAt(p, end);
    if (!sequence.valid) return false;
    p += sequence.length;
  }
  return true;
}

void appendRepairedUtf8(Bytes bytes, std::vector<std::uint8_t>& out, Memory& memory) {
  reserveThrough(memory, out, out.size() + bytes.size());
  const std::uint8_t* p = bytes.data();
  const std::uint8_t* const end = p + bytes.size();
  // Each run of characters is appended whole, then the U+FFFD for the
  // sequence that ended it.
  const std::uint8_t* run = p;
  while ((p = skipAscii(p, end)) != end) {
    const Sequence sequence = sequenceAt(p, end);
    if (sequence.valid) {
      p += sequence.length;
      continue;
    }
    appendThrough(memory, out, Bytes(run, p));
    appendThrough(memory, out, Bytes(kReplacement));
    p += sequence.length;
    run = p;
  }
  appendThrough(memory, out, Bytes(run, end));
}

}  // namespace tarn::html

// Bytes of text as the program compares and shows them.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tarn {

/// The byte that ends a text: the end-of-file mark that some editors write
/// at a file's end. It is never written into a file.
constexpr std::uint8_t kEndOfText = 0x1A;

/// `c` with the letters A to Z turned into a to z; every other byte as it is.
constexpr std::uint8_t foldCase(std::uint8_t c) {
  return c >= 'A' && c <= 'Z' ? static_cast<std::uint8_t>(c + 0x20) : c;
}

/// One in each byte of a word: times a byte, that byte in every place.
constexpr std::uint64_t kEachByte = 0x0101010101010101u;

/// The high bit of each byte of `word` below `limit` (at most 80h), eight
/// at once: exact up to the first such byte, which is all a search needs;
/// a byte behind it may be marked too.
constexpr std::uint64_t bytesBelow(std::uint64_t word, std::uint8_t limit) {
  return (word - kEachByte * limit) & ~word & kEachByte * 0x80;
}

/// The same for each byte of `word` that is `byte`.
constexpr std::uint64_t bytesEqualTo(std::uint64_t word, std::uint8_t byte) {
  return bytesBelow(word ^ kEachByte * byte, 1);
}

/// `bytes` as the text they spell: the inverse of bytesOf.
inline std::string_view textOf(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// The eight bytes of `word` each with A to Z turned into a to z, at once:
/// bit 7 marks a byte from 'A' up that is not above 'Z' and below 80h, and
/// two places further down it is the bit that folding sets.
constexpr std::uint64_t foldCaseWord(std::uint64_t word) {
  constexpr std::uint64_t kEach = 0x0101010101010101u;
  const std::uint64_t low = word & kEach * 0x7F;
  const std::uint64_t fromA = low + kEach * (0x80 - 'A');
  const std::uint64_t pastZ = low + kEach * (0x80 - 'Z' - 1);
  return word | ((fromA & ~pastZ & ~word & kEach * 0x80) >> 2);
}

/// The first eight bytes of `name`, A to Z folded, as one word (the first
/// byte the lowest), zero bytes behind a shorter name.
inline std::uint64_t foldedHead(std::span<const std::uint8_t> name) {
  std::uint64_t head = 0;
  for (std::size_t i = 0; i < name.size() && i < 8; ++i)
    head |= std::uint64_t{foldCase(name[i])} << (8 * i);
  return head;
}

/// `c` with the letters a to z turned into A to Z; every other byte as it is.
constexpr std::uint8_t upperCase(std::uint8_t c) {
  return c >= 'a' && c <= 'z' ? static_cast<std::uint8_t>(c - 0x20) : c;
}

/// Whether `c` is white space as HTML and the Encoding standard count it:
/// a tab, a line feed, a form feed, a carriage return or a blank.
constexpr bool isAsciiWhitespace(std::uint8_t c) {
  return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

/// Whether `c` is one of the letters A to Z or a to z.
constexpr bool isAsciiLetter(std::uint8_t c) { return foldCase(c) >= 'a' && foldCase(c) <= 'z'; }

/// The bytes of `text`, as the program compares them.
inline std::span<const std::uint8_t> bytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// Whether `a` and `b` are equal once A to Z are folded to a to z.
inline bool equalIgnoringCase(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](std::uint8_t x, std::uint8_t y) { return foldCase(x) == foldCase(y); });
}

/// The same for texts.
inline bool equalIgnoringCase(std::string_view a, std::string_view b) {
  return equalIgnoringCase(bytesOf(a), bytesOf(b));
}

/// The same for bytes and a text.
inline bool equalIgnoringCase(std::span<const std::uint8_t> a, std::string_view b) {
  return equalIgnoringCase(a, bytesOf(b));
}

/// Whether `text` begins with `word`, byte for byte.
inline bool startsWith(std::span<const std::uint8_t> text, std::string_view word) {
  return text.size() >= word.size() &&
         (word.empty() || std::memcmp(text.data(), word.data(), word.size()) == 0);
}

/// Whether `text` begins with `word`, A to Z and a to z taken as one; the
/// word as written is compared first, as most texts hold it so.
inline bool startsWithIgnoringCase(std::span<const std::uint8_t> text, std::string_view word) {
  if (text.size() < word.size()) return false;
  return startsWith(text, word) || equalIgnoringCase(text.first(word.size()), word);
}

/// `text` with a to z turned into A to Z, as the program's messages name files.
inline std::string upperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(upperCase(static_cast<std::uint8_t>(c)));
  return text;
}

/// The offset of the first `byte` in [from, to) of `text`, or `to` when
/// there is none.
inline std::size_t findByte(std::span<const std::uint8_t> text, std::size_t from, std::size_t to,
                            std::uint8_t byte) {
  if (from >= to) return to;
  const void* hit = std::memchr(text.data() + from, byte, to - from);
  if (hit == nullptr) return to;
  return static_cast<std::size_t>(static_cast<const std::uint8_t*>(hit) - text.data());
}

/// The same up to the end of `text`.
inline std::size_t findByte(std::span<const std::uint8_t> text, std::size_t from,
                            std::uint8_t byte) {
  return findByte(text, from, text.size(), byte);
}

/// The same between pointers: the first `byte` in [at, end), or `end`.
inline const std::uint8_t* findByte(const std::uint8_t* at, const std::uint8_t* end,
                                    std::uint8_t byte) {
  const void* hit = std::memchr(at, byte, static_cast<std::size_t>(end - at));
  return hit == nullptr ? end : static_cast<const std::uint8_t*>(hit);
}

/// The same, for a byte that mostly stands close: the 16 bytes from `from`
/// are looked at first without a call, where the machine compares 16 bytes
/// at once (SSE2).
inline std::size_t findByteSoon(std::span<const std::uint8_t> text, std::size_t from,
                                std::uint8_t byte) {
#if defined(__SSE2__)
  if (from <= text.size() && text.size() - from >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + from));
    const int hits =
        _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(byte))));
    if (hits != 0)
      return from + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(hits)));
    from += 16;
  }
#endif
  return findByte(text, from, byte);
}

/// What holdsAny looks for: a byte below `below` (at most 80h; 0 for none),
/// a byte `a` or `b` (neither 0), and with `blankPairs` two blanks side by
/// side.
struct ByteTest {
  std::uint8_t below;
  std::uint8_t a;
  std::uint8_t b;
  bool blankPairs = false;
};

namespace detail {

/// Whether `word` holds what `test` finds; a pair of blanks counts within
/// the word.
constexpr bool wordHolds(std::uint64_t word, const ByteTest& test) {
  std::uint64_t hits = bytesEqualTo(word, test.a) | bytesEqualTo(word, test.b);
  if (test.below != 0) hits |= bytesBelow(word, test.below);
  if (test.blankPairs) {
    const std::uint64_t blanks = bytesEqualTo(word, ' ');
    hits |= blanks & (std::endian::native == std::endian::little ? blanks << 8 : blanks >> 8);
  }
  return hits != 0;
}

}  // namespace detail

/// Whether `text` holds what `test` looks for. Sixteen bytes at a time
/// where the machine compares 16 at once (SSE2), eight elsewhere; the last
/// sixteen or eight overlap those before, which holds every pair of
/// neighbours in one piece looked at; a text of fewer than eight bytes is
/// looked at byte by byte.
inline bool holdsAny(std::span<const std::uint8_t> text, const ByteTest& test) {
  const std::size_t size = text.size();
  const std::uint8_t* const p = text.data();
  if (size < 8) {
    for (std::size_t i = 0; i < size; ++i) {
      const std::uint8_t c = p[i];
      if (c < test.below || c == test.a || c == test.b) return true;
      if (test.blankPairs && c == ' ' && i > 0 && p[i - 1] == ' ') return true;
    }
    return false;
  }
#if defined(__SSE2__)
  if (size >= 16) {
    const __m128i a = _mm_set1_epi8(static_cast<char>(test.a));
    const __m128i b = _mm_set1_epi8(static_cast<char>(test.b));
    const __m128i blank = _mm_set1_epi8(' ');
    // x is below `below` when the smaller of x and below - 1 is x.
    const __m128i highest = _mm_set1_epi8(static_cast<char>(test.below - 1));
    const auto hits = [&](std::size_t at) {
      const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at));
      __m128i found = _mm_or_si128(_mm_cmpeq_epi8(x, a), _mm_cmpeq_epi8(x, b));
      if (test.below != 0) found = _mm_or_si128(found, _mm_cmpeq_epi8(_mm_min_epu8(x, highest), x));
      auto mask = static_cast<unsigned>(_mm_movemask_epi8(found));
      if (test.blankPairs) {
        const auto blanks = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, blank)));
        mask |= blanks & (blanks >> 1);
      }
      return mask;
    };
    std::size_t at = 0;
    for (; at + 16 < size; at += 16) {
      if (hits(at) != 0) return true;
      // A pair across the step: the last byte looked at and the next.
      if (test.blankPairs && p[at + 15] == ' ' && p[at + 16] == ' ') return true;
    }
    return hits(size - 16) != 0;
  }
#endif
  std::uint64_t word;
  std::size_t at = 0;
  for (; at + 8 < size; at += 8) {
    std::memcpy(&word, p + at, 8);
    if (detail::wordHolds(word, test)) return true;
    if (test.blankPairs && p[at + 7] == ' ' && p[at + 8] == ' ') return true;
  }
  std::memcpy(&word, p + size - 8, 8);
  return detail::wordHolds(word, test);
}

/// Where a line of `text` from `from` ends: at the first line feed at or
/// after `from`, or at the text's end; and whether a byte from 80h on
/// stands in it before that. Sixteen bytes at a time, both at once, where
/// the machine compares 16 bytes at once (SSE2).
struct LineEnd {
  std::size_t at;
  bool high;
};
inline LineEnd findLineEnd(std::span<const std::uint8_t> text, std::size_t from) {
  unsigned high = 0;
#if defined(__SSE2__)
  const __m128i lineFeed = _mm_set1_epi8('\n');
  for (; from <= text.size() && text.size() - from >= 16; from += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + from));
    const auto feeds = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lineFeed)));
    const auto highs = static_cast<unsigned>(_mm_movemask_epi8(bytes));
    if (feeds != 0) {
      const int at = std::countr_zero(feeds);
      high |= highs & ((1u << at) - 1);
      return {from + static_cast<std::size_t>(at), high != 0};
    }
    high |= highs;
  }
#endif
  for (; from < text.size() && text[from] != '\n'; ++from) high |= text[from] & 0x80u;
  return {std::min(from, text.size()), high != 0};
}

/// How many times `byte` stands in `text`. Where the machine compares 16
/// bytes at once (SSE2) they are counted 16 at a time, so that a byte that
/// stands every few bytes costs no call for each.
inline std::size_t countByte(std::span<const std::uint8_t> text, std::uint8_t byte) {
  std::size_t count = 0;
  std::size_t at = 0;
#if defined(__SSE2__)
  // Each of 16 byte counters takes at most 255 hits before they are summed.
  const __m128i wanted = _mm_set1_epi8(static_cast<char>(byte));
  constexpr std::size_t kRound = 255 * 16;
  while (text.size() - at >= 16) {
    const std::size_t end = at + std::min(kRound, (text.size() - at) / 16 * 16);
    __m128i counters = _mm_setzero_si128();
    for (; at < end; at += 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
      counters = _mm_sub_epi8(counters, _mm_cmpeq_epi8(bytes, wanted));
    }
    const __m128i sums = _mm_sad_epu8(counters, _mm_setzero_si128());
    count += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
             static_cast<std::size_t>(_mm_extract_epi16(sums, 4));
  }
#endif
  for (; at < text.size(); ++at) count += text[at] == byte;
  return count;
}

}  // namespace tarn

#include "lines/collected_scan.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>
#include <vector>

#include "lines/link_key.h"
#include "lines/link_line.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tarn {

namespace {

using Bytes = std::span<const std::uint8_t>;

std::uint64_t load(const std::uint8_t* at) {
  std::uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

std::uint64_t wordOf(std::string_view eight) {
  return load(reinterpret_cast<const std::uint8_t*>(eight.data()));
}

/// A link line's start and end, as the link types write them.
constexpr std::string_view kLineStart = kLinkLineStart;
constexpr std::string_view kLineEnd = kLinkLineEnd.substr(0, kLinkLineEnd.size() - 2);
static_assert(kLineStart.size() == 9 && kLineEnd.size() == 8);

/// A bit for each LF of the 64 bytes of `text` from `block` (or as many as
/// there are), the first byte's lowest.
[[gnu::always_inline]] inline std::uint64_t lineFeedsOf(Bytes text, std::size_t block) {
  const std::uint8_t* const at = text.data() + block;
#if defined(__SSE2__)
  if (text.size() - block >= 64) {
    const __m128i lineFeed = _mm_set1_epi8('\n');
    auto sixteen = [&](int part) -> std::uint64_t {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * part));
      return static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lineFeed)));
    };
    return sixteen(0) | sixteen(1) << 16 | sixteen(2) << 32 | sixteen(3) << 48;
  }
#endif
  std::uint64_t bits = 0;
  const std::size_t size = std::min<std::size_t>(64, text.size() - block);
  for (std::size_t i = 0; i < size; ++i) bits |= std::uint64_t{at[i] == '\n'} << i;
  return bits;
}

/// The fingerprint of a head: its size, and its last eight bytes and the
/// eight in its middle when it has eight. Heads mostly begin alike, with
/// a site's own addresses.
std::uint64_t fingerprint(Bytes head) {
  const std::uint64_t size = head.size();
  if (size < 8) return size * 0x9E3779B97F4A7C15u;
  const std::uint64_t middle = load(head.data() + (size - 8) / 2);
  const std::uint64_t last = load(head.data() + size - 8);
  return (std::rotl(middle, 29) ^ last ^ size) * 0x9E3779B97F4A7C15u;
}

/// The fingerprints of a page's links, as bits of a table that has about
/// 64 bits for each link.
class Fingerprints {
 public:
  Fingerprints(Memory& memory, std::size_t links) {
    while (shift_ > 40 && (std::uint64_t{1} << (64 - shift_)) < links * 64) --shift_;
    const std::size_t words = (std::size_t{1} << (64 - shift_)) / 64;
    reserveThrough(memory, bits_, words);
    bits_.assign(words, 0);
  }
  void add(Bytes head) {
    const std::uint64_t bit = fingerprint(head) >> shift_;
    bits_[bit / 64] |= std::uint64_t{1} << (bit % 64);
  }
  bool has(Bytes head) const {
    const std::uint64_t bit = fingerprint(head) >> shift_;
    return (bits_[bit / 64] & std::uint64_t{1} << (bit % 64)) != 0;
  }

 private:
  /// 64 less the bits of a fingerprint that are kept: from 16 to 24.
  int shift_ = 48;
  std::vector<std::uint64_t> bits_;
};

/// Calls `visit` with the key of each link of `collected` and where its
/// line begins, as readLinkAt reads them line by line; but a line as the
/// link types write it (`<A HREF="`, its head, `</A><BR>`, CR LF) only when
/// `wanted` takes its head.
template <typename Wanted, typename Visit>
void forEachLink(Bytes collected, const Wanted& wanted, const Visit& visit) {
  const std::uint8_t* const text = collected.data();
  const std::uint64_t startWord = wordOf(kLineStart.substr(0, 8));
  const std::uint64_t endWord = wordOf(kLineEnd);
  // Any line, as readLinkAt reads it; gives where the next line begins.
  auto read = [&](std::size_t start) {
    const LinkAt link = readLinkAt(collected, start);
    if (link.key) visit(*link.key, start);
    return link.next;
  };
  std::size_t start = 0;
  for (std::size_t block = 0; block < collected.size(); block += 64) {
    for (std::uint64_t bits = lineFeedsOf(collected, block); bits != 0; bits &= bits - 1) {
      const std::size_t lineFeed = block + static_cast<std::size_t>(std::countr_zero(bits));
      // The names line of an entry is read with its address line.
      if (lineFeed < start) continue;
      if (lineFeed - start >= kLineStart.size() + kLineEnd.size() + 1 &&
          text[lineFeed - 1] == '\r' && load(text + lineFeed - 1 - kLineEnd.size()) == endWord &&
          load(text + start) == startWord && text[start + 8] == kLineStart[8]) {
        const std::uint8_t* const head = text + start + kLineStart.size();
        const Bytes bytes(head, text + lineFeed - 1 - kLineEnd.size());
        if (wanted(bytes)) visit(LinkKey{bytes, {}, false}, start);
        start = lineFeed + 1;
      } else {
        start = read(start);
      }
    }
  }
  // The last line, when no LF ends it.
  if (start < collected.size()) read(start);
}

}  // namespace

void leaveOutCollected(Memory& memory, Bytes collected, PageLinks& page) {
  const std::size_t lines = page.starts.size();
  if (lines == 0) return;
  LinkSet set;
  set.reserve(memory, lines);
  Fingerprints fingerprints(memory, lines);
  std::vector<std::uint8_t> joined;
  for (std::size_t i = 0; i < lines; ++i) {
    const LinkAt link = readLinkAt(page.lines, page.starts[i]);
    if (!link.key) continue;
    set.insertNew(memory, page.hashes[i], page.starts[i]);
    fingerprints.add(joinedKey(memory, *link.key, joined));
  }

  std::vector<std::uint8_t> collectedBefore;
  reserveThrough(memory, collectedBefore, lines);
  collectedBefore.assign(lines, 0);
  auto note = [&](const LinkKey& key, std::size_t) {
    if (const auto start = set.find(page.lines, key, set.hashOf(memory, key))) {
      const auto at = std::lower_bound(page.starts.begin(), page.starts.end(), *start);
      collectedBefore[static_cast<std::size_t>(at - page.starts.begin())] = 1;
    }
  };
  forEachLink(
      collected, [&](Bytes head) { return fingerprints.has(head); }, note);

  std::size_t kept = 0;
  std::size_t to = 0;
  for (std::size_t i = 0; i < lines; ++i) {
    const std::size_t from = page.starts[i];
    const std::size_t end = i + 1 < lines ? page.starts[i + 1] : page.lines.size();
    if (collectedBefore[i] != 0) {
      ++page.repeats;
      continue;
    }
    std::copy(page.lines.begin() + static_cast<std::ptrdiff_t>(from),
              page.lines.begin() + static_cast<std::ptrdiff_t>(end),
              page.lines.begin() + static_cast<std::ptrdiff_t>(to));
    page.starts[kept] = static_cast<std::uint32_t>(to);
    page.hashes[kept] = page.hashes[i];
    ++kept;
    to += end - from;
  }
  page.lines.resize(to);
  page.starts.resize(kept);
  page.hashes.resize(kept);
}

void holdCollected(Memory& memory, Bytes collected, LinkSet& set) {
  // Room for lines of 64 bytes, about what a link line takes.
  set.reserve(memory, collected.size() / 64);
  forEachLink(
      collected, [](Bytes) { return true; },
      [&](const LinkKey& key, std::size_t start) {
        set.insert(memory, collected, key, set.hashOf(memory, key), start);
      });
}

}  // namespace tarn

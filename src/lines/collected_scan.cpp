#include "lines/collected_scan.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "core/text.h"
#include "lines/entry.h"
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

/// The fingerprint of a head of `size` bytes whose eight bytes from an
/// offset `wordAt` gives: its size, and its last eight bytes and the eight
/// in its middle when it has eight. Heads mostly begin alike, with a site's
/// own addresses.
template <typename WordAt>
std::uint64_t fingerprint(std::uint64_t size, const WordAt& wordAt) {
  if (size < 8) return size * 0x9E3779B97F4A7C15u;
  return (std::rotl(wordAt((size - 8) / 2), 29) ^ wordAt(size - 8) ^ size) * 0x9E3779B97F4A7C15u;
}

std::uint64_t fingerprint(Bytes head) {
  return fingerprint(head.size(), [&](std::size_t at) { return load(head.data() + at); });
}

/// The fingerprint of an entry's link: that of the head of the link line of
/// its address and text (joinedKey), without that line.
std::uint64_t fingerprint(Bytes address, Bytes text) {
  static constexpr std::string_view kTagEnd = kLinkLineTagEnd;
  auto wordAt = [&](std::size_t at) {
    if (at + 8 <= address.size()) return load(address.data() + at);
    if (at >= address.size() + kTagEnd.size())
      return load(text.data() + (at - address.size() - kTagEnd.size()));
    std::uint8_t bytes[8];
    for (std::size_t k = 0; k < 8; ++k, ++at) {
      bytes[k] = at < address.size() ? address[at]
                 : at < address.size() + kTagEnd.size()
                     ? kTagEnd[at - address.size()]
                     : text[at - address.size() - kTagEnd.size()];
    }
    return load(bytes);
  };
  return fingerprint(address.size() + kTagEnd.size() + text.size(), wordAt);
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
  void add(Bytes head) { set(fingerprint(head)); }
  bool line(Bytes head) const { return has(fingerprint(head)); }
  bool entry(Bytes address, Bytes text) const { return has(fingerprint(address, text)); }

 private:
  void set(std::uint64_t fingerprint) {
    const std::uint64_t bit = fingerprint >> shift_;
    bits_[bit / 64] |= std::uint64_t{1} << (bit % 64);
  }
  bool has(std::uint64_t fingerprint) const {
    const std::uint64_t bit = fingerprint >> shift_;
    return (bits_[bit / 64] & std::uint64_t{1} << (bit % 64)) != 0;
  }

  /// 64 less the bits of a fingerprint that are kept: from 16 to 24.
  int shift_ = 48;
  std::vector<std::uint64_t> bits_;
};

/// Takes every link.
struct EveryLink {
  bool line(Bytes) const { return true; }
  bool entry(Bytes, Bytes) const { return true; }
};

/// An entry's address and text where its two lines are as the link types
/// write them: `urlsArray[`, digits, `]="`, the address, `"` CR LF, then
/// `namesArray[`, the same form, the text, `"` CR LF (the second line ended
/// by `namesEnd`, its LF). Where readEntry takes such lines, readLinkAt
/// reads this address and this text from them.
struct EntryParts {
  Bytes address;
  Bytes text;
};
std::optional<EntryParts> entryParts(Bytes text, std::size_t start, std::size_t lineFeed,
                                     std::size_t namesEnd) {
  // The string of the line [from, end) behind `lineStart` and its number.
  auto string = [&](std::size_t from, std::size_t end,
                    std::string_view lineStart) -> std::optional<Bytes> {
    std::size_t at = from + lineStart.size();
    const std::size_t digits = at;
    // Fewer digits than keep a names line's quote within readEntry's reach.
    const std::uint8_t* digit = text.data() + at;
    const std::uint8_t* const most = text.data() + std::min(end, digits + 900);
    while (digit < most && static_cast<unsigned>(*digit - '0') < 10) ++digit;
    at = static_cast<std::size_t>(digit - text.data());
    if (at == digits || end - at < kEntryNumberEnd.size() + 2 || text[end - 1] != '\r' ||
        text[end - 2] != '"' ||
        std::memcmp(text.data() + at, kEntryNumberEnd.data(), kEntryNumberEnd.size()) != 0)
      return std::nullopt;
    at += kEntryNumberEnd.size();
    if (at > end - 2) return std::nullopt;
    return text.subspan(at, end - 2 - at);
  };
  if (namesEnd == text.size() || namesEnd - (lineFeed + 1) < kNamesLineStart.size() ||
      std::memcmp(text.data() + lineFeed + 1, kNamesLineStart.data(), kNamesLineStart.size()) != 0)
    return std::nullopt;
  const auto address = string(start, lineFeed, kAddressLineStart);
  const auto names = string(lineFeed + 1, namesEnd, kNamesLineStart);
  if (!address || !names) return std::nullopt;
  return EntryParts{*address, *names};
}

/// Calls `visit` with the key of each link of `collected` and where its
/// line begins, as readLinkAt reads them line by line; but a line as the
/// link types write it (`<A HREF="`, its head, `</A><BR>`, CR LF) only when
/// `wanted.line` takes its head, and an entry as they write it (entryParts)
/// only when `wanted.entry` takes its address and text.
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
        if (wanted.line(bytes)) visit(LinkKey{bytes, {}, false}, start);
        start = lineFeed + 1;
      } else if (lineFeed - start >= kAddressLineStart.size() &&
                 std::memcmp(text + start, kAddressLineStart.data(), kAddressLineStart.size()) ==
                     0) {
        // An entry, read only when its link's fingerprint is wanted.
        const std::size_t namesEnd = findByte(collected, lineFeed + 1, '\n');
        if (const auto entry = entryParts(collected, start, lineFeed, namesEnd)) {
          if (wanted.entry(entry->address, entry->text)) read(start);
          start = namesEnd + 1;
        } else {
          start = read(start);
        }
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
  forEachLink(collected, fingerprints, note);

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
  forEachLink(collected, EveryLink{}, [&](const LinkKey& key, std::size_t start) {
    set.insert(memory, collected, key, set.hashOf(memory, key), start);
  });
}

}  // namespace tarn

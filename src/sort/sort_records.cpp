#include "sort/sort_records.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <span>
#include <utility>

#include "core/memory.h"

// The insertion sort that defines the order probes its binary search against
// records it finds by walking the buffer. The records placed so far are
// always in key order, so a probe at rank r meets a smaller key when r is
// below the number of placed records with smaller keys, an equal one inside
// the group of the new record's own key, a greater one beyond it. Those two
// counts come from a Fenwick tree over the distinct keys, which gives each
// record's insertion place; a second pass, backwards, turns the places into
// final slots (each record takes the p-th slot that later records left free).

namespace tarn {
namespace {

using Index = std::uint32_t;

struct RecordText {
  std::size_t begin;
  /// Bytes before the NUL, or before the end of the input.
  std::size_t length;
};

std::vector<RecordText> splitRecords(std::span<const std::uint8_t> records, std::size_t count,
                                     Memory& memory) {
  std::vector<RecordText> texts;
  // Every record takes at least one byte.
  reserveThrough(memory, texts, std::min(count, records.size()));
  std::size_t at = 0;
  while (texts.size() < count && at < records.size()) {
    const void* nul = std::memchr(records.data() + at, 0, records.size() - at);
    const std::size_t end =
        nul == nullptr
            ? records.size()
            : static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - records.data());
    texts.push_back({at, end - at});
    at = end + 1;
  }
  return texts;
}

/// Ranks the keys of `n` records of `width` bytes, byte j of record r's key
/// being keyByte(r, j) and varies(j) false when all keys share byte j: equal
/// keys share a rank, a greater key has a greater one. The ranks go into
/// `ranks`, which may be the very room the keys are read from: every key is
/// read before the first rank is written. Returns the number of distinct
/// keys.
template <typename KeyByte, typename Varies>
std::size_t rankBy(std::size_t n, std::size_t width, const KeyByte& keyByte, const Varies& varies,
                   Index* ranks, Memory& memory) {
  std::vector<std::size_t> varying;
  for (std::size_t j = width; j-- > 0;)
    if (n > 1 && varies(j)) varying.push_back(j);
  if (varying.empty()) {
    std::fill_n(ranks, n, Index{0});
    return n == 0 ? 0 : 1;
  }

  // Least significant byte first, each pass stable, so the order ends up
  // sorted by the whole key. A byte that all keys share needs no pass, and
  // keys can differ only in the bytes that vary.
  auto column = grantedArray<std::uint8_t>(memory, n);
  auto order = grantedArray<Index>(memory, n);
  auto spare = grantedArray<Index>(memory, n);
  for (std::size_t r = 0; r < n; ++r) order[r] = static_cast<Index>(r);
  for (std::size_t j : varying) {
    std::array<std::size_t, 257> start{};
    for (std::size_t r = 0; r < n; ++r) {
      column[r] = keyByte(r, j);
      ++start[column[r] + 1u];
    }
    for (std::size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
    for (std::size_t t = 0; t < n; ++t) {
      const Index r = order[t];
      spare[start[column[r]]++] = r;
    }
    order.swap(spare);
  }
  // The rank at each place of the order first, while the keys can still be
  // read; then each record's own.
  Index rank = 0;
  spare[0] = 0;
  for (std::size_t t = 1; t < n; ++t) {
    for (std::size_t j : varying)
      if (keyByte(order[t], j) != keyByte(order[t - 1], j)) {
        ++rank;
        break;
      }
    spare[t] = rank;
  }
  for (std::size_t t = 0; t < n; ++t) ranks[order[t]] = spare[t];
  return std::size_t{rank} + 1;
}

/// Each record's key rank, into `ranks`; returns the number of distinct
/// keys. Key bytes that lie past every record are 00h for all of them and
/// take no part.
std::size_t rankKeys(std::span<const std::uint8_t> records, const std::vector<RecordText>& texts,
                     std::size_t keyOffset, std::size_t keyLength, Index* ranks, Memory& memory) {
  std::size_t longest = 0;
  for (const RecordText& t : texts) longest = std::max(longest, t.length);
  const std::size_t width = longest > keyOffset ? std::min(keyLength, longest - keyOffset) : 0;
  // Byte j of record r's key; 00h past the record's end.
  const auto keyByte = [&](std::size_t r, std::size_t j) {
    const RecordText& t = texts[r];
    const std::size_t at = keyOffset + j;
    return at < t.length ? records[t.begin + at] : std::uint8_t{0};
  };
  const auto varies = [&](std::size_t j) {
    const std::uint8_t first = keyByte(0, j);
    for (std::size_t r = 1; r < texts.size(); ++r)
      if (keyByte(r, j) != first) return true;
    return false;
  };
  return rankBy(texts.size(), width, keyByte, varies, ranks, memory);
}

/// Where the binary search over `placed` sorted records puts a new record
/// when `smaller` of them have a smaller key and `equal` (at least 1) the
/// same key: directly in front of the first equal record a probe meets. With
/// an equal key present the probe never reaches past the last record.
Index placeAmongEqual(Index placed, Index smaller, Index equal) {
  Index lo = 0;
  Index hi = placed;
  for (;;) {
    const Index mid = lo + (hi - lo) / 2;
    if (mid < smaller)
      lo = mid + 1;
    else if (mid >= smaller + equal)
      hi = mid - 1;
    else
      return mid;
  }
}

/// One step of the descent to the slot a record takes: `skip` free slots
/// are still to be passed, and `passed` is the node that ends the ranges
/// passed so far (its number is the count of slots in front). The ranges
/// here are `width` slots wide; `count` is the node's count. Turning left,
/// the step lowers that count, the node covering the slot taken.
template <typename Passed, typename C>
inline void descend(std::size_t width, Passed& passed, Index& skip, C& count) {
  if (count <= skip) {
    skip -= count;
    passed += width;
  } else {
    --count;
  }
}

/// A tree too large for the caches counts in 16 bits the slots of every
/// range up to kNarrowWidth wide, so that it takes half the memory, and half
/// the room in the caches, that 32-bit counts would; only the few wider
/// ranges (every kNarrowWidth-th node) count in 32 bits.
using Count = std::uint16_t;
constexpr std::size_t kNarrowWidth = std::size_t{1} << 15;

/// The backward pass over a tree of 2^Levels slots (at most kNarrowWidth),
/// one record at a time: records from the last to the first each take the
/// place-th free slot. For a tree that lies in the caches, the instructions
/// are the cost: the levels are unrolled, so that with the level count
/// known at compile time each step's width is a constant and no loop test
/// or shift is left between the steps. The node of the whole range is never
/// read.
template <std::size_t Levels>
void takeSlotsUnrolled(const Index* place, std::size_t n, Index* tree, Index* order) {
  for (std::size_t i = n; i-- > 0;) {
    Index skip = place[i];
    Index* passed = tree;
    [&]<std::size_t... L>(std::index_sequence<L...>) {
      constexpr std::size_t kTop = std::size_t{1} << Levels;
      (descend(kTop >> (L + 1), passed, skip, passed[kTop >> (L + 1)]), ...);
    }
    (std::make_index_sequence<Levels>{});
    order[static_cast<std::size_t>(passed - tree)] = static_cast<Index>(i);
  }
}

/// The same over a larger tree of `size` slots, whose ranges wider than
/// kNarrowWidth count in `wide` (node k at k / kNarrowWidth), where each
/// step waits on the memory for its node: four records go down at once,
/// level by level, the latest first at each level. A record reads at a
/// level only nodes of that level's width, and every later record has by
/// then made every change it makes to them, so the slots are those the
/// records taken one by one would get; the four chains of loads overlap (on
/// 8,388,608 records of one key this takes half the time of one record at a
/// time).
void takeSlotsFourAtOnce(const Index* place, std::size_t n, std::size_t size, Count* narrow,
                         Index* wide, Index* order) {
  const auto step = [&](std::size_t width, std::size_t& passed, Index& skip) {
    if (width > kNarrowWidth)
      descend(width, passed, skip, wide[(passed + width) / kNarrowWidth]);
    else
      descend(width, passed, skip, narrow[passed + width]);
  };
  std::size_t i = n;
  for (; i >= 4; i -= 4) {
    Index s0 = place[i - 1], s1 = place[i - 2], s2 = place[i - 3], s3 = place[i - 4];
    std::size_t p0 = 0, p1 = 0, p2 = 0, p3 = 0;
    for (std::size_t width = size / 2; width > 0; width /= 2) {
      step(width, p0, s0);
      step(width, p1, s1);
      step(width, p2, s2);
      step(width, p3, s3);
    }
    order[p0] = static_cast<Index>(i - 1);
    order[p1] = static_cast<Index>(i - 2);
    order[p2] = static_cast<Index>(i - 3);
    order[p3] = static_cast<Index>(i - 4);
  }
  while (i-- > 0) {
    Index skip = place[i];
    std::size_t passed = 0;
    for (std::size_t width = size / 2; width > 0; width /= 2) step(width, passed, skip);
    order[passed] = static_cast<Index>(i);
  }
}

using TakeSlots = void (*)(const Index*, std::size_t, Index*, Index*);

/// Trees of up to 2^15 slots (32,768 records, the most a 64k file gives)
/// go one record at a time, unrolled; larger ones four at once.
constexpr std::size_t kUnrolledLevels = 15;
constexpr auto kTakeSlotsUnrolled = []<std::size_t... Levels>(std::index_sequence<Levels...>) {
  return std::array<TakeSlots, sizeof...(Levels)>{&takeSlotsUnrolled<Levels>...};
}
(std::make_index_sequence<kUnrolledLevels + 1>{});

/// Turns each record's key rank (equal keys share one, every rank below
/// `distinct`) into its 0-based place among the records placed before it and
/// itself: where the binary search over the records placed so far puts it,
/// directly in front of the first equal key a probe meets, or behind the
/// smaller keys when there is none. In place: each rank gives way to the
/// record's place.
void placeEach(std::span<Index> ranks, std::size_t distinct, Memory& memory) {
  auto smallerTree = grantedArray<Index>(memory, distinct + 1);
  std::fill_n(smallerTree.get(), distinct + 1, Index{0});
  auto withRank = grantedArray<Index>(memory, distinct);
  std::fill_n(withRank.get(), distinct, Index{0});
  for (std::size_t i = 0; i < ranks.size(); ++i) {
    const Index rank = ranks[i];
    Index smaller = 0;
    for (std::size_t k = rank; k > 0; k &= k - 1) smaller += smallerTree[k];
    const Index equal = withRank[rank];
    ranks[i] = equal == 0 ? smaller : placeAmongEqual(static_cast<Index>(i), smaller, equal);
    for (std::size_t k = std::size_t{rank} + 1; k <= distinct; k += k & (~k + 1)) ++smallerTree[k];
    ++withRank[rank];
  }
}

/// The input numbers of the records in sorted order, given each record's
/// place among those before it (from placeEach): the last record keeps its
/// place; every earlier one takes the place-th of the slots still free.
std::unique_ptr<Index[]> takeAllSlots(std::span<const Index> places, Memory& memory) {
  const std::size_t n = places.size();
  auto order = grantedArray<Index>(memory, n);
  if (n == 0) return order;
  // The tree counts free slots over a power-of-two range, the slots past n
  // never free: node k the range of lowbit(k) slots that ends at k.
  const std::size_t size = std::bit_ceil(n);
  const auto freeIn = [n](std::size_t k) {
    const std::size_t first = k - (k & (~k + 1));
    return static_cast<Index>(std::min(k, n) > first ? std::min(k, n) - first : 0);
  };
  const auto levels = static_cast<std::size_t>(std::countr_zero(size));
  if (levels <= kUnrolledLevels) {
    auto tree = grantedArray<Index>(memory, size);
    for (std::size_t k = 1; k < size; ++k) tree[k] = freeIn(k);
    kTakeSlotsUnrolled[levels](places.data(), n, tree.get(), order.get());
    return order;
  }
  auto narrow = grantedArray<Count>(memory, size);
  auto wide = grantedArray<Index>(memory, size / kNarrowWidth);
  for (std::size_t k = 1; k < size; ++k) {
    if ((k & (~k + 1)) > kNarrowWidth)
      wide[k / kNarrowWidth] = freeIn(k);
    else
      narrow[k] = static_cast<Count>(freeIn(k));
  }
  takeSlotsFourAtOnce(places.data(), n, size, narrow.get(), wide.get(), order.get());
  return order;
}

/// The order of `n` records of one key, in `order`: each record i after the
/// first goes in front of the middle one of the i placed before it, at
/// place i / 2, which keeps the odd numbers rising in front of the even
/// ones falling.
void oneKeyOrder(std::size_t n, Index* order) {
  std::size_t k = 0;
  for (std::size_t i = 1; i < n; i += 2) order[k++] = static_cast<Index>(i);
  for (std::size_t i = (n + 1) / 2 * 2; i > 0; i -= 2) order[k++] = static_cast<Index>(i - 2);
}

}  // namespace

std::unique_ptr<std::uint32_t[]> sortKeys(std::unique_ptr<std::uint32_t[]> keys, std::size_t count,
                                          Memory& memory) {
  const std::span<std::uint32_t> all(keys.get(), count);
  // The bits in which some key differs from the first, found in one pass.
  std::uint32_t differing = 0;
  for (std::uint32_t key : all) differing |= key ^ all[0];
  if (differing == 0) {
    oneKeyOrder(count, keys.get());
    return keys;
  }
  const auto shift = [](std::size_t j) { return 24 - 8 * j; };
  const auto keyByte = [&](std::size_t r, std::size_t j) {
    return static_cast<std::uint8_t>(all[r] >> shift(j));
  };
  const auto varies = [&](std::size_t j) { return (differing >> shift(j) & 0xFF) != 0; };
  // The keys' own room takes their ranks, then their places.
  const std::size_t distinct = rankBy(count, 4, keyByte, varies, all.data(), memory);
  placeEach(all, distinct, memory);
  return takeAllSlots(all, memory);
}

std::vector<std::uint8_t> sortRecords(std::span<const std::uint8_t> records, std::size_t count,
                                      std::size_t keyOffset, std::size_t keyLength,
                                      Memory& memory) {
  const std::vector<RecordText> texts = splitRecords(records, count, memory);
  const std::size_t n = texts.size();
  std::unique_ptr<Index[]> order;
  if (keyLength <= 4) {
    // Keys of up to four bytes are taken as numbers, the first byte the
    // most significant and 00h in place of the bytes a shorter key lacks,
    // and put in order by sortKeys.
    auto keys = grantedArray<std::uint32_t>(memory, n);
    for (std::size_t r = 0; r < n; ++r) {
      const RecordText& t = texts[r];
      std::uint32_t key = 0;
      for (std::size_t j = 0; j < 4; ++j) {
        const std::size_t at = keyOffset + j;
        key = key << 8 | (j < keyLength && at < t.length ? records[t.begin + at] : 0u);
      }
      keys[r] = key;
    }
    order = sortKeys(std::move(keys), n, memory);
  } else {
    std::vector<Index> places;
    reserveThrough(memory, places, n);
    places.resize(n);
    const std::size_t distinct =
        rankKeys(records, texts, keyOffset, keyLength, places.data(), memory);
    placeEach(places, distinct, memory);
    order = takeAllSlots(places, memory);
  }

  std::size_t total = 0;
  for (const RecordText& t : texts) total += t.length + 1;
  std::vector<std::uint8_t> sorted;
  reserveThrough(memory, sorted, total);
  sorted.resize(total);
  std::uint8_t* to = sorted.data();
  for (std::size_t i = 0; i < n; ++i) {
    const RecordText& t = texts[order[i]];
    std::memcpy(to, records.data() + t.begin, t.length);
    to += t.length;
    *to++ = 0;
  }
  return sorted;
}

}  // namespace tarn

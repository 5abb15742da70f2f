#include "sort/sort_records.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <numeric>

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

struct RecordText {
  std::size_t begin;
  /// Bytes before the NUL, or before the end of the input.
  std::size_t length;
};

std::vector<RecordText> splitRecords(std::span<const std::uint8_t> records, std::size_t count) {
  std::vector<RecordText> texts;
  texts.reserve(std::min(count, records.size()));
  std::size_t at = 0;
  while (texts.size() < count && at < records.size()) {
    const auto from = records.begin() + static_cast<std::ptrdiff_t>(at);
    const auto nul = std::find(from, records.end(), std::uint8_t{0});
    const auto length = static_cast<std::size_t>(nul - from);
    texts.push_back({at, length});
    at += length + 1;
  }
  return texts;
}

/// Each record's key rank, and the keys gathered n by `width` bytes, 00h
/// where a key runs past its record. Key bytes that lie past every record
/// are 00h for all of them and take no part.
std::vector<std::size_t> rankKeys(std::span<const std::uint8_t> records,
                                  const std::vector<RecordText>& texts, std::size_t keyOffset,
                                  std::size_t keyLength) {
  const std::size_t n = texts.size();
  std::size_t longest = 0;
  for (const RecordText& t : texts) longest = std::max(longest, t.length);
  const std::size_t width = longest > keyOffset ? std::min(keyLength, longest - keyOffset) : 0;

  std::vector<std::size_t> ranks(n, 0);
  if (width == 0 || n < 2) return ranks;

  std::vector<std::uint8_t> keys(n * width, 0);
  for (std::size_t r = 0; r < n; ++r) {
    const RecordText& t = texts[r];
    if (t.length > keyOffset) {
      const std::size_t take = std::min(width, t.length - keyOffset);
      std::memcpy(&keys[r * width], &records[t.begin + keyOffset], take);
    }
  }

  // Least significant byte first; each pass is stable, so the order ends up
  // sorted by the whole key. A byte all keys share needs no pass.
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::vector<std::size_t> spare(n);
  for (std::size_t j = width; j-- > 0;) {
    std::array<std::size_t, 257> start{};
    for (std::size_t r = 0; r < n; ++r) ++start[keys[r * width + j] + 1u];
    if (std::find(start.begin(), start.end(), n) != start.end()) continue;
    std::partial_sum(start.begin(), start.end(), start.begin());
    for (std::size_t r : order) spare[start[keys[r * width + j]]++] = r;
    order.swap(spare);
  }

  std::size_t rank = 0;
  for (std::size_t t = 1; t < n; ++t) {
    if (std::memcmp(&keys[order[t] * width], &keys[order[t - 1] * width], width) != 0) ++rank;
    ranks[order[t]] = rank;
  }
  return ranks;
}

/// Where the binary search over `placed` sorted records puts a new record
/// when `smaller` of them have a smaller key and `equal` (at least 1) the
/// same key: directly in front of the first equal record a probe meets. With
/// an equal key present the probe never reaches past the last record.
std::size_t placeAmongEqual(std::size_t placed, std::size_t smaller, std::size_t equal) {
  std::size_t lo = 0;
  std::size_t hi = placed;
  for (;;) {
    const std::size_t mid = lo + (hi - lo) / 2;
    if (mid < smaller)
      lo = mid + 1;
    else if (mid >= smaller + equal)
      hi = mid - 1;
    else
      return mid;
  }
}

}  // namespace

std::vector<std::size_t> insertionOrder(std::span<const std::size_t> keyRanks) {
  const std::size_t n = keyRanks.size();
  if (n == 0) return {};

  // Forward: each record's 0-based place among the records placed before it
  // and itself. Without an equal key the search ends behind the smaller ones.
  const std::size_t distinct = *std::max_element(keyRanks.begin(), keyRanks.end()) + 1;
  std::vector<std::size_t> smallerTree(distinct + 1, 0);
  std::vector<std::size_t> withRank(distinct, 0);
  std::vector<std::size_t> place(n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t rank = keyRanks[i];
    std::size_t smaller = 0;
    for (std::size_t k = rank; k > 0; k &= k - 1) smaller += smallerTree[k];
    const std::size_t equal = withRank[rank];
    place[i] = equal == 0 ? smaller : placeAmongEqual(i, smaller, equal);
    for (std::size_t k = rank + 1; k <= distinct; k += k & (~k + 1)) ++smallerTree[k];
    ++withRank[rank];
  }

  // Backward: the last record keeps its place; every earlier one takes the
  // place-th of the slots still free. The tree counts free slots over a
  // power-of-two range, the slots past n never free; the descent lowers the
  // count of every node that covers the slot it takes.
  const std::size_t size = std::bit_ceil(n);
  std::vector<std::size_t> freeTree(size + 1, 0);
  for (std::size_t k = 1; k <= size; ++k) {
    const std::size_t low = k - (k & (~k + 1));
    freeTree[k] = std::min(k, n) > low ? std::min(k, n) - low : 0;
  }
  std::vector<std::size_t> order(n);
  for (std::size_t i = n; i-- > 0;) {
    std::size_t skip = place[i];
    std::size_t slot = 0;
    for (std::size_t step = size / 2; step > 0; step /= 2) {
      const std::size_t next = slot + step;
      if (freeTree[next] <= skip) {
        skip -= freeTree[next];
        slot = next;
      } else {
        --freeTree[next];
      }
    }
    order[slot] = i;
  }
  return order;
}

std::vector<std::uint8_t> sortRecords(std::span<const std::uint8_t> records, std::size_t count,
                                      std::size_t keyOffset, std::size_t keyLength) {
  const std::vector<RecordText> texts = splitRecords(records, count);
  const std::vector<std::size_t> order =
      insertionOrder(rankKeys(records, texts, keyOffset, keyLength));

  std::size_t total = 0;
  for (const RecordText& t : texts) total += t.length + 1;
  std::vector<std::uint8_t> sorted(total);
  std::size_t at = 0;
  for (std::size_t r : order) {
    const RecordText& t = texts[r];
    std::memcpy(&sorted[at], &records[t.begin], t.length);
    sorted[at + t.length] = 0;
    at += t.length + 1;
  }
  return sorted;
}

}  // namespace tarn

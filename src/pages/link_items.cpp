#include "pages/link_items.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace tarn {

namespace {

using Bytes = std::span<const std::uint8_t>;

/// How many items ahead a pass over a run asks for the bytes it is going to
/// read.
constexpr std::size_t kAhead = 8;

int compareBytes(Bytes a, Bytes b) {
  const int order = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
  if (order != 0) return order;
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

/// Items whose keys agree in every byte before `offset`; their chunks hold
/// the keys' bytes from there.
struct Run {
  std::size_t begin;
  std::size_t end;
  std::size_t offset;
};

class Sorter {
 public:
  Sorter(std::span<LinkItem> items, const Texts& texts, Memory& memory)
      : items_(items), texts_(texts), memory_(memory) {}

  void sort() {
    push({0, items_.size(), 0});
    while (!runs_.empty()) {
      const Run run = runs_.back();
      runs_.pop_back();
      sortRun(run);
    }
  }

 private:
  void push(const Run& run) {
    reserveThrough(memory_, runs_, runs_.size() + 1);
    runs_.push_back(run);
  }

  /// Sorts a run by its chunks, then each group of equal chunks on.
  void sortRun(const Run& run) {
    const auto first = items_.begin() + static_cast<std::ptrdiff_t>(run.begin);
    std::sort(first, items_.begin() + static_cast<std::ptrdiff_t>(run.end),
              [](const LinkItem& a, const LinkItem& b) { return a.chunk < b.chunk; });
    for (std::size_t i = run.begin; i < run.end;) {
      std::size_t j = i + 1;
      while (j < run.end && items_[j].chunk == items_[i].chunk) ++j;
      agreeing({i, j, run.offset});
      i = j;
    }
  }

  /// A run whose chunks are all equal: its keys agree up to offset + 8.
  /// One item is in its place (chunk 0); keys that go on give the next
  /// eight bytes; keys that all end there are ordered whole, and an item
  /// equal to the one before it in key, text and address is a repeat
  /// (chunk 1).
  void agreeing(const Run& run) {
    if (run.end - run.begin == 1) {
      items_[run.begin].chunk = 0;
      return;
    }
    const std::size_t next = run.offset + 8;
    bool ended = true;
    for (std::size_t k = run.begin; k < run.end; ++k) ended &= items_[k].key.size <= next;
    if (!ended) return goOn({run.begin, run.end, next});
    // Keys that agree to their ends differ only where one is the other
    // with zero bytes behind it; equal keys go by text, then by address,
    // compared whole, as their bytes are mostly in the cache by then.
    const auto before = [this](const LinkItem& a, const LinkItem& b) {
      if (a.key.size != b.key.size) return a.key.size < b.key.size;
      if (int order = compareBytes(texts_.bytes(a.text), texts_.bytes(b.text)); order != 0)
        return order < 0;
      return compareBytes(texts_.bytes(a.address), texts_.bytes(b.address)) < 0;
    };
    for (std::size_t k = run.begin; k < run.end; ++k) {
      __builtin_prefetch(texts_.bytes(items_[k].text).data());
      __builtin_prefetch(texts_.bytes(items_[k].address).data());
    }
    const auto first = items_.begin() + static_cast<std::ptrdiff_t>(run.begin);
    std::sort(first, items_.begin() + static_cast<std::ptrdiff_t>(run.end), before);
    items_[run.begin].chunk = 0;
    for (std::size_t k = run.begin + 1; k < run.end; ++k)
      items_[k].chunk = before(items_[k - 1], items_[k]) ? 0 : 1;
  }

  /// Gives the items of `run` the chunks of their keys at its offset, and
  /// puts it on the stack.
  void goOn(const Run& run) {
    for (std::size_t k = run.begin; k < run.end; ++k) {
      if (k + kAhead < run.end) {
        const Bytes ahead = texts_.bytes(items_[k + kAhead].key);
        __builtin_prefetch(ahead.data() + std::min(run.offset, ahead.size()));
      }
      items_[k].chunk = keyChunk(texts_.bytes(items_[k].key), run.offset);
    }
    push(run);
  }

  std::span<LinkItem> items_;
  const Texts& texts_;
  Memory& memory_;
  std::vector<Run> runs_;
};

}  // namespace

std::uint64_t keyChunk(Bytes key, std::size_t offset) {
  if (offset >= key.size()) return 0;
  std::uint64_t chunk = 0;
  const std::size_t n = key.size() - offset;
  if (n >= 8) {
    std::memcpy(&chunk, key.data() + offset, 8);
    if constexpr (std::endian::native == std::endian::little) chunk = __builtin_bswap64(chunk);
    return chunk;
  }
  for (std::size_t i = 0; i < n; ++i) chunk |= std::uint64_t{key[offset + i]} << (56 - 8 * i);
  return chunk;
}

RepeatFilter::RepeatFilter(Memory& memory, std::size_t expected) : memory_(memory) {
  const std::size_t slots = std::bit_ceil(std::max<std::size_t>(2 * expected, 1024));
  reserveThrough(memory_, slots_, slots);
  slots_.resize(slots);
}

void RepeatFilter::note(std::uint32_t item, std::uint64_t hash) {
  if (item >= kMostNoted) return;
  __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]);
  if (pendingCount_ == kPending)
    place(pending_[item % kPending]);
  else
    ++pendingCount_;
  pending_[item % kPending] = {item, hash};
  nextItem_ = item + 1;
}

void RepeatFilter::place(const Noted& noted) {
  if (2 * (taken_ + 1) > slots_.size()) return;
  const auto tag = static_cast<std::uint32_t>(noted.hash >> (64 - (32 - kItemBits)));
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = noted.hash & mask;
  for (; slots_[at] != 0; at = (at + 1) & mask) {
    if (slots_[at] >> kItemBits != tag) continue;
    reserveThrough(memory_, candidates_, candidates_.size() + 1);
    candidates_.push_back({noted.item, (slots_[at] & kMostNoted) - 1});
    return;
  }
  slots_[at] = tag << kItemBits | (noted.item + 1);
  ++taken_;
}

void RepeatFilter::dropRepeats(std::vector<LinkItem>& items, const Texts& texts) {
  // The items still pending were noted last, in this order.
  const std::size_t last = pendingCount_;
  for (std::size_t k = 0; k < last; ++k) place(pending_[(items.size() - last + k) % kPending]);
  // The earlier items lie anywhere: each is asked of the memory some
  // candidates ahead, and its bytes a few less ahead. The repeats are told
  // first and dropped after, as dropping moves the items.
  const auto same = [&](Ref a, Ref b) {
    return a.size == b.size &&
           std::memcmp(texts.bytes(a).data(), texts.bytes(b).data(), a.size) == 0;
  };
  const auto prefetch = [&](Ref ref) { __builtin_prefetch(texts.bytes(ref).data()); };
  std::vector<bool> repeats;
  reserveThrough(memory_, repeats, candidates_.size());
  for (std::size_t c = 0; c < candidates_.size(); ++c) {
    if (c + 2 * kAhead < candidates_.size())
      __builtin_prefetch(&items[candidates_[c + 2 * kAhead].earlier]);
    if (c + kAhead < candidates_.size()) {
      prefetch(items[candidates_[c + kAhead].earlier].text);
      prefetch(items[candidates_[c + kAhead].earlier].address);
    }
    const LinkItem& item = items[candidates_[c].item];
    const LinkItem& earlier = items[candidates_[c].earlier];
    repeats.push_back(same(item.text, earlier.text) && same(item.address, earlier.address));
  }
  std::size_t kept = 0;
  std::size_t next = 0;
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (next < candidates_.size() && candidates_[next].item == k && repeats[next++]) continue;
    items[kept++] = items[k];
  }
  items.resize(kept);
}

void sortLinkItems(std::span<LinkItem> items, const Texts& texts, Memory& memory) {
  if (items.empty()) return;
  Sorter(items, texts, memory).sort();
}

}  // namespace tarn

#include "pages/link_items.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "core/text.h"

namespace tarn {

namespace {

using Bytes = std::span<const std::uint8_t>;

/// How many items ahead a pass over a run asks for the bytes it is going to
/// read.
constexpr std::size_t kAhead = 8;

/// The eight bytes of `bytes` from `offset`, the first the most
/// significant, zeros past its end.
std::uint64_t chunkOf(Bytes bytes, std::size_t offset) {
  if (offset >= bytes.size()) return 0;
  std::uint64_t chunk = 0;
  const std::size_t n = bytes.size() - offset;
  if (n >= 8) {
    std::memcpy(&chunk, bytes.data() + offset, 8);
    return std::endian::native == std::endian::little ? __builtin_bswap64(chunk) : chunk;
  }
  for (std::size_t i = 0; i < n; ++i) chunk |= std::uint64_t{bytes[offset + i]} << (56 - 8 * i);
  return chunk;
}

int compareBytes(Bytes a, Bytes b) {
  // An empty view may have no data at all, which memcmp may not be given.
  const std::size_t common = std::min(a.size(), b.size());
  const int order = common == 0 ? 0 : std::memcmp(a.data(), b.data(), common);
  if (order != 0) return order;
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

/// Items [begin, end), whose keys agree in every byte before the offset
/// that the sort has come to.
struct Group {
  std::size_t begin;
  std::size_t end;
};

/// Sorts by eight bytes of the keys at a time, all groups of one offset
/// in one pass each, so that the bytes of one group are asked of the memory
/// while those of the groups before it are read.
class Sorter {
 public:
  Sorter(std::span<LinkItem> items, const Texts& texts, Memory& memory)
      : items_(items), texts_(texts), memory_(memory) {}

  void sort() {
    std::vector<Group> groups;
    add(groups, {0, items_.size()});
    for (std::size_t offset = 0; !groups.empty(); offset += 16) {
      std::vector<Group> agreeing;
      for (const Group& group : groups) split(group, offset, agreeing);
      reload(agreeing, offset + 16);
      groups = std::move(agreeing);
    }
    // The texts of the groups some items ahead are asked for while one
    // group is ordered.
    std::size_t asked = 0;
    std::size_t askedItems = 0;
    for (std::size_t g = 0; g < ended_.size(); ++g) {
      while (asked < ended_.size() && askedItems < kAhead * 4) {
        prefetchTexts(ended_[asked]);
        askedItems += ended_[asked].end - ended_[asked].begin;
        ++asked;
      }
      order(ended_[g]);
      askedItems -= ended_[g].end - ended_[g].begin;
    }
  }

 private:
  void add(std::vector<Group>& groups, const Group& group) {
    reserveThrough(memory_, groups, groups.size() + 1);
    groups.push_back(group);
  }

  /// Sorts a group by its chunks (its keys' sixteen bytes at `offset`). An
  /// item whose chunks no other shares is in its place (chunk 0); items of
  /// the same chunks whose keys all end there wait in ended_ to be ordered
  /// whole; the others go on in `agreeing`.
  void split(const Group& group, std::size_t offset, std::vector<Group>& agreeing) {
    const auto first = items_.begin() + static_cast<std::ptrdiff_t>(group.begin);
    std::sort(first, items_.begin() + static_cast<std::ptrdiff_t>(group.end),
              [](const LinkItem& a, const LinkItem& b) {
                return a.chunk != b.chunk ? a.chunk < b.chunk : a.nextChunk < b.nextChunk;
              });
    const auto same = [](const LinkItem& a, const LinkItem& b) {
      return a.chunk == b.chunk && a.nextChunk == b.nextChunk;
    };
    for (std::size_t i = group.begin; i < group.end;) {
      std::size_t j = i + 1;
      bool ended = items_[i].key.size <= offset + 16;
      for (; j < group.end && same(items_[j], items_[i]); ++j)
        ended &= items_[j].key.size <= offset + 16;
      if (j - i == 1)
        items_[i].chunk = 0;
      else
        add(ended ? ended_ : agreeing, {i, j});
      i = j;
    }
  }

  /// Gives the items of `groups` the chunks of their keys' sixteen bytes
  /// from `offset`, each key's bytes asked for some items ahead.
  void reload(const std::vector<Group>& groups, std::size_t offset) {
    std::size_t aheadGroup = 0;
    std::size_t ahead = groups.empty() ? 0 : groups[0].begin;
    const auto askAhead = [&] {
      if (aheadGroup == groups.size()) return;
      const Bytes key = texts_.bytes(items_[ahead].key);
      __builtin_prefetch(key.data() + std::min(offset, key.size()));
      if (++ahead == groups[aheadGroup].end && ++aheadGroup < groups.size())
        ahead = groups[aheadGroup].begin;
    };
    for (std::size_t k = 0; k < kAhead; ++k) askAhead();
    for (const Group& group : groups) {
      for (std::size_t k = group.begin; k < group.end; ++k) {
        askAhead();
        items_[k].chunk = keyChunk(items_[k], texts_, offset);
        items_[k].nextChunk = keyChunk(items_[k], texts_, offset + 8);
      }
    }
  }

  void prefetchTexts(const Group& group) const {
    for (std::size_t k = group.begin; k < group.end; ++k) {
      __builtin_prefetch(texts_.bytes(items_[k].text).data());
      __builtin_prefetch(texts_.bytes(items_[k].address).data());
    }
  }

  /// Orders a group whose keys agree to their ends: they differ only where
  /// one is the other with zero bytes behind it; equal keys go by text,
  /// then by address. Each item's chunk holds the first eight bytes of its
  /// text while they are ordered, which tell most texts apart without
  /// comparing them whole. An item equal to the one before it in all
  /// three is a repeat (chunk 1), any other in its place (chunk 0).
  void order(const Group& group) {
    for (std::size_t k = group.begin; k < group.end; ++k)
      items_[k].chunk = chunkOf(texts_.bytes(items_[k].text), 0);
    const auto before = [this](const LinkItem& a, const LinkItem& b) {
      if (a.key.size != b.key.size) return a.key.size < b.key.size;
      if (a.chunk != b.chunk) return a.chunk < b.chunk;
      if (int order = compareBytes(texts_.bytes(a.text), texts_.bytes(b.text)); order != 0)
        return order < 0;
      return compareBytes(texts_.bytes(a.address), texts_.bytes(b.address)) < 0;
    };
    const auto first = items_.begin() + static_cast<std::ptrdiff_t>(group.begin);
    std::sort(first, items_.begin() + static_cast<std::ptrdiff_t>(group.end), before);
    for (std::size_t k = group.end - 1; k > group.begin; --k)
      items_[k].chunk = before(items_[k - 1], items_[k]) ? 0 : 1;
    items_[group.begin].chunk = 0;
  }

  std::span<LinkItem> items_;
  const Texts& texts_;
  Memory& memory_;
  /// The groups whose keys have ended, to be ordered by text and address.
  std::vector<Group> ended_;
};

}  // namespace

std::uint64_t keyChunk(const LinkItem& item, const Texts& texts, std::size_t offset) {
  // Folding turns no byte into zero nor a zero into another, so that a
  // chunk still ends where its key does.
  return foldCaseWord(chunkOf(texts.bytes(item.key), offset));
}

RepeatFilter::RepeatFilter(Memory& memory, std::size_t expected) : memory_(memory) {
  const std::size_t slots = std::bit_ceil(std::max<std::size_t>(2 * expected, 1024));
  reserveThrough(memory_, slots_, slots);
  adviseLargePages(slots_);
  slots_.resize(slots);
}

void RepeatFilter::note(std::uint32_t item, std::uint64_t hash) {
  __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]);
  if (pendingCount_ == kPending)
    place(pending_[item % kPending]);
  else
    ++pendingCount_;
  pending_[item % kPending] = {item, hash};
}

void RepeatFilter::place(const Noted& noted) {
  if (2 * (taken_ + 1) > slots_.size()) {
    missed_ = true;
    return;
  }
  const std::uint64_t tag = noted.hash & ~std::uint64_t{UINT32_MAX};
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = noted.hash & mask;
  for (; slots_[at] != 0; at = (at + 1) & mask) {
    if ((slots_[at] & ~std::uint64_t{UINT32_MAX}) != tag) continue;
    reserveThrough(memory_, candidates_, candidates_.size() + 1);
    candidates_.push_back({noted.item, static_cast<std::uint32_t>(slots_[at] - 1)});
    return;
  }
  slots_[at] = tag | (noted.item + std::uint64_t{1});
  ++taken_;
}

bool RepeatFilter::dropRepeats(std::vector<LinkItem>& items, const Texts& texts) {
  // The items still pending were noted last, in this order.
  const std::size_t last = pendingCount_;
  for (std::size_t k = 0; k < last; ++k) place(pending_[(items.size() - last + k) % kPending]);
  // The earlier items lie anywhere: each is asked of the memory some
  // candidates ahead, and its bytes a few less ahead. The repeats are told
  // first and dropped after, as dropping moves the items.
  const auto same = [&](Ref a, Ref b) {
    return a.size == b.size &&
           (a.size == 0 || std::memcmp(texts.bytes(a).data(), texts.bytes(b).data(), a.size) == 0);
  };
  const auto prefetch = [&](Ref ref) { __builtin_prefetch(texts.bytes(ref).data()); };
  std::vector<std::uint8_t> repeats;
  reserveThrough(memory_, repeats, candidates_.size());
  bool oneRef = !missed_;
  for (std::size_t c = 0; c < candidates_.size(); ++c) {
    if (c + 2 * kAhead < candidates_.size())
      __builtin_prefetch(&items[candidates_[c + 2 * kAhead].earlier]);
    if (c + kAhead < candidates_.size()) {
      prefetch(items[candidates_[c + kAhead].earlier].text);
      prefetch(items[candidates_[c + kAhead].earlier].address);
    }
    LinkItem& item = items[candidates_[c].item];
    const LinkItem& earlier = items[candidates_[c].earlier];
    const bool sameAddress = same(item.address, earlier.address);
    if (sameAddress) item.address = earlier.address;
    oneRef &= sameAddress;
    repeats.push_back(sameAddress && same(item.text, earlier.text));
  }
  std::size_t kept = 0;
  std::size_t next = 0;
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (next < candidates_.size() && candidates_[next].item == k && repeats[next++]) continue;
    items[kept++] = items[k];
  }
  items.resize(kept);
  return oneRef;
}

std::uint64_t addressHash(std::span<const std::uint8_t> bytes) {
  // Eight bytes at a time multiplied in, the last eight (which may overlap
  // those before) as one word, fewer than eight byte by byte.
  constexpr std::uint64_t kFactor = 0x9E3779B97F4A7C15u;
  std::uint64_t hash = bytes.size();
  if (bytes.size() < 8) {
    for (std::uint8_t c : bytes) hash = (hash ^ c) * kFactor;
    return hash ^ (hash >> 32);
  }
  const auto mix = [&hash](std::uint64_t word) {
    hash = (hash ^ word) * kFactor;
    hash ^= hash >> 29;
  };
  std::uint64_t word;
  for (std::size_t at = 0; at + 8 < bytes.size(); at += 8) {
    std::memcpy(&word, bytes.data() + at, 8);
    mix(word);
  }
  std::memcpy(&word, bytes.data() + bytes.size() - 8, 8);
  mix(word);
  return hash ^ (hash >> 32);
}

void shareAddressRefs(std::span<LinkItem> items, const Texts& texts, Memory& memory) {
  // At most two thirds of the slots are taken; each holds an item's index
  // plus one, 0 when free.
  std::size_t slots = 16;
  while (2 * slots < 3 * items.size()) slots *= 2;
  auto table = grantedArray<std::uint32_t>(memory, slots);
  std::fill(table.get(), table.get() + slots, 0);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Bytes address = texts.bytes(items[i].address);
    if (address.empty()) continue;
    std::size_t slot = addressHash(address) & (slots - 1);
    for (; table[slot] != 0; slot = (slot + 1) & (slots - 1)) {
      const Ref first = items[table[slot] - 1].address;
      if (first.size == address.size() &&
          std::memcmp(texts.bytes(first).data(), address.data(), address.size()) == 0)
        break;
    }
    if (table[slot] != 0)
      items[i].address = items[table[slot] - 1].address;
    else
      table[slot] = static_cast<std::uint32_t>(i + 1);
  }
}

void sortLinkItems(std::span<LinkItem> items, const Texts& texts, Memory& memory) {
  if (items.empty()) return;
  Sorter(items, texts, memory).sort();
}

}  // namespace tarn

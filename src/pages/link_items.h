// The collected links while they are read and sorted: small items that
// point into the collected text and into a storage that is still growing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/limits.h"
#include "core/memory.h"

namespace tarn {

/// Where a piece of text lies: in the collected text, or in the storage
/// when kInStorage is set in `at`. The collected text is at most
/// kMaxFileBytes, and the storage at most seven times it (each byte
/// converted into three, and a key at most a quarter more than its text),
/// so both stay below kInStorage.
struct Ref {
  std::uint32_t at = 0;
  std::uint32_t size = 0;
};
inline constexpr std::uint32_t kInStorage = std::uint32_t{1} << 31;
static_assert(std::uint64_t{kMaxFileBytes} * 8 <= kInStorage);

/// The two buffers that Refs point into.
struct Texts {
  std::span<const std::uint8_t> collected;
  std::span<const std::uint8_t> storage;

  std::span<const std::uint8_t> bytes(Ref ref) const {
    const std::uint8_t* base = (ref.at & kInStorage) != 0 ? storage.data() : collected.data();
    return {base + (ref.at & ~kInStorage), ref.size};
  }
};

/// One link: its key, text and address, and sixteen bytes of its key that
/// the sort works with (chunk, then nextChunk). The key is the text as a reader sees it, its
/// letters as they stand (often the text itself, whose Ref it then is);
/// the links are sorted by it with A to Z folded to a to z, folded as it
/// is read.
struct LinkItem {
  std::uint64_t chunk;
  Ref key;
  Ref text;
  Ref address;
  std::uint64_t nextChunk = 0;
};

/// The eight bytes of `item`'s key from `offset` with A to Z folded, the
/// first the most significant, zeros past its end.
std::uint64_t keyChunk(const LinkItem& item, const Texts& texts, std::size_t offset);

/// Finds most repeats of a link while the links are read, at little cost:
/// each item's hash of its address and text is noted, and one whose hash
/// shares its slot's tag with an item noted before is a candidate, which
/// dropRepeats compares whole. What it misses, the sort finds.
class RepeatFilter {
 public:
  /// Room for `expected` items, granted by `memory`; past that, and past
  /// kMostNoted, items go unnoted.
  RepeatFilter(Memory& memory, std::size_t expected);
  /// Notes item number `item`, one more than the item noted before, whose
  /// address and text have `hash`.
  void note(std::uint32_t item, std::uint64_t hash);
  /// Drops from `items`, each one numbered as noted, every candidate whose
  /// address and text are those of the item it was found beside; the rest
  /// keep their order.
  void dropRepeats(std::vector<LinkItem>& items, const Texts& texts);

 private:
  /// A slot holds 12 bits of its item's hash above the item's number plus
  /// one, or 0 when free.
  static constexpr unsigned kItemBits = 20;
  static constexpr std::uint32_t kMostNoted = (std::uint32_t{1} << kItemBits) - 1;
  /// The items noted last, whose slots are asked of the memory before
  /// they are looked at.
  static constexpr std::size_t kPending = 16;
  struct Noted {
    std::uint32_t item;
    std::uint64_t hash;
  };
  struct Candidate {
    std::uint32_t item;
    std::uint32_t earlier;
  };
  void place(const Noted& noted);

  Memory& memory_;
  /// Open addressing: a power of two of slots, at most half of them taken.
  std::vector<std::uint32_t> slots_;
  std::size_t taken_ = 0;
  Noted pending_[kPending] = {};
  std::size_t pendingCount_ = 0;
  std::uint32_t nextItem_ = 0;
  /// In the order noted.
  std::vector<Candidate> candidates_;
};

/// Sorts `items`, each one's chunk keyChunk(its key, 0) and its nextChunk
/// keyChunk(its key, 8), by key (compared
/// as unsigned bytes, a shorter key before the longer one it begins), ties
/// by text's bytes, then by address's. Then each item's chunk is 1 when it
/// equals the item before it in key, text and address, else 0. Beside the
/// items it holds lists of the groups of items still to order, granted by
/// `memory`.
void sortLinkItems(std::span<LinkItem> items, const Texts& texts, Memory& memory);

}  // namespace tarn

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
/// the sort works with (chunk, then nextChunk). The key is the text as a
/// reader sees it, its letters as they stand (often the text itself, whose
/// Ref it then is); the links are sorted by it with A to Z folded to a to
/// z, folded as it is read.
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

/// Finds the links that share an address while the links are read, and
/// most repeats of a link, at little cost: each item's hash of its address
/// is noted, and one whose hash shares its slot's tag with the item noted
/// first in that slot is a candidate, which dropRepeats compares whole.
/// What it misses of the repeats, the sort finds.
class RepeatFilter {
 public:
  /// Room for `expected` items, granted by `memory`; past that, items go
  /// unnoted.
  RepeatFilter(Memory& memory, std::size_t expected);
  /// Notes item number `item`, one more than the item noted before, whose
  /// address has `hash`.
  void note(std::uint32_t item, std::uint64_t hash);
  /// Gives each candidate whose address is that of the item it was found
  /// beside the Ref of that item's address, and drops from `items`, each
  /// one numbered as noted, every such candidate whose text is that item's
  /// too; the rest keep their order. Returns whether each address that
  /// items share now stands in one Ref: false when an item went unnoted or
  /// a candidate's address was another.
  bool dropRepeats(std::vector<LinkItem>& items, const Texts& texts);

 private:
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
  /// A slot holds the upper half of its item's hash above the item's
  /// number plus one, or 0 when free.
  std::vector<std::uint64_t> slots_;
  std::size_t taken_ = 0;
  bool missed_ = false;
  Noted pending_[kPending] = {};
  std::size_t pendingCount_ = 0;
  /// In the order noted.
  std::vector<Candidate> candidates_;
};

/// A hash of an address's bytes, for RepeatFilter::note: every byte counts.
std::uint64_t addressHash(std::span<const std::uint8_t> address);

/// Gives every item of `items` whose address (its bytes) is that of an
/// item before it the Ref of the first such item's address, so that each
/// address stands in one Ref. Its table is granted by `memory`.
void shareAddressRefs(std::span<LinkItem> items, const Texts& texts, Memory& memory);

/// Sorts `items`, each one's chunk keyChunk(its key, 0) and its nextChunk
/// keyChunk(its key, 8), by key (compared as unsigned bytes, a shorter key
/// before the longer one it begins), ties by text's bytes, then by
/// address's. Then each item's chunk is 1 when it equals the item before it
/// in key, text and address, else 0. Beside the items it holds lists of the
/// groups of items still to order, granted by `memory`.
void sortLinkItems(std::span<LinkItem> items, const Texts& texts, Memory& memory);

}  // namespace tarn

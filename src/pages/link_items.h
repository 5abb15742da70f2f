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

/// One link: its key, text and address, and eight bytes of its key that
/// the sort works with.
struct LinkItem {
  std::uint64_t chunk;
  Ref key;
  Ref text;
  Ref address;
};

/// The eight bytes of `key` from `offset`, the first the most significant,
/// zeros past its end.
std::uint64_t keyChunk(std::span<const std::uint8_t> key, std::size_t offset);

/// Sorts `items`, each one's chunk keyChunk(its key, 0), by key (compared
/// as unsigned bytes, a shorter key before the longer one it begins), ties
/// by text's bytes, then by address's. Then each item's chunk is 1 when it
/// equals the item before it in key, text and address, else 0. Beside the
/// items it holds a stack of runs, granted by `memory`.
void sortLinkItems(std::span<LinkItem> items, const Texts& texts, Memory& memory);

}  // namespace tarn

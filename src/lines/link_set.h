// The links of one text, each held once, and the lines of a page with each
// of their links once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/memory.h"
#include "lines/link_key.h"

namespace tarn {

/// A set of the links of one text, found by address and text (sameLink).
/// The set holds where each link's line begins (below 4 GiB); the text
/// stays with the caller, who hands it in, and may grow and move as long as
/// the lines the set holds stay where they began.
class LinkSet {
 public:
  /// The hash of `key` that find and insert take: equal for every two keys
  /// that sameLink holds one. An entry's key is hashed through a copy that
  /// grows through `memory`.
  std::uint64_t hashOf(Memory& memory, const LinkKey& key);

  /// Where the line of the held link that is one with `key` (of `hash`)
  /// begins in `text`; no value when the set holds none.
  std::optional<std::size_t> find(std::span<const std::uint8_t> text, const LinkKey& key,
                                  std::uint64_t hash) const;

  /// Holds the link `key` (of `hash`) whose line begins at `start` of
  /// `text`, unless the set holds one with it already; true when it was
  /// added. The set grows through `memory` (OutOfMemory when refused).
  bool insert(Memory& memory, std::span<const std::uint8_t> text, const LinkKey& key,
              std::uint64_t hash, std::size_t start);

  /// Holds the link of `hash` whose line begins at `start`, which the set
  /// holds none one with (find gave no value for it).
  void insertNew(Memory& memory, std::uint64_t hash, std::size_t start);

  /// Makes room for `links` links without growing again.
  void reserve(Memory& memory, std::size_t links);

  /// How many links the set holds.
  std::size_t size() const { return count_; }

 private:
  /// Each slot: a link's hash in its upper 32 bits, its start plus 1 in the
  /// lower; 0 when the slot is empty.
  std::unique_ptr<std::uint64_t[]> slots_;
  std::size_t mask_ = 0;
  std::size_t count_ = 0;
  std::vector<std::uint8_t> joined_;

  /// The first slot that a link of `tag` may take.
  std::size_t slotFor(std::uint32_t tag) const { return tag & mask_; }
  static std::uint64_t slotOf(std::uint64_t hash, std::size_t start) {
    return (hash & 0xFFFFFFFF00000000u) | (start + 1);
  }
  /// The slot of the held link that is one with `key`, or the empty slot
  /// where it would go; the set has slots.
  std::size_t probe(std::span<const std::uint8_t> text, const LinkKey& key,
                    std::uint64_t hash) const;
  /// Makes room for `links` links: at most half the slots are taken, so
  /// that a probe stays short.
  void growFor(Memory& memory, std::size_t links) {
    if (!slots_ || links > (mask_ + 1) / 2) grow(memory, links);
  }
  void grow(Memory& memory, std::size_t links);
};

/// The lines of a page, each link once, with what the set of their
/// collection needs to hold them.
struct PageLinks {
  /// The lines kept, in their order.
  std::vector<std::uint8_t> lines;
  /// For each line kept: where it begins in `lines`, and its link's hash
  /// (0 for a line that is no link).
  std::vector<std::uint32_t> starts;
  std::vector<std::uint64_t> hashes;
  /// How many lines were left out.
  std::size_t repeats = 0;
};

/// Puts into `page` (emptied first) the lines of `lines`, each ended by a
/// LF, that hold a link not held before it: a line whose link is one with
/// the link of a line kept before it, or with one of `known` (the set of
/// `knownText`) when it is given, is left out and counted. A line that is
/// no link is kept. `memory` grants every buffer (OutOfMemory when refused).
/// Offsets are 32-bit: `lines` and `knownText` are shorter than 4 GiB, as
/// the lines of a page of at most kMaxFileBytes are.
void keepEachLinkOnce(Memory& memory, std::span<const std::uint8_t> lines, const LinkSet* known,
                      std::span<const std::uint8_t> knownText, PageLinks& page);

}  // namespace tarn

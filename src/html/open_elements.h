// The stack of open elements that a reader of tokens keeps, with every
// element's name interned, so that the innermost open element of a name is
// found in constant time however deep the stack and however many names the
// page uses.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/memory.h"
#include "core/text.h"

namespace tarn::html {

/// The hash of a name, given its first eight bytes folded as one word
/// (foldedHead): the word and the size mixed, then each byte past the
/// eighth, folded. For the bytes of a page and for names written in the
/// program alike.
template <typename Text>
constexpr std::uint64_t nameHash(const Text& name, std::uint64_t head) {
  const std::size_t size = name.size();
  std::uint64_t h = (head ^ size) * 0x9e3779b97f4a7c15u;
  for (std::size_t i = 8; i < size; ++i)
    h = (h ^ foldCase(static_cast<std::uint8_t>(name[i]))) * 0x100000001b3u;
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdu;
  h ^= h >> 33;
  return h;
}

/// The slots of a table of names that holds `names` at the most half full.
constexpr std::size_t slotsFor(std::size_t names) {
  return std::max(std::size_t{64}, std::bit_ceil(2 * names + 2));
}

/// The names that a stack of open elements knows from the start, laid out
/// at compile time as interning them in order lays them out: each one's
/// folded first eight bytes, and the table of slots, where a slot holds a
/// name's number plus one, 0 when free.
template <std::size_t N>
struct KnownNames {
  std::array<std::string_view, N> names;
  std::array<std::uint64_t, N> heads;
  std::array<std::uint32_t, slotsFor(N)> slots;
};

/// `names` (in small letters, none twice) as KnownNames: names[i] has the
/// number i. Each goes into the first free slot that double hashing
/// visits, as OpenElements places a name.
template <std::size_t N>
constexpr KnownNames<N> knownNames(const std::array<std::string_view, N>& names) {
  KnownNames<N> known{names, {}, {}};
  const std::size_t mask = known.slots.size() - 1;
  for (std::size_t i = 0; i < N; ++i) {
    for (std::size_t b = 0; b < names[i].size() && b < 8; ++b)
      known.heads[i] |= std::uint64_t{foldCase(static_cast<std::uint8_t>(names[i][b]))} << (8 * b);
    const std::uint64_t hash = nameHash(names[i], known.heads[i]);
    std::size_t slot = hash & mask;
    const std::size_t step = ((hash >> 32) | 1) & mask;
    while (known.slots[slot] != 0) slot = (slot + step) & mask;
    known.slots[slot] = static_cast<std::uint32_t>(i + 1);
  }
  return known;
}

class OpenElements {
 public:
  /// A name's number: equal for names that are equal once A to Z are folded.
  using Name = std::uint32_t;
  /// What find() gives for a name that was never interned.
  static constexpr Name kNoName = 0x7FFFFFFF;
  /// What intern() gives for a name it does not keep: a name past the first
  /// kMaxNames, or one of the few that a page could make collide past the
  /// table's probe limit. Elements of that name can be pushed and popped,
  /// but no end tag finds them.
  static constexpr Name kUntracked = 0x7FFFFFFE;
  /// The most names kept: far more than any page uses, and it bounds the
  /// table of a page that writes a new name in every tag.
  static constexpr std::size_t kMaxNames = 65536;
  /// An element's index that stands for none.
  static constexpr std::uint32_t kNoIndex = 0xFFFFFFFF;
  /// What innermost() gives when no such element is open.
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  /// Knows the names of `known` from the start: known.names[i] has the
  /// number i. They must outlive this stack.
  template <std::size_t N>
  OpenElements(Memory& memory, const KnownNames<N>& known)
      : OpenElements(memory, known.names, known.heads, known.slots) {}

  /// The number of `name`, interned now if it is new. The name's bytes must
  /// stay in place as long as this stack lives.
  Name intern(std::span<const std::uint8_t> name) { return intern(name, foldedHead(name)); }
  /// The same, given `head`, which is foldedHead(name).
  Name intern(std::span<const std::uint8_t> name, std::uint64_t head) {
    const Recent& recent = recent_[recentSlot(head)];
    return recent.head == head && recent.size == name.size() ? recent.name : internAnew(name, head);
  }
  /// The number of `name`, or kNoName when it was never interned.
  Name find(std::span<const std::uint8_t> name) const { return find(name, foldedHead(name)); }
  /// The same, given `head`, which is foldedHead(name).
  Name find(std::span<const std::uint8_t> name, std::uint64_t head) const {
    const Recent& recent = recent_[recentSlot(head)];
    return recent.head == head && recent.size == name.size() ? recent.name : findAnew(name, head);
  }

  /// Opens an element of `name` (HTML, or of svg or math when `foreign`).
  void push(Name name, bool foreign) {
    if (top_ == blockEnd_) enterNextBlock();
    Open open{name, foreign ? 1u : 0u, kNoIndex};
    if (name < names_.size()) {
      std::uint32_t& innermost = names_[name].innermost[foreign];
      open.outer = innermost;
      innermost = static_cast<std::uint32_t>(size_);
    }
    *top_++ = open;
    ++size_;
  }
  /// How many elements are open; they are numbered from 0, the outermost.
  std::size_t size() const { return size_; }
  /// The index of the innermost open element of `name` in that namespace,
  /// or kNone.
  std::size_t innermost(Name name, bool foreign) const {
    if (name >= names_.size()) return kNone;
    const std::uint32_t index = names_[name].innermost[foreign];
    return index == kNoIndex ? kNone : index;
  }
  /// Closes the element at `index` and every element opened after it.
  void popTo(std::size_t index) {
    for (; size_ > index; --size_) {
      ++steps_;
      if (top_ == blockBegin_) enterPreviousBlock();
      const Open& open = *--top_;
      if (open.name < names_.size()) names_[open.name].innermost[open.foreign] = open.outer;
    }
  }

  /// The steps taken so far: table probes and elements closed. Each call
  /// takes at most a fixed number of probes and closes each element once, so
  /// this grows with the number of calls, whatever the names.
  std::size_t steps() const { return steps_; }

 private:
  OpenElements(Memory& memory, std::span<const std::string_view> names,
               std::span<const std::uint64_t> heads, std::span<const std::uint32_t> slots);

  struct Entry {
    const std::uint8_t* bytes;
    /// The first eight bytes, folded, as keyOf gives them.
    std::uint64_t head;
    std::uint32_t size;
    /// The innermost open element of this name, HTML and foreign, or none.
    std::uint32_t innermost[2];
  };
  struct Open {
    Name name : 31;
    Name foreign : 1;
    /// The next open element of the same name and namespace further out.
    std::uint32_t outer;
  };

  /// A name's first eight bytes, A to Z folded, as one word (the first byte
  /// the lowest, zero behind a shorter name), and the name's hash.
  struct Key {
    std::uint64_t head;
    std::uint64_t hash;
  };
  static Key keyOf(std::span<const std::uint8_t> name, std::uint64_t head);
  std::size_t slotOf(std::span<const std::uint8_t> name, const Key& key) const;
  /// Keeps `number` among the names found lately, if `name` has at most
  /// eight bytes.
  void remember(std::span<const std::uint8_t> name, std::uint64_t head, Name number) const;
  /// intern() and find() for a name not among those found lately.
  Name internAnew(std::span<const std::uint8_t> name, std::uint64_t head);
  Name findAnew(std::span<const std::uint8_t> name, std::uint64_t head) const;
  void grow();
  /// Makes the block after the top one the top block, its first place the
  /// next: the one kept from before, or a new one, twice the last, that the
  /// grant is asked for.
  void enterNextBlock();
  /// Makes the block before the top one the top block, full.
  void enterPreviousBlock();

  Memory& memory_;
  std::vector<Entry> names_;
  /// Open addressing: a slot holds a name's number plus one, 0 when free.
  std::vector<std::uint32_t> slots_;
  /// The elements in blocks, so that a deep stack is never copied as it
  /// grows: block b holds kFirstBlock << b elements, so that a deep one
  /// takes few blocks, and large ones, which the system maps in large pages.
  /// A block once made stays for the elements pushed later.
  static constexpr std::size_t kFirstBlock = 4096;
  std::vector<std::unique_ptr<Open[]>> blocks_;
  /// The top block (the one that holds the innermost element, or the next
  /// one pushed) is block topBlock_ - 1; it runs from blockBegin_ to
  /// blockEnd_, and the next element goes to top_.
  std::size_t topBlock_ = 0;
  Open* blockBegin_ = nullptr;
  Open* blockEnd_ = nullptr;
  Open* top_ = nullptr;
  std::size_t size_ = 0;
  mutable std::size_t steps_ = 0;
  /// The names found or interned lately, as pages repeat their tag names:
  /// a name of up to eight bytes, told from every other by its head and
  /// size, in the place its head gives; a lookup that meets it there needs
  /// no probe.
  struct Recent {
    std::uint64_t head = 0;
    /// kNoSize in a place that holds none.
    std::uint32_t size = kNoSize;
    Name name = 0;
  };
  static constexpr std::uint32_t kNoSize = 0xFFFFFFFF;
  static constexpr int kRecentBits = 6;
  static std::size_t recentSlot(std::uint64_t head) {
    return static_cast<std::size_t>((head * 0x9e3779b97f4a7c15u) >> (64 - kRecentBits));
  }
  mutable std::array<Recent, std::size_t{1} << kRecentBits> recent_{};
};

}  // namespace tarn::html

#include "html/open_elements.h"

#include <algorithm>
#include <bit>

#include "core/text.h"

namespace tarn::html {

namespace {

constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
/// The most slots a lookup tries. With the table at most half full, names
/// that are not made to collide need more only with a chance of 2^-64.
constexpr int kMaxProbes = 64;

}  // namespace

OpenElements::OpenElements(Memory& memory, std::span<const std::string_view> names,
                           std::span<const std::uint64_t> heads,
                           std::span<const std::uint32_t> slots)
    : memory_(memory) {
  reserveThrough(memory_, slots_, slots.size());
  slots_.assign(slots.begin(), slots.end());
  reserveThrough(memory_, names_, names.size());
  for (std::size_t i = 0; i < names.size(); ++i)
    names_.push_back({bytesOf(names[i]).data(),
                      heads[i],
                      static_cast<std::uint32_t>(names[i].size()),
                      {kNoIndex, kNoIndex}});
}

[[gnu::always_inline]] inline OpenElements::Key OpenElements::keyOf(
    std::span<const std::uint8_t> name, std::uint64_t head) {
  return {head, nameHash(name, head)};
}

[[gnu::always_inline]] inline std::size_t OpenElements::slotOf(std::span<const std::uint8_t> name,
                                                               const Key& key) const {
  // Double hashing: an odd step visits every slot of the power-of-two table.
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = key.hash & mask;
  const std::size_t step = ((key.hash >> 32) | 1) & mask;
  for (int probe = 0; probe < kMaxProbes; ++probe) {
    ++steps_;
    const std::uint32_t held = slots_[slot];
    if (held == 0) return slot;
    // Names of up to eight bytes are equal when their heads and sizes are.
    const Entry& entry = names_[held - 1];
    if (entry.head == key.head && entry.size == name.size() &&
        (name.size() <= 8 || equalIgnoringCase({entry.bytes + 8, entry.size - 8}, name.subspan(8))))
      return slot;
    slot = (slot + step) & mask;
  }
  return kNoSlot;
}

void OpenElements::grow() {
  std::vector<std::uint32_t> slots;
  reserveThrough(memory_, slots, slots_.size() * 2);
  slots.assign(slots_.size() * 2, 0);
  slots_.swap(slots);
  // Names may lose their slots here: none is remembered past it.
  recent_.fill(Recent{});
  for (std::size_t number = 0; number < names_.size(); ++number) {
    std::span<const std::uint8_t> name(names_[number].bytes, names_[number].size);
    // A name that no longer finds a slot within the probe limit stays
    // numbered but can no longer be found: it is untracked from now on.
    const std::size_t slot = slotOf(name, keyOf(name, names_[number].head));
    if (slot != kNoSlot) slots_[slot] = static_cast<std::uint32_t>(number + 1);
  }
}

void OpenElements::remember(std::span<const std::uint8_t> name, std::uint64_t head,
                            Name number) const {
  if (name.size() > 8) return;
  recent_[recentSlot(head)] = {head, static_cast<std::uint32_t>(name.size()), number};
}

OpenElements::Name OpenElements::internAnew(std::span<const std::uint8_t> name,
                                            std::uint64_t head) {
  const Key key = keyOf(name, head);
  std::size_t slot = slotOf(name, key);
  if (slot != kNoSlot && slots_[slot] != 0) {
    remember(name, head, slots_[slot] - 1);
    return slots_[slot] - 1;
  }
  if ((names_.size() + 1) * 2 > slots_.size()) {
    grow();
    slot = slotOf(name, key);
  }
  if (slot == kNoSlot || names_.size() >= kMaxNames) return kUntracked;
  reserveThrough(memory_, names_, names_.size() + 1);
  names_.push_back(
      {name.data(), key.head, static_cast<std::uint32_t>(name.size()), {kNoIndex, kNoIndex}});
  slots_[slot] = static_cast<std::uint32_t>(names_.size());
  remember(name, head, static_cast<Name>(names_.size() - 1));
  return static_cast<Name>(names_.size() - 1);
}

OpenElements::Name OpenElements::findAnew(std::span<const std::uint8_t> name,
                                          std::uint64_t head) const {
  const std::size_t slot = slotOf(name, keyOf(name, head));
  if (slot == kNoSlot || slots_[slot] == 0) return kNoName;
  remember(name, head, slots_[slot] - 1);
  return slots_[slot] - 1;
}

void OpenElements::enterNextBlock() {
  const std::size_t count = kFirstBlock << topBlock_;
  if (topBlock_ == blocks_.size()) {
    if (!memory_.grant(count * sizeof(Open))) throw OutOfMemory{};
    try {
      blocks_.reserve(blocks_.size() + 1);
      blocks_.push_back(std::make_unique_for_overwrite<Open[]>(count));
    } catch (const std::bad_alloc&) {
      throw OutOfMemory{};
    }
    adviseLargePages(blocks_.back().get(), count * sizeof(Open));
  }
  blockBegin_ = top_ = blocks_[topBlock_].get();
  blockEnd_ = blockBegin_ + count;
  ++topBlock_;
}

void OpenElements::enterPreviousBlock() {
  --topBlock_;
  blockBegin_ = blocks_[topBlock_ - 1].get();
  blockEnd_ = top_ = blockBegin_ + (kFirstBlock << (topBlock_ - 1));
}

}  // namespace tarn::html

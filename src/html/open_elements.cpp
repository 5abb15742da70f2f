#include "html/open_elements.h"

#include "core/text.h"

namespace tarn::html {

namespace {

constexpr std::uint32_t kNoIndex = 0xFFFFFFFF;
constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
/// The most slots a lookup tries. With the table at most half full, names
/// that are not made to collide need more only with a chance of 2^-64.
constexpr int kMaxProbes = 64;
constexpr std::size_t kFirstSlots = 64;

std::uint64_t hashOf(std::span<const std::uint8_t> name) {
  std::uint64_t h = 0xcbf29ce484222325u;
  for (std::uint8_t b : name) h = (h ^ foldCase(b)) * 0x100000001b3u;
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdu;
  h ^= h >> 33;
  return h;
}


}  // namespace

OpenElements::OpenElements(Memory& memory, std::span<const std::string_view> known)
    : memory_(memory) {
  reserveThrough(memory_, slots_, kFirstSlots);
  slots_.assign(kFirstSlots, 0);
  for (std::string_view name : known) intern(bytesOf(name));
}

std::size_t OpenElements::slotOf(std::span<const std::uint8_t> name, std::uint64_t hash) const {
  // Double hashing: an odd step visits every slot of the power-of-two table.
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = hash & mask;
  const std::size_t step = ((hash >> 32) | 1) & mask;
  for (int probe = 0; probe < kMaxProbes; ++probe) {
    ++steps_;
    const std::uint32_t held = slots_[slot];
    if (held == 0) return slot;
    const Entry& entry = names_[held - 1];
    if (equalIgnoringCase({entry.bytes, entry.size}, name)) return slot;
    slot = (slot + step) & mask;
  }
  return kNoSlot;
}

void OpenElements::grow() {
  std::vector<std::uint32_t> slots;
  reserveThrough(memory_, slots, slots_.size() * 2);
  slots.assign(slots_.size() * 2, 0);
  slots_.swap(slots);
  for (std::size_t number = 0; number < names_.size(); ++number) {
    std::span<const std::uint8_t> name(names_[number].bytes, names_[number].size);
    // A name that no longer finds a slot within the probe limit stays
    // numbered but can no longer be found: it is untracked from now on.
    const std::size_t slot = slotOf(name, hashOf(name));
    if (slot != kNoSlot) slots_[slot] = static_cast<std::uint32_t>(number + 1);
  }
}

OpenElements::Name OpenElements::intern(std::span<const std::uint8_t> name) {
  const std::uint64_t hash = hashOf(name);
  std::size_t slot = slotOf(name, hash);
  if (slot != kNoSlot && slots_[slot] != 0) return slots_[slot] - 1;
  if ((names_.size() + 1) * 2 > slots_.size()) {
    grow();
    slot = slotOf(name, hash);
  }
  if (slot == kNoSlot || names_.size() >= kMaxNames) return kUntracked;
  reserveThrough(memory_, names_, names_.size() + 1);
  names_.push_back({name.data(), static_cast<std::uint32_t>(name.size()), {kNoIndex, kNoIndex}});
  slots_[slot] = static_cast<std::uint32_t>(names_.size());
  return static_cast<Name>(names_.size() - 1);
}

OpenElements::Name OpenElements::find(std::span<const std::uint8_t> name) const {
  const std::size_t slot = slotOf(name, hashOf(name));
  return slot != kNoSlot && slots_[slot] != 0 ? slots_[slot] - 1 : kNoName;
}

void OpenElements::push(Name name, bool foreign) {
  // The grant is asked for a block of elements at a time.
  constexpr std::size_t kBlock = 4096;
  if (stack_.size() % kBlock == 0 && !memory_.grant(kBlock * sizeof(Open))) throw OutOfMemory{};
  Open open{name, foreign ? 1u : 0u, kNoIndex};
  if (name < names_.size()) {
    std::uint32_t& innermost = names_[name].innermost[foreign];
    open.outer = innermost;
    innermost = static_cast<std::uint32_t>(stack_.size());
  }
  try {
    stack_.push_back(open);
  } catch (const std::bad_alloc&) {
    throw OutOfMemory{};
  }
}

std::size_t OpenElements::innermost(Name name, bool foreign) const {
  if (name >= names_.size()) return kNone;
  const std::uint32_t index = names_[name].innermost[foreign];
  return index == kNoIndex ? kNone : index;
}

void OpenElements::popTo(std::size_t index) {
  while (stack_.size() > index) {
    ++steps_;
    const Open& open = stack_.back();
    if (open.name < names_.size()) names_[open.name].innermost[open.foreign] = open.outer;
    stack_.pop_back();
  }
}

}  // namespace tarn::html

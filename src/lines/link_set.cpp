/*
 * Keeps links in a hash table with open addressing whose slots hold only part of a hash and a
 * line's start, so a lookup reads the held line again from the caller's text to compare it.
 * Filtering a page hashes a link once and uses that hash for the known set, for the set of lines
 * kept so far and for the page's own record.
 */
#include "lines/link_set.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tarn {

namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15u;

std::uint64_t load(const std::uint8_t* at) {
  std::uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

std::uint64_t mix(std::uint64_t hash, std::uint64_t word) {
  return std::rotl((hash ^ word) * kMultiplier, 31);
}

/// A hash of every byte of `bytes`, eight at a time.
std::uint64_t hashBytes(Bytes bytes) {
  const std::uint8_t* const at = bytes.data();
  const std::size_t size = bytes.size();
  // Starting from the size sets apart inputs whose last words look alike, such as one byte and the
  // same byte followed by a NUL.
  std::uint64_t hash = size * kMultiplier;
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) hash = mix(hash, load(at + i));
  if (const std::size_t rest = size - i; rest != 0) {
    std::uint64_t word = 0;
    if (size >= 8) {
      // The last eight bytes, of which those not yet mixed in are kept.
      word = load(at + size - 8);
      // For 11 bytes, rest is 3 and the word holds bytes 3 to 10; a little-endian shift by 40 bits
      // leaves bytes 8 to 10, which the mask keeps on a big-endian machine.
      word = std::endian::native == std::endian::little
                 ? word >> (8 * (8 - rest))
                 : word & ((std::uint64_t{1} << 8 * rest) - 1);
    } else {
      for (std::size_t k = 0; k < rest; ++k) word |= std::uint64_t{at[k]} << (8 * k);
    }
    hash = mix(hash, word);
  }
  hash ^= hash >> 33;
  hash *= 0xFF51AFD7ED558CCDu;
  return hash ^ (hash >> 33);
}

std::uint32_t tagOf(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

}  // namespace

std::uint64_t LinkSet::hashOf(Memory& memory, const LinkKey& key) {
  return hashBytes(joinedKey(memory, key, joined_));
}

std::optional<std::size_t> LinkSet::find(Bytes text, const LinkKey& key, std::uint64_t hash) const {
  // Before the first growth there are no slots for probe to read.
  if (count_ == 0) return std::nullopt;
  const std::size_t at = probe(text, key, hash);
  if (slots_[at] == 0) return std::nullopt;
  return static_cast<std::uint32_t>(slots_[at]) - 1;
}

bool LinkSet::insert(Memory& memory, Bytes text, const LinkKey& key, std::uint64_t hash,
                     std::size_t start) {
  // Growth comes before the probe because it moves the slots. The first 64 slots take 32 links;
  // room for a 33rd doubles them to 128.
  growFor(memory, count_ + 1);
  const std::size_t at = probe(text, key, hash);
  if (slots_[at] != 0) return false;
  slots_[at] = slotOf(hash, start);
  ++count_;
  return true;
}

void LinkSet::insertNew(Memory& memory, std::uint64_t hash, std::size_t start) {
  growFor(memory, count_ + 1);
  std::size_t i = slotFor(tagOf(hash));
  while (slots_[i] != 0) i = (i + 1) & mask_;
  slots_[i] = slotOf(hash, start);
  ++count_;
}

// A differing tag passes a slot over without reading the text; an equal one is only a hint, since
// different links can share it, so sameLink decides. The loop ends because growFor leaves at least
// half the slots empty.
std::size_t LinkSet::probe(Bytes text, const LinkKey& key, std::uint64_t hash) const {
  const std::uint32_t tag = tagOf(hash);
  std::size_t i = slotFor(tag);
  for (; slots_[i] != 0; i = (i + 1) & mask_) {
    if (tagOf(slots_[i]) != tag) continue;
    const LinkAt held = readLinkAt(text, static_cast<std::uint32_t>(slots_[i]) - 1);
    if (held.key && sameLink(*held.key, key)) break;
  }
  return i;
}

void LinkSet::reserve(Memory& memory, std::size_t links) { growFor(memory, links); }

void LinkSet::grow(Memory& memory, std::size_t links) {
  std::size_t size = slots_ ? (mask_ + 1) * 2 : 64;
  while (links > size / 2) size *= 2;
  // The new array is obtained before slots_ is touched, so a refusal leaves the set as it was.
  std::unique_ptr<std::uint64_t[]> slots = grantedArray<std::uint64_t>(memory, size);
  std::fill_n(slots.get(), size, std::uint64_t{0});
  const std::size_t mask = size - 1;
  if (slots_) {
    for (std::size_t k = 0; k <= mask_; ++k) {
      if (slots_[k] == 0) continue;
      // The slot itself carries the tag that places it, so growing needs neither the text nor a
      // new hash.
      std::size_t i = tagOf(slots_[k]) & mask;
      while (slots[i] != 0) i = (i + 1) & mask;
      slots[i] = slots_[k];
    }
  }
  slots_ = std::move(slots);
  mask_ = mask;
}

void keepEachLinkOnce(Memory& memory, Bytes lines, const LinkSet* known, Bytes knownText,
                      PageLinks& page) {
  page.lines.clear();
  page.starts.clear();
  page.hashes.clear();
  page.repeats = 0;
  reserveThrough(memory, page.lines, lines.size());
  LinkSet kept;
  for (std::size_t at = 0; at < lines.size();) {
    const LinkAt link = readLinkAt(lines, at);
    const Bytes line = lines.subspan(at, link.next - at);
    at = link.next;
    std::uint64_t hash = 0;
    if (link.key) {
      hash = kept.hashOf(memory, *link.key);
      // The start handed to insert is where the line will lie once it is appended below; that must
      // happen before the next probe, which may read it.
      if ((known != nullptr && known->find(knownText, *link.key, hash)) ||
          !kept.insert(memory, page.lines, *link.key, hash, page.lines.size())) {
        ++page.repeats;
        continue;
      }
    }
    reserveThrough(memory, page.starts, page.starts.size() + 1);
    reserveThrough(memory, page.hashes, page.hashes.size() + 1);
    page.starts.push_back(static_cast<std::uint32_t>(page.lines.size()));
    page.hashes.push_back(hash);
    page.lines.insert(page.lines.end(), line.begin(), line.end());
  }
}

}  // namespace tarn

#include "support/sort_oracle.h"

#include <algorithm>
#include <cstring>

namespace tarn::test {
namespace {

/// Key byte `j` of the entry that starts at `entry`: 00h from the entry's
/// separator on.
std::uint8_t entryKeyByte(std::span<const std::uint8_t> table, std::size_t entry,
                          std::size_t keyOffset, std::size_t j, std::uint8_t separator) {
  // Starting at the entry, not the key, also catches a separator in front of the key, and returns
  // before a byte of the next entry is read.
  for (std::size_t at = entry; at < entry + keyOffset + j; ++at)
    if (table[at] == separator) return 0;
  const std::uint8_t byte = table[entry + keyOffset + j];
  return byte == separator ? 0 : byte;
}

}  // namespace

std::size_t searchRecords(std::size_t count, const std::uint8_t* key,
                          std::span<const std::uint8_t> table, std::size_t keyOffset,
                          std::size_t keyLength, std::uint8_t separator, std::size_t extraBytes,
                          std::size_t& insertionPosition) {
  insertionPosition = 1;
  if (count == 0) return 0;
  std::int64_t lo = 0;
  auto hi = static_cast<std::int64_t>(count);
  while (lo <= hi) {
    const std::int64_t mid = lo + (hi - lo) / 2;
    // hi starts one past the last index, so mid can reach count, where there is no entry to walk
    // to. With one entry and a larger key, lo becomes 1, mid is 1 and the answer is position 2.
    if (static_cast<std::size_t>(mid) >= count) {
      insertionPosition = count + 1;
      return 0;
    }
    std::size_t entry = 0;
    for (std::int64_t walked = 0; walked < mid; ++walked) {
      while (table[entry] != separator) ++entry;
      entry += 1 + extraBytes;
    }
    int order = 0;
    for (std::size_t j = 0; j < keyLength && order == 0; ++j)
      order = int{key[j]} - int{entryKeyByte(table, entry, keyOffset, j, separator)};
    if (order == 0) return static_cast<std::size_t>(mid) + 1;
    if (order > 0)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  // Entries below lo are smaller than the key, those from lo on larger: B against A, C ends with
  // lo = 1, so position 2.
  insertionPosition = static_cast<std::size_t>(lo) + 1;
  return 0;
}

std::vector<std::uint8_t> walkingSortRecords(std::span<const std::uint8_t> records,
                                             std::size_t count, std::size_t keyOffset,
                                             std::size_t keyLength) {
  // The sorted bytes come to the input's length, plus the NUL a last record
  // may lack.
  std::size_t total = 0;
  for (std::size_t i = 0, at = 0; i < count && at < records.size(); ++i) {
    const auto nul = std::find(records.begin() + static_cast<std::ptrdiff_t>(at), records.end(),
                               std::uint8_t{0});
    at = static_cast<std::size_t>(nul - records.begin()) + 1;
    total = at;
  }
  std::vector<std::uint8_t> sorted(total, 0x1A);
  std::size_t sortedLength = 0;
  std::vector<std::uint8_t> scratch;
  std::vector<std::uint8_t> key(keyLength);

  for (std::size_t i = 0; i < count && sortedLength < records.size(); ++i) {
    std::size_t length = 0;
    while (sortedLength + length < records.size() && records[sortedLength + length] != 0) ++length;
    ++length;
    scratch.assign(length, 0);
    std::copy_n(records.begin() + static_cast<std::ptrdiff_t>(sortedLength), length - 1,
                scratch.begin());

    for (std::size_t j = 0; j < keyLength; ++j)
      key[j] = keyOffset + j < length ? scratch[keyOffset + j] : 0;
    std::size_t insertionPosition = 0;
    std::size_t p =
        searchRecords(i, key.data(), sorted, keyOffset, keyLength, 0, 0, insertionPosition);
    if (p == 0) p = insertionPosition;

    std::size_t offset = 0;
    for (std::size_t walked = 1; walked < p; ++walked) {
      while (sorted[offset] != 0) ++offset;
      ++offset;
    }
    if (offset < sortedLength)
      std::memmove(&sorted[offset + length], &sorted[offset], sortedLength - offset);
    std::copy(scratch.begin(), scratch.end(), sorted.begin() + static_cast<std::ptrdiff_t>(offset));
    sortedLength += length;
  }
  return sorted;
}

}  // namespace tarn::test

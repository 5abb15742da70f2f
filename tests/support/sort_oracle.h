// The record sort done the slow, literal way: a binary search whose every
// probe walks the sorted records from the start, and insertion that moves
// the bytes behind the new record's place. Tests, benchmarks and fuzz
// targets check the fast sort against it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tarn::test {

/// Searches `count` entries lying back to back from offset 0 of `table` for
/// the `keyLength` bytes at `key`. An entry is its bytes through the next
/// `separator` byte, then `extraBytes` more; its key begins `keyOffset`
/// bytes into it, and key bytes from its separator on count as 00h. lo and
/// hi are signed 64-bit numbers, hi starting at `count`, so that no count
/// of records makes them wrap.
/// Returns the 1-based number of the entry with an equal key that a probe
/// meets, or 0 with `insertionPosition` set to the 1-based number of the
/// entry in front of which the key belongs (`count` + 1: behind the last).
std::size_t searchRecords(std::size_t count, const std::uint8_t* key,
                          std::span<const std::uint8_t> table, std::size_t keyOffset,
                          std::size_t keyLength, std::uint8_t separator, std::size_t extraBytes,
                          std::size_t& insertionPosition);

/// Sorts like `tarn::sortRecords`, records cut the same way (a last record
/// without its NUL gets one), by inserting each record in turn at the place
/// `searchRecords` finds in the sorted bytes, walking to it and moving the
/// bytes behind it up. Takes time in the order of n squared log n.
std::vector<std::uint8_t> walkingSortRecords(std::span<const std::uint8_t> records,
                                             std::size_t count, std::size_t keyOffset,
                                             std::size_t keyLength);

}  // namespace tarn::test

// The sorted record store: NUL-terminated records ordered by a fixed-length
// key, in the program's own order of equal keys.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/memory.h"

namespace tarn {

/// Sorts the first `count` NUL-terminated records lying back to back in
/// `records` by the `keyLength` bytes that begin `keyOffset` bytes into each
/// record, compared as unsigned bytes; key bytes past a record's NUL count
/// as 00h. Equal keys come out in the order that inserting each record in
/// turn, at the place a binary search over the records placed so far finds
/// (directly in front of the equal record it meets), would give. Returns the
/// records, whole, back to back in that order.
///
/// Records end where the input ends: a last record without its NUL is taken
/// up to the end of `records` and gets its NUL in the result, and a `count`
/// beyond the records present sorts those present. Nothing past `records` is
/// read. Runs in O(n (k + log n)) for n records and a key of k bytes; takes
/// fewer than 2^32 records. Every array it needs is granted by `memory`
/// (OutOfMemory when refused).
std::vector<std::uint8_t> sortRecords(std::span<const std::uint8_t> records, std::size_t count,
                                      std::size_t keyOffset, std::size_t keyLength, Memory& memory);

/// The order in which `sortRecords` leaves records whose keys are four bytes
/// long, given as the `count` numbers of `keys` (the first key byte the
/// most significant): the input numbers of the records (0-based) in sorted
/// order, `count` of them. Lets a caller that knows its records' keys sort
/// them without laying the records out. The keys' own room is worked in
/// (their ranks, then their places), so they are lost; when all keys are
/// equal it takes the order itself. Beside it the sort holds at most 12
/// bytes a record at any one time, the order returned included.
std::unique_ptr<std::uint32_t[]> sortKeys(std::unique_ptr<std::uint32_t[]> keys, std::size_t count,
                                          Memory& memory);

}  // namespace tarn

// The sorted record store: NUL-terminated records ordered by a fixed-length
// key, in the program's own order of equal keys.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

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
/// fewer than 2^32 records.
std::vector<std::uint8_t> sortRecords(std::span<const std::uint8_t> records, std::size_t count,
                                      std::size_t keyOffset, std::size_t keyLength);

/// The order in which `sortRecords` leaves records whose keys are four bytes
/// long, given as numbers (the first key byte the most significant): the
/// input numbers of the records (0-based) in sorted order. Lets a caller
/// that knows its records' keys sort them without laying the records out.
std::vector<std::uint32_t> sortKeys(std::span<const std::uint32_t> keys);

/// The order in which the insertion of `sortRecords` leaves records, given
/// for each record, in input order, the rank of its key among the distinct
/// keys (0 for the smallest; equal keys share a rank; ranks need not be
/// dense, but memory grows with the largest). Returns the input numbers of the records (0-based) in sorted
/// order. Each insertion is searched over the records placed so far with lo
/// and hi starting at 0 and at that number, mid = lo + (hi - lo) / 2, and
/// the record goes directly in front of the first equal key a probe meets.
std::vector<std::uint32_t> insertionOrder(std::span<const std::uint32_t> keyRanks);

}  // namespace tarn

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
std::vector<std::uint8_t> sortRecords(std::span<const std::uint8_t> records, std::size_t count,
                                      std::size_t keyOffset, std::size_t keyLength);

}  // namespace tarn

#include "sort/sort_records.h"

namespace tarn {

std::vector<std::uint8_t> sortRecords(std::span<const std::uint8_t> records, std::size_t,
                                      std::size_t, std::size_t) {
  return {records.begin(), records.end()};
}

}  // namespace tarn

// The record sort on arbitrary records. The first byte gives the key offset,
// the second the key length, the third the record count (255: more than are
// present); the rest are the records, in a block of exactly their size. The
// output is the records present, each once and whole, in non-decreasing key
// order, byte-equal to the walking oracle's.
#include <algorithm>
#include <string>
#include <vector>

#include "check.h"
#include "sort/sort_records.h"
#include "support/sort_oracle.h"

namespace {

/// The first `count` records of `bytes`, each with its NUL (a last one
/// without gets it).
std::vector<std::string> splitRecords(std::string_view bytes, std::size_t count) {
  std::vector<std::string> records;
  for (std::size_t at = 0; records.size() < count && at < bytes.size();) {
    std::size_t nul = std::min(bytes.find('\0', at), bytes.size());
    records.push_back(std::string(bytes.substr(at, nul - at)) + '\0');
    at = nul + 1;
  }
  return records;
}

/// The key bytes of a record; 00h past its NUL.
std::string keyOf(const std::string& record, std::size_t offset, std::size_t length) {
  std::string key(length, '\0');
  for (std::size_t j = 0; j < length && offset + j < record.size(); ++j)
    key[j] = record[offset + j];
  return key;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarn::fuzz;
  if (size < 3) return 0;
  tarn::SystemMemory memory;
  std::size_t keyOffset = data[0] % 16;
  std::size_t keyLength = data[1] % 16;
  std::size_t count = data[2] == 255 ? 100000 : data[2];
  ExactCopy input({data + 3, size - 3});
  std::string source = text(input.span());

  std::vector<std::string> records = splitRecords(source, count);
  if (records.size() > kOracleRecords) return 0;

  std::vector<std::uint8_t> sorted =
      tarn::sortRecords(input.span(), count, keyOffset, keyLength, memory);
  require(sorted == tarn::test::walkingSortRecords(input.span(), count, keyOffset, keyLength),
          "the sort equals the walking oracle");

  std::vector<std::string> out = splitRecords(text(sorted), records.size() + 1);
  require(text(sorted).ends_with('\0') || sorted.empty(), "the output ends with a record's NUL");
  std::vector<std::string> in = records;
  std::sort(in.begin(), in.end());
  std::vector<std::string> outSorted = out;
  std::sort(outSorted.begin(), outSorted.end());
  require(in == outSorted, "the output is a permutation of the records");
  for (std::size_t i = 1; i < out.size(); ++i)
    require(keyOf(out[i - 1], keyOffset, keyLength) <= keyOf(out[i], keyOffset, keyLength),
            "the keys do not decrease");
  return 0;
}

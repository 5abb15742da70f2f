// The fast sort against the walking insertion on random inputs, with few
// distinct key bytes so that equal keys come in plenty.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "sort/sort_records.h"
#include "support/sort_oracle.h"

namespace tarn {
namespace {

SystemMemory memory;

struct RandomCase {
  std::vector<std::uint8_t> records;
  std::size_t count;
  std::size_t keyOffset;
  std::size_t keyLength;
};

RandomCase randomCase(std::mt19937& random, std::size_t maxRecords, std::size_t maxLength) {
  const std::vector<std::uint8_t> alphabet{'!', '0', 'A', 'a', 0x80, 0xFF, 0x01};
  const std::size_t letters = std::uniform_int_distribution<std::size_t>(1, 4)(random);
  const std::size_t records = std::uniform_int_distribution<std::size_t>(0, maxRecords)(random);
  std::uniform_int_distribution<std::size_t> length(0, maxLength);
  std::uniform_int_distribution<std::size_t> letter(0, letters - 1);
  RandomCase c;
  for (std::size_t r = 0; r < records; ++r) {
    for (std::size_t n = length(random); n > 0; --n) c.records.push_back(alphabet[letter(random)]);
    c.records.push_back(0);
  }
  if (!c.records.empty() && random() % 4 == 0) c.records.pop_back();
  c.count = random() % 5 == 0 ? records + random() % 3 : records;
  c.keyOffset = random() % 3 == 0 ? random() % 3 : 0;
  c.keyLength = random() % 3 == 0 ? random() % 6 : 4;
  return c;
}

void expectSameOrder(const RandomCase& c) {
  EXPECT_EQ(sortRecords(c.records, c.count, c.keyOffset, c.keyLength, memory),
            test::walkingSortRecords(c.records, c.count, c.keyOffset, c.keyLength))
      << c.count << " records, key offset " << c.keyOffset << ", key length " << c.keyLength;
}

TEST(SortAgainstOracle, SmallInputs) {
  std::mt19937 random(1);
  for (int round = 0; round < 3000; ++round) expectSameOrder(randomCase(random, 40, 6));
}

TEST(SortAgainstOracle, LargerInputs) {
  std::mt19937 random(2);
  for (int round = 0; round < 40; ++round) expectSameOrder(randomCase(random, 1500, 5));
}

TEST(SortAgainstOracle, LongRecords) {
  std::mt19937 random(3);
  for (int round = 0; round < 20; ++round) expectSameOrder(randomCase(random, 30, 2500));
}

// Link-list records of lines that hold only '>' all have one key; here each
// also carries its number behind the key, so that their order shows.
TEST(SortAgainstOracle, ManyRecordsWithOneKey) {
  std::vector<std::uint8_t> records;
  for (unsigned r = 0; r < 4096; ++r)
    records.insert(records.end(), {0x0A, '>', static_cast<std::uint8_t>(1 + r % 255),
                                   static_cast<std::uint8_t>(1 + r / 255), 0});
  EXPECT_EQ(sortRecords(records, 4096, 0, 2, memory), test::walkingSortRecords(records, 4096, 0, 2));
}

// Four-byte keys given as numbers sort as the same keys written into records:
// big-endian, so that the first key byte counts most.
TEST(SortAgainstOracle, KeysGivenAsNumbers) {
  std::mt19937 random(4);
  const std::vector<std::uint8_t> alphabet{0x00, '!', 'A', 0x0A, 0xFE};
  for (int round = 0; round < 300; ++round) {
    const std::size_t letters = 1 + random() % alphabet.size();
    const std::size_t n = random() % 300;
    std::vector<std::uint32_t> keys;
    std::vector<std::uint8_t> records;
    for (std::size_t r = 0; r < n; ++r) {
      std::uint32_t key = 0;
      for (int j = 0; j < 4; ++j) {
        const std::uint8_t byte = alphabet[random() % letters];
        key = key << 8 | byte;
        records.push_back(byte + 1);  // NUL-free, in the same byte order
      }
      keys.push_back(key);
      // The record's own number, outside the key.
      records.push_back(static_cast<std::uint8_t>(1 + r % 255));
      records.push_back(static_cast<std::uint8_t>(1 + r / 255));
      records.push_back(0);
    }
    std::vector<std::uint8_t> byKeys;
    for (std::uint32_t r : sortKeys(keys, memory))
      byKeys.insert(byKeys.end(), records.begin() + 7 * r, records.begin() + 7 * r + 7);
    EXPECT_EQ(byKeys, test::walkingSortRecords(records, n, 0, 4)) << n << " records";
  }
}

TEST(SearchRecords, FollowsItsProbes) {
  // Entries "b" "d" "f" separated by ';' with one extra byte each.
  const std::vector<std::uint8_t> table{'b', ';', 'x', 'd', ';', 'x', 'f', ';', 'x'};
  struct Probe {
    std::uint8_t key;
    std::size_t met;
    std::size_t insertionPosition;
  };
  for (const Probe& p : {Probe{'a', 0, 1}, Probe{'b', 1, 1}, Probe{'c', 0, 2}, Probe{'d', 2, 1},
                         Probe{'f', 3, 1}, Probe{'g', 0, 4}}) {
    std::size_t insertionPosition = 99;
    EXPECT_EQ(test::searchRecords(3, &p.key, table, 0, 1, ';', 1, insertionPosition), p.met)
        << p.key;
    EXPECT_EQ(insertionPosition, p.insertionPosition) << p.key;
  }
  std::size_t insertionPosition = 99;
  EXPECT_EQ(test::searchRecords(0, table.data(), table, 0, 1, ';', 1, insertionPosition), 0u);
  EXPECT_EQ(insertionPosition, 1u);
}

}  // namespace
}  // namespace tarn

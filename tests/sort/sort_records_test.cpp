#include "sort/sort_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "support/sort_oracle.h"

namespace tarn {
namespace {

SystemMemory memory;

/// sortKeys on a copy of `keys`, its order as a vector.
std::vector<std::uint32_t> orderOf(const std::vector<std::uint32_t>& keys, Memory& grant = memory) {
  auto copy = std::make_unique<std::uint32_t[]>(keys.size());
  std::copy(keys.begin(), keys.end(), copy.get());
  const auto order = sortKeys(std::move(copy), keys.size(), grant);
  return {order.get(), order.get() + keys.size()};
}

std::vector<std::uint8_t> joinRecords(const std::vector<std::string>& texts) {
  std::vector<std::uint8_t> bytes;
  for (const std::string& text : texts) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back(0);
  }
  return bytes;
}

std::vector<std::string> splitRecords(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::string> texts;
  std::string text;
  for (std::uint8_t byte : bytes) {
    if (byte == 0) {
      texts.push_back(text);
      text.clear();
    } else {
      text.push_back(static_cast<char>(byte));
    }
  }
  EXPECT_TRUE(text.empty()) << "bytes after the last NUL";
  return texts;
}

struct OrderCase {
  const char* name;
  std::vector<std::string> input;
  std::size_t keyOffset;
  std::size_t keyLength;
  std::vector<std::string> sorted;
};

void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }

class SortOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(SortOrder, ComesOutInTheProgramsOrder) {
  const OrderCase& c = GetParam();
  const std::vector<std::uint8_t> input = joinRecords(c.input);
  EXPECT_EQ(splitRecords(sortRecords(input, c.input.size(), c.keyOffset, c.keyLength, memory)),
            c.sorted);
}

INSTANTIATE_TEST_SUITE_P(
    Records, SortOrder,
    testing::Values(
        OrderCase{"SevenEqualKeys",
                  {"same1", "same2", "same3", "same4", "same5", "same6", "same7"},
                  0,
                  4,
                  {"same2", "same4", "same6", "same7", "same5", "same3", "same1"}},
        OrderCase{"HomeTexts",
                  {"Home page", "Home", "Home again", "Homer"},
                  0,
                  4,
                  {"Home", "Homer", "Home again", "Home page"}},
        OrderCase{"ByteValues",
                  {"\x80"
                   "abc",
                   "dog", "Dog", "3D M", "!!</", " sp", "\xff"},
                  0,
                  4,
                  {" sp", "!!</", "3D M", "Dog", "dog",
                   "\x80"
                   "abc",
                   "\xff"}},
        OrderCase{"LaterKeyByteDecides", {"abcz", "abcd", "abca"}, 0, 4, {"abca", "abcd", "abcz"}},
        OrderCase{"BytesPastTheKeyIgnored", {"abcdz", "abcda"}, 0, 4, {"abcda", "abcdz"}},
        OrderCase{"AscendingStays", {"a", "b", "c", "d", "e"}, 0, 4, {"a", "b", "c", "d", "e"}},
        OrderCase{"DescendingReverses", {"e", "d", "c", "b", "a"}, 0, 4, {"a", "b", "c", "d", "e"}},
        OrderCase{"OneRecord", {"only"}, 0, 4, {"only"}},
        OrderCase{"EmptyRecords", {"b", "", "a", ""}, 0, 4, {"", "", "a", "b"}},
        OrderCase{
            "ShorterThanTheKeyBeforeLonger", {"ab\x01", "ab", "a"}, 0, 4, {"a", "ab", "ab\x01"}},
        // Past the NUL every key byte is 00h, whatever follows the record:
        // these three keys are equal and keep the order of equal keys.
        OrderCase{"KeyPastTheNulIsZero", {"xb", "yb", "zb"}, 1, 3, {"yb", "zb", "xb"}},
        OrderCase{"KeyOffsetPastTheRecord", {"b", "a", "cc"}, 1, 2, {"a", "b", "cc"}},
        OrderCase{"KeyOffsetInside", {"zb", "ya", "xc"}, 1, 1, {"ya", "zb", "xc"}},
        OrderCase{"NoKeyAllEqual", {"r1", "r2", "r3"}, 0, 0, {"r2", "r3", "r1"}}),
    [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST(SortRecords, ZeroRecordsGiveNothing) {
  EXPECT_TRUE(sortRecords({}, 0, 0, 4, memory).empty());
  const std::vector<std::uint8_t> input = joinRecords({"b", "a"});
  EXPECT_TRUE(sortRecords(input, 0, 0, 4, memory).empty());
}

TEST(SortRecords, LeavesRecordsBehindTheCountAlone) {
  const std::vector<std::uint8_t> input = joinRecords({"c", "b", "a"});
  EXPECT_EQ(splitRecords(sortRecords(input, 2, 0, 4, memory)),
            (std::vector<std::string>{"b", "c"}));
}

TEST(SortRecords, SortsTheRecordsPresentWhenCountIsLarger) {
  const std::vector<std::uint8_t> input = joinRecords({"c", "b", "a"});
  EXPECT_EQ(splitRecords(sortRecords(input, 10, 0, 4, memory)),
            (std::vector<std::string>{"a", "b", "c"}));
}

TEST(SortRecords, LastRecordWithoutNulGetsOne) {
  const std::vector<std::uint8_t> input{'b', 0, 'a', 'z'};
  EXPECT_EQ(splitRecords(sortRecords(input, 2, 0, 4, memory)),
            (std::vector<std::string>{"az", "b"}));
}

TEST(SortRecords, MovesLongRecordsWhole) {
  const std::string exact(1000, 'm');
  const std::string longer = "l" + std::string(4999, 'q');
  const std::vector<std::string> input{exact, "zz", longer, "aa"};
  EXPECT_EQ(splitRecords(sortRecords(joinRecords(input), input.size(), 0, 4, memory)),
            (std::vector<std::string>{"aa", longer, exact, "zz"}));
}

TEST(SortRecords, LeavesItsInputUnchanged) {
  const std::vector<std::uint8_t> input = joinRecords({"d", "c", "b", "a"});
  const std::vector<std::uint8_t> before = input;
  sortRecords(input, 4, 0, 4, memory);
  EXPECT_EQ(input, before);
}

// Far more records than a 16-bit count holds still come out in key order.
TEST(SortRecords, OrdersCountsBeyondSixteenBits) {
  std::vector<std::string> input;
  for (unsigned i = 0; i < 70000; ++i) {
    const unsigned v = (i * 40503u) % 65521u;
    input.push_back({static_cast<char>('a' + v % 7), static_cast<char>('a' + v / 7 % 26),
                     static_cast<char>('a' + v / 182 % 26)});
  }
  const std::vector<std::string> sorted =
      splitRecords(sortRecords(joinRecords(input), input.size(), 0, 4, memory));
  ASSERT_EQ(sorted.size(), input.size());
  EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
}

TEST(SortKeys, TakesKeysAsNumbers) {
  const std::vector<std::uint32_t> sevenEqual(7, 9);
  EXPECT_EQ(orderOf(sevenEqual), (std::vector<std::uint32_t>{1, 3, 5, 6, 4, 2, 0}));
  const std::vector<std::uint32_t> gapped{40, 0, 40, 7};
  EXPECT_EQ(orderOf(gapped), (std::vector<std::uint32_t>{1, 3, 2, 0}));
  EXPECT_TRUE(orderOf({}).empty());
}

TEST(SortRecords, EveryArrayGoesThroughTheGrant) {
  struct Refusing : Memory {
    bool grant(std::size_t) override { return false; }
  } refusing;
  const std::vector<std::uint8_t> input = joinRecords({"b", "a"});
  EXPECT_THROW(sortRecords(input, 2, 0, 4, refusing), OutOfMemory);
  EXPECT_THROW(orderOf({2, 1}, refusing), OutOfMemory);
}

// The fast sort against the walking insertion on random inputs, with few
// distinct key bytes so that equal keys come in plenty.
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
  EXPECT_EQ(sortRecords(records, 4096, 0, 2, memory),
            test::walkingSortRecords(records, 4096, 0, 2));
}

// Past 32,768 records a 16-bit search would wrap; the walking insertion,
// in arithmetic wide enough, and the fast sort agree there too. Each record
// carries its number behind a key of none, so that the order shows.
TEST(SortAgainstOracle, OneKeyPastSixteenBits) {
  constexpr std::size_t kRecords = 33003;  // four at once, and three left over
  std::vector<std::uint8_t> records;
  for (std::size_t r = 0; r < kRecords; ++r)
    records.insert(records.end(), {static_cast<std::uint8_t>(1 + r % 255),
                                   static_cast<std::uint8_t>(1 + r / 255), 0});
  EXPECT_EQ(sortRecords(records, kRecords, 0, 0, memory),
            test::walkingSortRecords(records, kRecords, 0, 0));
}

// Records of one key, inserted in turn, each meet the middle one of those
// before them first and go in front of it: the odd ones (counted from 0)
// come out in their order, then the even ones backwards. The oracle shows
// that for the sizes it reaches; the fast sort keeps it up to the most
// records a file of 16 MiB less one byte gives, lines that hold only '>'.
TEST(SortKeys, OneKeyUpToTheRecordsOfTheLargestFile) {
  for (std::size_t n : {std::size_t{7}, std::size_t{4096}, std::size_t{8388608}}) {
    const std::vector<std::uint32_t> order = orderOf(std::vector<std::uint32_t>(n, 0x0A3E0000));
    ASSERT_EQ(order.size(), n);
    std::size_t wrong = 0;
    for (std::size_t k = 0; k < n; ++k) {
      const std::size_t odd = n / 2;
      const std::size_t expected = k < odd ? 2 * k + 1 : 2 * (n - 1 - k);
      wrong += order[k] != expected;
    }
    EXPECT_EQ(wrong, 0u) << n << " records";
    if (n <= 4096) {
      std::vector<std::uint8_t> records;
      for (std::size_t r = 0; r < n; ++r)
        records.insert(records.end(), {static_cast<std::uint8_t>(1 + r % 255),
                                       static_cast<std::uint8_t>(1 + r / 255), 0});
      std::vector<std::uint8_t> byOrder;
      for (std::uint32_t r : order)
        byOrder.insert(byOrder.end(), records.begin() + 3 * r, records.begin() + 3 * r + 3);
      EXPECT_EQ(byOrder, test::walkingSortRecords(records, n, 0, 0)) << n << " records";
    }
  }
}

/// The insertion with its binary search, as the walking oracle does it, over
/// record numbers instead of the records' bytes: each record in turn goes
/// in front of the first equal key a probe meets, or where the search ends.
/// Far faster than walking the bytes, so it reaches mixed keys past 32,768
/// records.
std::vector<std::uint32_t> insertionOrder(const std::vector<std::uint32_t>& keys) {
  std::vector<std::uint32_t> placed;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    std::int64_t lo = 0;
    auto hi = static_cast<std::int64_t>(placed.size());
    std::int64_t at = -1;
    while (lo <= hi && at < 0) {
      const std::int64_t mid = lo + (hi - lo) / 2;
      if (mid >= static_cast<std::int64_t>(placed.size())) {
        at = mid;
      } else if (keys[i] == keys[placed[static_cast<std::size_t>(mid)]]) {
        at = mid;
      } else if (keys[i] > keys[placed[static_cast<std::size_t>(mid)]]) {
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    placed.insert(placed.begin() + (at < 0 ? lo : at), static_cast<std::uint32_t>(i));
  }
  return placed;
}

// Past 32,768 records the sort goes four records at once down a tree of
// narrower counts; a few keys in a scattered order, so that every group of
// equal keys is large, come out as the insertion puts them.
TEST(SortKeys, MixedKeysPastTheUnrolledTrees) {
  std::mt19937 random(5);
  for (std::size_t n : {std::size_t{300}, std::size_t{40003}}) {
    std::vector<std::uint32_t> keys(n);
    for (std::uint32_t& key : keys)
      key = 0x41000000u + static_cast<std::uint32_t>(random() % 5) * 0x10000u;
    EXPECT_EQ(orderOf(keys), insertionOrder(keys)) << n << " records";
  }
  // The same insertion as the walking oracle's, on its own sizes.
  std::vector<std::uint32_t> keys(500);
  std::vector<std::uint8_t> records;
  for (std::size_t r = 0; r < keys.size(); ++r) {
    keys[r] = 0x41000000u + static_cast<std::uint32_t>(random() % 3) * 0x10000u;
    records.insert(records.end(), {0x41, static_cast<std::uint8_t>(1 + (keys[r] >> 16 & 0xFF)),
                                   static_cast<std::uint8_t>(1 + r % 255),
                                   static_cast<std::uint8_t>(1 + r / 255), 0});
  }
  std::vector<std::uint8_t> byInsertion;
  for (std::uint32_t r : insertionOrder(keys))
    byInsertion.insert(byInsertion.end(), records.begin() + 5 * r, records.begin() + 5 * r + 5);
  EXPECT_EQ(byInsertion, test::walkingSortRecords(records, keys.size(), 0, 2));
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
    for (std::uint32_t r : orderOf(keys))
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

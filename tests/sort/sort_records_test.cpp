#include "sort/sort_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace tarn {
namespace {

SystemMemory memory;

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
  EXPECT_EQ(splitRecords(sortRecords(input, c.input.size(), c.keyOffset, c.keyLength, memory)), c.sorted);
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
                  {"\x80" "abc", "dog", "Dog", "3D M", "!!</", " sp", "\xff"},
                  0,
                  4,
                  {" sp", "!!</", "3D M", "Dog", "dog", "\x80" "abc", "\xff"}},
        OrderCase{"LaterKeyByteDecides", {"abcz", "abcd", "abca"}, 0, 4, {"abca", "abcd", "abcz"}},
        OrderCase{"BytesPastTheKeyIgnored", {"abcdz", "abcda"}, 0, 4, {"abcda", "abcdz"}},
        OrderCase{"AscendingStays", {"a", "b", "c", "d", "e"}, 0, 4, {"a", "b", "c", "d", "e"}},
        OrderCase{"DescendingReverses", {"e", "d", "c", "b", "a"}, 0, 4, {"a", "b", "c", "d", "e"}},
        OrderCase{"OneRecord", {"only"}, 0, 4, {"only"}},
        OrderCase{"EmptyRecords", {"b", "", "a", ""}, 0, 4, {"", "", "a", "b"}},
        OrderCase{"ShorterThanTheKeyBeforeLonger", {"ab\x01", "ab", "a"}, 0, 4, {"a", "ab", "ab\x01"}},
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
  EXPECT_EQ(splitRecords(sortRecords(input, 2, 0, 4, memory)), (std::vector<std::string>{"b", "c"}));
}

TEST(SortRecords, SortsTheRecordsPresentWhenCountIsLarger) {
  const std::vector<std::uint8_t> input = joinRecords({"c", "b", "a"});
  EXPECT_EQ(splitRecords(sortRecords(input, 10, 0, 4, memory)), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(SortRecords, LastRecordWithoutNulGetsOne) {
  const std::vector<std::uint8_t> input{'b', 0, 'a', 'z'};
  EXPECT_EQ(splitRecords(sortRecords(input, 2, 0, 4, memory)), (std::vector<std::string>{"az", "b"}));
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
  EXPECT_EQ(sortKeys(sevenEqual, memory), (std::vector<std::uint32_t>{1, 3, 5, 6, 4, 2, 0}));
  const std::vector<std::uint32_t> gapped{40, 0, 40, 7};
  EXPECT_EQ(sortKeys(gapped, memory), (std::vector<std::uint32_t>{1, 3, 2, 0}));
  EXPECT_TRUE(sortKeys({}, memory).empty());
}

TEST(SortRecords, EveryArrayGoesThroughTheGrant) {
  struct Refusing : Memory {
    bool grant(std::size_t) override { return false; }
  } refusing;
  const std::vector<std::uint8_t> input = joinRecords({"b", "a"});
  EXPECT_THROW(sortRecords(input, 2, 0, 4, refusing), OutOfMemory);
  EXPECT_THROW(sortKeys(std::vector<std::uint32_t>{2, 1}, refusing), OutOfMemory);
}

}  // namespace
}  // namespace tarn

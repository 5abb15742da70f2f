#include "core/text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace tarn {
namespace {

// Every byte value in every place of the word, between neighbours that are
// letters of both cases and bytes next to them, folds as foldCase folds it.
TEST(Text, AWordFoldsAsItsBytesFold) {
  const std::uint8_t neighbours[] = {'@', 'A', 'Z', '[', '`', 'a', 'z', 0xC1, 0xDA};
  for (std::uint8_t around : neighbours) {
    for (int place = 0; place < 8; ++place) {
      for (int value = 0; value < 256; ++value) {
        std::uint64_t word = 0;
        std::uint64_t folded = 0;
        for (int i = 0; i < 8; ++i) {
          const auto byte = static_cast<std::uint8_t>(i == place ? value : around);
          word |= std::uint64_t{byte} << (8 * i);
          folded |= std::uint64_t{foldCase(byte)} << (8 * i);
        }
        ASSERT_EQ(foldCaseWord(word), folded) << value << " at " << place;
      }
    }
  }
}

TEST(Text, TheFoldedHeadIsTheFirstEightBytes) {
  EXPECT_EQ(foldedHead(bytesOf("")), 0u);
  EXPECT_EQ(foldedHead(bytesOf("Di")), std::uint64_t{'i'} << 8 | 'd');
  EXPECT_EQ(foldedHead(bytesOf("BLOCKQUOTE")), foldedHead(bytesOf("blockquo")));
}

// Texts of every length around the 16 bytes counted at once, the byte in
// every place, alone or everywhere.
TEST(Text, CountByteCountsInEveryPlace) {
  for (std::size_t size = 0; size <= 40; ++size) {
    for (std::size_t place = 0; place < size; ++place) {
      std::vector<std::uint8_t> text(size, 'x');
      text[place] = '\n';
      EXPECT_EQ(countByte(text, '\n'), 1u) << size << " " << place;
      EXPECT_EQ(countByte(text, 'x'), size - 1) << size << " " << place;
    }
    EXPECT_EQ(countByte(std::vector<std::uint8_t>(size, 0xFF), 0xFF), size);
  }
  // Past the 255 hits that one counter of the 16 takes before they are summed.
  for (std::size_t size : {4079u, 4080u, 4081u, 4096u, 100000u})
    EXPECT_EQ(countByte(std::vector<std::uint8_t>(size, '\n'), '\n'), size) << size;
}

// A line feed and a byte from 80h on in every place of a text that crosses
// the 16-byte steps, looked for from every start: the line ends at the
// first feed from the start, and only the bytes before it count as high.
TEST(Text, FindLineEndTellsTheLineAndItsHighBytes) {
  for (std::size_t size = 0; size <= 40; ++size) {
    for (std::size_t feed = 0; feed <= size; ++feed) {
      for (std::size_t high = 0; high <= size; ++high) {
        std::vector<std::uint8_t> text(size, 'x');
        if (high < size) text[high] = 0xC3;
        if (feed < size) text[feed] = '\n';
        for (std::size_t from = 0; from <= size; ++from) {
          std::size_t end = from;
          while (end < size && text[end] != '\n') ++end;
          const bool expectHigh = high >= from && high < end;
          const LineEnd got = findLineEnd(text, from);
          EXPECT_EQ(got.at, end) << size << " " << feed << " " << high << " " << from;
          EXPECT_EQ(got.high, expectHigh) << size << " " << feed << " " << high << " " << from;
        }
      }
    }
  }
}

// Each thing a test looks for, in every place of texts on either side of
// the eight- and sixteen-byte steps, between bytes it does not look for
// (blanks alone among them): found there, and nowhere in the text without it.
TEST(Text, HoldsAnyFindsWhatItLooksForInEveryPlace) {
  const ByteTest test{' ', '<', '&', true};
  for (std::size_t size = 0; size <= 40; ++size) {
    std::vector<std::uint8_t> plain;
    for (std::size_t i = 0; i < size; ++i) plain.push_back(i % 3 == 1 ? ' ' : 'x');
    EXPECT_FALSE(holdsAny(plain, test)) << size;
    EXPECT_FALSE(holdsAny(plain, {0, '<', '&'})) << size;
    for (std::size_t place = 0; place < size; ++place) {
      for (const std::uint8_t byte :
           {std::uint8_t{'<'}, std::uint8_t{'&'}, std::uint8_t{0x1F}, std::uint8_t{0}}) {
        std::vector<std::uint8_t> text(size, 'x');
        text[place] = byte;
        EXPECT_TRUE(holdsAny(text, test)) << size << " " << place << " " << int{byte};
      }
      std::vector<std::uint8_t> high(size, 'x');
      high[place] = 0x80;
      EXPECT_FALSE(holdsAny(high, test)) << size << " " << place;
      if (place + 1 < size) {
        std::vector<std::uint8_t> pair(size, 'x');
        pair[place] = pair[place + 1] = ' ';
        EXPECT_TRUE(holdsAny(pair, test)) << size << " " << place;
        EXPECT_FALSE(holdsAny(pair, {0, '<', '&'})) << size << " " << place;
      }
    }
  }
}

}  // namespace
}  // namespace tarn

/*
 * Checks the in-memory text screen through its own accessors, with no terminal involved. Tests
 * start from a fresh Screen, move the write position, write, and read cells back. Positions count
 * two bytes per cell, character and attribute, so the 25 x 80 screen spans 0 to 3999.
 */
#include "console/screen.h"

#include <gtest/gtest.h>

namespace tarn {
namespace {

TEST(Screen, StartsBlankWithTextAttribute) {
  Screen s;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      EXPECT_EQ(s.cell(r, c).ch, ' ');
      EXPECT_EQ(s.cell(r, c).attr, 0x07);
    }
  EXPECT_EQ(s.writePosition(), 0);
}

TEST(Screen, PutCharAtLastCellThenScrolls) {
  Screen s;
  s.gotoRowCol(0, 0);
  s.putChar('T');
  s.gotoRowCol(24, 79);
  s.putChar('X');
  // The scroll waits for the next character: after cell (24, 79) the position is 4000, one past
  // the end, and X has not moved yet.
  EXPECT_EQ(s.writePosition(), 4000);
  EXPECT_EQ(s.cell(24, 79).ch, 'X');
  s.putChar('Y');
  EXPECT_EQ(s.cell(23, 79).ch, 'X');
  EXPECT_EQ(s.cell(24, 0).ch, 'Y');
  EXPECT_EQ(s.cell(24, 79).ch, ' ');
  // Y was written at the start of row 24 after the scroll: 24 * 160 + 2 = 3842.
  EXPECT_EQ(s.writePosition(), 3842);
}

TEST(Screen, NewLineWorksInWholeRowsAndScrollsOnLastRow) {
  Screen s;
  s.gotoRowCol(3, 41);
  s.newLine();
  EXPECT_EQ(s.writeRow(), 4);
  EXPECT_EQ(s.writeCol(), 0);
  s.gotoRowCol(24, 5);
  s.putChar('A');
  s.newLine();
  EXPECT_EQ(s.writePosition(), 3840);
  EXPECT_EQ(s.cell(23, 5).ch, 'A');
}

TEST(Screen, PrintNumberHasNoLeadingZerosOrBlanks) {
  const std::pair<std::uint16_t, const char*> cases[] = {
      {0, "0"}, {1, "1"}, {10, "10"}, {1000, "1000"}, {9010, "9010"}, {65535, "65535"}};
  for (auto [n, text] : cases) {
    Screen s;
    s.gotoRowCol(1, 1);
    s.printNumber(n);
    std::string expected = " ";
    expected += text;
    // Padding to 8 lets the comparison also catch stray characters after the digits.
    expected.resize(8, ' ');
    EXPECT_EQ(s.rowText(1).substr(0, 8), expected) << n;
    EXPECT_EQ(s.writeCol(), 1 + static_cast<int>(std::string(text).size()));
  }
}

TEST(Screen, ClearKeepsWritePositionAndCursorIsIndependent) {
  Screen s;
  s.gotoRowCol(5, 5);
  s.printText("abc");
  s.setCursor(13, 19);
  s.clearScreen();
  EXPECT_EQ(s.cell(5, 5).ch, ' ');
  EXPECT_EQ(s.writeRow(), 5);
  EXPECT_EQ(s.writeCol(), 8);
  EXPECT_EQ(s.cursorRow(), 13);
  EXPECT_EQ(s.cursorCol(), 19);
}

}  // namespace
}  // namespace tarn

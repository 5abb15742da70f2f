#include "console/painter.h"

#include <gtest/gtest.h>

namespace tarn {
namespace {

const std::string kClear = "\x1b[0m\x1b[H\x1b[2J";

TEST(Painter, FirstPaintClearsAndDrawsOnlyWhatIsNotBlank) {
  Painter painter;
  Screen screen;
  screen.gotoRowCol(2, 5);
  screen.printText("ab");
  screen.putChar(0x18);
  screen.setCursor(13, 19);
  EXPECT_EQ(painter.paint(screen), kClear + "\x1b[3;6Hab\u2191\x1b[14;20H");
}

TEST(Painter, LaterPaintsSendOnlyChangedCellsAndCursorMoves) {
  Painter painter;
  Screen screen;
  screen.printText("hello");
  painter.paint(screen);
  EXPECT_EQ(painter.paint(screen), "");
  screen.gotoRowCol(0, 1);
  screen.putChar('a');
  screen.gotoRowCol(0, 3);
  screen.putChar('x');
  screen.gotoRowCol(24, 79);
  screen.putChar('z');
  EXPECT_EQ(painter.paint(screen), "\x1b[1;2Ha\x1b[1;4Hx\x1b[25;80Hz\x1b[1;1H");
  screen.setCursor(20, 0);
  EXPECT_EQ(painter.paint(screen), "\x1b[21;1H");
}

TEST(Painter, SmallTerminalGetsTheNoticeOnceThenTheWholeScreenWhenItFits) {
  Painter painter;
  Screen screen;
  screen.printText("menu");
  painter.paint(screen);
  painter.resize(24, 80);
  EXPECT_EQ(painter.paint(screen), kClear + kEnlargeNotice);
  screen.printText("!");
  EXPECT_EQ(painter.paint(screen), "");
  painter.resize(30, 100);
  EXPECT_EQ(painter.paint(screen), kClear + "\x1b[1;1Hmenu!\x1b[1;1H");
}

}  // namespace
}  // namespace tarn

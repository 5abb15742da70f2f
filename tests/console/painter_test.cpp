/*
 * Compares what a Painter returns from paint() and leaving() with the bytes expected for a given
 * Screen and terminal size. Some tests match the escape sequences literally, while the 24-row ones
 * feed them to a small terminal model and compare its rows with the screen's. A Painter remembers
 * what it last sent, so the result of a paint depends on the paints and resizes before it. For the
 * same reason the model has to be fed each paint in order, or its cells no longer match what the
 * painter assumes is shown.
 */
#include "console/painter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarn {
namespace {

// Resets the attributes, homes the cursor and erases the display. A full repaint or the notice
// starts with this; a paint that sends only changes does not.
const std::string kClear = "\x1b[0m\x1b[H\x1b[2J";

/// Just enough of a terminal to follow what the painter sends: plain bytes,
/// CR, LF, the cursor moves ESC [ row ; col H and ESC [ H, and the clear.
class VirtualTerminal {
 public:
  VirtualTerminal(int rows, int cols) : cells_(rows, std::string(cols, ' ')) {}

  // Cells, row and column carry over between calls, so successive paints build on each other. A
  // partly received sequence does not carry over: each escape sequence must be complete within one
  // call.
  void feed(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      char c = bytes[i];
      if (c == '\x1b') {
        std::size_t end = bytes.find_first_of("HJm", i);
        std::string body(bytes.substr(i + 2, end - i - 2));
        if (bytes[end] == 'H') {
          std::size_t semi = body.find(';');
          // Positions are sent counting from 1 and kept counting from 0: ESC [ 14 ; 20 H gives row
          // 13, column 19. Without a semicolon the move is home, 0,0.
          row_ = semi == std::string::npos ? 0 : std::stoi(body.substr(0, semi)) - 1;
          col_ = semi == std::string::npos ? 0 : std::stoi(body.substr(semi + 1)) - 1;
        } else if (bytes[end] == 'J') {
          // The erase leaves the cursor where it is, as on a real terminal; in kClear the home
          // move has already been made. A sequence ending in m changes nothing here and is just
          // skipped.
          for (std::string& r : cells_) r.assign(r.size(), ' ');
        }
        i = end;
      } else if (c == '\r') {
        col_ = 0;
      } else if (c == '\n') {
        // A line feed on the bottom row scrolls: the top row goes, a blank one is added, and the
        // cursor stays on the last row. The column is kept, so a new line needs CR as well.
        if (++row_ == static_cast<int>(cells_.size())) {
          cells_.erase(cells_.begin());
          cells_.emplace_back(cells_[0].size(), ' ');
          --row_;
        }
      } else {
        // The checked access throws if the painter moves outside the terminal, which fails the
        // test. One byte fills one cell, so text fed here has to be ASCII.
        cells_.at(row_).at(col_) = c;
        // There is no wrapping: after the last column the cursor stays put, so a full 80-column
        // row does not spill onto the next one.
        if (col_ + 1 < static_cast<int>(cells_[0].size())) ++col_;
      }
    }
  }
  std::string row(int r) const { return cells_.at(r); }
  int cursorRow() const { return row_; }
  int cursorCol() const { return col_; }

 private:
  std::vector<std::string> cells_;
  int row_ = 0;
  int col_ = 0;
};

/// A screen with "row N" written at the start of each row from `first` to `last`.
Screen numberedRows(int first, int last) {
  Screen screen;
  for (int row = first; row <= last; ++row) {
    screen.gotoRowCol(row, 0);
    screen.printText("row " + std::to_string(row));
  }
  return screen;
}

TEST(Painter, FirstPaintClearsAndDrawsOnlyWhatIsNotBlank) {
  Painter painter;
  Screen screen;
  screen.gotoRowCol(2, 5);
  screen.printText("ab");
  screen.putChar(0x18);
  // The cursor the user sees is separate from the position where text is written, which
  // gotoRowCol() sets. The paint ends with a move to it: 13,19 becomes 14;20.
  screen.setCursor(13, 19);
  EXPECT_EQ(painter.paint(screen), kClear + "\x1b[3;6Hab\u2191\x1b[14;20H");
}

TEST(Painter, LaterPaintsSendOnlyChangedCellsAndCursorMoves) {
  Painter painter;
  Screen screen;
  screen.printText("hello");
  painter.paint(screen);
  // No cell changed and the cursor did not move, so not even a cursor move is sent.
  EXPECT_EQ(painter.paint(screen), "");
  screen.gotoRowCol(0, 1);
  screen.putChar('a');
  screen.gotoRowCol(0, 3);
  screen.putChar('x');
  screen.gotoRowCol(24, 79);
  screen.putChar('z');
  // Columns 1 and 3 changed but column 2 did not, so the second change gets its own move instead
  // of resending the l between them. The last move returns to the cursor, still at 0,0.
  EXPECT_EQ(painter.paint(screen), "\x1b[1;2Ha\x1b[1;4Hx\x1b[25;80Hz\x1b[1;1H");
  screen.setCursor(20, 0);
  EXPECT_EQ(painter.paint(screen), "\x1b[21;1H");
}

TEST(Painter, AsciiTerminalGetsTheNearestCharacters) {
  Painter painter(Charset::Ascii);
  Screen screen;
  screen.printText("\x18\x19-Last-\xdb\x01~");
  EXPECT_EQ(painter.paint(screen), kClear + "\x1b[1;1H^v-Last-??~\x1b[1;1H");
}

TEST(Painter, TheScreenIsShownFrom80x24AndTheNoticeBelowThat) {
  struct Case {
    int rows, cols;
    bool fits;
  };
  // The pairs sit on both sides of each limit: 23 rows or 79 columns is already too small,
  // although the other dimension is large enough.
  const Case cases[] = {
      {25, 80, true},  {24, 80, true},  {24, 200, true}, {60, 100, true},
      {23, 80, false}, {24, 79, false}, {20, 70, false}, {3, 20, false},
  };
  for (const Case& c : cases) {
    Painter painter;
    Screen screen;
    screen.printText("menu");
    painter.resize(c.rows, c.cols);
    std::string_view out = painter.paint(screen);
    EXPECT_EQ(painter.fits(), c.fits) << c.rows << " x " << c.cols;
    EXPECT_EQ(out.find("menu") != std::string_view::npos, c.fits) << c.rows << " x " << c.cols;
    EXPECT_EQ(out.find("TARN needs") != std::string_view::npos, !c.fits)
        << c.rows << " x " << c.cols;
  }
}

TEST(Painter, TheNoticeComesOnceThenTheWholeScreenWhenItFits) {
  Painter painter;
  Screen screen;
  screen.printText("menu");
  painter.paint(screen);
  painter.resize(20, 70);
  // The notice gives columns first, while resize() takes rows first. Its first line is exactly 70
  // characters, so a line may fill the full width.
  EXPECT_EQ(painter.paint(screen),
            kClear +
                "TARN needs a terminal of at least 80 x 24; this one is 70 x 20. Please\r\n"
                "enlarge it, or press ESC to leave.");
  // The cursor is already at the end of the notice, so a line break is enough and no move is sent.
  EXPECT_EQ(painter.leaving(), "\r\n");
  screen.printText("!");
  // Changes to the screen send nothing while the notice is up, but they are not lost: the full
  // repaint after growing includes the exclamation mark.
  EXPECT_EQ(painter.paint(screen), "");
  painter.resize(30, 100);
  EXPECT_EQ(painter.paint(screen), kClear + "\x1b[1;1Hmenu!\x1b[1;1H");
}

TEST(Painter, TheNoticeIsWrappedBetweenWordsAndNeverCut) {
  const std::string words = "TARN needs a terminal of at least 80 x 24; this one is";
  // The longest word, "terminal", has 8 letters. Widths 5 and 1 therefore force breaks inside
  // words, and width 1 needs far more lines than the 20 rows there are.
  for (int cols : {79, 70, 40, 12, 8, 5, 1}) {
    Painter painter;
    painter.resize(20, cols);
    std::string out(painter.paint(Screen{}));
    ASSERT_EQ(out.rfind(kClear, 0), 0u);
    out.erase(0, kClear.size());
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
      std::size_t end = out.find("\r\n", start);
      lines.push_back(out.substr(start, end - start));
      if (end == std::string::npos) break;
      start = end + 2;
    }
    std::string joined, letters;
    for (const std::string& line : lines) {
      EXPECT_LE(line.size(), static_cast<std::size_t>(cols)) << cols << ": '" << line << "'";
      EXPECT_TRUE(line.empty() || (line.front() != ' ' && line.back() != ' '))
          << cols << ": '" << line << "'";
      // Joining with one space rebuilds the notice only if each break replaced a space. At width 5
      // a split word would gain a space, so there only the letters are compared.
      joined += (joined.empty() ? "" : " ") + line;
      for (char c : line)
        if (c != ' ') letters += c;
    }
    const std::string notice =
        words + " " + std::to_string(cols) + " x 20. Please enlarge it, or press ESC to leave.";
    std::string noticeLetters;
    for (char c : notice)
      if (c != ' ') noticeLetters += c;
    EXPECT_EQ(letters, noticeLetters) << cols;
    // Once the longest word fits on a line, lines break only between words.
    if (cols >= 8) {
      EXPECT_EQ(joined, notice) << cols;
    }
  }
}

TEST(Painter, OnTwentyFourRowsTheViewDropsRow24WhileItIsBlank) {
  Painter painter;
  painter.resize(24, 80);
  VirtualTerminal terminal(24, 80);
  Screen screen = numberedRows(0, 23);
  screen.setCursor(13, 19);
  terminal.feed(painter.paint(screen));
  EXPECT_EQ(terminal.row(0).rfind("row 0 ", 0), 0u);
  EXPECT_EQ(terminal.row(23).rfind("row 23", 0), 0u);
  EXPECT_EQ(terminal.cursorRow(), 13);
  EXPECT_EQ(terminal.cursorCol(), 19);
}

TEST(Painter, OnTwentyFourRowsTextOnRow24ShowsRows1To24) {
  Painter painter;
  painter.resize(24, 80);
  VirtualTerminal terminal(24, 80);
  Screen screen = numberedRows(0, 23);
  screen.setCursor(13, 19);
  terminal.feed(painter.paint(screen));

  screen.gotoRowCol(24, 0);
  screen.printText("Task Completed");
  screen.setCursor(20, 0);
  terminal.feed(painter.paint(screen));
  for (int row = 0; row < 23; ++row)
    EXPECT_EQ(terminal.row(row), screen.rowText(row + 1)) << "terminal row " << row;
  // Screen row 24 is on terminal row 23: the view has moved down by one, and screen row 0 is the
  // one not shown.
  EXPECT_EQ(terminal.row(23), screen.rowText(24));
  EXPECT_EQ(terminal.cursorRow(), 19) << "the cursor stays on its screen row";
  EXPECT_EQ(terminal.cursorCol(), 0);
  // The move is in terminal rows, not screen rows: screen row 24 is terminal row 23, sent as 24.
  EXPECT_EQ(painter.leaving(), "\x1b[24;1H\r\n");

  // Blank again: back to rows 0 to 23.
  screen.gotoRowCol(24, 0);
  // Overwriting with spaces is enough for row 24 to count as blank again.
  screen.printText(std::string(80, ' '));
  terminal.feed(painter.paint(screen));
  for (int row = 0; row < 24; ++row)
    EXPECT_EQ(terminal.row(row), screen.rowText(row)) << "terminal row " << row;
}

TEST(Painter, OnTwentyFourRowsAScrolledScreenShowsItsLastRows) {
  Painter painter;
  painter.resize(24, 80);
  VirtualTerminal terminal(24, 80);
  Screen screen = numberedRows(0, 24);
  terminal.feed(painter.paint(screen));
  // Writing on past the last cell scrolls the screen up one row.
  screen.gotoRowCol(24, 79);
  // The exclamation mark takes the last cell; "end" then lands at the start of row 24 after the
  // scroll. The rows moved up and the view moved down in the same paint.
  screen.printText("!end");
  screen.setCursor(24, 3);
  terminal.feed(painter.paint(screen));
  EXPECT_EQ(screen.rowText(24).rfind("end", 0), 0u);
  for (int row = 0; row < 24; ++row)
    EXPECT_EQ(terminal.row(row), screen.rowText(row + 1)) << "terminal row " << row;
  EXPECT_EQ(terminal.cursorRow(), 23);
  EXPECT_EQ(terminal.cursorCol(), 3);
}

TEST(Painter, LeavingGoesBelowTheLastTextShown) {
  struct Case {
    const char* what;
    int rows;
    Screen screen;
    std::string leaving;
  };
  const Case cases[] = {
      {"a blank screen", 25, Screen{}, "\x1b[1;1H"},
      {"text down to row 15", 25, numberedRows(3, 15), "\x1b[16;1H\r\n"},
      {"text on the last row", 25, numberedRows(24, 24), "\x1b[25;1H\r\n"},
      {"a taller terminal", 40, numberedRows(0, 24), "\x1b[25;1H\r\n"},
      {"24 rows, row 24 blank", 24, numberedRows(0, 20), "\x1b[21;1H\r\n"},
  };
  for (const Case& c : cases) {
    Painter painter;
    // Before the first paint nothing has been shown, so there is nothing to move below.
    EXPECT_EQ(painter.leaving(), "") << c.what;
    painter.resize(c.rows, 80);
    painter.paint(c.screen);
    EXPECT_EQ(painter.leaving(), c.leaving) << c.what;
  }
}

TEST(Painter, ItsRoomHoldsTheLongestPaint) {
  // Every other cell changes, each to a character of three UTF-8 bytes: a
  // cursor move and the character for each.
  Screen worst;
  // Blank cells between the changed ones keep them from sharing a cursor move. With 25 rows of 40
  // changed cells that makes 1000 moves and 1000 characters.
  for (int row = 0; row < kRows; ++row)
    for (int col = 0; col < kCols; col += 2) {
      worst.gotoRowCol(row, col);
      worst.putChar(0xDB);
    }
  worst.setCursor(24, 79);
  Painter painter;
  ASSERT_TRUE(painter.hasRoom());
  std::string out(painter.paint(worst));
  std::size_t blocks = 0;
  for (std::size_t at = out.find("\u2588"); at != std::string::npos;
       at = out.find("\u2588", at + 1))
    ++blocks;
  EXPECT_EQ(blocks, 1000u);
  // The tail is checked because a paint that ran out of room would lose its end: the last block,
  // at column 78, and the final cursor move.
  EXPECT_TRUE(out.ends_with("\x1b[25;79H\u2588\x1b[25;80H")) << out.substr(out.size() - 20);
}

}  // namespace
}  // namespace tarn

// The 80 x 25 text screen as cells of character and attribute, with the
// program's own write position. Pure: no terminal, no I/O.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarn {

constexpr int kRows = 25;
constexpr int kCols = 80;
constexpr std::uint8_t kTextAttribute = 0x07;
/// Byte offset one past the last cell: row 25, column 0.
constexpr std::uint16_t kScreenBytes = kRows * kCols * 2;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = kTextAttribute;
};

class Screen {
 public:
  /// Every cell blank with attribute 07h, write position 0, cursor at 0,0.
  Screen() = default;

  /// Write position = (row * 80 + col) * 2.
  void gotoRowCol(int row, int col);
  /// Scrolls first when the write position is 4000 or more; stores the
  /// character with attribute 07h and advances the write position by 2.
  void putChar(std::uint8_t c);
  /// putChar for each byte in order.
  void printText(std::string_view text);
  /// Decimal without leading zeros; 0 gives "0". No blanks added.
  void printNumber(std::uint16_t n);
  /// Column 0 of the row below; at row 24 scrolls instead.
  void newLine();
  /// Moves every row up one, blanks row 24, write position to row 24 col 0.
  void scrollUp();
  /// Blanks every cell; the write position stays.
  void clearScreen();
  /// Places the hardware cursor; independent of the write position.
  void setCursor(int row, int col);

  std::uint16_t writePosition() const { return writePos_; }
  int writeRow() const { return writePos_ / (kCols * 2); }
  int writeCol() const { return (writePos_ % (kCols * 2)) / 2; }
  int cursorRow() const { return cursorRow_; }
  int cursorCol() const { return cursorCol_; }
  /// Whether clearScreen has run: a screen never cleared holds nothing of ours.
  bool everCleared() const { return everCleared_; }

  const Cell& cell(int row, int col) const { return cells_[row * kCols + col]; }
  /// The 80 character bytes of a row.
  std::string rowText(int row) const;

 private:
  std::array<Cell, kRows * kCols> cells_{};
  std::uint16_t writePos_ = 0;
  int cursorRow_ = 0;
  int cursorCol_ = 0;
  bool everCleared_ = false;
};

}  // namespace tarn

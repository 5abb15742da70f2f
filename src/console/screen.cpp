/*
 * Text goes into the cell that writePos_ names, a byte offset of two per cell, and each character
 * moves it on. Filling the last cell only leaves the offset at 4000; the scroll waits for the next
 * putChar or newLine. The hardware cursor is kept apart from all this.
 */
#include "console/screen.h"

#include <algorithm>

namespace tarn {

void Screen::gotoRowCol(int row, int col) {
  writePos_ = static_cast<std::uint16_t>((row * kCols + col) * 2);
}

void Screen::putChar(std::uint8_t c) {
  if (writePos_ >= kScreenBytes) scrollUp();
  cells_[writePos_ / 2] = Cell{c, kTextAttribute};
  writePos_ = static_cast<std::uint16_t>(writePos_ + 2);
}

void Screen::printText(std::string_view text) {
  for (char c : text) putChar(static_cast<std::uint8_t>(c));
}

void Screen::printNumber(std::uint16_t n) {
  bool leading = true;
  for (unsigned divisor : {10000u, 1000u, 100u, 10u}) {
    unsigned digit = n / divisor;
    n = static_cast<std::uint16_t>(n % divisor);
    // For 305 the first two zeros are skipped, but the one after the 3 is printed.
    if (digit == 0 && leading) continue;
    leading = false;
    putChar(static_cast<std::uint8_t>('0' + digit));
  }
  putChar(static_cast<std::uint8_t>('0' + n));
}

void Screen::newLine() {
  // Rounds down after adding a row: 162 (row 1, column 1) gives 320, the start of row 2.
  unsigned next = (writePos_ + kCols * 2u) / (kCols * 2u) * (kCols * 2u);
  if (next >= kScreenBytes) {
    scrollUp();
  } else {
    writePos_ = static_cast<std::uint16_t>(next);
  }
}

void Screen::scrollUp() {
  // The ranges overlap; a forward copy is right because the destination starts first.
  std::copy(cells_.begin() + kCols, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kCols, cells_.end(), Cell{});
  writePos_ = (kRows - 1) * kCols * 2;
}

void Screen::clearScreen() {
  cells_.fill(Cell{});
  everCleared_ = true;
}

void Screen::setCursor(int row, int col) {
  cursorRow_ = row;
  cursorCol_ = col;
}

std::string Screen::rowText(int row) const {
  std::string text(kCols, ' ');
  for (int col = 0; col < kCols; ++col) text[col] = static_cast<char>(cell(row, col).ch);
  return text;
}

}  // namespace tarn

#include "console/painter.h"

#include <algorithm>

#include "console/cp437.h"

namespace tarn {

namespace {

constexpr const char* kClear = "\x1b[0m\x1b[H\x1b[2J";

void moveTo(std::string& out, int row, int col) {
  out += "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(col + 1) + "H";
}

}  // namespace

void Painter::resize(int rows, int cols) {
  fits_ = rows >= kRows && cols >= kCols;
  valid_ = false;
  noticeShown_ = false;
}

std::string Painter::paint(const Screen& screen) {
  std::string out;
  if (!fits_) {
    if (!noticeShown_) {
      out = kClear;
      out += kEnlargeNotice;
      noticeShown_ = true;
    }
    return out;
  }
  if (!valid_) {
    out = kClear;
    shown_.fill(' ');
    valid_ = true;
  }
  for (int row = 0; row < kRows; ++row) {
    int at = -1;  // the terminal's column when known to be on this row
    for (int col = 0; col < kCols; ++col) {
      std::uint8_t c = screen.cell(row, col).ch;
      std::uint8_t& shown = shown_[row * kCols + col];
      if (c == shown) continue;
      if (at != col) moveTo(out, row, col);
      appendCp437AsUtf8(out, c);
      shown = c;
      // After the last column the terminal waits to wrap; place it afresh.
      at = col + 1 < kCols ? col + 1 : -1;
    }
  }
  int row = std::clamp(screen.cursorRow(), 0, kRows - 1);
  int col = std::clamp(screen.cursorCol(), 0, kCols - 1);
  if (!out.empty() || row != cursorRow_ || col != cursorCol_) {
    moveTo(out, row, col);
    cursorRow_ = row;
    cursorCol_ = col;
  }
  return out;
}

}  // namespace tarn

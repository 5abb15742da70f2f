// How the shell puts a text at a place on the screen.
#pragma once

#include <string_view>

#include "console/screen.h"

namespace tarn {

/// printText at row `row`, column `col`, then a line feed: the next
/// free-flowing text starts on the row below.
inline void writeAt(Screen& screen, int row, int col, std::string_view text) {
  screen.gotoRowCol(row, col);
  screen.printText(text);
  screen.newLine();
}

}  // namespace tarn

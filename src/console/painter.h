// What the interactive front end sends to the terminal to show the screen.
// Pure: it only produces bytes, so they can be checked without a terminal.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "console/screen.h"

namespace tarn {

/// Shown while the terminal is too small for the screen.
constexpr const char* kEnlargeNotice = "TARN needs a terminal of at least 80 x 25. Please enlarge this one.";

/// Keeps what the terminal shows and produces the bytes that bring it to a
/// new screen: only the cells that changed, each as UTF-8, then the
/// hardware cursor where the screen places it. The screen stands at the
/// terminal's top left; rows and columns beyond it stay blank.
class Painter {
 public:
  /// The bytes that make the terminal show `screen`. The first paint, and
  /// the first after a resize, clears the terminal and draws every cell
  /// that is not blank. While the terminal is smaller than 80 x 25 it gets
  /// kEnlargeNotice alone, once, on a cleared terminal.
  std::string paint(const Screen& screen);
  /// The terminal now has `rows` x `cols` cells; the next paint starts afresh.
  void resize(int rows, int cols);

 private:
  bool fits_ = true;
  /// Whether shown_ holds what the terminal shows.
  bool valid_ = false;
  bool noticeShown_ = false;
  std::array<std::uint8_t, kRows * kCols> shown_{};
  int cursorRow_ = -1;
  int cursorCol_ = -1;
};

}  // namespace tarn

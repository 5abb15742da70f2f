// What the interactive front end sends to the terminal to show the screen.
// Pure: it only produces bytes, so they can be checked without a terminal.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "console/fixed_text.h"
#include "console/screen.h"

namespace tarn {

/// How the terminal gets the screen bytes outside 20h to 7Eh.
enum class Charset {
  Utf8,   ///< as the PC showed them, in UTF-8
  Ascii,  ///< as their nearest ASCII character (cp437AsAscii)
};

/// The fewest rows and columns the screen is shown on: 80 x 25 whole, or
/// 24 of its rows on a terminal of 24 rows.
constexpr int kLeastRows = kRows - 1;
constexpr int kLeastCols = kCols;

/// Keeps what the terminal shows and produces the bytes that bring it to a
/// new screen: only the cells that changed, then the hardware cursor where
/// the screen places it. The screen stands at the terminal's top left; rows
/// and columns beyond it stay blank. Every cell has the one text attribute,
/// shown in the terminal's own colours.
///
/// On a terminal of exactly 24 rows the view is chosen afresh at each
/// paint: rows 0 to 23 of the screen while row 24 is blank, otherwise rows
/// 1 to 24; the cursor is shown on its row of the view (on the nearest one
/// when its row is not in the view).
class Painter {
 public:
  /// A painter for an 80 x 25 terminal, until resize says otherwise. It
  /// takes the room for the largest paint at once, so that no paint
  /// allocates.
  explicit Painter(Charset charset = Charset::Utf8);

  /// Whether the room for the paints could be had; without it every paint
  /// is empty.
  bool hasRoom() const { return out_.hasRoom(); }
  /// The bytes that make the terminal show `screen`; they stay valid until
  /// the next call. The first paint, and the first after a resize, clears
  /// the terminal and draws every cell that is not blank. While the
  /// terminal is smaller than 80 x 24 it gets, once, on a cleared terminal,
  /// a notice asking for a larger one, wrapped at its width between words.
  std::string_view paint(const Screen& screen);
  /// The terminal now has `rows` x `cols` cells; the next paint starts afresh.
  void resize(int rows, int cols);
  /// Whether the terminal shows the screen rather than the notice.
  bool fits() const { return fits_; }
  /// The bytes that move the cursor to column 0 of the row below the last
  /// text on the terminal, scrolling it when that row is past its bottom;
  /// so that what a shell prints next stands below the program's text.
  /// Empty before the first paint.
  std::string_view leaving() const { return {leaving_.data(), leavingLength_}; }

 private:
  void paintNotice();
  void paintScreen(const Screen& screen);
  /// The terminal's cursor to `row`, `col` (counted from 0).
  void moveTo(int row, int col);
  void appendCell(std::uint8_t c);
  void noteLeaving(std::string_view bytes);

  Charset charset_;
  int rows_ = kRows;
  int cols_ = kCols;
  bool fits_ = true;
  /// Whether shown_ holds what the terminal shows.
  bool valid_ = false;
  bool noticeShown_ = false;
  /// The characters on the terminal, by its rows.
  std::array<std::uint8_t, kRows * kCols> shown_{};
  int cursorRow_ = -1;
  int cursorCol_ = -1;
  FixedText out_;
  std::array<char, 16> leaving_{};
  std::size_t leavingLength_ = 0;
};

}  // namespace tarn

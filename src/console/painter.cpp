#include "console/painter.h"

#include <algorithm>
#include <charconv>

#include "console/cp437.h"

namespace tarn {

namespace {

constexpr std::string_view kClear = "\x1b[0m\x1b[H\x1b[2J";

/// The longest cursor move within the screen: ESC [ 25 ; 80 H.
constexpr std::size_t kLongestMove = 8;
/// The longest a cell's character gets in UTF-8.
constexpr std::size_t kLongestCell = 3;
/// A whole screen in which every cell needs a cursor move of its own, and
/// the cursor placed after it; more than any paint of the notice.
constexpr std::size_t kLongestPaint =
    kClear.size() + kRows * kCols * (kLongestMove + kLongestCell) + kLongestMove;

/// Room for the notice's text: its words and four numbers, the two of the
/// terminal's size of up to five digits each.
constexpr std::size_t kNoticeRoom = 160;

bool blankRow(const Screen& screen, int row) {
  for (int col = 0; col < kCols; ++col)
    if (screen.cell(row, col).ch != ' ') return false;
  return true;
}

/// Appends `n` in decimal to the text of `used` characters at `at`.
std::size_t appendNumber(char* at, std::size_t used, std::size_t room, int n) {
  return static_cast<std::size_t>(std::to_chars(at + used, at + room, n).ptr - at);
}

std::size_t appendText(char* at, std::size_t used, std::string_view text) {
  std::copy(text.begin(), text.end(), at + used);
  return used + text.size();
}

}  // namespace

Painter::Painter(Charset charset) : charset_(charset), out_(kLongestPaint) {}

void Painter::resize(int rows, int cols) {
  rows_ = rows;
  cols_ = cols;
  fits_ = rows >= kLeastRows && cols >= kLeastCols;
  valid_ = false;
  noticeShown_ = false;
}

std::string_view Painter::paint(const Screen& screen) {
  out_.clear();
  if (!fits_) {
    if (!noticeShown_) paintNotice();
  } else {
    paintScreen(screen);
  }
  return out_.view();
}

void Painter::paintNotice() {
  char text[kNoticeRoom];
  std::size_t length = appendText(text, 0, "TARN needs a terminal of at least ");
  length = appendNumber(text, length, kNoticeRoom, kLeastCols);
  length = appendText(text, length, " x ");
  length = appendNumber(text, length, kNoticeRoom, kLeastRows);
  length = appendText(text, length, "; this one is ");
  length = appendNumber(text, length, kNoticeRoom, cols_);
  length = appendText(text, length, " x ");
  length = appendNumber(text, length, kNoticeRoom, rows_);
  length = appendText(text, length, ". Please enlarge it, or press ESC to leave.");

  out_.append(kClear);
  // Words are put on a line while they fit; one longer than a whole line is
  // broken where the line ends, so nothing of the notice is lost.
  const std::string_view notice(text, length);
  const int width = std::max(cols_, 1);
  int col = 0;
  for (std::size_t start = 0; start < notice.size();) {
    std::size_t end = std::min(notice.find(' ', start), notice.size());
    const int word = static_cast<int>(end - start);
    if (col > 0 && col + 1 + word > width) {
      out_.append("\r\n");
      col = 0;
    } else if (col > 0) {
      out_.append(' ');
      ++col;
    }
    for (char c : notice.substr(start, end - start)) {
      if (col == width) {
        out_.append("\r\n");
        col = 0;
      }
      out_.append(c);
      ++col;
    }
    start = end + 1;
  }
  noticeShown_ = true;
  noteLeaving("\r\n");
}

void Painter::paintScreen(const Screen& screen) {
  if (!valid_) {
    out_.append(kClear);
    shown_.fill(' ');
    valid_ = true;
  }
  const int viewRows = rows_ >= kRows ? kRows : kLeastRows;
  const int top = viewRows < kRows && !blankRow(screen, kRows - 1) ? kRows - viewRows : 0;
  for (int row = 0; row < viewRows; ++row) {
    int at = -1;  // the terminal's column when known to be on this row
    for (int col = 0; col < kCols; ++col) {
      std::uint8_t c = screen.cell(top + row, col).ch;
      std::uint8_t& shown = shown_[row * kCols + col];
      if (c == shown) continue;
      if (at != col) moveTo(row, col);
      appendCell(c);
      shown = c;
      // After the last column the terminal waits to wrap; place it afresh.
      at = col + 1 < kCols ? col + 1 : -1;
    }
  }
  int row = std::clamp(screen.cursorRow() - top, 0, viewRows - 1);
  int col = std::clamp(screen.cursorCol(), 0, kCols - 1);
  if (out_.size() > 0 || row != cursorRow_ || col != cursorCol_) {
    moveTo(row, col);
    cursorRow_ = row;
    cursorCol_ = col;
  }

  int lastText = viewRows - 1;
  while (lastText >= 0 &&
         std::all_of(shown_.begin() + lastText * kCols, shown_.begin() + (lastText + 1) * kCols,
                     [](std::uint8_t c) { return c == ' '; }))
    --lastText;
  char bytes[kLongestMove + 2];
  std::size_t length = appendText(bytes, 0, "\x1b[");
  length = appendNumber(bytes, length, sizeof bytes, std::max(lastText, 0) + 1);
  length = appendText(bytes, length, ";1H");
  if (lastText >= 0) length = appendText(bytes, length, "\r\n");
  noteLeaving({bytes, length});
}

void Painter::moveTo(int row, int col) {
  char bytes[kLongestMove];
  std::size_t length = appendText(bytes, 0, "\x1b[");
  length = appendNumber(bytes, length, sizeof bytes, row + 1);
  length = appendText(bytes, length, ";");
  length = appendNumber(bytes, length, sizeof bytes, col + 1);
  length = appendText(bytes, length, "H");
  out_.append({bytes, length});
}

void Painter::appendCell(std::uint8_t c) {
  if (charset_ == Charset::Utf8) {
    out_.append(cp437AsUtf8(c).view());
  } else {
    out_.append(cp437AsAscii(c));
  }
}

void Painter::noteLeaving(std::string_view bytes) {
  std::copy(bytes.begin(), bytes.end(), leaving_.begin());
  leavingLength_ = bytes.size();
}

}  // namespace tarn

#include "console/scripted_terminal.h"

#include "console/cp437.h"
#include "core/write_all.h"

namespace tarn {

namespace {

/// The most a printed screen takes: every cell three bytes of UTF-8, and a
/// line feed a row.
constexpr std::size_t kLongestText = kRows * (kCols * 3 + 1);

}  // namespace

ScriptedTerminal::ScriptedTerminal(int inputFd, int outputFd, int bellFd)
    : keys_(inputFd), outputFd_(outputFd), bellFd_(bellFd), text_(kLongestText) {}

std::uint16_t ScriptedTerminal::readKey() {
  while (!keys_.ready()) keys_.readMore();
  return keys_.take();
}

void ScriptedTerminal::bell() { writeAll(bellFd_, "\a"); }

bool ScriptedTerminal::finish(const Screen& screen, bool showScreen) {
  if (!showScreen) return true;
  text_.clear();
  for (int row = 0; row < kRows; ++row) {
    std::size_t kept = text_.size();  // up to the last byte that is no blank
    for (int col = 0; col < kCols; ++col) {
      const std::uint8_t ch = screen.cell(row, col).ch;
      // Printable ASCII is its own UTF-8, and most of a screen.
      if (ch >= 0x20 && ch < 0x7F) {
        text_.append(static_cast<char>(ch));
        if (ch != ' ') kept = text_.size();
        continue;
      }
      text_.append(cp437AsUtf8(ch).view());
      kept = text_.size();
    }
    text_.truncate(kept);
    text_.append('\n');
  }
  return writeAll(outputFd_, text_.view());
}

}  // namespace tarn

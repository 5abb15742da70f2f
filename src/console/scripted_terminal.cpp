#include "console/scripted_terminal.h"

#include "console/cp437.h"
#include "core/write_all.h"

namespace tarn {

std::string screenText(const Screen& screen) {
  std::string text;
  for (int row = 0; row < kRows; ++row) {
    std::string line;
    for (int col = 0; col < kCols; ++col) appendCp437AsUtf8(line, screen.cell(row, col).ch);
    line.erase(line.find_last_not_of(' ') + 1);
    text += line;
    text += '\n';
  }
  return text;
}

std::uint16_t ScriptedTerminal::readKey() {
  while (!keys_.ready()) keys_.readMore();
  return keys_.take();
}

void ScriptedTerminal::bell() { writeAll(bellFd_, "\a"); }

void ScriptedTerminal::finish(const Screen& screen, bool showScreen) {
  if (showScreen) writeAll(outputFd_, screenText(screen));
}

}  // namespace tarn

// The front end for scripts and pipes: keys from a byte stream, the final
// screen printed as text at the end.
#pragma once

#include <string>

#include "console/key_reader.h"
#include "console/terminal.h"

namespace tarn {

/// The screen as scripted runs print it: 25 lines, row 0 first, each row's
/// characters as UTF-8 with trailing blanks removed, each ended by LF.
std::string screenText(const Screen& screen);

/// Keys are the bytes of `inputFd`, decoded as they come; its end (or a
/// failure to read it) gives ESC for every key from then on. Nothing is
/// shown while the program runs; finish prints screenText to `outputFd`,
/// unless the screen was never shown. Each bell writes one BEL byte to
/// `bellFd` at once.
class ScriptedTerminal : public Terminal {
 public:
  ScriptedTerminal(int inputFd, int outputFd, int bellFd)
      : keys_(inputFd), outputFd_(outputFd), bellFd_(bellFd) {}

  void show(const Screen&) override {}
  std::uint16_t readKey() override;
  void bell() override;
  void finish(const Screen& screen, bool showScreen) override;

 private:
  KeyReader keys_;
  int outputFd_;
  int bellFd_;
};

}  // namespace tarn

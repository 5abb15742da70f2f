// The front end for scripts and pipes: keys from a byte stream, the final
// screen printed as text at the end.
#pragma once

#include "console/fixed_text.h"
#include "console/key_reader.h"
#include "console/terminal.h"

namespace tarn {

/// Keys are the bytes of `inputFd`, decoded as they come; its end (or a
/// failure to read it) gives ESC for every key from then on. Nothing is
/// shown while the program runs; finish prints the screen to `outputFd`,
/// unless the screen was never shown: 25 lines, row 0 first, each row's
/// characters as UTF-8 (whatever the locale, since the output is a file
/// format) with trailing blanks removed, each ended by LF. Each bell writes
/// one BEL byte to `bellFd` at once.
class ScriptedTerminal : public Terminal {
 public:
  ScriptedTerminal(int inputFd, int outputFd, int bellFd);

  bool hasRoom() const override { return text_.hasRoom(); }
  void show(const Screen&) override {}
  std::uint16_t readKey() override;
  void bell() override;
  bool finish(const Screen& screen, bool showScreen) override;

 private:
  KeyReader keys_;
  int outputFd_;
  int bellFd_;
  /// The printed screen.
  FixedText text_;
};

}  // namespace tarn

// The front end for a person at a terminal.
#pragma once

#include <csignal>

#include <termios.h>

#include "console/key_reader.h"
#include "console/painter.h"
#include "console/terminal.h"

namespace tarn {

/// Takes over the terminal on `inputFd` (standard input) until finish:
/// raw, non-echoing input in which the terminal's own signal keys are plain
/// keys (so Ctrl-C reaches the decoder), read without spinning; a lone ESC
/// is the ESC key when no byte follows within 50 ms. The screen is drawn on
/// that terminal, opened afresh for writing, so nothing goes to standard
/// output. A resize redraws the screen (or the notice asking for a larger
/// terminal) while a key is awaited. finish leaves the last screen and the
/// cursor where the ending put them and gives the terminal back its
/// settings exactly; so does a signal ending (see installSignalEndings).
class InteractiveTerminal : public Terminal {
 public:
  explicit InteractiveTerminal(int inputFd);
  ~InteractiveTerminal() override;
  InteractiveTerminal(const InteractiveTerminal&) = delete;
  InteractiveTerminal& operator=(const InteractiveTerminal&) = delete;

  void show(const Screen& screen) override;
  std::uint16_t readKey() override;
  void bell() override;
  void finish(const Screen& screen, bool showScreen) override;

 private:
  void takeSize();
  void restore();

  KeyReader keys_;
  int outputFd_;
  bool ownsOutput_ = false;
  bool raw_ = false;
  termios saved_{};
  sigset_t savedMask_{};
  /// The signal mask while waiting for input: the saved one, resizes let in.
  sigset_t waitMask_{};
  Painter painter_;
  Screen latest_;
  bool everShown_ = false;
};

}  // namespace tarn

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
/// output; in UTF-8 when the user's locale has that character set, in ASCII
/// otherwise. A resize redraws the screen (or the notice asking for a
/// larger terminal) while a key is awaited.
///
/// While the notice is shown, every key read is dropped, except ESC (and
/// Ctrl-C, which is ESC), so that no key acts on a screen the user cannot
/// see. Ctrl-Z suspends the program as the shell's suspend key would (see
/// installStopHandling); when it goes on, the size is taken afresh and the
/// whole screen drawn again.
///
/// finish leaves the last screen and the cursor where the ending put them
/// (below the notice, on a fresh line, if that is what is shown) and gives
/// the terminal back its settings exactly; so does a signal ending, with
/// the cursor on the row below the last text.
class InteractiveTerminal : public Terminal {
 public:
  explicit InteractiveTerminal(int inputFd);
  ~InteractiveTerminal() override;
  InteractiveTerminal(const InteractiveTerminal&) = delete;
  InteractiveTerminal& operator=(const InteractiveTerminal&) = delete;

  bool hasRoom() const override { return painter_.hasRoom(); }
  void show(const Screen& screen) override;
  std::uint16_t readKey() override;
  void bell() override;
  bool finish(const Screen& screen, bool showScreen) override;

 private:
  /// The next key read, whatever the terminal shows.
  std::uint16_t nextKey();
  /// Waits for input, a resize or the end of a stop, and acts on what came.
  void awaitInput();
  /// Takes the size afresh after a resize or a stop; true when it did.
  bool takeChanges();
  void takeSize();
  /// Takes `screen` as the one shown, after any change of size, and draws it.
  bool present(const Screen& screen);
  /// Paints `screen` and notes where the cursor goes should a signal end
  /// the program; false when the terminal could not take it.
  bool draw(const Screen& screen);
  void restore();

  KeyReader keys_;
  int outputFd_;
  bool ownsOutput_ = false;
  bool raw_ = false;
  termios saved_{};
  sigset_t savedMask_{};
  Painter painter_;
  Screen latest_;
  bool everShown_ = false;
};

}  // namespace tarn

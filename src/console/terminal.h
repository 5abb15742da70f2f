// What stands in for the PC's display, keyboard and speaker, and the console
// that the program writes through.
#pragma once

#include <cstdint>

#include "console/screen.h"

namespace tarn {

/// A front end: shows the screen model, delivers keys, sounds the bell.
class Terminal {
 public:
  virtual ~Terminal() = default;
  /// Whether the front end got, when it was made, all the memory that
  /// showing the screen takes, so that nothing the program does after its
  /// ending can fail for want of memory. When it did not, the program ends
  /// at once, as for any memory that cannot be had.
  virtual bool hasRoom() const { return true; }
  /// Brings the display up to date with `screen`, hardware cursor included.
  virtual void show(const Screen& screen) = 0;
  /// Waits (without spinning) for the next key and returns its key word.
  /// End of input, or input that cannot be read, gives key::kEsc.
  virtual std::uint16_t readKey() = 0;
  /// Sounds the bell; the screen is not touched.
  virtual void bell() = 0;
  /// The program ends: leave `screen` as the last thing the user sees.
  /// `showScreen` is false when the screen was never ours to show. False
  /// when the screen could not be written out.
  virtual bool finish(const Screen& screen, bool showScreen) = 0;
};

/// The console every part writes through: the screen model and a front end.
struct Console {
  explicit Console(Terminal& t) : terminal(t) {}
  Screen screen;
  Terminal& terminal;

  /// The next key word. Shows the screen first, since the user answers what
  /// is on it. Blocks until a key comes.
  std::uint16_t pollKey() {
    terminal.show(screen);
    return terminal.readKey();
  }
  void soundBell() { terminal.bell(); }
};

}  // namespace tarn

// How the process meets the signals that can end it.
#pragma once

#include <termios.h>

namespace tarn {

/// Ignores SIGXFSZ, so that a write past the file-size limit fails instead
/// of ending the process. SIGTERM, SIGHUP and SIGINT end the program at
/// once with status 128 + the signal number, nothing more printed; a
/// terminal handed to protectTerminal gets its settings back first.
/// The handler only calls async-signal-safe functions, so the signals may
/// arrive at any time.
void installSignalEndings();

/// A signal ending puts `saved` back on terminal `fd` before the process ends.
void protectTerminal(int fd, const termios& saved);
/// The terminal has been put back; a signal ending leaves it alone.
void releaseTerminal();

}  // namespace tarn

// How the process meets the signals that can end or stop it.
#pragma once

#include <string_view>

#include <termios.h>

namespace tarn {

/// Ignores SIGXFSZ, so that a write past the file-size limit fails instead
/// of ending the process. The termination signals (kTerminationSignals) end
/// the program at once with status 128 + the signal number, nothing more
/// printed; a terminal handed to protectTerminal first gets the bytes of
/// noteLeaving and its settings back. The handlers only call
/// async-signal-safe functions, so the signals may arrive at any time.
void installSignalEndings();

/// Job control for a terminal handed to protectTerminal. SIGTSTP (from the
/// suspend key or from outside, at once or when a write lets it through)
/// writes the bytes of noteLeaving, gives the terminal back its settings
/// and stops the process. When the process goes on (SIGCONT, after that
/// stop or any other) the terminal gets the program's settings again, if
/// the process is in its foreground, and takeContinued reports it.
void installStopHandling();

/// The terminal the signal handlers look after: `inputFd` is the one whose
/// settings they set, `outputFd` the one they write to; `saved` are the
/// settings to give back, `raw` the program's own.
void protectTerminal(int inputFd, int outputFd, const termios& saved, const termios& raw);
/// The terminal has been put back; the signal handlers leave it alone.
void releaseTerminal();

/// The longest that noteLeaving keeps.
constexpr std::size_t kLeavingRoom = 16;
/// The bytes that a signal ending or a stop writes to the terminal before
/// it gives the terminal back (at most kLeavingRoom of them), in place of
/// those noted before.
void noteLeaving(std::string_view bytes);

/// Whether the process has gone on after a stop since the last call; the
/// terminal may then show anything, at any size.
bool takeContinued();

}  // namespace tarn

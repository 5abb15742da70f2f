// The signals that end or stop the program from outside.
#pragma once

#include <algorithm>
#include <array>
#include <csignal>

namespace tarn {

/// Each ends the program with status 128 plus its number, the terminal
/// restored; while a file is being replaced they wait until it is done.
constexpr std::array<int, 4> kTerminationSignals = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

/// What a file write holds back until the file is whole: the termination
/// signals, and SIGTSTP, so that a stop never leaves a file half written.
constexpr std::array<int, kTerminationSignals.size() + 1> kSignalsHeldByWrites = [] {
  std::array<int, kTerminationSignals.size() + 1> held{};
  std::copy(kTerminationSignals.begin(), kTerminationSignals.end(), held.begin());
  held.back() = SIGTSTP;
  return held;
}();

/// The stop from outside (Ctrl-Z): while the folder lock is held it waits,
/// so that no stopped run keeps the other runs from writing.
constexpr std::array<int, 1> kLockHeldSignals = {SIGTSTP};

}  // namespace tarn

// The signals that end the program from outside.
#pragma once

#include <array>
#include <csignal>

namespace tarn {

/// Each ends the program with status 128 plus its number, the terminal
/// restored; while a file is being replaced they wait until it is done.
constexpr std::array<int, 3> kTerminationSignals = {SIGTERM, SIGHUP, SIGINT};

/// The stop from outside (Ctrl-Z): while the folder lock is held it waits,
/// so that no stopped run keeps the other runs from writing.
constexpr std::array<int, 1> kLockHeldSignals = {SIGTSTP};

}  // namespace tarn

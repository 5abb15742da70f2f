// The signals that end the program from outside.
#pragma once

#include <array>
#include <csignal>

namespace tarn {

/// Each ends the program with status 128 plus its number, the terminal
/// restored; while a file is being replaced they wait until it is done.
constexpr std::array<int, 3> kTerminationSignals = {SIGTERM, SIGHUP, SIGINT};

}  // namespace tarn

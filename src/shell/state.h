// The program state: one struct that every part of the shell receives by
// reference, and through which it hands the lower parts what they need.
#pragma once

#include <array>
#include <cstdint>

#include "console/keys.h"
#include "console/terminal.h"
#include "core/memory.h"
#include "core/settings_values.h"
#include "files/file_system.h"
#include "runs/run_context.h"

namespace tarn {

/// What a place of the name field holds while nothing is typed there: the
/// Enter key's character code, so that the name ends where Enter was.
constexpr std::uint8_t kEmptyNamePlace = key::kEnterCode;

struct ProgramState {
  ProgramState(Console& console, FileSystem& files, Memory& memory)
      : console(console), run{files, memory} {
    sourceName.fill(kEmptyNamePlace);
  }

  Console& console;
  /// What the runs that Enter and F10 start work with.
  RunContext run;

  Settings settings;
  /// The typed page name: places 0 to 59 hold the characters, kEmptyNamePlace elsewhere;
  /// closed by a NUL when Enter hands it on.
  std::array<std::uint8_t, 64> sourceName{};
  /// Characters typed and not erased (0 to 60).
  int nameLength = 0;
  /// The work buffers, obtained at start-up.
  WorkBuffers buffers;
};

}  // namespace tarn

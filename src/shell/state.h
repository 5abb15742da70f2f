// The program state: one struct that every part receives by reference.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "console/terminal.h"
#include "core/memory.h"
#include "core/settings.h"
#include "files/file_system.h"

namespace tarn {

/// The size each work buffer is granted at start-up.
constexpr std::size_t kWorkBufferBytes = 65536;

struct ProgramState {
  ProgramState(Console& console, FileSystem& files, Memory& memory)
      : console(console), files(files), memory(memory) {
    sourceName.fill(0x0D);
  }

  Console& console;
  FileSystem& files;
  Memory& memory;

  Settings settings;
  /// The typed page name: places 0 to 11 hold the characters, 0Dh elsewhere;
  /// closed by a NUL when Enter hands it on. The direct output writer puts
  /// the output name here.
  std::array<std::uint8_t, 16> sourceName{};
  /// Characters typed and not erased (0 to 12).
  int nameLength = 0;
  /// 1 while the direct output of link lines passes through sortLinkLines.
  std::uint16_t directOutputFlag = 0;

  /// The work buffers. A buffer's text is its contents: size() is the text
  /// length (for the output buffer, the output position); everything past it
  /// reads as the end-of-text byte. Grow them only through ensureCapacity.
  std::vector<std::uint8_t> sourceBuffer;
  std::vector<std::uint8_t> outputBuffer;
  std::vector<std::uint8_t> sortedBuffer;

  /// Makes `buffer` able to hold `size` bytes without reallocating, asking
  /// `memory` for what it takes beyond its capacity. Throws OutOfMemory when
  /// refused.
  void ensureCapacity(std::vector<std::uint8_t>& buffer, std::size_t size);
};

}  // namespace tarn

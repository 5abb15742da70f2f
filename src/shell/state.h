// The program state: one struct that every part receives by reference.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "console/terminal.h"
#include "files/file_system.h"

namespace tarn {

/// The byte that ends every text the program scans.
constexpr std::uint8_t kEndOfText = 0x1A;
/// The size each work buffer is granted at start-up.
constexpr std::size_t kWorkBufferBytes = 65536;

/// Grants memory for the work buffers. Tests hand in one that refuses.
class Memory {
 public:
  virtual ~Memory() = default;
  /// Whether `bytes` more may be taken.
  virtual bool grant(std::size_t bytes) = 0;
};

/// Grants whatever is asked; the allocation itself may still fail.
class SystemMemory : public Memory {
 public:
  bool grant(std::size_t) override { return true; }
};

/// Thrown when a buffer cannot grow; the run ends with the bell, status 1.
struct OutOfMemory {};

/// The saved settings. Words are signed and taken as they are; the YES/NO
/// options hold 0 for YES and 1 for NO.
struct Settings {
  std::int16_t lastAppNumber = 0;
  std::int16_t urlWordOption = 1;
  std::int16_t siteSearchOption = 1;
  std::int16_t appendOption = 0;
  std::array<std::uint8_t, 4> counterDigits{'0', '0', '0', '0'};
  std::int16_t counterDigitsMinusOne = 0;
  std::int16_t compressOption = 1;
  std::int16_t urlType = 4;
  bool operator==(const Settings&) const = default;
};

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

/// Whether an option word means YES: only 0 does; every other value works as NO.
inline bool isYes(std::int16_t option) { return option == 0; }

}  // namespace tarn

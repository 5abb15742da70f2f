// The memory grant: every buffer that grows with the input asks it first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <string_view>
#include <vector>

namespace tarn {

/// Grants memory for buffers that grow with the input. Tests hand in one
/// that refuses.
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

/// Asks the system to map the `bytes` from `data`, room that a buffer took
/// for a large input, in large pages where it can, so that its first touch
/// takes a few hundred faults rather than thousands. Room of less than
/// kLargeRoom bytes stays as it is.
void adviseLargePages(const void* data, std::size_t bytes);
constexpr std::size_t kLargeRoom = std::size_t{4} << 20;

/// Makes `buffer` able to hold `count` elements without reallocating, asking
/// `memory` for what it takes beyond its capacity (at least doubling it, so
/// that growing a buffer element by element stays linear). Throws
/// OutOfMemory when the grant or the allocation is refused.
template <typename T>
void reserveThrough(Memory& memory, std::vector<T>& buffer, std::size_t count) {
  if (count <= buffer.capacity()) return;
  const std::size_t wanted = count > buffer.capacity() * 2 ? count : buffer.capacity() * 2;
  if (!memory.grant((wanted - buffer.capacity()) * sizeof(T))) throw OutOfMemory{};
  try {
    buffer.reserve(wanted);
  } catch (const std::bad_alloc&) {
    throw OutOfMemory{};
  }
  adviseLargePages(buffer.data(), buffer.capacity() * sizeof(T));
}

/// The two work buffers that start-up obtains and every run works in: the
/// text read (a page, or the append file) and the text made from it. A
/// buffer's contents are its text; grow them only through reserveThrough.
struct WorkBuffers {
  std::vector<std::uint8_t> source;
  std::vector<std::uint8_t> output;
};

/// Empties `buffer` and hands the memory that its text took back to the
/// system, the capacity kept: the room stays the buffer's, grant and all,
/// and is taken again page by page as it is written. For a text that is
/// read no more while the run goes on to build something large.
void releaseText(std::vector<std::uint8_t>& buffer);

/// Room for `count` elements, granted by `memory` first, that are all
/// written before they are read. Throws OutOfMemory when the grant or the
/// allocation is refused.
template <typename T>
std::unique_ptr<T[]> grantedArray(Memory& memory, std::size_t count) {
  if (!memory.grant(count * sizeof(T))) throw OutOfMemory{};
  try {
    return std::make_unique_for_overwrite<T[]>(count);
  } catch (const std::bad_alloc&) {
    throw OutOfMemory{};
  }
}

/// adviseLargePages for the room of `buffer`, up to its capacity: call it
/// before the bytes are first written.
template <typename T>
void adviseLargePages(const std::vector<T>& buffer) {
  adviseLargePages(buffer.data(), buffer.capacity() * sizeof(T));
}

/// Appends `bytes` to `buffer`, growing it through reserveThrough.
void appendThrough(Memory& memory, std::vector<std::uint8_t>& buffer,
                   std::span<const std::uint8_t> bytes);

/// The same for a text.
inline void appendThrough(Memory& memory, std::vector<std::uint8_t>& buffer,
                          std::string_view text) {
  appendThrough(memory, buffer, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

}  // namespace tarn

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
}

/// The two work buffers that start-up obtains and every run works in: the
/// text read (a page, or the append file) and the text made from it. A
/// buffer's contents are its text; grow them only through reserveThrough.
struct WorkBuffers {
  std::vector<std::uint8_t> source;
  std::vector<std::uint8_t> output;
};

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

/// Asks the system to give the bytes from `data` on in large pages where it
/// can (the 2 MiB blocks that lie wholly within them): a buffer of many
/// megabytes that is filled once then takes a few page faults instead of
/// one for every 4 KiB. Advice only: call it before the bytes are first
/// written; where the system has no large pages to give, nothing changes.
void adviseLargePages(const void* data, std::size_t bytes);

/// The same for the room of `buffer`, up to its capacity.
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

// A text whose room is taken once, when it is made, without exceptions.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace tarn {

/// Bytes appended in a room of fixed size. The room is taken from malloc
/// when the text is made, since even a failing `new` throws, and throwing
/// needs memory too; filling it never allocates, so it works once memory
/// has run out. Callers size the room for the most they append: bytes past
/// it, or appended to a text that got no room, are dropped.
class FixedText {
 public:
  explicit FixedText(std::size_t room)
      : bytes_(static_cast<char*>(std::malloc(room))), room_(bytes_ ? room : 0) {}

  /// Whether the room could be had.
  bool hasRoom() const { return bytes_ != nullptr; }
  void clear() { size_ = 0; }
  void append(std::string_view text) {
    std::size_t n = std::min(text.size(), room_ - size_);
    std::copy_n(text.data(), n, bytes_.get() + size_);
    size_ += n;
  }
  void append(char c) { append(std::string_view(&c, 1)); }
  /// Keeps the first `size` bytes.
  void truncate(std::size_t size) { size_ = std::min(size, size_); }
  std::size_t size() const { return size_; }
  std::string_view view() const { return {bytes_.get(), size_}; }

 private:
  struct Free {
    void operator()(char* bytes) const { std::free(bytes); }
  };
  std::unique_ptr<char, Free> bytes_;
  std::size_t room_;
  std::size_t size_ = 0;
};

}  // namespace tarn

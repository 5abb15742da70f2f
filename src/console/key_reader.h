// Keys from a file descriptor: the bytes read from it, through the decoder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "console/keys.h"

namespace tarn {

/// Reads bytes from one descriptor and hands out the keys they decode to.
/// Once its input has ended (end of file, or a read that fails), every key
/// from then on is ESC.
class KeyReader {
 public:
  explicit KeyReader(int fd) : fd_(fd) {}

  /// Whether take() has a key to give without reading.
  bool ready() const { return next_ < keys_.size() || ended_; }
  /// The next decoded key; ESC once the input has ended and nothing is left.
  std::uint16_t take();
  /// One read() of what the descriptor has (blocking until something comes),
  /// decoded. A read interrupted by a signal decodes nothing and may be
  /// tried again; end of file or any other failure ends the input.
  void readMore();
  /// No byte came in time: a lone ESC waiting is the ESC key.
  void timeout();
  /// Whether a lone ESC waits for a byte that may continue it.
  bool escapePending() const { return decoder_.escapePending(); }
  int fd() const { return fd_; }

 private:
  int fd_;
  KeyDecoder decoder_;
  std::vector<std::uint16_t> keys_;
  std::size_t next_ = 0;
  bool ended_ = false;
};

}  // namespace tarn

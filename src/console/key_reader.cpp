/*
 * Queues the keys decoded from blocks of bytes and hands them out by index, emptying the queue
 * after the last.
 */
#include "console/key_reader.h"

#include <cerrno>

#include <unistd.h>

namespace tarn {

std::uint16_t KeyReader::take() {
  // Also gives ESC before the input ends, so ready() must be asked first.
  if (next_ == keys_.size()) return key::kEsc;
  std::uint16_t k = keys_[next_++];
  if (next_ == keys_.size()) {
    keys_.clear();
    next_ = 0;
  }
  return k;
}

void KeyReader::readMore() {
  if (ended_) return;
  std::uint8_t bytes[256];
  ssize_t n = ::read(fd_, bytes, sizeof bytes);
  if (n > 0) {
    decoder_.feed(bytes, static_cast<std::size_t>(n), keys_);
  } else if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
    return;
  } else {
    decoder_.endOfInput(keys_);
    ended_ = true;
  }
}

void KeyReader::timeout() { decoder_.timeout(keys_); }

}  // namespace tarn

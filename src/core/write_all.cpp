/*
 * Repeats POSIX write on the unwritten tail until the span is empty; empty input succeeds without
 * a call.
 */
#include "core/write_all.h"

#include <cerrno>

#include <unistd.h>

namespace tarn {

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    // Zero also counts as failure: the span would not shrink, so retrying could loop forever.
    if (written <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

bool writeAll(int fd, std::string_view text) {
  return writeAll(fd, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

}  // namespace tarn

/*
 * Repeats write on the shrinking rest of the bytes.
 */
#include "console/write_all.h"

#include <cerrno>

#include <unistd.h>

namespace tarn {

void writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    // A result of 0 ends the loop too, which might otherwise spin.
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace tarn

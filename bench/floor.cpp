// The floor of reading a page on this machine: the file read in 128 KiB
// pieces into one buffer, and its '<' counted with memchr. Whatever reads
// a page has at least this work to do; bench/floor.sh sets link type 5
// beside it.
//
//   tarn_floor FILE   (prints the number of '<')
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

char buffer[128 * 1024];

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  const int fd = ::open(argv[1], O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    std::perror(argv[1]);
    return 1;
  }
  unsigned long count = 0;
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      std::perror(argv[1]);
      return 1;
    }
    if (got == 0) break;
    const char* const end = buffer + got;
    for (const char* at = buffer;
         (at = static_cast<const char*>(std::memchr(at, '<', static_cast<std::size_t>(end - at))));
         ++at)
      ++count;
  }
  ::close(fd);
  std::printf("%lu\n", count);
  return 0;
}

// One extraction of a page file, in process, for callgrind's instruction
// counts and the peak memory of a run:
//
//   tarn_extract_once MODE PAGE
//
// MODE is type1 (joinPage, then extractLinks in link type 1), or type5,
// type5-direct or type5-entries (extractEveryLink to the append file, to a
// direct output file, and as site-search entries to the append file), or
// read (the page read and nothing else). Prints the output's size and the
// peak resident memory. The work itself is the function benchExtraction,
// which callgrind counts alone with --toggle-collect='benchExtraction*'.
#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "extract/every_link.h"
#include "extract/link_extractor.h"
#include "extract/page_join.h"

namespace {

[[gnu::noinline]] std::size_t benchExtraction(const char* mode,
                                              const std::vector<std::uint8_t>& page) {
  tarn::Settings settings;
  tarn::SystemMemory memory;
  std::vector<std::uint8_t> out;
  if (std::strcmp(mode, "type1") == 0) {
    std::vector<std::uint8_t> text;
    settings.urlType = 1;
    tarn::joinPage(page, text);
    tarn::extractLinks(text, settings, memory, out);
  } else if (std::strncmp(mode, "type5", 5) == 0) {
    if (std::strcmp(mode, "type5-entries") == 0) settings.siteSearchOption = tarn::kYes;
    const bool toAppendFile = std::strcmp(mode, "type5-direct") != 0;
    tarn::extractEveryLink(page, settings, "links.htm", toAppendFile, memory, out);
  }
  return out.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s type1|type5|type5-direct|type5-entries|read PAGE\n", argv[0]);
    return 2;
  }
  std::FILE* file = std::fopen(argv[2], "rb");
  if (file == nullptr) {
    std::perror(argv[2]);
    return 1;
  }
  std::vector<std::uint8_t> page;
  std::uint8_t chunk[65536];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
    page.insert(page.end(), chunk, chunk + n);
  std::fclose(file);
  page.shrink_to_fit();

  const std::size_t written = benchExtraction(argv[1], page);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("page %zu bytes, output %zu bytes, peak %ld KB\n", page.size(), written,
              usage.ru_maxrss);
  return 0;
}

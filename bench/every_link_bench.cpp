// Link type 5 against type 1 on a page of links like the reference page, and
// type 5 on ordinary and hostile pages from 64 KiB to 16 MiB, so that its
// growth shows as the bytes it reads per second (instruction counts:
// bench/every_link.sh).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "extract/every_link.h"
#include "extract/link_extractor.h"
#include "extract/page_join.h"

namespace {

using Page = std::vector<std::uint8_t>;

/// `piece(i)` again and again, as many as fit in `bytes`.
template <typename Piece>
Page repeated(std::size_t bytes, Piece piece) {
  Page page;
  for (std::size_t i = 0;; ++i) {
    const std::string next = piece(i);
    if (page.size() + next.size() > bytes) break;
    page.insert(page.end(), next.begin(), next.end());
  }
  return page;
}

const char* const kWords[] = {"fell", "tarn", "beck", "ghyll", "crag", "pike", "moss", "dale"};

Page links(std::size_t bytes) {
  return repeated(bytes, [](std::size_t i) {
    return "        <li><a href=\"http://www." + std::string(kWords[i % 8]) + std::to_string(i) +
           ".example/" + kWords[i * 3 % 8] + ".htm\">" + kWords[i * 5 % 8] + " " +
           kWords[i * 7 % 8] + "</a></li>\n";
  });
}

Page pageOf(int form, std::size_t bytes) {
  switch (form) {
    case 0:
      return links(bytes);
    case 1:
      return repeated(bytes, [](std::size_t) { return std::string("<div>"); });
    case 2:
      return repeated(bytes, [](std::size_t i) { return "<e" + std::to_string(i) + ">"; });
    case 3:
      return repeated(bytes, [](std::size_t i) {
        return i == 0 ? std::string("<a href=\"x\" ") : std::string(kWords[i % 8]) + " ";
      });
    case 4:
      return repeated(bytes, [](std::size_t i) {
        return i == 0 ? std::string("<!-- ") : std::string(kWords[i % 8]) + " ";
      });
    case 5:
      return repeated(bytes, [](std::size_t) { return std::string("<a href=x>"); });
    default:
      return repeated(bytes, [](std::size_t i) { return "</x" + std::to_string(i) + ">"; });
  }
}

void type1(benchmark::State& state) {
  const Page page = links(static_cast<std::size_t>(state.range(0)));
  tarn::SystemMemory memory;
  for (auto _ : state) {
    tarn::Settings settings;
    settings.urlType = 1;
    std::vector<std::uint8_t> text, out;
    tarn::joinPage(page, text);
    tarn::extractLinks(text, settings, memory, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
}

template <bool toAppendFile>
void type5(benchmark::State& state) {
  const Page page =
      pageOf(static_cast<int>(state.range(0)), static_cast<std::size_t>(state.range(1)));
  tarn::SystemMemory memory;
  for (auto _ : state) {
    tarn::Settings settings;
    std::vector<std::uint8_t> out;
    tarn::extractEveryLink(page, settings, "docs/links.htm", toAppendFile, memory, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
}

BENCHMARK(type1)->Name("Type1/Links")->Arg(65535);
BENCHMARK(type5<true>)->Name("Type5/Links")->Args({0, 65535});
// Forms: 0 links, 1 unclosed div, 2 a new name in each unclosed tag, 3 an <a
// without '>' then words, 4 a comment that never closes, 5 nested unclosed
// anchors, 6 end tags of elements never opened.
BENCHMARK(type5<false>)
    ->Name("Type5Direct/Form/Bytes")
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, benchmark::CreateRange(1 << 16, 1 << 24, 4)})
    ->Unit(benchmark::kMillisecond);

}  // namespace

// The record sort on the largest inputs that a 64k append file gives, fast
// and walking, so that their growth shows; and the link list's whole sort
// (cut, sort, rebuild) on lines holding only '>', up to the 16 MiB less one
// byte an append file may hold.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "sort/link_lines.h"
#include "sort/sort_records.h"
#include "support/sort_oracle.h"

namespace {

void addRecord(std::vector<std::uint8_t>& records, std::string_view text, std::string_view head) {
  records.insert(records.end(), text.begin(), text.end());
  records.push_back(0x0A);
  records.insert(records.end(), head.begin(), head.end());
  records.push_back(0);
}

/// The link-list records of a 65,535-byte append file of the shortest link
/// lines: 3,120 lines `<A HREF="">` "</A><BR>" CR LF, each with an empty text
/// that gets "!!", and a last piece `<A HREF="">` "</A>" without line end.
std::vector<std::uint8_t> shortestLinkLines(std::size_t count) {
  std::vector<std::uint8_t> records;
  for (std::size_t r = 0; r + 1 < count && r < 3120; ++r)
    addRecord(records, "!!</A><BR>\r", "<A HREF=\"\">");
  addRecord(records, "!!</A>", "<A HREF=\"\">");
  return records;
}

/// The link-list records of a 65,535-byte append file of link lines whose
/// texts are one letter or digit, in a scattered order: 2,978 lines
/// `<A HREF="">` x "</A><BR>" CR LF, 36 keys.
std::vector<std::uint8_t> oneCharacterLinkLines(std::size_t count) {
  constexpr std::string_view characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::vector<std::uint8_t> records;
  for (std::size_t r = 0; r < count; ++r) {
    std::string text(1, characters[r * 7919 % characters.size()]);
    text += "</A><BR>\r";
    addRecord(records, text, "<A HREF=\"\">");
  }
  return records;
}

/// The link-list records of 65,535 bytes of lines holding only '>': each
/// has an empty text, so every record is LF '>' NUL, all with one key.
std::vector<std::uint8_t> onlyHeads(std::size_t count) {
  std::vector<std::uint8_t> records;
  for (std::size_t r = 0; r < count; ++r) addRecord(records, "", ">");
  return records;
}

template <auto makeRecords, auto sort>
void sortBench(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const std::vector<std::uint8_t> records = makeRecords(count);
  for (auto _ : state) benchmark::DoNotOptimize(sort(records, count, 0, 4));
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["bytes"] = static_cast<double>(records.size());
}

std::vector<std::uint8_t> fast(std::span<const std::uint8_t> records, std::size_t count,
                               std::size_t keyOffset, std::size_t keyLength) {
  tarn::SystemMemory memory;
  return tarn::sortRecords(records, count, keyOffset, keyLength, memory);
}
constexpr auto walking = tarn::test::walkingSortRecords;

/// `bytes` bytes of lines holding only '>': a record of one key for every two
/// bytes, the last line without its line feed.
void sortHeadLines(benchmark::State& state) {
  const auto bytes = static_cast<std::size_t>(state.range(0));
  std::vector<std::uint8_t> text(bytes, '>');
  for (std::size_t at = 1; at < bytes; at += 2) text[at] = '\n';
  tarn::SystemMemory memory;
  for (auto _ : state) benchmark::DoNotOptimize(tarn::sortLinkLines(text, false, memory, [] {}));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>((bytes + 1) / 2));
}

BENCHMARK(sortHeadLines)
    ->Name("LinkLines/OnlyHeads")
    ->Arg(65535)
    ->Arg(1 << 20)
    ->Arg(16777215)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(sortBench<shortestLinkLines, fast>)
    ->Name("Fast/ShortestLinkLines")
    ->Arg(1024)
    ->Arg(2048)
    ->Arg(3121);
BENCHMARK(sortBench<shortestLinkLines, walking>)
    ->Name("Walking/ShortestLinkLines")
    ->Arg(1024)
    ->Arg(2048)
    ->Arg(3121)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(sortBench<oneCharacterLinkLines, fast>)
    ->Name("Fast/OneCharacterLinkLines")
    ->Arg(1024)
    ->Arg(2978);
BENCHMARK(sortBench<oneCharacterLinkLines, walking>)
    ->Name("Walking/OneCharacterLinkLines")
    ->Arg(1024)
    ->Arg(2978)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(sortBench<onlyHeads, fast>)
    ->Name("Fast/OnlyHeads")
    ->RangeMultiplier(2)
    ->Range(1024, 32768);
BENCHMARK(sortBench<onlyHeads, walking>)
    ->Name("Walking/OnlyHeads")
    ->RangeMultiplier(2)
    ->Range(1024, 8192)
    ->Unit(benchmark::kMillisecond);

}  // namespace

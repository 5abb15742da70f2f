// The key decoder on arbitrary byte streams: only known key words or plain
// character keys come out, and how the bytes are split over reads changes
// nothing.
#include <cstdlib>
#include <vector>

#include "console/keys.h"

namespace {

bool known(std::uint16_t word) {
  if (word < 0x100)
    return word != 0x1B && word != 0x0D && word != 0x0A && word != 0x08 && word != 0x7F &&
           word != 0x03;
  switch (word) {
    case tarn::key::kEnter:
    case tarn::key::kBackspace:
    case tarn::key::kEsc:
    case tarn::key::kF1:
    case tarn::key::kF2:
    case tarn::key::kF3:
    case tarn::key::kF4:
    case tarn::key::kF5:
    case tarn::key::kF6:
    case tarn::key::kF7:
    case tarn::key::kF8:
    case tarn::key::kF9:
    case tarn::key::kF10:
    case tarn::key::kHome:
    case tarn::key::kUp:
    case tarn::key::kPgUp:
    case tarn::key::kLeft:
    case tarn::key::kRight:
    case tarn::key::kEnd:
    case tarn::key::kDown:
    case tarn::key::kPgDn:
    case tarn::key::kInsert:
    case tarn::key::kDelete:
      return true;
    default:
      return false;
  }
}

std::vector<std::uint16_t> decode(const std::uint8_t* data, std::size_t size, std::size_t chunk) {
  tarn::KeyDecoder decoder;
  std::vector<std::uint16_t> keys;
  for (std::size_t at = 0; at < size; at += chunk)
    decoder.feed(data + at, std::min(chunk, size - at), keys);
  decoder.endOfInput(keys);
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses how the rest is split over reads.
  std::size_t chunk = data[0] % 7 + 1;
  auto whole = decode(data + 1, size - 1, size);
  auto split = decode(data + 1, size - 1, chunk);
  if (whole != split) std::abort();
  for (auto word : whole)
    if (!known(word)) std::abort();
  return 0;
}

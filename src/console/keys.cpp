#include "console/keys.h"

namespace tarn {

void KeyDecoder::feed(const std::uint8_t* bytes, std::size_t size, std::vector<std::uint16_t>& keys) {
  for (std::size_t i = 0; i < size; ++i) keys.push_back(bytes[i]);
}
void KeyDecoder::endOfInput(std::vector<std::uint16_t>&) {}
void KeyDecoder::timeout(std::vector<std::uint16_t>&) {}
bool KeyDecoder::escapePending() const { return false; }

}  // namespace tarn

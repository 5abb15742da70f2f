#include "html/character_references.h"

#include <cstring>

#include "html/character_reference_names.h"
#include "html/utf8.h"
#include "html/windows1252.h"

namespace tarn::html {

namespace {

bool isDigit(std::uint8_t c) { return c >= '0' && c <= '9'; }

bool isAlphanumeric(std::uint8_t c) {
  return isDigit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
}

/// The value of a hexadecimal digit, or -1 for any other byte.
int hexValue(std::uint8_t c) {
  if (isDigit(c)) return c - '0';
  const std::uint8_t lower = c | 0x20;
  if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
  return -1;
}

/// The character a numeric reference to `number` gives.
char32_t numericCharacter(char32_t number) {
  if (number == 0 || number > 0x10FFFF || (number >= 0xD800 && number <= 0xDFFF)) return 0xFFFD;
  // 80h to 9Fh are read as the windows-1252 bytes of those numbers.
  if (number >= 0x80 && number <= 0x9F)
    return windows1252Character(static_cast<std::uint8_t>(number));
  return number;
}

/// The byte at `k` of the name of `entry`, or -1 past its end: the order of
/// the table, in which a name stands before every longer one it begins.
int nameByte(const ReferenceName& entry, std::size_t k) {
  if (k >= entry.nameLength) return -1;
  return static_cast<std::uint8_t>(kReferenceNames.text[entry.at + k]);
}

}  // namespace

Bytes ReferenceDecoder::next() {
  const std::size_t n = in_.size();
  if (pos_ >= n) return {};
  const std::size_t from = pos_;
  if (in_[pos_] == '&') {
    const Bytes value = pos_ + 1 < n && in_[pos_ + 1] == '#' ? numeric() : named();
    if (pos_ != from) return value;
  }
  // A run up to the next '&', a '&' at its start that begins no reference
  // included.
  const void* amp = std::memchr(in_.data() + from + 1, '&', n - from - 1);
  pos_ = amp == nullptr
             ? n
             : static_cast<std::size_t>(static_cast<const std::uint8_t*>(amp) - in_.data());
  return in_.subspan(from, pos_ - from);
}

Bytes ReferenceDecoder::numeric() {
  const std::size_t n = in_.size();
  std::size_t p = pos_ + 2;
  const bool hex = p < n && (in_[p] == 'x' || in_[p] == 'X');
  if (hex) ++p;
  const std::size_t digitsAt = p;
  // Past 10FFFFh the number only has to stay above it.
  char32_t number = 0;
  for (; p < n; ++p) {
    const int digit = hex ? hexValue(in_[p]) : isDigit(in_[p]) ? in_[p] - '0' : -1;
    if (digit < 0) break;
    number = number * (hex ? 16 : 10) + static_cast<char32_t>(digit);
    if (number > 0x10FFFF) number = 0x110000;
  }
  if (p == digitsAt) return {};
  if (p < n && in_[p] == ';') ++p;
  pos_ = p;
  return Bytes(character_, encodeUtf8(numericCharacter(number), character_));
}

Bytes ReferenceDecoder::named() {
  const std::size_t n = in_.size();
  const std::size_t at = pos_ + 1;
  if (at == n || !isAlphanumeric(in_[at])) return {};
  // The entries [lo, hi) are those whose names begin with the k bytes read;
  // each byte narrows them to those that go on with it, the one that ends
  // there standing first.
  const std::span<const ReferenceName> names = kReferenceNames.names;
  std::size_t lo = 0;
  std::size_t hi = names.size();
  const ReferenceName* found = nullptr;
  for (std::size_t k = 0; k < kReferenceNames.longest && at + k < n; ++k) {
    const int c = in_[at + k];
    std::size_t low = lo;
    std::size_t high = hi;
    while (low < high) {
      const std::size_t mid = low + (high - low) / 2;
      if (nameByte(names[mid], k) < c)
        low = mid + 1;
      else
        high = mid;
    }
    lo = low;
    high = hi;
    while (low < high) {
      const std::size_t mid = low + (high - low) / 2;
      if (nameByte(names[mid], k) <= c)
        low = mid + 1;
      else
        high = mid;
    }
    hi = low;
    if (lo == hi) break;
    if (names[lo].nameLength == k + 1) found = &names[lo];
  }
  if (found == nullptr) return {};
  const std::size_t end = at + found->nameLength;
  const char* name = kReferenceNames.text + found->at;
  if (context_ == ReferenceContext::attribute && name[found->nameLength - 1] != ';' && end < n &&
      (in_[end] == '=' || isAlphanumeric(in_[end])))
    return {};
  pos_ = end;
  return {reinterpret_cast<const std::uint8_t*>(name + found->nameLength), found->valueLength};
}

void decodeReferences(Bytes in, ReferenceContext context, std::vector<std::uint8_t>& out,
                      Memory& memory) {
  reserveThrough(memory, out, out.size() + in.size() + in.size() / 4);
  ReferenceDecoder decoder(in, context);
  for (Bytes piece = decoder.next(); !piece.empty(); piece = decoder.next())
    out.insert(out.end(), piece.begin(), piece.end());
}

}  // namespace tarn::html

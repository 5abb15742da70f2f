#include "html/script_address.h"

#include <algorithm>

#include "core/text.h"
#include "html/character_references.h"

namespace tarn::html {

namespace {

bool isTabOrLineEnd(std::uint8_t c) { return c == '\t' || c == '\n' || c == '\r'; }

/// `bytes` without the blanks and control bytes at either end.
Bytes trimmed(Bytes bytes) {
  std::size_t from = 0;
  std::size_t to = bytes.size();
  while (from < to && bytes[from] <= ' ') ++from;
  while (to > from && bytes[to - 1] <= ' ') --to;
  return bytes.subspan(from, to - from);
}

constexpr std::string_view kScriptSchemes[] = {"javascript", "vbscript", "data"};
constexpr std::size_t kLongestScheme = 10;

}  // namespace

Bytes decodedAddress(Bytes address, std::vector<std::uint8_t>& scratch, Memory& memory) {
  const Bytes ends = trimmed(address);
  if (std::none_of(ends.begin(), ends.end(),
                   [](std::uint8_t c) { return c == '&' || isTabOrLineEnd(c); }))
    return ends;
  scratch.clear();
  decodeReferences(ends, ReferenceContext::attribute, scratch, memory);
  scratch.erase(std::remove_if(scratch.begin(), scratch.end(), isTabOrLineEnd), scratch.end());
  return trimmed(scratch);
}

bool runsScript(Bytes address) {
  // The letters read so far, after the blanks and control bytes at the
  // start, without tabs and line ends.
  std::uint8_t scheme[kLongestScheme];
  std::size_t length = 0;
  ReferenceDecoder decoder(address, ReferenceContext::attribute);
  for (Bytes piece = decoder.next(); !piece.empty(); piece = decoder.next()) {
    for (const std::uint8_t c : piece) {
      if (isTabOrLineEnd(c) || (length == 0 && c <= ' ')) continue;
      if (c == ':') {
        const Bytes read(scheme, length);
        return std::any_of(std::begin(kScriptSchemes), std::end(kScriptSchemes),
                           [read](std::string_view name) { return equalIgnoringCase(read, name); });
      }
      if (!isAsciiLetter(c) || length == kLongestScheme) return false;
      scheme[length++] = c;
    }
  }
  return false;
}

}  // namespace tarn::html

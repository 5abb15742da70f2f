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

bool isScriptScheme(Bytes scheme) {
  return std::any_of(std::begin(kScriptSchemes), std::end(kScriptSchemes),
                     [scheme](std::string_view name) { return equalIgnoringCase(scheme, name); });
}

/// Whether a byte may stand in the written form of a scheme: as a letter
/// or in a character reference ('&', '#', digits, ';' and the
/// '=' whose presence keeps a reference as written), or as a blank or
/// control byte, which the reading drops or which ends the scheme.
bool mayWriteScheme(std::uint8_t c) {
  return c <= ' ' || isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '&' || c == '#' ||
         c == ';' || c == '=';
}

/// Where the bytes that may write the scheme at the start of `address`
/// end: behind its first ':', or at the first byte that no scheme's letters
/// or references hold. Only these are decoded, so a long address costs no
/// more than its start.
std::size_t schemeEnd(Bytes address) {
  std::size_t end = 0;
  while (end < address.size() && mayWriteScheme(address[end]) && address[end] != ':') ++end;
  return end < address.size() && address[end] == ':' ? end + 1 : end;
}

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

bool schemeRunsScript(Bytes address) {
  // The letters read so far, without tabs and line ends.
  std::uint8_t scheme[kLongestScheme];
  std::size_t length = 0;
  ReferenceDecoder decoder(address.first(schemeEnd(address)), ReferenceContext::attribute);
  for (Bytes piece = decoder.next(); !piece.empty(); piece = decoder.next()) {
    for (const std::uint8_t c : piece) {
      if (isTabOrLineEnd(c) || (length == 0 && c <= ' ')) continue;
      if (c == ':') return isScriptScheme(Bytes(scheme, length));
      if (!isAsciiLetter(c) || length == kLongestScheme) return false;
      scheme[length++] = c;
    }
  }
  return false;
}

}  // namespace tarn::html

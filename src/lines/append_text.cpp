#include "lines/append_text.h"

#include <algorithm>
#include <string_view>

#include "core/text.h"
#include "lines/entry.h"

namespace tarn {

std::size_t collectedEnd(std::span<const std::uint8_t> content) {
  return findByte(content, 0, kEndOfText);
}

void insertLines(Memory& memory, std::vector<std::uint8_t>& content,
                 std::span<const std::uint8_t> lines) {
  insertLinesAt(memory, content, collectedEnd(content), lines);
}

void insertLinesAt(Memory& memory, std::vector<std::uint8_t>& content, std::size_t end,
                   std::span<const std::uint8_t> lines) {
  appendThrough(memory, content, lines);
  std::rotate(content.begin() + static_cast<std::ptrdiff_t>(end),
              content.end() - static_cast<std::ptrdiff_t>(lines.size()), content.end());
}

namespace {

/// Whether a line of `text` begins with a prefix that `matches` takes: a
/// line begins at the text's start and behind each CR and LF.
template <typename Matches>
bool anyLineBegins(std::span<const std::uint8_t> text, Matches matches) {
  for (std::size_t at = 0; at < text.size();) {
    if (matches(text.subspan(at))) return true;
    const std::size_t lineFeed = findByte(text, at, '\n');
    at = findByte(text, at, lineFeed, '\r') + 1;
  }
  return false;
}

bool startsWith(std::span<const std::uint8_t> line, std::string_view prefix) {
  return line.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), line.begin(),
                    [](char p, std::uint8_t c) { return static_cast<std::uint8_t>(p) == c; });
}

}  // namespace

std::size_t lineStartBefore(std::span<const std::uint8_t> text, std::size_t at) {
  while (at > 0 && text[at - 1] != '\n' && text[at - 1] != '\r') --at;
  return at;
}

bool holdsLinkLines(std::span<const std::uint8_t> text) {
  static constexpr std::string_view kLinkLineStart = "<A HREF";
  return anyLineBegins(text, [](std::span<const std::uint8_t> line) {
    return line.size() >= kLinkLineStart.size() &&
           equalIgnoringCase(line.first(kLinkLineStart.size()), kLinkLineStart);
  });
}

bool holdsEntries(std::span<const std::uint8_t> text) {
  return anyLineBegins(text, [](std::span<const std::uint8_t> line) {
    return startsWith(line, kAddressLineStart) || startsWith(line, kNamesLineStart);
  });
}

}  // namespace tarn

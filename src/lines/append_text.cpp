#include "lines/append_text.h"

#include <algorithm>
#include <string_view>

#include "core/text.h"
#include "lines/entry.h"

namespace tarn {

std::size_t collectedEnd(std::span<const std::uint8_t> content) {
  return findByte(content, 0, kEndOfText);
}

void insertLinesAt(Memory& memory, std::vector<std::uint8_t>& content, std::size_t end,
                   std::span<const std::uint8_t> lines) {
  appendThrough(memory, content, lines);
  std::rotate(content.begin() + static_cast<std::ptrdiff_t>(end),
              content.end() - static_cast<std::ptrdiff_t>(lines.size()), content.end());
}

namespace {

/// Whether `at` is where a line of `text` begins: at the text's start and
/// behind each CR and LF.
bool isLineStart(std::span<const std::uint8_t> text, std::size_t at) {
  return at == 0 || text[at - 1] == '\n' || text[at - 1] == '\r';
}

}  // namespace

std::size_t lineStartBefore(std::span<const std::uint8_t> text, std::size_t at) {
  while (!isLineStart(text, at)) --at;
  return at;
}

bool holdsLinkLines(std::span<const std::uint8_t> text) {
  // Every '<' is looked at, found by memchr, rather than every line start:
  // a file of entries holds few.
  static constexpr std::string_view kLinkTag = "<A HREF";
  for (std::size_t at = findByte(text, 0, '<'); at < text.size();
       at = findByte(text, at + 1, '<')) {
    if (text.size() - at >= kLinkTag.size() && isLineStart(text, at) &&
        equalIgnoringCase(text.subspan(at, kLinkTag.size()), kLinkTag))
      return true;
  }
  return false;
}

bool holdsEntries(std::span<const std::uint8_t> text) {
  // Both line starts end in '[', which a file of link lines seldom holds:
  // each one found by memchr is looked at for what stands before it.
  static_assert(kAddressLineStart.ends_with('[') && kNamesLineStart.ends_with('['));
  const std::string_view all(reinterpret_cast<const char*>(text.data()), text.size());
  for (std::size_t at = findByte(text, 0, '['); at < text.size();
       at = findByte(text, at + 1, '[')) {
    for (const std::string_view start : {kAddressLineStart, kNamesLineStart}) {
      const std::size_t begin = at + 1 - start.size();
      if (at + 1 >= start.size() && all.substr(begin, start.size()) == start &&
          isLineStart(text, begin))
        return true;
    }
  }
  return false;
}

}  // namespace tarn

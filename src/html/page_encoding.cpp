#include "html/page_encoding.h"

#include <algorithm>
#include <string_view>

#include "core/text.h"
#include "html/utf8.h"

namespace tarn::html {

namespace {

constexpr std::size_t kPrescanBytes = 1024;

/// The label of the first "charset", any blanks, '=' and any blanks in a
/// meta tag's `content` (the HTML standard's algorithm for extracting a
/// character encoding from a meta element): quoted, up to its closing
/// quote; else up to a blank or ';'. None when there is no such label, or
/// its quote does not close.
std::optional<Bytes> contentLabel(Bytes content) {
  const std::size_t n = content.size();
  for (std::size_t p = 0; p + 7 <= n; ++p) {
    if (!startsWithIgnoringCase(content.subspan(p), "charset")) continue;
    std::size_t q = p + 7;
    while (q < n && isAsciiWhitespace(content[q])) ++q;
    if (q == n || content[q] != '=') {
      p = q - 1;
      continue;
    }
    ++q;
    while (q < n && isAsciiWhitespace(content[q])) ++q;
    if (q == n) return std::nullopt;
    const std::uint8_t first = content[q];
    if (first == '"' || first == '\'') {
      const std::size_t close = findByte(content, q + 1, first);
      if (close == n) return std::nullopt;
      return content.subspan(q + 1, close - q - 1);
    }
    std::size_t end = q;
    while (end < n && !isAsciiWhitespace(content[end]) && content[end] != ';') ++end;
    return content.subspan(q, end - q);
  }
  return std::nullopt;
}

/// The bytes the prescan reads, and where it is; an attempt to read past
/// them ends the prescan.
class Prescan {
 public:
  explicit Prescan(Bytes head) : s_(head) {}

  std::optional<Encoding> run();

 private:
  struct Attribute {
    Bytes name;
    Bytes value;
  };
  /// The prescan's "get an attribute": false at the tag's '>', where pos_
  /// then stands, and when the bytes end (ended_ set).
  bool attribute(Attribute& attribute);
  /// Reads the attributes of a meta tag from pos_; its encoding, if it
  /// declares one.
  std::optional<Encoding> meta();
  /// pos_ moved to the next byte that `stops` holds; false, ended_ set,
  /// when there is none.
  bool advanceTo(std::string_view stops);

  Bytes s_;
  std::size_t pos_ = 0;
  bool ended_ = false;
};

bool Prescan::advanceTo(std::string_view stops) {
  while (pos_ < s_.size() && stops.find(static_cast<char>(s_[pos_])) == std::string_view::npos)
    ++pos_;
  ended_ = pos_ == s_.size();
  return !ended_;
}

bool Prescan::attribute(Attribute& attribute) {
  const std::size_t n = s_.size();
  while (pos_ < n && (isAsciiWhitespace(s_[pos_]) || s_[pos_] == '/')) ++pos_;
  if (pos_ == n) return !(ended_ = true);
  if (s_[pos_] == '>') return false;
  // The name: its first byte whatever it is, '=' too.
  const std::size_t nameAt = pos_++;
  while (pos_ < n && s_[pos_] != '=' && !isAsciiWhitespace(s_[pos_]) && s_[pos_] != '/' &&
         s_[pos_] != '>')
    ++pos_;
  if (pos_ == n) return !(ended_ = true);
  attribute.name = s_.subspan(nameAt, pos_ - nameAt);
  attribute.value = {};
  if (s_[pos_] == '/' || s_[pos_] == '>') return true;
  while (pos_ < n && isAsciiWhitespace(s_[pos_])) ++pos_;
  if (pos_ == n) return !(ended_ = true);
  if (s_[pos_] != '=') return true;
  ++pos_;
  while (pos_ < n && isAsciiWhitespace(s_[pos_])) ++pos_;
  if (pos_ == n) return !(ended_ = true);
  const std::uint8_t first = s_[pos_];
  if (first == '"' || first == '\'') {
    const std::size_t close = findByte(s_, pos_ + 1, first);
    if (close == n) return !(ended_ = true);
    attribute.value = s_.subspan(pos_ + 1, close - pos_ - 1);
    pos_ = close + 1;
    return true;
  }
  if (first == '>') return true;
  const std::size_t valueAt = pos_;
  while (pos_ < n && !isAsciiWhitespace(s_[pos_]) && s_[pos_] != '>') ++pos_;
  if (pos_ == n) return !(ended_ = true);
  attribute.value = s_.subspan(valueAt, pos_ - valueAt);
  return true;
}

std::optional<Encoding> Prescan::meta() {
  enum class Pragma { unknown, needed, notNeeded };
  bool seenHttpEquiv = false;
  bool seenContent = false;
  bool seenCharset = false;
  bool gotPragma = false;
  Pragma needPragma = Pragma::unknown;
  // The charset found so far; a label that names none is a failure.
  bool haveCharset = false;
  std::optional<Encoding> charset;
  Attribute a;
  while (attribute(a)) {
    if (equalIgnoringCase(a.name, "http-equiv")) {
      if (seenHttpEquiv) continue;
      seenHttpEquiv = true;
      if (equalIgnoringCase(a.value, "content-type")) gotPragma = true;
    } else if (equalIgnoringCase(a.name, "content")) {
      if (seenContent) continue;
      seenContent = true;
      if (haveCharset) continue;
      if (const std::optional<Bytes> label = contentLabel(a.value)) {
        if (const std::optional<Encoding> named = encodingOfLabel(*label)) {
          charset = named;
          haveCharset = true;
          needPragma = Pragma::needed;
        }
      }
    } else if (equalIgnoringCase(a.name, "charset")) {
      if (seenCharset) continue;
      seenCharset = true;
      charset = encodingOfLabel(a.value);
      haveCharset = true;
      needPragma = Pragma::notNeeded;
    }
  }
  if (ended_ || needPragma == Pragma::unknown || !charset) return std::nullopt;
  if (needPragma == Pragma::needed && !gotPragma) return std::nullopt;
  if (*charset == Encoding::utf16be || *charset == Encoding::utf16le) return Encoding::utf8;
  if (*charset == Encoding::xUserDefined) return Encoding::windows1252;
  return charset;
}

std::optional<Encoding> Prescan::run() {
  const std::size_t n = s_.size();
  constexpr std::uint8_t kUtf16le[] = {0x3C, 0, 0x3F, 0};
  constexpr std::uint8_t kUtf16be[] = {0, 0x3C, 0, 0x3F};
  if (n >= 4 && std::equal(s_.begin(), s_.begin() + 4, kUtf16le)) return Encoding::utf16le;
  if (n >= 4 && std::equal(s_.begin(), s_.begin() + 4, kUtf16be)) return Encoding::utf16be;
  for (pos_ = findByte(s_, 0, '<'); pos_ < n; pos_ = findByte(s_, pos_ + 1, '<')) {
    const std::uint8_t after = pos_ + 1 < n ? s_[pos_ + 1] : 0;
    if (startsWithIgnoringCase(s_.subspan(pos_), "<!--")) {
      // To the first '>' behind two dashes, those of "<!--" counting.
      std::size_t close = pos_ + 4;
      while (close < n && !(s_[close] == '>' && s_[close - 1] == '-' && s_[close - 2] == '-'))
        ++close;
      if (close == n) return std::nullopt;
      pos_ = close;
    } else if (startsWithIgnoringCase(s_.subspan(pos_), "<meta") && pos_ + 5 < n &&
               (isAsciiWhitespace(s_[pos_ + 5]) || s_[pos_ + 5] == '/')) {
      pos_ += 5;
      if (const std::optional<Encoding> found = meta()) return found;
      if (ended_) return std::nullopt;
    } else if (isAsciiLetter(after) ||
               (after == '/' && pos_ + 2 < n && isAsciiLetter(s_[pos_ + 2]))) {
      // Another tag: its attributes are read and passed over.
      if (!advanceTo("\t\n\f\r >")) return std::nullopt;
      Attribute a;
      while (attribute(a)) {
      }
      if (ended_) return std::nullopt;
    } else if (after == '!' || after == '/' || after == '?') {
      if (!advanceTo(">")) return std::nullopt;
    }
  }
  return std::nullopt;
}

/// The 16-bit unit at `at` of `bytes` in the byte order of `encoding`.
unsigned unitAt(Bytes bytes, std::size_t at, Encoding encoding) {
  const unsigned first = bytes[at];
  const unsigned second = bytes[at + 1];
  return encoding == Encoding::utf16le ? first | second << 8 : first << 8 | second;
}

}  // namespace

std::optional<Encoding> prescanEncoding(Bytes page) {
  return Prescan(page.first(std::min(page.size(), kPrescanBytes))).run();
}

std::optional<Encoding> utf16WithoutMark(Bytes page) {
  const Bytes head = page.first(std::min(page.size(), kPrescanBytes) & ~std::size_t{1});
  for (const Encoding order : {Encoding::utf16le, Encoding::utf16be}) {
    std::size_t at = 0;
    while (at < head.size() && unitAt(head, at, order) < 0x80 &&
           isAsciiWhitespace(static_cast<std::uint8_t>(unitAt(head, at, order))))
      at += 2;
    if (at == head.size() || unitAt(head, at, order) != '<') continue;
    bool nul = false;
    for (std::size_t unit = 0; unit < head.size() && !nul; unit += 2)
      nul = head[unit] == 0 && head[unit + 1] == 0;
    if (!nul) return order;
  }
  return std::nullopt;
}

PageEncoding findPageEncoding(Bytes page) {
  const auto begins = [page](std::initializer_list<std::uint8_t> mark) {
    return page.size() >= mark.size() && std::equal(mark.begin(), mark.end(), page.begin());
  };
  if (begins({0xEF, 0xBB, 0xBF})) return {Encoding::utf8, EncodingSource::byteOrderMark, 3};
  if (begins({0xFF, 0xFE})) return {Encoding::utf16le, EncodingSource::byteOrderMark, 2};
  if (begins({0xFE, 0xFF})) return {Encoding::utf16be, EncodingSource::byteOrderMark, 2};
  if (const std::optional<Encoding> declared = prescanEncoding(page))
    return {*declared, EncodingSource::declaration};
  if (const std::optional<Encoding> order = utf16WithoutMark(page))
    return {*order, EncodingSource::utf16Text};
  if (isUtf8(page)) return {Encoding::utf8, EncodingSource::utf8Text};
  return {Encoding::windows1252, EncodingSource::fallback};
}

}  // namespace tarn::html

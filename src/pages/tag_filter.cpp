#include "pages/tag_filter.h"

#include <iterator>
#include <string_view>

#include "core/text.h"

namespace tarn {

namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::string_view kKeptTags[] = {"b",    "big",    "br",     "em",  "font", "i",  "img",
                                          "small", "span", "strong", "sub", "sup",  "u"};

/// An attribute a kept tag keeps; an empty tag name stands for every kept
/// tag. None of these can run script, load anything but an image, or give
/// an element a name that the page's script would find in place of its own.
struct KeptAttribute {
  std::string_view tag;
  std::string_view name;
};
constexpr KeptAttribute kKeptAttributes[] = {
    {"", "class"},       {"", "dir"},         {"", "lang"},         {"", "title"},
    {"br", "clear"},     {"font", "color"},   {"font", "face"},     {"font", "size"},
    {"img", "align"},    {"img", "alt"},      {"img", "border"},    {"img", "height"},
    {"img", "hspace"},   {"img", "src"},      {"img", "vspace"},    {"img", "width"},
};
static_assert(std::size(kKeptAttributes) <= 32, "one bit each in a seen-mask");

/// The blanks that separate the parts of a tag (a CR reaches a browser as a
/// line feed).
bool isBlank(std::uint8_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }
bool isLetter(std::uint8_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string_view view(Bytes text, std::size_t from, std::size_t to) {
  return {reinterpret_cast<const char*>(text.data()) + from, to - from};
}

/// One attribute of a tag, as offsets into the text.
struct Attribute {
  std::size_t start;       ///< its name's first byte
  std::size_t nameEnd;     ///< one past its name
  std::size_t valueStart;  ///< its value, inside any quotes; empty when it has none
  std::size_t valueEnd;
  std::size_t end;  ///< one past the attribute, closing quote included
};

enum class Read { attribute, tagEnd, textEnd };

/// Reads on from `pos` inside a tag (behind its name or an attribute) as a
/// browser does: passes over blanks and '/', then either stops at the tag's
/// '>' (tagEnd, `pos` at the '>'), reads one attribute into `a` (`pos`
/// behind it) or meets the end of the text inside the tag (textEnd).
Read nextAttribute(Bytes t, std::size_t& pos, Attribute& a) {
  const std::size_t size = t.size();
  while (pos < size && (isBlank(t[pos]) || t[pos] == '/')) ++pos;
  if (pos == size) return Read::textEnd;
  if (t[pos] == '>') return Read::tagEnd;
  a.start = pos++;  // a name may begin with '='
  while (pos < size && !isBlank(t[pos]) && t[pos] != '/' && t[pos] != '>' && t[pos] != '=') ++pos;
  a.nameEnd = a.valueStart = a.valueEnd = a.end = pos;
  std::size_t at = pos;
  while (at < size && isBlank(t[at])) ++at;
  if (at == size || t[at] != '=') {
    pos = at;
    return Read::attribute;
  }
  ++at;
  while (at < size && isBlank(t[at])) ++at;
  if (at == size) return Read::textEnd;
  if (t[at] == '"' || t[at] == '\'') {
    std::size_t close = findByte(t, at + 1, t[at]);
    if (close == size) return Read::textEnd;
    a.valueStart = at + 1;
    a.valueEnd = close;
    a.end = pos = close + 1;
    return Read::attribute;
  }
  a.valueStart = at;
  while (at < size && !isBlank(t[at]) && t[at] != '>') ++at;
  a.valueEnd = a.end = pos = at;  // at a '>' the value is empty and the '=' goes with the name
  return Read::attribute;
}

/// Whether an image source can only be an http or https address or one
/// relative to the page. A browser decodes character references and drops
/// tabs and line feeds before it reads the scheme, so a '&' counts like the
/// ':' that it could stand for.
bool isImageSource(std::string_view src) {
  if (equalIgnoringCase(src.substr(0, 7), "http://") ||
      equalIgnoringCase(src.substr(0, 8), "https://"))
    return true;
  for (char c : src) {
    if (c == '/' || c == '?' || c == '#') return true;
    if (c == ':' || c == '&') return false;
  }
  return true;
}

/// The index in kKeptAttributes of the attribute `name` of the kept tag
/// `tag`, or none.
int keptAttribute(std::string_view tag, std::string_view name) {
  for (std::size_t k = 0; k < std::size(kKeptAttributes); ++k) {
    const KeptAttribute& kept = kKeptAttributes[k];
    if ((kept.tag.empty() || kept.tag == tag) && equalIgnoringCase(name, kept.name))
      return static_cast<int>(k);
  }
  return -1;
}

/// What begins at a '<'.
struct Markup {
  enum Kind { text, dropped, kept } kind;
  std::size_t end;         ///< one past its last byte; the text's size when it stays open
  bool open;               ///< the text ends inside it
  std::string_view tag;    ///< a kept tag's name, in small letters as kKeptTags has it
  std::size_t nameEnd;     ///< a tag's name ends here
  bool endTag;             ///< a tag that ends an element: it keeps no attribute
};

/// The tag whose name begins at `name`: dropped or kept, and where it ends.
Markup readTag(Bytes t, std::size_t name, bool endTag) {
  std::size_t pos = name;
  while (pos < t.size() && !isBlank(t[pos]) && t[pos] != '/' && t[pos] != '>') ++pos;
  Markup m{Markup::dropped, t.size(), true, {}, pos, endTag};
  for (std::string_view kept : kKeptTags)
    if (equalIgnoringCase(view(t, name, pos), kept)) m.tag = kept;
  bool sourceSeen = false;
  bool sourceAllowed = false;
  Attribute a{};
  for (;;) {
    Read read = nextAttribute(t, pos, a);
    if (read == Read::textEnd) return m;
    if (read == Read::tagEnd) break;
    if (!sourceSeen && equalIgnoringCase(view(t, a.start, a.nameEnd), "src")) {
      sourceSeen = true;
      sourceAllowed = isImageSource(view(t, a.valueStart, a.valueEnd));
    }
  }
  m.end = pos + 1;
  m.open = false;
  bool keep = !m.tag.empty() && (endTag || m.tag != "img" || sourceAllowed);
  if (keep) m.kind = Markup::kept;
  return m;
}

/// A construct that ends at the first `close` from `from` on.
Markup readUpTo(Bytes t, std::size_t from, std::string_view close) {
  for (std::size_t i = from; i + close.size() <= t.size(); ++i)
    if (view(t, i, i + close.size()) == close)
      return {Markup::dropped, i + close.size(), false, {}, 0, false};
  return {Markup::dropped, t.size(), true, {}, 0, false};
}

/// What the '<' at `i` begins, as a browser's reading of text takes it.
Markup readMarkup(Bytes t, std::size_t i) {
  auto at = [&](std::size_t k) { return k < t.size() ? t[k] : std::uint8_t{0}; };
  std::uint8_t next = at(i + 1);
  if (isLetter(next)) return readTag(t, i + 1, false);
  if (next == '/') {
    if (isLetter(at(i + 2))) return readTag(t, i + 2, true);
    return readUpTo(t, i + 2, ">");  // "</>" and "</" with a bogus comment after it
  }
  if (next == '!') {
    if (at(i + 2) == '-' && at(i + 3) == '-') return readUpTo(t, i + 4, "-->");
    return readUpTo(t, i + 2, ">");
  }
  if (next == '?') return readUpTo(t, i + 2, ">");
  return {Markup::text, i + 1, false, {}, 0, false};
}

/// Appends the kept tag that begins at `start`, without the attributes it
/// may not keep: each one is cut out with its value, the blanks around it
/// staying, so that what is left reads as the same attributes.
void appendKeptTag(Memory& memory, std::vector<std::uint8_t>& out, Bytes t, std::size_t start,
                   const Markup& m) {
  std::size_t copied = start;
  std::size_t pos = m.nameEnd;
  std::uint32_t seen = 0;
  Attribute a{};
  while (nextAttribute(t, pos, a) == Read::attribute) {
    int k = m.endTag ? -1 : keptAttribute(m.tag, view(t, a.start, a.nameEnd));
    if (k >= 0 && !(seen & (1u << k))) {
      seen |= 1u << k;
      continue;
    }
    appendThrough(memory, out, t.subspan(copied, a.start - copied));
    copied = a.end;
  }
  appendThrough(memory, out, t.subspan(copied, m.end - copied));
}

}  // namespace

void appendFilteredText(Memory& memory, std::vector<std::uint8_t>& out, Bytes text) {
  std::size_t copied = 0;
  for (std::size_t i = findByte(text, 0, '<'); i < text.size(); i = findByte(text, i, '<')) {
    Markup m = readMarkup(text, i);
    if (m.kind == Markup::text) {
      ++i;
      continue;
    }
    if (m.kind == Markup::dropped && i > copied && text[i - 1] == '<') {
      // A '<' that is text only because a dropped tag follows it: with the
      // tag gone, it would open whatever comes next.
      appendThrough(memory, out, text.subspan(copied, i - 1 - copied));
      appendThrough(memory, out, std::string_view("&lt;"));
    } else {
      appendThrough(memory, out, text.subspan(copied, i - copied));
    }
    if (m.open) return;
    if (m.kind == Markup::kept) appendKeptTag(memory, out, text, i, m);
    copied = i = m.end;
  }
  appendThrough(memory, out, text.subspan(copied));
}

}  // namespace tarn

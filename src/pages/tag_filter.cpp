#include "pages/tag_filter.h"

#include <iterator>
#include <string_view>

#include "core/text.h"
#include "html/tokenizer.h"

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

/// The blanks that end a tag's name (a CR reaches a browser as a line feed).
bool isBlank(std::uint8_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

std::string_view view(Bytes bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// The offset in `t` of `part`, a span of it.
std::size_t offsetIn(Bytes t, Bytes part) { return static_cast<std::size_t>(part.data() - t.data()); }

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
/// Its attributes are read as the link reader reads them, in the standard's
/// attribute states.
Markup readTag(Bytes t, std::size_t name, bool endTag) {
  std::size_t pos = name;
  while (pos < t.size() && !isBlank(t[pos]) && t[pos] != '/' && t[pos] != '>') ++pos;
  Markup m{Markup::dropped, t.size(), true, {}, pos, endTag};
  for (std::string_view kept : kKeptTags)
    if (equalIgnoringCase(t.subspan(name, pos - name), kept)) m.tag = kept;
  bool sourceSeen = false;
  bool sourceAllowed = false;
  html::Attributes attributes(t.subspan(pos));
  html::Attribute a;
  while (attributes.next(a)) {
    if (!sourceSeen && equalIgnoringCase(a.name, "src")) {
      sourceSeen = true;
      sourceAllowed = isImageSource(view(a.value));
    }
  }
  if (!attributes.closed()) return m;  // the text ends inside the tag
  m.end = pos + attributes.end();
  m.open = false;
  bool keep = !m.tag.empty() && (endTag || m.tag != "img" || sourceAllowed);
  if (keep) m.kind = Markup::kept;
  return m;
}

/// A construct that ends at the first `close` from `from` on.
Markup readUpTo(Bytes t, std::size_t from, std::string_view close) {
  for (std::size_t i = from; i + close.size() <= t.size(); ++i)
    if (view(t.subspan(i, close.size())) == close)
      return {Markup::dropped, i + close.size(), false, {}, 0, false};
  return {Markup::dropped, t.size(), true, {}, 0, false};
}

/// What the '<' at `i` begins, as a browser's reading of text takes it.
Markup readMarkup(Bytes t, std::size_t i) {
  auto at = [&](std::size_t k) { return k < t.size() ? t[k] : std::uint8_t{0}; };
  std::uint8_t next = at(i + 1);
  if (isAsciiLetter(next)) return readTag(t, i + 1, false);
  if (next == '/') {
    if (isAsciiLetter(at(i + 2))) return readTag(t, i + 2, true);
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
  std::uint32_t seen = 0;
  html::Attributes attributes(t.subspan(m.nameEnd, m.end - m.nameEnd));
  html::Attribute a;
  while (attributes.next(a)) {
    int k = m.endTag ? -1 : keptAttribute(m.tag, view(a.name));
    if (k >= 0 && !(seen & (1u << k))) {
      seen |= 1u << k;
      continue;
    }
    // The attribute with its value, closing quote included.
    const std::size_t at = offsetIn(t, a.name);
    appendThrough(memory, out, t.subspan(copied, at - copied));
    copied = m.nameEnd + attributes.end();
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

#include "pages/tag_filter.h"

#include <iterator>
#include <optional>
#include <string_view>

#include "core/text.h"
#include "html/tokenizer.h"

namespace tarn {

namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::string_view kKeptTags[] = {"b",     "big",  "br",     "em",  "font", "i", "img",
                                          "small", "span", "strong", "sub", "sup",  "u"};

/// An attribute a kept tag keeps; an empty tag name stands for every kept
/// tag. None of these can run script, load anything but an image, or give
/// an element a name that the page's script would find in place of its own.
struct KeptAttribute {
  std::string_view tag;
  std::string_view name;
};
constexpr KeptAttribute kKeptAttributes[] = {
    {"", "class"},     {"", "dir"},       {"", "lang"},      {"", "title"},
    {"br", "clear"},   {"font", "color"}, {"font", "face"},  {"font", "size"},
    {"img", "align"},  {"img", "alt"},    {"img", "border"}, {"img", "height"},
    {"img", "hspace"}, {"img", "src"},    {"img", "vspace"}, {"img", "width"},
};
static_assert(std::size(kKeptAttributes) <= 32, "one bit each in a seen-mask");

std::string_view view(Bytes bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// The offset in `t` of `part`, a span of it.
std::size_t offsetIn(Bytes t, Bytes part) {
  return static_cast<std::size_t>(part.data() - t.data());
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

/// The name of `tag` in small letters as kKeptTags has it, when the tag is
/// kept; empty when it is dropped. An img start tag is kept only with an
/// image source.
std::string_view keptName(const html::Token& tag) {
  for (std::string_view kept : kKeptTags) {
    if (!equalIgnoringCase(tag.name, kept)) continue;
    if (tag.kind == html::TokenKind::endTag || kept != "img") return kept;
    const std::optional<Bytes> src = html::attributeValue(tag, "src");
    return src && isImageSource(view(*src)) ? kept : std::string_view();
  }
  return {};
}

/// Appends the kept tag `tag`, named `name`, without the attributes it may
/// not keep: each one is cut out with its value, the blanks around it
/// staying, so that what is left reads as the same attributes. An end tag
/// keeps none.
void appendKeptTag(Memory& memory, std::vector<std::uint8_t>& out, Bytes t, const html::Token& tag,
                   std::string_view name) {
  const std::size_t nameEnd = offsetIn(t, tag.name) + tag.name.size();
  const std::size_t end = offsetIn(t, tag.bytes) + tag.bytes.size();
  std::size_t copied = offsetIn(t, tag.bytes);
  std::uint32_t seen = 0;
  html::Attributes attributes(tag);
  html::Attribute a;
  while (attributes.next(a)) {
    int k = tag.kind == html::TokenKind::endTag ? -1 : keptAttribute(name, view(a.name));
    if (k >= 0 && !(seen & (1u << k))) {
      seen |= 1u << k;
      continue;
    }
    // The attribute with its value, closing quote included.
    const std::size_t at = offsetIn(t, a.name);
    appendThrough(memory, out, t.subspan(copied, at - copied));
    copied = nameEnd + attributes.end();
  }
  appendThrough(memory, out, t.subspan(copied, end - copied));
}

}  // namespace

void appendFilteredText(Memory& memory, std::vector<std::uint8_t>& out, Bytes text) {
  // The text up to `copied` is written; what lies between there and the
  // markup at hand is text.
  std::size_t copied = 0;
  // Writes the text up to the dropped markup at `start`. A '<' right before
  // it is text only because that markup follows: with the markup gone it
  // would open whatever comes next, so it is written "&lt;".
  auto dropAt = [&](std::size_t start) {
    if (start > copied && text[start - 1] == '<') {
      appendThrough(memory, out, text.subspan(copied, start - 1 - copied));
      appendThrough(memory, out, std::string_view("&lt;"));
    } else {
      appendThrough(memory, out, text.subspan(copied, start - copied));
    }
  };
  html::Tokenizer tokenizer(text);
  // Where the tokens read so far end.
  std::size_t read = 0;
  for (html::Token token = tokenizer.next(); token.kind != html::TokenKind::endOfFile;
       token = tokenizer.next()) {
    const std::size_t start = offsetIn(text, token.bytes);
    if (start > read) {
      // The tokenizer passes over "</>" without a token: it is dropped.
      dropAt(read);
      copied = start;
    }
    read = start + token.bytes.size();
    if (token.kind == html::TokenKind::characters) continue;
    const std::string_view name =
        token.kind == html::TokenKind::comment ? std::string_view() : keptName(token);
    if (name.empty()) {
      dropAt(start);
    } else {
      appendThrough(memory, out, text.subspan(copied, start - copied));
      appendKeptTag(memory, out, text, token, name);
    }
    copied = read;
  }
  // A tag still open where the text ends is dropped with the rest of the
  // text, and so is a "</" at its very end, which begins an end tag that
  // the text ends inside.
  if (read < text.size()) return dropAt(read);
  if (text.size() >= 2 && text.size() - 2 >= copied && text[text.size() - 2] == '<' &&
      text.back() == '/')
    return dropAt(text.size() - 2);
  appendThrough(memory, out, text.subspan(copied));
}

}  // namespace tarn

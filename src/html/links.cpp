#include "html/links.h"

#include <array>
#include <string_view>

namespace tarn::html {

namespace {

using Name = OpenElements::Name;

// What the reader does with an element of a known name.
constexpr std::uint8_t kVoid = 1;          // never open: it has no end tag
constexpr std::uint8_t kRcdata = 2;        // its content is RCDATA
constexpr std::uint8_t kRawtext = 4;       // its content is RAWTEXT
constexpr std::uint8_t kLeftOut = 8;       // left out of link texts, content too
constexpr std::uint8_t kEndsForeign = 16;  // as a start tag, ends svg or math

struct Known {
  std::string_view name;
  std::uint8_t what;
};

// The names the reader knows; the first ones have numbers of their own.
constexpr std::array kKnown = {
    Known{"a", 0},
    Known{"base", kVoid},
    Known{"br", kVoid | kEndsForeign},
    Known{"template", kLeftOut},
    Known{"svg", 0},
    Known{"math", 0},
    Known{"font", 0},
    Known{"plaintext", 0},
    Known{"script", kRawtext | kLeftOut},
    Known{"style", kRawtext | kLeftOut},
    Known{"xmp", kRawtext},
    Known{"iframe", kRawtext},
    Known{"noembed", kRawtext},
    Known{"noframes", kRawtext},
    Known{"title", kRcdata},
    Known{"textarea", kRcdata},
    Known{"area", kVoid},
    Known{"basefont", kVoid},
    Known{"bgsound", kVoid},
    Known{"col", kVoid},
    Known{"embed", kVoid | kEndsForeign},
    Known{"frame", kVoid},
    Known{"hr", kVoid | kEndsForeign},
    Known{"image", kVoid},
    Known{"img", kVoid | kEndsForeign},
    Known{"input", kVoid},
    Known{"keygen", kVoid},
    Known{"link", kVoid},
    Known{"meta", kVoid | kEndsForeign},
    Known{"param", kVoid},
    Known{"source", kVoid},
    Known{"track", kVoid},
    Known{"wbr", kVoid},
    Known{"b", kEndsForeign},
    Known{"big", kEndsForeign},
    Known{"blockquote", kEndsForeign},
    Known{"body", kEndsForeign},
    Known{"center", kEndsForeign},
    Known{"code", kEndsForeign},
    Known{"dd", kEndsForeign},
    Known{"div", kEndsForeign},
    Known{"dl", kEndsForeign},
    Known{"dt", kEndsForeign},
    Known{"em", kEndsForeign},
    Known{"h1", kEndsForeign},
    Known{"h2", kEndsForeign},
    Known{"h3", kEndsForeign},
    Known{"h4", kEndsForeign},
    Known{"h5", kEndsForeign},
    Known{"h6", kEndsForeign},
    Known{"head", kEndsForeign},
    Known{"i", kEndsForeign},
    Known{"li", kEndsForeign},
    Known{"listing", kEndsForeign},
    Known{"menu", kEndsForeign},
    Known{"nobr", kEndsForeign},
    Known{"ol", kEndsForeign},
    Known{"p", kEndsForeign},
    Known{"pre", kEndsForeign},
    Known{"ruby", kEndsForeign},
    Known{"s", kEndsForeign},
    Known{"small", kEndsForeign},
    Known{"span", kEndsForeign},
    Known{"strike", kEndsForeign},
    Known{"strong", kEndsForeign},
    Known{"sub", kEndsForeign},
    Known{"sup", kEndsForeign},
    Known{"table", kEndsForeign},
    Known{"tt", kEndsForeign},
    Known{"u", kEndsForeign},
    Known{"ul", kEndsForeign},
    Known{"var", kEndsForeign},
};
enum : Name { kA, kBase, kBr, kTemplate, kSvg, kMath, kFont, kPlaintext };

constexpr std::array<std::string_view, kKnown.size()> namesOfKnown() {
  std::array<std::string_view, kKnown.size()> names{};
  for (std::size_t i = 0; i < kKnown.size(); ++i) names[i] = kKnown[i].name;
  return names;
}
/// Laid out in the table of names at compile time, so that no reader has to
/// intern them as it starts.
constexpr KnownNames kKnownNames = knownNames(namesOfKnown());

std::uint8_t what(Name name) { return name < kKnown.size() ? kKnown[name].what : 0; }

// Bytes of text: what each becomes; 0 for a byte kept as it is.
constexpr std::uint8_t kBlank = 1;    // blank, tab, line feed, CR
constexpr std::uint8_t kDropped = 2;  // other bytes below 20h
constexpr std::uint8_t kMarkup = 3;   // '<' and '>'

constexpr std::array<std::uint8_t, 256> makeTextClasses() {
  std::array<std::uint8_t, 256> classes{};
  for (int c = 0; c < 0x20; ++c) classes[c] = kDropped;
  for (std::uint8_t c : {' ', '\t', '\n', '\r'}) classes[c] = kBlank;
  classes['<'] = classes['>'] = kMarkup;
  return classes;
}
constexpr std::array<std::uint8_t, 256> kTextClasses = makeTextClasses();

}  // namespace

LinkReader::LinkReader(Bytes page, TextForm form, Memory& memory)
    : tokenizer_(page), form_(form), memory_(memory), open_(memory, kKnownNames) {}

bool LinkReader::inTemplate() const {
  return open_.innermost(kTemplate, false) != OpenElements::kNone;
}

bool LinkReader::readsText() const { return linkOpen_ && !inTemplate(); }

std::optional<Bytes> LinkReader::attribute(const Token& tag, std::string_view name) {
  steps_ += tag.bytes.size();
  return attributeValue(tag, name);
}

void LinkReader::finishLink() {
  linkOpen_ = false;
  doneHref_ = href_;
  text_.swap(doneText_);
}

// startTag is inlined into next(), its one caller, which reads tag after tag
// in one loop: a call for each would save and restore its registers.
[[gnu::always_inline]] inline bool LinkReader::startTag(const Token& tag, Name name) {
  if (foreignRoot_ != OpenElements::kNone) {
    const bool endsForeign = (what(name) & kEndsForeign) ||
                             (name == kFont && (attribute(tag, "color") || attribute(tag, "face") ||
                                                attribute(tag, "size")));
    if (!endsForeign) {
      foreignStartTag(tag, name);
      return false;
    }
    closeTo(foreignRoot_);
  }
  const std::uint8_t kind = what(name);
  const bool templated = inTemplate();
  // An `a` start tag ends the open link, and is then read as one that
  // stands outside a link; it may open the next.
  const bool endsLink = name == kA && linkOpen_ && !templated;
  if (endsLink) finishLink();
  if (name == kBr) {
    if (readsText()) addBlank();
    return false;
  }
  if (readsText()) addTag(tag, name);
  if (kind & kVoid) {
    if (name == kBase && !templated && !base_) base_ = tag.href;
    return false;
  }
  if (name == kSvg || name == kMath) {
    if (!tag.selfClosing) {
      open_.push(name, true);
      foreignRoot_ = open_.size() - 1;
    }
    return false;
  }
  if (name == kA) {
    // A new `a` takes the place of one still open around it, as a browser's
    // does, when nothing was opened inside that one; so anchors never closed
    // do not pile up.
    const std::size_t outer = open_.innermost(kA, false);
    const std::size_t templateIndex = open_.innermost(kTemplate, false);
    if (outer != OpenElements::kNone && outer + 1 == open_.size() &&
        (templateIndex == OpenElements::kNone || outer > templateIndex))
      closeTo(outer);
  }
  open_.push(name, false);
  if (kind & kRcdata) tokenizer_.switchTo(ContentState::rcdata);
  if (kind & kRawtext) {
    tokenizer_.switchTo(ContentState::rawtext);
    skipText_ = (kind & kLeftOut) != 0;
  }
  if (name == kPlaintext) tokenizer_.switchTo(ContentState::plaintext);
  if (name == kA && !templated) {
    if (const std::optional<Bytes>& href = tag.href) {
      linkOpen_ = true;
      linkIndex_ = open_.size() - 1;
      href_ = *href;
      text_.clear();
      blankDue_ = false;
    }
  }
  return endsLink;
}

void LinkReader::foreignStartTag(const Token& tag, Name name) {
  // Inside svg and math every element is theirs: none opens RCDATA or
  // RAWTEXT, and "/>" closes it at once.
  if (readsText() && name != kA) addTag(tag, name);
  if (!tag.selfClosing) open_.push(name, true);
}

bool LinkReader::next(Link& link) {
  for (;;) {
    // Text that no link's text takes is passed over in the tokenizer: what
    // decides it changes only at a tag, never inside a run of text.
    tokenizer_.passText(!readsText());
    const Token token = tokenizer_.next();
    steps_ += token.bytes.size() + 1;
    const bool scriptText = skipText_;
    skipText_ = false;
    bool linkEnds = false;
    switch (token.kind) {
      case TokenKind::endOfFile:
        linkEnds = linkOpen_;
        if (!linkEnds) return false;
        finishLink();
        break;
      case TokenKind::comment:
        break;
      case TokenKind::characters:
        if (!scriptText && readsText()) addText(token.bytes, Markup::asReferences);
        break;
      case TokenKind::startTag:
        linkEnds = startTag(token, open_.intern(token.name, token.nameHead));
        break;
      case TokenKind::endTag:
        linkEnds = endTag(token);
        break;
    }
    if (linkEnds) {
      link.href = doneHref_;
      link.text = doneText_;
      return true;
    }
  }
}

bool LinkReader::endTag(const Token& tag) {
  const Name name = open_.find(tag.name, tag.nameHead);
  if (foreignRoot_ != OpenElements::kNone) {
    // An end tag of an element inside the svg or math closes it; any other
    // is read as in HTML.
    const std::size_t index = open_.innermost(name, true);
    if (index != OpenElements::kNone) {
      if (readsText() && name != kA) addTag(tag, name);
      closeTo(index);
      return false;
    }
  }
  if (name == kBr) {
    if (readsText()) addBlank();
    return false;
  }
  const std::size_t index = open_.innermost(name, false);
  const std::size_t templateIndex = open_.innermost(kTemplate, false);
  const bool closes =
      index != OpenElements::kNone &&
      (name == kTemplate || templateIndex == OpenElements::kNone || index > templateIndex);
  if (closes && linkOpen_ && index <= linkIndex_) {
    closeTo(index);
    finishLink();
    return true;
  }
  if (readsText()) addTag(tag, name);
  if (closes) closeTo(index);
  return false;
}

void LinkReader::closeTo(std::size_t index) {
  open_.popTo(index);
  if (foreignRoot_ != OpenElements::kNone && open_.size() <= foreignRoot_)
    foreignRoot_ = OpenElements::kNone;
}

void LinkReader::addTag(const Token& tag, Name name) {
  if (form_ != TextForm::withTags || name == kA || (what(name) & kLeftOut)) return;
  // The tag's own '<' stays; any other inside it (in a name or a value) is
  // written "&lt;", so that no line holds a tag start other than the tag's,
  // which could read as a link where the line is read back. For the same
  // reason a tag with a control byte inside is left out: without that byte
  // it could read as another tag ("<a\x01 href=x>" is none).
  for (std::uint8_t byte : tag.bytes)
    if (kTextClasses[byte] == kDropped && byte != '\f') return;
  addText(tag.bytes.first(1), Markup::asIs);
  addText(tag.bytes.subspan(1), Markup::inTag);
}

void LinkReader::addBlank() { blankDue_ = !text_.empty(); }

void LinkReader::addText(Bytes text, Markup markup) {
  // Every byte writes at most itself and the blank due before it, which a
  // blank that was passed over left; a reference writes three more.
  reserveThrough(memory_, text_, text_.size() + text.size() + 1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A run of bytes kept as they are is copied whole, with the single
    // blanks between them, which stay as they are too.
    std::size_t run = i;
    while (run < text.size()) {
      if (kTextClasses[text[run]] == 0) {
        ++run;
      } else if (text[run] == ' ' && run > i && run + 1 < text.size() &&
                 kTextClasses[text[run + 1]] == 0) {
        run += 2;
      } else {
        break;
      }
    }
    if (run > i) {
      if (blankDue_) text_.push_back(' ');
      blankDue_ = false;
      text_.insert(text_.end(), text.begin() + static_cast<std::ptrdiff_t>(i),
                   text.begin() + static_cast<std::ptrdiff_t>(run));
      if (run == text.size()) break;
      i = run;
    }
    const std::uint8_t byte = text[i];
    // Inside a tag a form feed separates as a blank does.
    switch (markup == Markup::inTag && byte == '\f' ? kBlank : kTextClasses[byte]) {
      case kBlank:
        blankDue_ = !text_.empty();
        continue;
      case kDropped:
        continue;
      case kMarkup:
        if (markup == Markup::asReferences || (markup == Markup::inTag && byte == '<')) {
          reserveThrough(memory_, text_, text_.size() + 5 + (text.size() - i));
          if (blankDue_) text_.push_back(' ');
          blankDue_ = false;
          const std::string_view entity = byte == '<' ? "&lt;" : "&gt;";
          text_.insert(text_.end(), entity.begin(), entity.end());
          continue;
        }
        break;
      default:
        break;
    }
    if (blankDue_) text_.push_back(' ');
    blankDue_ = false;
    text_.push_back(byte);
  }
}

}  // namespace tarn::html

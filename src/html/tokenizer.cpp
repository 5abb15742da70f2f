#include "html/tokenizer.h"

#include <array>
#include <bit>
#include <cstring>

#include "core/text.h"

namespace tarn::html {

namespace {

// Byte classes, as bits, for the loops of the states.
constexpr std::uint8_t kBlank = 1;          // tab, line feed, form feed, CR, space
constexpr std::uint8_t kEndsName = 2;       // a blank, '/' or '>': ends a tag name
constexpr std::uint8_t kEndsAttribute = 4;  // those and '=': ends an attribute name
constexpr std::uint8_t kEndsUnquoted = 8;   // a blank or '>': ends an unquoted value
constexpr std::uint8_t kLetter = 16;

constexpr std::array<std::uint8_t, 256> makeClasses() {
  std::array<std::uint8_t, 256> classes{};
  for (std::uint8_t c : {'\t', '\n', '\f', '\r', ' '})
    classes[c] = kBlank | kEndsName | kEndsAttribute | kEndsUnquoted;
  classes['/'] = kEndsName | kEndsAttribute;
  classes['>'] = kEndsName | kEndsAttribute | kEndsUnquoted;
  classes['='] = kEndsAttribute;
  for (int c = 'a'; c <= 'z'; ++c) classes[c] = classes[c - 32] = kLetter;
  return classes;
}
constexpr std::array<std::uint8_t, 256> kClasses = makeClasses();

bool is(std::uint8_t c, std::uint8_t cls) { return (kClasses[c] & cls) != 0; }

/// The first byte from `p` that is not of the class `cls`, or `end`.
const std::uint8_t* skip(const std::uint8_t* p, const std::uint8_t* end, std::uint8_t cls) {
  while (p != end && is(*p, cls)) ++p;
  return p;
}

/// The first byte from `p` that is of the class `cls`, or `end`.
const std::uint8_t* until(const std::uint8_t* p, const std::uint8_t* end, std::uint8_t cls) {
  while (p != end && !is(*p, cls)) ++p;
  return p;
}

/// foldedHead of the name from `name` to `nameEnd`, read as one word when
/// the page holds eight bytes from its start.
[[gnu::always_inline]] inline std::uint64_t headOf(const std::uint8_t* name,
                                                   const std::uint8_t* nameEnd,
                                                   const std::uint8_t* end) {
  const auto size = static_cast<std::size_t>(nameEnd - name);
  if (end - name < 8 || std::endian::native != std::endian::little)
    return foldedHead({name, nameEnd});
  std::uint64_t word;
  std::memcpy(&word, name, 8);
  if (size < 8) word &= (std::uint64_t{1} << (8 * size)) - 1;
  return foldCaseWord(word);
}

/// Whether `name` is "href" in any case, its four bytes folded as one word.
bool isHref(Bytes name) {
  if (name.size() != 4) return false;
  std::uint32_t word;
  std::uint32_t href;
  std::memcpy(&word, name.data(), 4);
  std::memcpy(&href, "href", 4);
  return foldCaseWord(word) == href;
}

/// Attributes::next on the bytes of a tag and its state, inlined where the
/// tokenizer walks a tag.
[[gnu::always_inline]] inline bool nextAttribute(Bytes bytes, std::size_t& pos, bool& closed,
                                                 bool& selfClosing, Attribute& attribute) {
  const std::uint8_t* const begin = bytes.data();
  const std::uint8_t* const end = begin + bytes.size();
  const std::uint8_t* p = begin + pos;
  // Before attribute name state.
  for (;;) {
    p = skip(p, end, kBlank);
    if (p == end) break;  // the page ended inside the tag
    if (*p == '>') {
      pos = static_cast<std::size_t>(p + 1 - begin);
      closed = true;
      return false;
    }
    if (*p != '/') break;
    // Self-closing start tag state: "/>" ends the tag, any other '/' is
    // passed over and the before attribute name state goes on.
    ++p;
    if (p != end && *p == '>') {
      pos = static_cast<std::size_t>(p + 1 - begin);
      closed = selfClosing = true;
      return false;
    }
  }
  if (p == end) {
    pos = bytes.size();
    return false;
  }
  // Attribute name state: the first byte belongs to the name whatever it is,
  // even '='.
  const std::uint8_t* const nameAt = p;
  p = until(p + 1, end, kEndsAttribute);
  attribute.name = {nameAt, p};
  attribute.value = {};
  // After attribute name state.
  p = skip(p, end, kBlank);
  if (p != end && *p == '=') {
    // Before attribute value state.
    p = skip(p + 1, end, kBlank);
    if (p != end && (*p == '"' || *p == '\'')) {
      // Attribute value (double-quoted or single-quoted) state; after it the
      // after attribute value (quoted) state reads on as the before
      // attribute name state does.
      const std::uint8_t* const valueAt = p + 1;
      const std::uint8_t* const valueEnd = findByte(valueAt, end, *p);
      attribute.value = {valueAt, valueEnd};
      p = valueEnd == end ? end : valueEnd + 1;
    } else if (p != end && *p != '>') {
      // Attribute value (unquoted) state; a '>' right after '=' leaves the
      // value empty and ends the tag.
      const std::uint8_t* const valueAt = p;
      p = until(p, end, kEndsUnquoted);
      attribute.value = {valueAt, p};
    }
  }
  pos = static_cast<std::size_t>(p - begin);
  return true;
}

}  // namespace

Attributes::Attributes(const Token& tag)
    : bytes_(tag.bytes.subspan(
          static_cast<std::size_t>(tag.name.data() + tag.name.size() - tag.bytes.data()))) {}

bool Attributes::next(Attribute& attribute) {
  return nextAttribute(bytes_, pos_, closed_, selfClosing_, attribute);
}

std::optional<Bytes> attributeValue(const Token& tag, std::string_view name) {
  Attributes attributes(tag);
  Attribute attribute;
  while (attributes.next(attribute))
    if (equalIgnoringCase(attribute.name, name)) return attribute.value;
  return std::nullopt;
}

Token Tokenizer::characters(std::size_t from, std::size_t to) {
  pos_ = to;
  Token token;
  token.kind = TokenKind::characters;
  token.bytes = page_.subspan(from, to - from);
  return token;
}

Token Tokenizer::ended() {
  pos_ = page_.size();
  return Token{};
}

Token Tokenizer::next() {
  const std::size_t n = page_.size();
  if (pos_ >= n) return ended();
  switch (state_) {
    case ContentState::plaintext:
      return characters(pos_, n);
    case ContentState::rcdata:
    case ContentState::rawtext: {
      const std::size_t end = contentEnd();
      if (end > pos_) return characters(pos_, end);
      break;  // the end tag follows at once, read in the data state
    }
    case ContentState::data:
      break;
  }
  // Data state: a run of text up to the next '<' that opens markup.
  std::size_t from = pos_;
  for (std::size_t p = from;;) {
    // Tags often follow one another: the byte at hand is looked at first.
    if (p == n || page_[p] != '<') p = findByteSoon(page_, p, '<');
    if (p == n) return from < n && !passText_ ? characters(from, n) : ended();
    // Tag open state: does markup begin here, or is the '<' text? "</" at
    // the page's end is text.
    const std::uint8_t after = p + 1 < n ? page_[p + 1] : 0;
    const bool markup =
        is(after, kLetter) || after == '!' || after == '?' || (after == '/' && p + 2 < n);
    if (!markup) {
      ++p;
      continue;
    }
    if (p > from && !passText_) return characters(from, p);
    if (after == '/' && page_[p + 2] == '>') {
      // End tag open state: "</>" is dropped whole.
      from = p = p + 3;
      continue;
    }
    return readMarkup(p);
  }
}

// readMarkup and readTag are inlined into next(), their one caller, so that
// a token is built once, in the place of next()'s caller.
[[gnu::always_inline]] inline Token Tokenizer::readMarkup(std::size_t at) {
  const std::uint8_t after = page_[at + 1];
  if (is(after, kLetter)) return readTag(at, TokenKind::startTag, at + 1);
  if (after == '?') return readBogusComment(at, at + 1);
  if (after == '!') {
    // Markup declaration open state: "--" opens a comment; anything else,
    // a DOCTYPE or `[CDATA[` included, a bogus comment.
    if (at + 3 < page_.size() && page_[at + 2] == '-' && page_[at + 3] == '-')
      return readComment(at);
    return readBogusComment(at, at + 2);
  }
  // End tag open state: a letter begins the name; anything else but the '>'
  // of "</>" opens a bogus comment.
  if (is(page_[at + 2], kLetter)) return readTag(at, TokenKind::endTag, at + 2);
  return readBogusComment(at, at + 2);
}

[[gnu::always_inline]] inline Token Tokenizer::readTag(std::size_t at, TokenKind kind,
                                                       std::size_t nameAt) {
  const std::uint8_t* const page = page_.data();
  const std::uint8_t* const end = page + page_.size();
  // Tag name state.
  const std::uint8_t* const nameEnd = until(page + nameAt + 1, end, kEndsName);
  // Every return gives `token`, so that it is built in the caller's place.
  Token token;
  std::size_t tagEnd;
  if (nameEnd != end && *nameEnd == '>') {
    tagEnd = static_cast<std::size_t>(nameEnd + 1 - page);  // no attributes
  } else {
    const Bytes rest(nameEnd, end);
    std::size_t at = 0;
    bool closed = false;
    bool selfClosing = false;
    Attribute attribute;
    while (nextAttribute(rest, at, closed, selfClosing, attribute))
      if (!token.href && isHref(attribute.name)) token.href = attribute.value;
    if (!closed) {
      pos_ = page_.size();
      token.href.reset();
      return token;
    }
    token.selfClosing = selfClosing;
    tagEnd = static_cast<std::size_t>(nameEnd - page) + at;
  }
  // The name is stored from its own values, not read back from the token:
  // a load of 16 bytes just written as two halves waits for them.
  const Bytes name(page + nameAt, nameEnd);
  token.kind = kind;
  token.name = name;
  token.nameHead = headOf(page + nameAt, nameEnd, end);
  pos_ = tagEnd;
  token.bytes = page_.subspan(at, tagEnd - at);
  if (kind == TokenKind::startTag) lastStartTag_ = name;
  return token;
}

Token Tokenizer::readBogusComment(std::size_t at, std::size_t dataAt) {
  const std::size_t close = findByte(page_, dataAt, '>');
  pos_ = close == page_.size() ? close : close + 1;
  Token token;
  token.kind = TokenKind::comment;
  token.bytes = page_.subspan(at, pos_ - at);
  return token;
}

Token Tokenizer::readComment(std::size_t at) {
  enum class State {
    commentStart,
    commentStartDash,
    comment,
    commentEndDash,
    commentEnd,
    commentEndBang,
  };
  const std::size_t n = page_.size();
  State state = State::commentStart;
  std::size_t p = at + 4;
  // The end of the page ends a comment in every state.
  std::size_t end = 0;
  while (end == 0) {
    if (p == n) {
      end = n;
      break;
    }
    const std::uint8_t c = page_[p];
    // Each state either consumes its byte or hands it on (reconsumes it).
    switch (state) {
      case State::commentStart:
        if (c == '-') {
          state = State::commentStartDash;
          ++p;
        } else if (c == '>') {
          end = p + 1;  // "<!-->"
        } else {
          state = State::comment;
        }
        break;
      case State::commentStartDash:
        if (c == '-') {
          state = State::commentEnd;
          ++p;
        } else if (c == '>') {
          end = p + 1;  // "<!--->"
        } else {
          state = State::comment;
        }
        break;
      case State::comment:
        p = findByte(page_, p, '-');
        if (p < n) {
          state = State::commentEndDash;
          ++p;
        }
        break;
      case State::commentEndDash:
        if (c == '-') {
          state = State::commentEnd;
          ++p;
        } else {
          state = State::comment;
        }
        break;
      case State::commentEnd:
        if (c == '>') {
          end = p + 1;
        } else if (c == '!') {
          state = State::commentEndBang;
          ++p;
        } else if (c == '-') {
          ++p;
        } else {
          state = State::comment;
        }
        break;
      case State::commentEndBang:
        if (c == '-') {
          state = State::commentEndDash;
          ++p;
        } else if (c == '>') {
          end = p + 1;  // "--!>"
        } else {
          state = State::comment;
        }
        break;
    }
  }
  pos_ = end;
  Token token;
  token.kind = TokenKind::comment;
  token.bytes = page_.subspan(at, end - at);
  return token;
}

bool Tokenizer::endsContent(std::size_t lessThan) const {
  // RCDATA and RAWTEXT less-than sign, end tag open and end tag name states:
  // "</", the last start tag's name in any case, then a blank, '/' or '>'.
  const std::size_t n = page_.size();
  const std::size_t nameAt = lessThan + 2;
  const std::size_t after = nameAt + lastStartTag_.size();
  if (after >= n || page_[lessThan + 1] != '/') return false;
  if (!equalIgnoringCase(page_.subspan(nameAt, lastStartTag_.size()), lastStartTag_)) return false;
  return is(page_[after], kEndsName);
}

std::size_t Tokenizer::contentEnd() {
  const std::size_t n = page_.size();
  for (std::size_t p = pos_;; ++p) {
    p = findByte(page_, p, '<');
    if (p == n) return n;
    if (endsContent(p)) {
      state_ = ContentState::data;
      return p;
    }
  }
}

}  // namespace tarn::html

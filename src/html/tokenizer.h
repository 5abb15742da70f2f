// An HTML tokenizer after the tokenization of the WHATWG HTML standard,
// reading a page's bytes in place, in one forward pass: every token is a
// span of the page, and nothing is copied or allocated.
//
// It has the standard's states that a reader of links needs: data, tag open,
// end tag open, tag name, before attribute name, attribute name, after
// attribute name, before attribute value, attribute value (double-quoted,
// single-quoted, unquoted), after attribute value (quoted), self-closing
// start tag, markup declaration open, bogus comment, the comment states
// (comment start, comment start dash, comment, comment end dash, comment end,
// comment end bang), and RCDATA, RAWTEXT and PLAINTEXT with their less-than
// sign and end tag states. What it leaves out, and why:
// - Character references: text and attribute values are taken as the page
//   writes them, so '&' is a character like any other and nothing is decoded.
// - The DOCTYPE states: every one of them ends the DOCTYPE at the first '>',
//   as the bogus comment state ends a bogus comment, so a DOCTYPE is read as
//   a bogus comment.
// - The CDATA section states: outside svg and math `<![CDATA[` opens a bogus
//   comment, as here; inside them a CDATA section that holds a '>' ends
//   earlier here than in a browser.
// - The script data states: a script is read as RAWTEXT and ends at its
//   first `</script`; the escaped states, which keep a script open past a
//   `</script>` that follows `<!--<script`, are left out.
// - The comment less-than sign states: they only report a nested comment
//   and change no token.
// - The input stream's preprocessing: a CR counts as the line feed it would
//   become; NUL stays as written where the standard has U+FFFD. Bytes are read
//   as they stand, which holds for every encoding whose characters never use
//   the bytes of the markup as part of another character (UTF-8, the ISO 8859
//   and Windows code pages, EUC, Shift_JIS), not for UTF-16.
// - Parse errors: none is reported; the tokens are those the standard gives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tarn::html {

using Bytes = std::span<const std::uint8_t>;

enum class TokenKind { characters, startTag, endTag, comment, endOfFile };

/// A token, as spans of the page.
struct Token {
  TokenKind kind = TokenKind::endOfFile;
  /// The token's bytes in the page: a run of text; a tag from its '<'
  /// through its '>'; a comment (a DOCTYPE too) from its '<' through its '>',
  /// or to the end of the page when it does not close. Empty at the end.
  Bytes bytes;
  /// A tag's name as written, its letters in the page's case.
  Bytes name;
  /// foldedHead(name), worked out as the name was read.
  std::uint64_t nameHead = 0;
  /// A tag that ends with "/>".
  bool selfClosing = false;
  /// The value of a tag's first `href` attribute (its name in any case), as
  /// attributeValue(*this, "href") gives it, noted while the tag was read.
  std::optional<Bytes> href;
};

/// An attribute as written: its name, and its value without the quotes
/// (empty when it has none).
struct Attribute {
  Bytes name;
  Bytes value;
};

/// Reads attributes in the standard's attribute states, from the byte after
/// a tag's name. The tokenizer uses it to find where a tag ends; a reader of
/// tokens uses it to read a tag's attributes again from its bytes.
class Attributes {
 public:
  /// The attributes of `tag`, a start or end tag.
  explicit Attributes(const Token& tag);
  /// The attributes that begin at the start of `bytes`, the byte after a tag
  /// name, up to the tag's '>' or the end of `bytes`.
  explicit Attributes(Bytes bytes) : bytes_(bytes) {}

  /// The next attribute, in the order written; false at the tag's end.
  bool next(Attribute& attribute);
  /// After next() gave false: whether the tag closed with its '>' before the
  /// bytes ended, where it ended (the offset behind its '>'), and whether it
  /// ended with "/>". After next() gave true, end() is the offset behind
  /// the attribute, its closing quote included.
  bool closed() const { return closed_; }
  std::size_t end() const { return pos_; }
  bool selfClosing() const { return selfClosing_; }

 private:
  Bytes bytes_;
  std::size_t pos_ = 0;
  bool closed_ = false;
  bool selfClosing_ = false;
};

/// The value of the first attribute of `tag` named `name` (in small letters;
/// the tag's names compare ignoring the case of A to Z), or none. The first
/// is the one that counts: the standard drops an attribute whose name the
/// tag already has.
std::optional<Bytes> attributeValue(const Token& tag, std::string_view name);

/// The states that the reader of tokens switches the tokenizer into after a
/// start tag, as the standard's tree construction does.
enum class ContentState { data, rcdata, rawtext, plaintext };

class Tokenizer {
 public:
  /// Reads `page`, which must stay in place while tokens are in use.
  explicit Tokenizer(Bytes page) : page_(page) {}

  /// The next token; endOfFile at the end, and from then on. A tag that the
  /// page does not close is dropped, and the page ends there.
  Token next();

  /// Reads what follows the start tag just returned in `state`: RCDATA and
  /// RAWTEXT run as text up to that tag's own end tag (its name followed by
  /// a blank, '/' or '>', letters in any case), which is then read in the
  /// data state; PLAINTEXT runs to the end of the page. The tag's name must
  /// be letters only.
  void switchTo(ContentState state) { state_ = state; }

  /// Whether next() passes over the runs of text of the data state, for a
  /// reader that has no use for them: it then gives the markup behind such
  /// a run, or endOfFile. Text in the other states is given all the same.
  void passText(bool pass) { passText_ = pass; }

 private:
  Token readMarkup(std::size_t at);
  Token readTag(std::size_t at, TokenKind kind, std::size_t nameAt);
  Token readComment(std::size_t at);
  Token readBogusComment(std::size_t at, std::size_t dataAt);
  /// Where the RCDATA or RAWTEXT text from pos_ ends: at the '<' of the
  /// last start tag's end tag, the state then back to data, or at the end.
  std::size_t contentEnd();
  /// Whether the '<' at `lessThan` begins the last start tag's end tag.
  bool endsContent(std::size_t lessThan) const;
  Token characters(std::size_t from, std::size_t to);
  Token ended();

  Bytes page_;
  std::size_t pos_ = 0;
  ContentState state_ = ContentState::data;
  bool passText_ = false;
  /// The name of the last start tag, whose end tag ends RCDATA and RAWTEXT.
  Bytes lastStartTag_;
};

}  // namespace tarn::html

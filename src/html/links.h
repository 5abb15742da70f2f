// The links of a page, read from its tokens as a browser reads the page's
// `a` elements: each link's address as written and its text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/memory.h"
#include "html/open_elements.h"
#include "html/tokenizer.h"

namespace tarn::html {

/// The two forms of a link's text.
enum class TextForm {
  /// The text alone.
  withoutTags,
  /// The text with the tags inside the link as the page writes them.
  withTags,
};

struct Link {
  /// The value of the `href` attribute as written, without its quotes.
  Bytes href;
  /// The link's text; it stays valid until the next call of next().
  Bytes text;
};

/// Reads the links of a page in one forward pass.
///
/// A link is an `a` start tag with an `href` attribute (the first one, as a
/// tag's later attributes of the same name do not count), in any letter
/// case and with any attributes, blanks, line ends and quotes inside the
/// tag; but none inside a comment or the content of `script`, `style`,
/// `template`, `textarea`, `title`, `xmp`, `iframe`, `noembed`, `noframes`,
/// `plaintext`, `svg` or `math`. A start tag of HTML inside `svg` or `math`
/// (`p`, `div`, `b` ... as a browser lists them) ends the `svg` or `math`.
///
/// A link ends at its `</a>`, at the next `a` start tag, at an end tag that
/// closes an element open before the link began (the `</p>` or `</li>`
/// around it), or at the end of the page. An end tag closes the innermost
/// open element of its name, but none outside a `template` it stands in;
/// an end tag of no open element is passed over. Nothing else ends a link,
/// and nothing else makes one: an element that a browser would make again
/// after a misnested `a` is none.
///
/// The text runs from behind the start tag to where the link ends, without
/// comments and without `script`, `style` and `template` elements. `br` (and
/// `</br>`) is a blank; every run of blanks, tabs and line ends is one
/// blank; other bytes below 20h are left out, and so are blanks at either
/// end. A '<' or '>' that is text is written "&lt;" or "&gt;"; character
/// references stay as written. In the form with tags, each other tag inside
/// the link is written as the page has it, with those rules for its blanks
/// and control bytes (a form feed being a blank there) and with every '<'
/// but its first written "&lt;"; but not the tags of `a` elements inside
/// `svg` or `math`, nor a tag that holds another byte below 20h.
class LinkReader {
 public:
  /// Reads `page`, which must stay in place while the reader lives. Its
  /// buffers grow through `memory`, which throws OutOfMemory when refused.
  LinkReader(Bytes page, TextForm form, Memory& memory);

  /// The next link in page order; false when there is none left.
  bool next(Link& link);

  /// The `href` of the page's first `base` element that has one (outside
  /// the places where links are not read), as written, once the reader has
  /// passed it.
  std::optional<Bytes> base() const { return base_; }

  /// The steps taken so far: the bytes of the tokens read, the bytes of the
  /// tags whose attributes were read again, and the steps of the stack of
  /// open elements. It stays within a fixed multiple of the page's size.
  std::size_t steps() const { return steps_ + open_.steps(); }

 private:
  /// Reads a start tag; true when it ended the open link.
  bool startTag(const Token& tag, OpenElements::Name name);
  void foreignStartTag(const Token& tag, OpenElements::Name name);
  bool endTag(const Token& tag);
  /// Ends the open link: it becomes the one next() gives.
  void finishLink();
  void closeTo(std::size_t index);
  bool inTemplate() const;
  bool readsText() const;
  void addTag(const Token& tag, OpenElements::Name name);
  /// What addText writes: bytes as they are; text, its '<' and '>' as
  /// references; or the inside of a tag, its '<' as a reference.
  enum class Markup { asIs, asReferences, inTag };
  void addText(Bytes text, Markup markup);
  void addBlank();
  std::optional<Bytes> attribute(const Token& tag, std::string_view name);

  Tokenizer tokenizer_;
  TextForm form_;
  Memory& memory_;
  OpenElements open_;
  /// The index of the `svg` or `math` element whose content is being read,
  /// or none.
  std::size_t foreignRoot_ = OpenElements::kNone;
  /// The next characters are the content of a script or style.
  bool skipText_ = false;
  bool linkOpen_ = false;
  /// The index of the open link's `a` element.
  std::size_t linkIndex_ = 0;
  Bytes href_;
  std::vector<std::uint8_t> text_;
  /// The link that ended last, which next() gives: its text in a buffer of
  /// its own, so that an `a` start tag that ends it can open the next link
  /// at once.
  Bytes doneHref_;
  std::vector<std::uint8_t> doneText_;
  /// A blank is due before the next byte of text.
  bool blankDue_ = false;

  std::optional<Bytes> base_;
  std::size_t steps_ = 0;
};

}  // namespace tarn::html

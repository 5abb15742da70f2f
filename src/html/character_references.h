// Character references in text and in attribute values, decoded as the
// WHATWG HTML standard's tokenizer decodes them (its character reference
// state and the states it leads to). The bytes are read as UTF-8 or ASCII;
// every byte that is no part of a reference stays as it stands, and the
// decoded text is UTF-8.
//
// A numeric reference is "&#" and decimal digits or "&#x" (or "&#X") and
// hexadecimal digits, any number of them, leading zeros too, and then a ';'
// that may be left out: "&#106;", "&#x6A", "&#0000106". Its number is the
// character, except that 0, a surrogate (D800h to DFFFh) and a number above
// 10FFFFh give U+FFFD, and 80h to 9Fh give the windows-1252 character of
// that byte where windows-1252 has one (&#x80; is the euro sign; 81h, 8Dh,
// 8Fh, 90h and 9Dh stay the controls they are). Other controls and
// noncharacters are kept. "&#" or "&#x" without a digit stays as written.
//
// A named reference is '&' and the longest of the standard's 2,231 names
// that the bytes begin with. Most names end with ';'; the legacy ones
// ("amp", "lt", "copy", "not" ...) also count without it: "&notit;" is
// "¬it;", "&notin;" is "∉". A '&' that begins no name stays as written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/memory.h"

namespace tarn::html {

using Bytes = std::span<const std::uint8_t>;

/// Where references stand; they differ in a named reference whose name is
/// not ended by ';'.
enum class ReferenceContext {
  /// Text: such a reference is decoded whatever follows it ("&copy2" is
  /// "©2").
  text,
  /// An attribute value: such a reference followed by '=' or an ASCII
  /// letter or digit stays as written ("&copy=", "&copy2" stay; "&copy "
  /// is "© "), so that a query such as "?a=1&copy=2" keeps its name.
  attribute,
};

/// Reads the decoded form of a text in pieces, without copying it.
class ReferenceDecoder {
 public:
  /// Reads `in`, which must stay in place while the decoder is in use.
  ReferenceDecoder(Bytes in, ReferenceContext context) : in_(in), context_(context) {}

  /// The next piece of the decoded text; empty at the end. A piece is a
  /// run of the input's bytes, none of them part of a reference, or the
  /// value of one reference in UTF-8; it stays valid until the next call.
  Bytes next();

 private:
  /// The value of the reference at pos_ (a '&'), with pos_ moved past it;
  /// empty, pos_ unmoved, when none begins there.
  Bytes numeric();
  Bytes named();

  Bytes in_;
  ReferenceContext context_;
  std::size_t pos_ = 0;
  /// A numeric reference's character in UTF-8.
  std::uint8_t character_[4] = {};
};

/// Appends `in` to `out` with its references decoded. `out` grows through
/// `memory` by at most a quarter more than the size of `in`; OutOfMemory
/// is thrown when the grant is refused.
void decodeReferences(Bytes in, ReferenceContext context, std::vector<std::uint8_t>& out,
                      Memory& memory);

}  // namespace tarn::html

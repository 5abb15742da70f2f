// The named character references of the HTML standard, as a table that is
// searched by its names' bytes. Its source, character_reference_names.cpp, is
// made by scripts/make-character-references.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace tarn::html {

/// One named reference: its name, without the '&' and with its ';' where
/// the standard writes one, followed in the table's text by its value, one
/// or two characters in UTF-8. A value is at most a quarter longer than
/// its name with the '&'.
struct ReferenceName {
  std::uint16_t at;
  std::uint8_t nameLength;
  std::uint8_t valueLength;
};

struct ReferenceNames {
  /// Every name, 2,231 of them, sorted by their bytes; a name without ';'
  /// (the standard's legacy names, such as "amp" and "not") stands before
  /// the same name with it.
  std::span<const ReferenceName> names;
  /// The names and values, at the offsets of `names`.
  const char* text;
  /// The length of the longest name.
  std::size_t longest;
};

extern const ReferenceNames kReferenceNames;

}  // namespace tarn::html

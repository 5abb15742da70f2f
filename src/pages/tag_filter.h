// The tags a link text may keep on the search page: formatting, and nothing
// that can run script or reach into the page.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/memory.h"

namespace tarn {

/// Appends `text`, a link text that the search page writes into its results
/// as HTML, with only its formatting tags: b, i, u, em, strong, font, span,
/// small, big, sub, sup, br and img; their start tags with only the
/// attributes that format (class, dir, lang and title; font's color, face
/// and size; br's clear; img's align, alt, border, height, hspace, src,
/// vspace and width), the first of each name, their end tags with none
/// (a browser gives them no meaning). An img start tag stays only
/// with a src that begins with http:// or https:// (any case) or that is
/// relative (no ':' or '&' before its first '/', '?' or '#'). Every other
/// tag, comment, declaration or processing instruction is dropped, and the
/// words between tags stay; a tag still open where the text ends is dropped
/// with the rest of the text. Tags are read as a browser reads them, so a
/// '>' inside a quoted attribute value does not end its tag, and what is
/// kept leaves a browser reading plain text again after it. A '<' that
/// begins no tag (one not followed by a letter, '/', '!' or '?') is text;
/// one directly before a dropped tag is written "&lt;", which shows the
/// same, so that it cannot begin a tag with the bytes behind the dropped one.
/// Text that holds no tag comes out byte for byte, and so does every kept
/// tag that loses no attribute.
void appendFilteredText(Memory& memory, std::vector<std::uint8_t>& out,
                        std::span<const std::uint8_t> text);

}  // namespace tarn

// Bytes written into the search page's script as the insides of JavaScript
// strings.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/memory.h"

namespace tarn {

/// Appends `text` as the inside of a double-quoted JavaScript string that
/// stands in a script element of an HTML page: a backslash doubled, a double
/// quote as \", a carriage return as \r, a line feed as \n, "</" as "<\/",
/// and the '<' of "<!--" and of "<script" (any case) as \x3C. The string then
/// holds exactly `text`, and no byte of it can end the string, the line or
/// the script element, or make the browser read on past the script's end.
/// Text without these bytes comes out byte for byte.
void appendScriptString(Memory& memory, std::vector<std::uint8_t>& out,
                        std::span<const std::uint8_t> text);

/// The same for a link's address, each apostrophe first written as %27 (the
/// same address to a browser), so that the address cannot end the quoted
/// attribute that the page puts it in.
void appendScriptAddress(Memory& memory, std::vector<std::uint8_t>& out,
                         std::span<const std::uint8_t> address);

}  // namespace tarn

// What a reader sees of a piece of HTML, such as a link's text.
#pragma once

#include <cstdint>
#include <span>

#include "html/character_references.h"
#include "html/tokenizer.h"

namespace tarn::html {

/// Calls `piece` with each run of what a reader sees of `text`, in order:
/// its text with its tags and comments left out (as the tokenizer reads
/// them) and its character references decoded.
template <typename Piece>
void forEachVisiblePiece(std::span<const std::uint8_t> text, Piece&& piece) {
  Tokenizer tokenizer(text);
  for (Token token = tokenizer.next(); token.kind != TokenKind::endOfFile;
       token = tokenizer.next()) {
    if (token.kind != TokenKind::characters) continue;
    ReferenceDecoder decoder(token.bytes, ReferenceContext::text);
    for (std::span<const std::uint8_t> run = decoder.next(); !run.empty(); run = decoder.next())
      piece(run);
  }
}

}  // namespace tarn::html

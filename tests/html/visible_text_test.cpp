/*
 * Joins the pieces that forEachVisiblePiece hands out and compares them with the text a reader
 * would see.
 */
#include "html/visible_text.h"

#include <gtest/gtest.h>

#include <string>

#include "core/text.h"

namespace tarn::html {
namespace {

std::string visibleOf(const std::string& text) {
  std::string seen;
  forEachVisiblePiece(bytesOf(text),
                      [&](std::span<const std::uint8_t> run) { seen += textOf(run); });
  return seen;
}

// "&lt;T&gt;" stays as "<T>" because decoded references are not read as tags again, while a
// literal "<T>" goes. "&eacute" decodes without its semicolon.
TEST(VisibleText, LeavesOutTagsAndCommentsAndDecodesReferences) {
  const struct {
    std::string text;
    std::string seen;
  } cases[] = {
      {"plain words", "plain words"},
      {"<B>Ref</B>Cell&lt;T&gt;", "RefCell<T>"},
      {"a<!-- b -->c", "ac"},
      {"User&#8217;s caf&eacute", "User\xE2\x80\x99s caf\xC3\xA9"},
      {"Box<T>", "Box"},
  };
  for (const auto& c : cases) EXPECT_EQ(visibleOf(c.text), c.seen) << c.text;
}

}  // namespace
}  // namespace tarn::html

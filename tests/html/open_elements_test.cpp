/*
 * Exercises the stack of open elements and the numbering of their names. A name is interned to a
 * number, the number is pushed with a flag for foreign elements, `innermost` gives the position of
 * the nearest element of that name, and `popTo` closes everything above a given size. The tests
 * cover case folding, the limit on names, growth of the tables and of the stack, the count of
 * steps, and refused memory.
 */
#include "html/open_elements.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "support/rig.h"

namespace tarn::html {
namespace {

std::span<const std::uint8_t> bytesOf(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Known names are numbered by their position: "a" is 0 and "template" is 1. The tests push these
// numbers directly, and the first name interned afterwards gets 2.
constexpr auto kKnown = knownNames(std::array<std::string_view, 2>{"a", "template"});

TEST(OpenElements, NamesEqualIgnoringCaseShareANumber) {
  SystemMemory memory;
  OpenElements open(memory, kKnown);
  const std::string upper = "TEMPLATE", div = "div", mixed = "DiV", other = "dvi";
  EXPECT_EQ(open.find(bytesOf(upper)), 1u);
  // `find` adds nothing: "div" has no number until `intern` gives it one.
  EXPECT_EQ(open.find(bytesOf(div)), OpenElements::kNoName);
  const OpenElements::Name number = open.intern(bytesOf(div));
  EXPECT_EQ(number, 2u);
  EXPECT_EQ(open.intern(bytesOf(mixed)), number);
  EXPECT_EQ(open.find(bytesOf(mixed)), number);
  EXPECT_NE(open.intern(bytesOf(other)), number);
}

// A name looked up again at once, and names that share their first eight
// bytes, each keep their own number.
TEST(OpenElements, NamesOfOneHeadStayApart) {
  SystemMemory memory;
  OpenElements open(memory, kKnown);
  // The first three agree in eight bytes once case is ignored, and the last differs in the eighth.
  // "ten" is not interned, so finding it must fail although its head is known.
  const std::string eight = "Abcdefgh", nine = "abcdefghI", ten = "ABCDEFGHij", other = "abcdefgi";
  const OpenElements::Name e = open.intern(bytesOf(eight));
  EXPECT_EQ(open.intern(bytesOf(eight)), e);
  const OpenElements::Name n = open.intern(bytesOf(nine));
  EXPECT_NE(n, e);
  EXPECT_EQ(open.find(bytesOf(eight)), e);
  EXPECT_EQ(open.find(bytesOf(ten)), OpenElements::kNoName);
  EXPECT_EQ(open.find(bytesOf(nine)), n);
  EXPECT_EQ(open.find(bytesOf(other)), OpenElements::kNoName);
  EXPECT_EQ(open.find(bytesOf(std::string("aBCDEFGH"))), e);
}

TEST(OpenElements, TheInnermostOfANameInItsNamespace) {
  SystemMemory memory;
  OpenElements open(memory, kKnown);
  // a, template, a, foreign a, a
  open.push(0, false);
  open.push(1, false);
  open.push(0, false);
  open.push(0, true);
  open.push(0, false);
  EXPECT_EQ(open.size(), 5u);
  EXPECT_EQ(open.innermost(0, false), 4u);
  EXPECT_EQ(open.innermost(0, true), 3u);
  // The argument is the size that remains: positions 0 to 2 stay, and the foreign "a" goes
  // together with the element above it.
  open.popTo(3);
  EXPECT_EQ(open.innermost(0, false), 2u);
  EXPECT_EQ(open.innermost(0, true), OpenElements::kNone);
  open.popTo(1);
  EXPECT_EQ(open.innermost(1, false), OpenElements::kNone);
  EXPECT_EQ(open.innermost(0, false), 0u);
  // The result of a failed `find` can be passed on as it is; it matches no element.
  EXPECT_EQ(open.innermost(OpenElements::kNoName, false), OpenElements::kNone);
}

TEST(OpenElements, ManyNamesStayFoundAndTakeFewSteps) {
  SystemMemory memory;
  OpenElements open(memory, kKnown);
  std::vector<std::string> names;
  // Starts after the known names, so that together they fill the table exactly to its limit.
  for (std::size_t i = kKnown.names.size(); i < OpenElements::kMaxNames; ++i)
    names.push_back(std::string("e").append(std::to_string(i)));
  for (const std::string& name : names) open.push(open.intern(bytesOf(name)), false);
  // Closing from the inside out, name `i` has to be at position `i`, since each name was pushed
  // once and in order.
  for (std::size_t i = names.size(); i-- > 0;) {
    const OpenElements::Name number = open.find(bytesOf(names[i]));
    ASSERT_EQ(open.innermost(number, false), i);
    open.popTo(i);
  }
  // Each call took a few probes, each element was closed once.
  EXPECT_LT(open.steps(), 5 * 3 * names.size());
}

TEST(OpenElements, NamesPastTheMostKeptAreUntracked) {
  SystemMemory memory;
  OpenElements open(memory, kKnown);
  std::vector<std::string> names;
  for (std::size_t i = kKnown.names.size(); i < OpenElements::kMaxNames; ++i)
    names.push_back(std::string("e").append(std::to_string(i)));
  for (const std::string& name : names) open.intern(bytesOf(name));
  const std::string last = "one-too-many";
  // At the limit a new name is not stored: `intern` reports it as untracked, and a later `find`
  // does not know it.
  EXPECT_EQ(open.intern(bytesOf(last)), OpenElements::kUntracked);
  EXPECT_EQ(open.find(bytesOf(last)), OpenElements::kNoName);
  // An untracked element still takes a place on the stack, so sizes and positions stay right, but
  // it cannot be found by name.
  open.push(OpenElements::kUntracked, false);
  EXPECT_EQ(open.size(), 1u);
  EXPECT_EQ(open.innermost(OpenElements::kUntracked, false), OpenElements::kNone);
  open.popTo(0);
  EXPECT_EQ(open.size(), 0u);
}

// Elements go into blocks that double from 4,096: a stack that closes back
// across their edges and opens again finds each name's innermost element as
// a plain list of the open ones does.
TEST(OpenElements, AStackThatShrinksAndGrowsAcrossItsBlocksKeepsItsElements) {
  SystemMemory memory;
  OpenElements open(memory, kKnown);
  std::vector<OpenElements::Name> model;
  const auto pushTo = [&](std::size_t size) {
    while (model.size() < size) {
      // Gives the two names in runs of three: 0, 0, 0, 1, 1, 1 and so on. The innermost element of
      // a name can therefore lie below a block edge. With 4,097 elements the top one, at 4,096,
      // has name 1, and the innermost of name 0 is at 4,094.
      const auto name = static_cast<OpenElements::Name>(model.size() * 7 / 3 % 2);
      open.push(name, false);
      model.push_back(name);
    }
  };
  // The plain answer to compare with: a search of the list from its end.
  const auto innermost = [&](OpenElements::Name name) {
    for (std::size_t i = model.size(); i-- > 0;)
      if (model[i] == name) return i;
    return OpenElements::kNone;
  };
  // Blocks of 4,096, 8,192 and 16,384 elements end at totals of 4,096, 12,288 and 28,672. The
  // sizes land on these edges and one to either side, and the drop to 0 empties the stack before
  // it is filled again.
  for (std::size_t size : {4096u, 4095u, 4097u, 12288u, 12287u, 12289u, 28673u, 4096u, 1u, 0u,
                           12288u, 8191u, 28672u}) {
    SCOPED_TRACE(size);
    if (size < model.size()) {
      open.popTo(size);
      model.resize(size);
    }
    pushTo(size);
    ASSERT_EQ(open.size(), model.size());
    for (OpenElements::Name name = 0; name < 2; ++name)
      EXPECT_EQ(open.innermost(name, false), innermost(name)) << name;
  }
}

// The known names, laid out at compile time, are found by the lookups of
// the running program, in any case, before and after the table grows; and a
// name interned later gets the next number.
TEST(OpenElements, KnownNamesAreFoundAsIfInternedInOrder) {
  // Some names are extensions of others, such as "blockquote" and "blockquotes". They share their
  // first eight bytes, so a lookup has to compare the rest as well.
  static constexpr auto known = knownNames(std::array<std::string_view, 12>{
      "a", "template", "blockquote", "basefont", "plaintext", "noframes", "textarea", "b", "br",
      "h1", "blockquotes", "plaintexts"});
  SystemMemory memory;
  OpenElements open(memory, known);
  const auto upper = [](std::string_view name) {
    std::string text(name);
    // The cast matters because `toupper` is undefined for negative values, which a plain `char`
    // may hold.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
  };
  const auto allFound = [&] {
    for (std::size_t i = 0; i < known.names.size(); ++i) {
      const std::string name = upper(known.names[i]);
      EXPECT_EQ(open.find(bytesOf(name)), i) << name;
      EXPECT_EQ(open.intern(bytesOf(name)), i) << name;
    }
  };
  allFound();
  const std::string first = "blockquotez";
  // Shares ten letters with two known names and still has to count as new, with number 12.
  EXPECT_EQ(open.intern(bytesOf(first)), known.names.size());
  std::vector<std::string> names;
  for (int i = 0; i < 200; ++i) names.push_back("name" + std::to_string(i));
  for (const std::string& name : names) open.intern(bytesOf(name));
  // The 200 names added since the first check make the table grow; the known numbers have to
  // survive that.
  allFound();
  EXPECT_EQ(open.find(bytesOf(first)), known.names.size());
}

TEST(OpenElements, TablesGrowThroughTheGrant) {
  test::TestMemory memory;
  OpenElements open(memory, kKnown);
  std::vector<std::string> names;
  for (int i = 0; i < 100; ++i) names.push_back(std::string("e").append(std::to_string(i)));
  // The constructor's own requests are let through. Interning and pushing may both ask for memory,
  // so the loop runs over 100 names and the first request from either has to throw.
  memory.refuseFrom(memory.requests + 1);
  EXPECT_THROW(
      {
        for (const std::string& name : names) open.push(open.intern(bytesOf(name)), false);
      },
      OutOfMemory);
}

}  // namespace
}  // namespace tarn::html

/*
 * Runs the tokenizer over small pages and compares what it returns with tables. Two helpers turn
 * the results into strings: tokens walks a whole page and switches the content state after certain
 * start tags, as the caller of a tokenizer must, and attributes lists what the Attributes reader
 * finds in one tag. The remaining tests check what strings cannot show: that tokens are adjoining
 * spans of the page, that the noted href is the same span attributeValue finds, and that the
 * folded head of a name matches foldedHead.
 */
#include "html/tokenizer.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/text.h"

namespace tarn::html {
namespace {

// Tokens made from this view point into the string, so it must outlive the tokenizer and its
// tokens.
Bytes bytesOf(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Copies the bytes, so the result can be kept after the page is gone.
std::string str(Bytes bytes) { return {bytes.begin(), bytes.end()}; }

/// The tokens of `page`, one word each: "text[...]", "<name>" or "<name/>",
/// "</name>", "comment[...]". The content of title and textarea is read as
/// RCDATA, of script and style as RAWTEXT, of plaintext as PLAINTEXT, as a
/// reader of the tokens switches the tokenizer. With `passText` the text of
/// the data state is passed over.
std::string tokens(const std::string& page, bool passText = false) {
  Tokenizer tokenizer(bytesOf(page));
  tokenizer.passText(passText);
  std::string out;
  for (;;) {
    const Token token = tokenizer.next();
    // The blank goes between words only; skipping it for the end of the page keeps a trailing one
    // out of the result.
    if (!out.empty() && token.kind != TokenKind::endOfFile) out += ' ';
    const std::string name = str(token.name);
    switch (token.kind) {
      case TokenKind::endOfFile:
        return out;
      case TokenKind::characters:
        out += "text[" + str(token.bytes) + "]";
        break;
      case TokenKind::comment:
        out += "comment[" + str(token.bytes) + "]";
        break;
      case TokenKind::endTag:
        out += "</" + name + ">";
        // Attributes of an end tag are not shown here, so </title x="..."> appears as </title>.
        break;
      case TokenKind::startTag:
        out += "<" + name + (token.selfClosing ? "/>" : ">");
        // The switch has to happen before the next call to next(), which already reads the content
        // of the element. The name is compared as written in the page, since the tokenizer does
        // not change its case.
        if (name == "title" || name == "textarea") tokenizer.switchTo(ContentState::rcdata);
        if (name == "script" || name == "STYLE") tokenizer.switchTo(ContentState::rawtext);
        if (name == "plaintext") tokenizer.switchTo(ContentState::plaintext);
        break;
    }
  }
}

struct TokenCase {
  const char* what;
  std::string page;
  std::string tokens;
};

void PrintTo(const TokenCase& c, std::ostream* os) { *os << c.page; }

class Tokens : public testing::TestWithParam<TokenCase> {};

TEST_P(Tokens, AreTheStandards) { EXPECT_EQ(tokens(GetParam().page), GetParam().tokens); }

// Markup that fails to open a tag is not lost: < before anything but a letter, /, ! or ? is text,
// and </ before a blank opens a comment that runs to the next >. Two things do vanish, the empty
// end tag </> and a tag still open when the page ends. In RCDATA and RAWTEXT only the end tag of
// the same name closes, in any case, so </titles> stays text inside title. A slash makes a tag
// self-closing only right before the >, which is why <p / > is not.
INSTANTIATE_TEST_SUITE_P(
    Tokenizer, Tokens,
    testing::Values(
        TokenCase{"text_and_tags", "a<b>c</b>d", "text[a] <b> text[c] </b> text[d]"},
        TokenCase{"names_as_written", "<DiV>x</DIV>", "<DiV> text[x] </DIV>"},
        TokenCase{"a_name_runs_to_a_blank_slash_or_gt", "<a<b x>", "<a<b>"},
        TokenCase{"lt_without_a_letter_is_text", "a < b <3 <> <=", "text[a < b <3 <> <=]"},
        TokenCase{"lt_and_lt_slash_at_the_end_are_text", "x<", "text[x<]"},
        TokenCase{"lt_slash_at_the_end", "x</", "text[x</]"},
        TokenCase{"empty_end_tag_is_dropped", "a</>b", "text[a] text[b]"},
        TokenCase{"end_tag_without_a_letter_is_a_bogus_comment", "a</ b>c",
                  "text[a] comment[</ b>] text[c]"},
        TokenCase{"question_mark_opens_a_bogus_comment", "<?xml version=\"1.0\"?><p>",
                  "comment[<?xml version=\"1.0\"?>] <p>"},
        TokenCase{"doctype_is_read_as_a_bogus_comment", "<!DOCTYPE html SYSTEM \"x\"><p>",
                  "comment[<!DOCTYPE html SYSTEM \"x\">] <p>"},
        TokenCase{"cdata_ends_at_the_first_gt", "<![CDATA[a>b]]>",
                  "comment[<![CDATA[a>] text[b]]>]"},
        TokenCase{"bogus_comment_runs_to_the_end", "<!x", "comment[<!x]"},
        TokenCase{"comment", "a<!-- b <p> -->c", "text[a] comment[<!-- b <p> -->] text[c]"},
        TokenCase{"comment_of_nothing", "<!---->x", "comment[<!---->] text[x]"},
        TokenCase{"abrupt_empty_comment", "<!-->x", "comment[<!-->] text[x]"},
        TokenCase{"abrupt_comment_of_a_dash", "<!--->x", "comment[<!--->] text[x]"},
        TokenCase{"dashes_inside_a_comment", "<!-- a -- b - c -->x",
                  "comment[<!-- a -- b - c -->] text[x]"},
        TokenCase{"more_dashes_before_the_end", "<!-- a ---->x", "comment[<!-- a ---->] text[x]"},
        TokenCase{"bang_end", "<!-- a --!>x", "comment[<!-- a --!>] text[x]"},
        TokenCase{"bang_that_does_not_end", "<!-- a --!x -->y", "comment[<!-- a --!x -->] text[y]"},
        TokenCase{"bang_dash_goes_on", "<!--a--!-->y", "comment[<!--a--!-->] text[y]"},
        TokenCase{"nested_comment_start_changes_nothing", "<!-- <!-- x -->y",
                  "comment[<!-- <!-- x -->] text[y]"},
        TokenCase{"comment_runs_to_the_end", "<!-- a <p> b", "comment[<!-- a <p> b]"},
        TokenCase{"comment_start_dash_at_the_end", "<!---", "comment[<!---]"},
        TokenCase{"tag_left_open_is_dropped", "a<p class=\"x", "text[a]"},
        TokenCase{"tag_left_open_in_its_name", "a<p", "text[a]"},
        TokenCase{"gt_inside_quotes_stays_in_the_tag", "<p title=\"a>b\" x='>'>c", "<p> text[c]"},
        TokenCase{"self_closing", "<br/><p / >", "<br/> <p>"},
        TokenCase{"line_ends_inside_a_tag", "<a\r\nhref=x\n\tclass=y\r>t", "<a> text[t]"},
        TokenCase{"rcdata_keeps_tags_as_text", "<title>a<b>&amp;</b></title>x",
                  "<title> text[a<b>&amp;</b>] </title> text[x]"},
        TokenCase{"rcdata_ends_at_its_name_in_any_case", "<textarea>a</TEXTAREA >b",
                  "<textarea> text[a] </TEXTAREA> text[b]"},
        TokenCase{"rcdata_goes_on_past_a_longer_name", "<title>a</titles></title>",
                  "<title> text[a</titles>] </title>"},
        TokenCase{"rcdata_end_tag_with_attributes", "<title>a</title x=\"</title>\">b",
                  "<title> text[a] </title> text[b]"},
        TokenCase{"empty_rcdata", "<title></title>", "<title> </title>"},
        TokenCase{"rcdata_runs_to_the_end", "<title>a</title", "<title> text[a</title]"},
        TokenCase{"rawtext_ends_at_the_first_end_tag", "<script>if (a<b) s=\"<p>\"</script>x",
                  "<script> text[if (a<b) s=\"<p>\"] </script> text[x]"},
        TokenCase{"rawtext_reads_comments_as_text", "<STYLE><!-- a </STYLE> -->",
                  "<STYLE> text[<!-- a ] </STYLE> text[ -->]"},
        TokenCase{"rawtext_ends_with_a_slash_too", "<script>a</script/>b",
                  "<script> text[a] </script> text[b]"},
        TokenCase{"plaintext_runs_to_the_end", "<plaintext>a</plaintext><p>",
                  "<plaintext> text[a</plaintext><p>]"}),
    [](const testing::TestParamInfo<TokenCase>& info) { return std::string(info.param.what); });

TEST(Tokenizer, PassesOverTheTextOfTheDataStateOnly) {
  // The text a, c, d, e and f lies in the data state and is dropped. The t of title and the s of
  // script are read in other states and stay, as does the comment.
  EXPECT_EQ(tokens("a<b>c</>d<!--x--><title>t</title>e<script>s</script>f", true),
            "<b> comment[<!--x-->] <title> text[t] </title> <script> text[s] </script>");
  // The < before a blank is part of the text, so it is passed over too, while the content of
  // plaintext is kept.
  EXPECT_EQ(tokens("a < b<plaintext>p", true), "<plaintext> text[p]");
}

// Lists the attributes of the first token in the order written, as [name=value]. An attribute
// without a value and one with an empty value look alike here.
std::string attributes(const std::string& tag) {
  Tokenizer tokenizer(bytesOf(tag));
  const Token token = tokenizer.next();
  Attributes reader(token);
  Attribute attribute;
  std::string out;
  // The same Attribute object is filled on each round, until next returns false at the end of the
  // tag.
  while (reader.next(attribute))
    out.append("[")
        .append(str(attribute.name))
        .append("=")
        .append(str(attribute.value))
        .append("]");
  return out;
}

struct AttributeCase {
  const char* what;
  std::string tag;
  std::string attributes;
};

void PrintTo(const AttributeCase& c, std::ostream* os) { *os << c.tag; }

class TagAttributes : public testing::TestWithParam<AttributeCase> {};

TEST_P(TagAttributes, AreReadAsWritten) {
  EXPECT_EQ(attributes(GetParam().tag), GetParam().attributes);
}

// In ==y the first = begins the name and the second ends it, so the name is = and the value y,
// shown as [==y]; =z has a name only and shows as [=z=]. A slash belongs to an unquoted value, so
// y=1/> gives 1/, but after a closing quote it is no part of the value. A quoted value needs no
// blank after it, and duplicates are all reported, leaving the choice to the caller.
INSTANTIATE_TEST_SUITE_P(
    Tokenizer, TagAttributes,
    testing::Values(
        AttributeCase{"three_quotings", "<a x=\"1\" y='2' z=3>", "[x=1][y=2][z=3]"},
        AttributeCase{"blanks_and_line_ends_around_equals", "<a\n x\r\n=\t\"1\"\ny =\n2>",
                      "[x=1][y=2]"},
        AttributeCase{"no_value_and_empty_value", "<a x y=\"\" z=>", "[x=][y=][z=]"},
        AttributeCase{"names_keep_their_case", "<a HREF=u Class=c>", "[HREF=u][Class=c]"},
        AttributeCase{"no_blank_after_a_quoted_value", "<a x=\"1\"y='2'z=3>", "[x=1][y=2][z=3]"},
        AttributeCase{"quotes_inside_an_unquoted_value", "<a x=a\"b'c>", "[x=a\"b'c]"},
        AttributeCase{"other_quotes_inside_a_quoted_value", "<a x=\"it's\" y='\"q\"'>",
                      "[x=it's][y=\"q\"]"},
        AttributeCase{"an_equals_sign_begins_a_name", "<a ==y =z>", "[==y][=z=]"},
        AttributeCase{"quotes_and_lt_inside_a_name", "<a x\"y<z=1>", "[x\"y<z=1]"},
        AttributeCase{"a_stray_slash_is_passed_over", "<a x / y=1/>", "[x=][y=1/]"},
        AttributeCase{"slash_before_gt_closes_after_a_quote", "<a x=\"1\"/>", "[x=1]"},
        AttributeCase{"every_duplicate_is_read", "<a href=1 HREF=2>", "[href=1][HREF=2]"},
        AttributeCase{"value_ends_at_gt", "<a x=1>y=2>", "[x=1]"},
        AttributeCase{"end_tags_have_them_too", "</a x=1>", "[x=1]"}),
    [](const testing::TestParamInfo<AttributeCase>& info) { return std::string(info.param.what); });

// The href noted while a tag is read is the one attributeValue finds.
TEST(Tokenizer, NotesTheFirstHrefOfATag) {
  // Nullopt means that no attribute is named href, while an empty string means one without a
  // value, as in <base href>. The name with 06h in it guards the comparison of letters without
  // regard to case: 06h shares its low five bits with f and F but is neither.
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"<a HREF=\"one\" href='two'>", "one"},
      {"<a hre=1 hrefs=2 xhref=3>", std::nullopt},
      {"<a class=\"href=no\" hReF = yes>", "yes"},
      {"<base href>", ""},
      {"<a hre\x06=1 href=2>", "2"},
      {"</a href=end>", "end"},
      {"<a/href='x'/>", "x"},
  };
  for (const auto& [tag, href] : cases) {
    Tokenizer tokenizer(bytesOf(tag));
    const Token token = tokenizer.next();
    const std::optional<Bytes> looked = attributeValue(token, "href");
    // ASSERT, not EXPECT, because the values are dereferenced below.
    ASSERT_EQ(token.href.has_value(), href.has_value()) << tag;
    ASSERT_EQ(looked.has_value(), href.has_value()) << tag;
    if (href) {
      EXPECT_EQ(str(*token.href), *href) << tag;
      // Equal pointers show that both found the same attribute, not merely two with equal values.
      EXPECT_EQ(token.href->data(), looked->data()) << tag;
    }
  }
}

// The name's folded head, read as a word where the page holds eight bytes
// from the name on and byte by byte nearer its end.
TEST(Tokenizer, FoldsTheHeadOfEveryName) {
  // From the name on, <DiV> has four bytes left and is read byte by byte, while <aBcDeFgH> has
  // nine and is read as a word. The page with C1h tries bytes that are easily folded by mistake:
  // C1h is A with the top bit set, and @ and [ lie just outside A to Z. Its digits supply the
  // eight bytes and must stay out of the head. Each literal becomes a string that lives for one
  // round, as long as its token is used.
  for (const std::string page : {"<DiV>", "<Di>", "</P x=1>", "<aBcDeFgH>", "<ABCDEFGHIJ>",
                                 "<a\xC1Z@[>1234567", "</TR\n>"}) {
    Tokenizer tokenizer(bytesOf(page));
    const Token token = tokenizer.next();
    ASSERT_FALSE(token.name.empty()) << page;
    EXPECT_EQ(token.nameHead, tarn::foldedHead(token.name)) << page;
  }
}

TEST(Tokenizer, TheFirstOfTwoAttributesOfOneNameCounts) {
  const std::string page = "<a HREF=\"one\" href='two'>";
  Tokenizer tokenizer(bytesOf(page));
  const Token tag = tokenizer.next();
  // The names differ in case and still count as one, so the second href is never returned.
  EXPECT_EQ(str(*attributeValue(tag, "href")), "one");
  EXPECT_FALSE(attributeValue(tag, "name"));
}

TEST(Tokenizer, TokensAreConsecutiveSpansOfThePage) {
  // Has no </> and no tag left open, which yield no token and would leave a gap between spans.
  const std::string page =
      "<!DOCTYPE html><p class=x>a &amp; b<!-- c --><title>t</title></p><script>s</script>";
  Tokenizer tokenizer(bytesOf(page));
  // Offset at which the next token has to begin.
  std::size_t at = 0;
  for (Token token = tokenizer.next(); token.kind != TokenKind::endOfFile;
       token = tokenizer.next()) {
    // Comparing addresses shows that the token lies in the page itself, directly after the one
    // before; even &amp; stays as written.
    ASSERT_EQ(token.bytes.data(), reinterpret_cast<const std::uint8_t*>(page.data()) + at);
    at += token.bytes.size();
    // The body of the loop runs before its header asks for the next token, so the switch is in
    // time for the content.
    if (str(token.name) == "title") tokenizer.switchTo(ContentState::rcdata);
    if (str(token.name) == "script") tokenizer.switchTo(ContentState::rawtext);
  }
  // The spans together cover the page to its last byte.
  EXPECT_EQ(at, page.size());
  // Asking again after the end is allowed and gives the end once more.
  EXPECT_EQ(tokenizer.next().kind, TokenKind::endOfFile);
}

}  // namespace
}  // namespace tarn::html

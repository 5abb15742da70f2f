/*
 * Reads links out of small pages and compares them with what a browser would make of the same
 * markup. One helper runs a `LinkReader` to its end and writes each link as a line, and two
 * fixtures use it, one for texts without tags and one for texts that keep them. Two tests at the
 * end drive the reader by hand, to see when the page's base becomes known and what happens when
 * memory is refused.
 */
#include "html/links.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/rig.h"

namespace tarn::html {
namespace {

Bytes bytesOf(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string str(Bytes bytes) { return {bytes.begin(), bytes.end()}; }

/// The links of `page`, one "href|text" a line.
std::string links(const std::string& page, TextForm form) {
  // Declared before the reader, which is given a reference to it, and so destroyed after it.
  SystemMemory memory;
  LinkReader reader(bytesOf(page), form, memory);
  std::string out;
  // The same `Link` is passed to each call, so its address and text are copied into the result
  // before the next one is read.
  Link link;
  while (reader.next(link)) out += str(link.href) + "|" + str(link.text) + "\n";
  // Once the end is reached, a further call has to report the end again.
  EXPECT_FALSE(reader.next(link));
  // Keeps the work linear in the size of the page. A page of 30 bytes may take 8 * 30 + 512 = 752
  // steps; the constant covers fixed costs that weigh most on short pages.
  EXPECT_LE(reader.steps(), 8 * page.size() + 512);
  return out;
}

// `links` holds the lines the helper writes, "href|text" with a line end after each, and is empty
// for a page without links. The page is a `std::string` because some rows contain a zero byte.
struct LinkCase {
  const char* what;
  std::string page;
  std::string links;
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.page; }

class LinkForms : public testing::TestWithParam<LinkCase> {};

TEST_P(LinkForms, AreReadAsABrowserReadsThem) {
  EXPECT_EQ(links(GetParam().page, TextForm::withoutTags), GetParam().links);
}

// GoogleTest appends this to the name of the instantiation, so `what` has to be unique within its
// table.
std::string name(const testing::TestParamInfo<LinkCase>& info) { return info.param.what; }

// What matters is whether an href is present, not whether it has a value: "<a href>" is a link to
// an empty address, and "<a name=top>" is none. In "<a href=/>Home" the slash belongs to the
// unquoted value and does not close the tag. References in addresses and texts come out undecoded.
INSTANTIATE_TEST_SUITE_P(
    Tags, LinkForms,
    testing::Values(
        LinkCase{"href_after_other_attributes", "<a class=\"x\" id=y href=\"p.html\">P</a>",
                 "p.html|P\n"},
        LinkCase{"line_ends_inside_the_tag", "<a\r\n  class=\"nav\"\n\thref=\"q.html\"\n>Q</a>",
                 "q.html|Q\n"},
        LinkCase{"three_quotings_and_blanks_around_equals",
                 "<a href='s.html'>S</a><a href=u.html>U</a><a href = \"b c.html\">B</a>",
                 "s.html|S\nu.html|U\nb c.html|B\n"},
        LinkCase{"uppercase", "<A HREF=\"X.HTM\">X</A>", "X.HTM|X\n"},
        LinkCase{"references_stay_as_written",
                 "<a href=\"a.php?x=1&amp;y=2\">Tom &amp; Jerry &#8594;</a>",
                 "a.php?x=1&amp;y=2|Tom &amp; Jerry &#8594;\n"},
        LinkCase{"the_first_href_counts", "<a href=one HREF=two>1</a>", "one|1\n"},
        LinkCase{"an_empty_href_is_a_link", "<a href>e</a><a href=''>f</a>", "|e\n|f\n"},
        LinkCase{"no_href_no_link", "<a name=top>Top</a><a id=x>X</a>", ""},
        LinkCase{"a_tag_left_open_is_no_link", "<a href=\"x\">X</a><a href=\"y", "x|X\n"},
        LinkCase{"minified_page",
                 "<html><head><title>T</title></head><body><nav><a href=/>Home</a><a "
                 "href=/doc/>Docs</a></nav><p>See <a href=faq>FAQ</a>.</p></body></html>",
                 "/|Home\n/doc/|Docs\nfaq|FAQ\n"}),
    name);

// Templates nest, so the end of an inner one must not reopen the page while the outer is still
// open. Anchors in SVG and MathML are foreign and give no link, but some HTML tags end the foreign
// part: after "<svg><circle/><p>" the next anchor counts. A font tag does so with a color, and a
// plain one does not.
INSTANTIATE_TEST_SUITE_P(
    Places, LinkForms,
    testing::Values(
        LinkCase{"not_in_comments",
                 "<!-- <a href=c>C</a> --><a href=p>P<!-- <a href=d> --> text</a>", "p|P text\n"},
        LinkCase{"not_in_bogus_comments_or_doctypes", "<!DOCTYPE <a href=d>><? <a href=q> ?>", ""},
        LinkCase{"not_in_script_or_style",
                 "<script>document.write('<a href=s>S</a>')</script><style>a{}</style>"
                 "<SCRIPT type=module>'<a href=t>'</SCRIPT>",
                 ""},
        LinkCase{"not_in_title_or_textarea",
                 "<title><a href=t>T</a></title><textarea><a href=u>U</a></textarea>", ""},
        LinkCase{"not_in_other_raw_text", "<xmp><a href=x></xmp><iframe><a href=i></iframe>", ""},
        LinkCase{"not_in_template", "<template><a href=t>T</a><template></template></template>",
                 ""},
        LinkCase{"an_end_tag_does_not_leave_a_template",
                 "<div><template><a href=1>in</a></div><a href=2>t</a></template>", ""},
        LinkCase{"not_in_svg_or_math",
                 "<svg><a href=s>S</a></svg><math><a href=m>M</a></math><a href=p>P</a>", "p|P\n"},
        LinkCase{"svg_that_closes_itself", "<svg/><a href=p>P</a>", "p|P\n"},
        LinkCase{"html_tags_end_svg", "<svg><circle/><p><a href=p>P</a>", "p|P\n"},
        LinkCase{"font_with_a_colour_ends_svg_plain_font_does_not",
                 "<svg><font><a href=1>x</a></font><font color=red><a href=2>y</a>", "2|y\n"},
        LinkCase{"after_svg_and_math_close", "<math><mi>x</mi></math><a href=p>P</a>", "p|P\n"},
        LinkCase{"not_after_plaintext", "<plaintext><a href=p>P</a>", ""}),
    name);

// An end tag ends the link when it closes an element opened before the anchor. In "<li><a
// href=1>x<li>y</li>z</li>w" the first "</li>" closes the inner item, and the second closes the
// outer one and the link with it, which leaves "xyz". End tags that match nothing open are
// ignored. After "<b><a href=1>x</b>" a browser makes the anchor again around "y", but that must
// not yield a second link.
INSTANTIATE_TEST_SUITE_P(
    Ends, LinkForms,
    testing::Values(
        LinkCase{"nested_anchors", "<a href=1>one<a href=2>two</a></a>", "1|one\n2|two\n"},
        LinkCase{"an_anchor_without_href_ends_a_link", "<a href=1>one<a name=n>two</a>", "1|one\n"},
        LinkCase{"unclosed_anchors_end_at_the_item_around_them",
                 "<ul><li><a href=1>one</li><li><a href=2>two</ul>", "1|one\n2|two\n"},
        LinkCase{"at_the_end_of_the_page", "<p><a href=1>one <b>bold", "1|one bold\n"},
        LinkCase{"at_a_tag_left_open_at_the_end", "<a href=1>text<b class=", "1|text\n"},
        LinkCase{"at_an_end_tag_of_an_element_further_out", "<div><p><a href=1>one</div>after",
                 "1|one\n"},
        LinkCase{"not_at_end_tags_of_elements_inside", "<a href=1><b>bold</b> <i>i</i></a>",
                 "1|bold i\n"},
        LinkCase{"an_inner_element_of_an_outer_name", "<li><a href=1>x<li>y</li>z</li>w",
                 "1|xyz\n"},
        LinkCase{"stray_end_tags_are_passed_over", "<a href=1>a</p></li>b</a>", "1|ab\n"},
        LinkCase{"an_anchor_made_again_is_no_link", "<b><a href=1>x</b>y</a>z", "1|x\n"},
        LinkCase{"not_at_an_end_tag_inside_a_template", "<a href=1>x<template></a></template>y</a>",
                 "1|xy\n"},
        LinkCase{"an_svg_anchor_neither_ends_nor_begins_one",
                 "<a href=1>P <svg><text>svg</text><a href=x>in</a></svg> Q</a>", "1|P svgin Q\n"},
        LinkCase{"an_end_tag_outside_closes_the_svg_too", "<a href=1>a<svg><g></a>b", "1|a\n"},
        LinkCase{"at_its_end_tag_in_any_case", "<a href=1>x</A >y", "1|x\n"},
        LinkCase{"many_unclosed_anchors", "<a href=1><a href=2><a href=3>", "1|\n2|\n3|\n"}),
    name);

// Blanks are joined across tags that are left out: "a <img src=x> b" has one on either side of the
// image and gives "a b". Those at both ends are dropped. A br counts as a blank, while other tags
// add none, so "<i>and</i>it" reads "andit". Control bytes disappear without leaving a blank, but
// 7F stays. A bare "<" or ">" in the text becomes a reference, so it cannot be taken for markup.
INSTANTIATE_TEST_SUITE_P(
    Texts, LinkForms,
    testing::Values(
        LinkCase{"runs_of_blanks_are_one", "<a href=1>\n   Frequently\t asked\r\n  questions  </a>",
                 "1|Frequently asked questions\n"},
        LinkCase{"single_blanks_between_words_and_at_the_ends",
                 "<a href=1> x y <i>z</i> w\tv a </a>", "1|x y z w v a\n"},
        LinkCase{"words_on_two_lines_stay_apart", "<a href=1>List\nof problem\r\nreports</a>",
                 "1|List of problem reports\n"},
        LinkCase{"br_is_a_blank", "<a href=1>one<br>two<BR/>three</br>four<br></a>",
                 "1|one two three four\n"},
        LinkCase{"tags_are_left_out_blanks_kept", "<a href=1><b>Bold</b> <i>and</i>it</a>",
                 "1|Bold andit\n"},
        LinkCase{"blanks_around_left_out_tags_become_one", "<a href=1>a <img src=x> b</a>",
                 "1|a b\n"},
        LinkCase{"control_bytes_are_dropped",
                 std::string("<a href=1>a\x01z \x02\x7f c") + '\0' + "d</a>", "1|az \x7f cd\n"},
        LinkCase{"markup_characters_are_written_as_references", "<a href=1>a < b > c</a>",
                 "1|a &lt; b &gt; c\n"},
        LinkCase{"scripts_styles_templates_and_comments_are_left_out",
                 "<a href=1>a<script>s</script><style>t</style><template>u</template><!--v-->b"
                 "</a>",
                 "1|ab\n"},
        LinkCase{"textarea_and_title_are_text", "<a href=1>x<textarea>t<b></textarea></a>",
                 "1|xt&lt;b&gt;\n"},
        LinkCase{"an_image_alone_gives_an_empty_text", "<a href=1><img src=\"i.gif\"></a>",
                 "1|\n"}),
    name);

// Shares the row type with the fixture above, but has its own table because the expected texts
// hold tags.
class TagForms : public testing::TestWithParam<LinkCase> {};

TEST_P(TagForms, KeepTheTagsAsWritten) {
  EXPECT_EQ(links(GetParam().page, TextForm::withTags), GetParam().links);
}

// Tags keep their bytes apart from two changes: a run of blanks in a tag becomes one, and a
// further "<" inside a tag becomes "&lt;", even in a quoted value. A tag holding a control byte is
// dropped whole, so "<a\x01 href=y>" leaves just the "y" after it; a form feed is a blank and does
// no harm. The end tag that ends the link lies outside its text, so "<b>x</p>" gives "<b>x" with
// the b unclosed.
INSTANTIATE_TEST_SUITE_P(
    Texts, TagForms,
    testing::Values(
        LinkCase{"tags_as_written", "<a href=1> <b>Bold</b> and <i class='x'>it</i> </a>",
                 "1|<b>Bold</b> and <i class='x'>it</i>\n"},
        LinkCase{"line_ends_inside_a_tag_are_blanks",
                 "<a href=1><span\r\n   class=\"x\"\n>s</span></a>",
                 "1|<span class=\"x\" >s</span>\n"},
        LinkCase{"text_markup_written_as_references_tags_not", "<a href=1><b>1 < 2</b></a>",
                 "1|<b>1 &lt; 2</b>\n"},
        LinkCase{"scripts_styles_templates_left_out_whole",
                 "<a href=1>a<script>s</script><style>t</style><template><b>u</b></template>b</a>",
                 "1|ab\n"},
        LinkCase{"br_is_a_blank", "<a href=1>one<br>two</a>", "1|one two\n"},
        LinkCase{"an_image_alone", "<a href=1><img src=\"i.gif\"></a>", "1|<img src=\"i.gif\">\n"},
        LinkCase{"no_anchor_tags_of_svg", "<a href=1><svg><a href=2>x</a></svg></a>",
                 "1|<svg>x</svg>\n"},
        LinkCase{"a_lt_inside_a_tag_is_written_as_a_reference",
                 "<a href=1><b title=\"<a href=x>\">b</b><i<a href=y>i</a>",
                 "1|<b title=\"&lt;a href=x>\">b</b><i&lt;a href=y>i\n"},
        LinkCase{"a_tag_with_a_control_byte_is_left_out",
                 std::string("<a href=1>x<a\x01 href=y>y<b\fclass=z>z<i") + '\0' + ">i</a>",
                 "1|xy<b class=z>zi\n"},
        LinkCase{"the_end_tag_that_ends_the_link_is_not_written", "<p><a href=1><b>x</p>",
                 "1|<b>x\n"}),
    name);

TEST(LinkReader, TheFirstBaseWithAnHref) {
  SystemMemory memory;
  // Four of the five bases come before or are the one wanted: those in the template and the SVG do
  // not count, and the one with a target has no href. The last has an href but comes too late.
  const std::string page =
      "<template><base href=t/></template><svg><base href=s/></svg>"
      "<a href=1>x</a><base target=_top><BASE HREF=\"a/\"><base href=b/>";
  LinkReader reader(bytesOf(page), TextForm::withoutTags, memory);
  Link link;
  ASSERT_TRUE(reader.next(link));
  // The reader has gone no further than the first link, and the base stands after it. A caller
  // that needs the base has to read on until `next` returns false.
  EXPECT_FALSE(reader.base());
  EXPECT_FALSE(reader.next(link));
  ASSERT_TRUE(reader.base());
  EXPECT_EQ(str(*reader.base()), "a/");
}

TEST(LinkReader, TextsGrowThroughTheGrant) {
  test::TestMemory memory;
  const std::string page = "<a href=1>" + std::string(100000, 'x') + "</a>";
  LinkReader reader(bytesOf(page), TextForm::withoutTags, memory);
  // Refusal starts after whatever the constructor requested, so the exception has to come from
  // reading the long text.
  memory.refuseFrom(memory.requests + 1);
  Link link;
  EXPECT_THROW(reader.next(link), OutOfMemory);
}

}  // namespace
}  // namespace tarn::html

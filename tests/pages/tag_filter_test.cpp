/*
 * Runs HTML text through the tag filter and checks that formatting tags survive while other markup
 * goes and its words stay. Two tables share one parameterised test that compares exact bytes; a
 * last test feeds random text and checks properties instead of fixed answers. All of them go
 * through filtered(), and the separate htmlProblem check judges the results, so the filter is not
 * measured only against itself.
 */
#include "pages/tag_filter.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "pages/build_rig.h"
#include "pages/html_check.h"

namespace tarn {
namespace {

// Hands the bytes over as a view into `text`, which outlives the call. `out` starts empty, so the
// result is only what this one call appended.
std::string filtered(const std::string& text) {
  SystemMemory memory;
  std::vector<std::uint8_t> out;
  appendFilteredText(memory, out,
                     {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  return {out.begin(), out.end()};
}

// One row: `text` goes in and `shown` must come out byte for byte. `name` serves only to tell the
// rows apart in the test report.
struct Case {
  const char* name;
  std::string text;
  std::string shown;
};
// GoogleTest finds this through the namespace of Case and prints the row's name with a failure.
// Without it the default printer would dump the raw bytes of the struct, which say nothing about
// the row.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class FilteredText : public testing::TestWithParam<Case> {};

// Dropping a tag must not let its neighbours close up into a new one. In "<<x>img
// src=javascript:alert(1)>" the first '<' opens no tag, but once "<x>" is gone it would stand
// right before "img", so the expected text has it as "&lt;". A dropped attribute leaves the blank
// before it in place, which is why "<b onclick='alert(1)'>" is expected as "<b >".
TEST_P(FilteredText, KeepsOnlyFormatting) {
  const Case& c = GetParam();
  EXPECT_EQ(filtered(c.text), c.shown);
  // This checks the table, not the filter: an expected text that htmlProblem objects to is a
  // mistake in the row, even when the filter gives exactly that text.
  EXPECT_EQ(test::htmlProblem(c.shown), "") << c.shown;
}

// As the extraction collects link texts, double quotes have become
// apostrophes; the rows use them that way.
INSTANTIATE_TEST_SUITE_P(
    Texts, FilteredText,
    testing::Values(
        // Left byte for byte.
        Case{"plain text", "Club diary", "Club diary"},
        Case{"a '<' that opens no tag", "<- back, a < b, <3 and 5<", "<- back, a < b, <3 and 5<"},
        Case{"character references stay text", "&lt;script&gt;alert(1)&lt;/script&gt;",
             "&lt;script&gt;alert(1)&lt;/script&gt;"},
        Case{"the formatting tags", "<B>bold</B> <i>i</i> <U>u</U> <em>e</em> <STRONG>s</STRONG>",
             "<B>bold</B> <i>i</i> <U>u</U> <em>e</em> <STRONG>s</STRONG>"},
        Case{"more formatting tags", "<small>s</small><big>b</big>H<sub>2</sub>O x<sup>2</sup><br>",
             "<small>s</small><big>b</big>H<sub>2</sub>O x<sup>2</sup><br>"},
        Case{
            "font and span with their attributes",
            "<FONT COLOR='red' SIZE=2 face=Arial>x</FONT><span class=k title='t' dir=rtl>y</span>",
            "<FONT COLOR='red' SIZE=2 face=Arial>x</FONT><span class=k title='t' dir=rtl>y</span>"},
        Case{"images with http, https and relative sources",
             "<IMG SRC='http://a.example/i.gif' ALT='a'><img src=HTTPS://b/i.gif width=9>"
             "<img src='pics/bus.gif'><img src=/i.gif><img src='//c.example/i.gif'>"
             "<img src='i.gif?at=1:2'><img src='../i.gif' border=0 align=left><br/>",
             "<IMG SRC='http://a.example/i.gif' ALT='a'><img src=HTTPS://b/i.gif width=9>"
             "<img src='pics/bus.gif'><img src=/i.gif><img src='//c.example/i.gif'>"
             "<img src='i.gif?at=1:2'><img src='../i.gif' border=0 align=left><br/>"},
        Case{"a '>' inside a quoted value", "<font title='a>b' color=red>x</font>",
             "<font title='a>b' color=red>x</font>"},
        // Other tags go, their words stay.
        Case{"script", "Zed </script><script>alert(3)</script> end", "Zed alert(3) end"},
        Case{"script in capitals with a blank", "a</SCRIPT >b<SCRIPT\tSRC=x.js>c", "abc"},
        Case{"a link inside the text", "<a href='javascript:alert(1)'>go</a>", "go"},
        Case{"iframe with srcdoc", "<iframe srcdoc='<script>alert(1)</script>'>f</iframe>", "f"},
        Case{"svg, math, style, textarea, object",
             "<svg onload=alert(1)><math><style>s</style>"
             "<textarea>t</textarea><object data=x>o</object>",
             "sto"},
        Case{"a '>' inside the value of a dropped tag", "<a title='x>y'>word</a>", "word"},
        Case{"a name that only begins like a kept one", "<bgsound src=x><b1>a</b1><image src=x>",
             "a"},
        Case{"comments", "a<!-- <b>hidden</b> -->b<!---->c", "abc"},
        Case{"declarations and processing instructions",
             "a<!DOCTYPE html>b<?php echo 1 ?>c<![CDATA[x]]>", "abc"},
        Case{"a '<' before a dropped tag", "<<x>img src=javascript:alert(1)>1<<<a>/script>",
             "&lt;img src=javascript:alert(1)>1<&lt;/script>"},
        Case{"end tags without a name", "a</>b</ x>c</3>d", "abcd"},
        // Attributes that are not formatting go, the tag stays.
        Case{"event handlers in any case",
             "<b onclick='alert(1)'>x</b><FONT ONMOUSEOVER=alert(2) color=red>",
             "<b >x</b><FONT  color=red>"},
        Case{"an event handler behind a slash", "<img src=a.gif /onerror=alert(1)>",
             "<img src=a.gif />"},
        Case{"a slash inside an unquoted value", "<img/src=a.gif/onerror=alert(1)>",
             "<img/src=a.gif/onerror=alert(1)>"},
        Case{"attributes run together", "<font color='red'onmouseover='x'size=2>",
             "<font color='red'size=2>"},
        Case{"a double quote that became an apostrophe",
             "<img src=e.gif alt='x'onerror=alert(9)//'>", "<img src=e.gif alt='x'>"},
        Case{"style with an expression", "<span style='width:expression(alert(7))'>s</span>",
             "<span >s</span>"},
        Case{"href with javascript inside a kept tag", "<b href='javascript:alert(11)'>b</b>",
             "<b >b</b>"},
        Case{"a name that would hide document.write", "<img name=write src=a.gif id=x>",
             "<img  src=a.gif >"},
        Case{"image attributes that load other sources",
             "<img src=a.gif srcset='javascript:x 1x' lowsrc='javascript:y' dynsrc=z>",
             "<img src=a.gif   >"},
        Case{"a second value of an attribute", "<font color=red COLOR=blue>x</font>",
             "<font color=red >x</font>"},
        Case{"a second source", "<img src=a.gif src='javascript:alert(1)'>", "<img src=a.gif >"},
        Case{"an attribute named from its '='", "<b ==x>y</b>", "<b >y</b>"},
        Case{"attributes of end tags", "<b>x</b onclick=y><font>y</font color=red>",
             "<b>x</b ><font>y</font >"},
        // Images whose source is neither http nor relative go whole.
        Case{"image sources with another scheme",
             "1<img src='javascript:alert(4)'>2<IMG SRC=JaVaScRiPt:alert(5)>3<img "
             "src='data:image/gif,x'>"
             "4<img src='vbscript:x'>5<img src='ftp://f/i.gif'>",
             "12345"},
        Case{"image sources that a browser reads as javascript",
             "1<img src='jav&#x61;script:x'>2<img src='java\tscript:x'>3<img src=' javascript:x'>"
             "4<img src='javascript&colon;x'>",
             "1234"},
        Case{"an image without a source", "a<img alt='x'>b<img>c", "abc"},
        // A tag still open where the text ends goes with the rest.
        Case{"an unclosed quote", "F <font color='red", "F "},
        Case{"an unclosed tag", "x <b", "x "}, Case{"an unclosed comment", "x <!-- y", "x "},
        Case{"an end tag start", "x </", "x "}));

// A comment ends where a browser ends it: at "-->", and also at "<!-->",
// "<!--->" and "--!>"; the tags and words behind it stay.
INSTANTIATE_TEST_SUITE_P(
    Comments, FilteredText,
    testing::Values(Case{"ended by --!>", "a<!--x--!>b<b>c</b>-->d", "ab<b>c</b>-->d"},
                    Case{"<!--> ends at once", "a<!-->b<b>c</b>", "ab<b>c</b>"},
                    Case{"<!---> ends at once", "a<!--->b<i>c</i>", "ab<i>c</i>"},
                    Case{"an empty comment", "a<!---->b", "ab"},
                    Case{"ended by -->", "a<!--x-->b", "ab"},
                    Case{"a dash more before -->", "a<!--x--->b", "ab"},
                    Case{"--! then -->", "a<!--x--!-->b", "ab"},
                    Case{"dashes inside", "a<!-- x -- y - z -->b", "ab"},
                    Case{"--! without its >", "a<!--x--!b", "a"}));

// The filter against the tokenizer-state check, on text stitched from the
// pieces that matter to a browser: whatever it is given, what it keeps
// formats at most, keeping it again changes nothing, and it only ever drops
// bytes (but for a '<' that it writes "&lt;").
TEST(FilteredText, KeepsNothingButFormattingWhateverTheText) {
  // Quotes, slashes and "--" stand next to whole tags and the unfinished "<img src=", so a quote,
  // comment or tag can start in one piece and end in a later one or not at all.
  const std::vector<std::string> pieces = {
      "<",   ">",       "/",     "=",       "'", "\"",  " ",    "\t",        "\r",
      "!",   "--",      "?",     "&",       ":", "b",   "img",  "font",      "script",
      "src", "onclick", "style", "http://", "x", "<b>", "</b>", "<img src=", "javascript"};
  // The seed is fixed, so each run goes through the same sequence and a failing round comes back
  // when the test is run again.
  std::mt19937 random(11);
  for (int round = 0; round < 20000; ++round) {
    std::string text = test::stitch(random, pieces);
    std::string shown = filtered(text);
    ASSERT_EQ(test::htmlProblem(shown), "") << text << " gave " << shown;
    // A second pass must find nothing left to drop. It would if a removal had joined the bytes
    // around it into a tag that the first pass had already gone by.
    ASSERT_EQ(filtered(shown), shown) << text;
    // Turns each "&lt;" back into '<' so that input and output compare as plain bytes. A
    // replacement shortens the string by three bytes and cannot form a new "&lt;", so searching
    // from the start each time still ends.
    auto lessThan = [](std::string s) {
      for (std::size_t at; (at = s.find("&lt;")) != std::string::npos;) s.replace(at, 4, 1, '<');
      return s;
    };
    const std::string kept = lessThan(shown);
    std::size_t k = 0;
    // Walks the input once and moves `k` on whenever the next kept byte turns up. For "a<!---->b"
    // with "ab" kept, `k` is 1 after 'a', stays there through the comment and is 2 after 'b'. If
    // `k` ends short, the filter wrote something that the input does not hold in that order.
    for (char c : lessThan(text))
      if (k < kept.size() && kept[k] == c) ++k;
    ASSERT_EQ(k, kept.size()) << text << " gave " << shown;
  }
}

}  // namespace
}  // namespace tarn

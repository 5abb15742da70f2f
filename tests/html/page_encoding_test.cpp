/*
 * Checks how the encoding of a page is found, in two layers. The Prescan tests call
 * prescanEncoding, which looks for a declaration near the start of the page and gives nullopt when
 * there is none it can use. The Pages tests call findPageEncoding, which also weighs byte order
 * marks and the bytes of the text, and they check the source of the answer and the length of the
 * mark as well as the encoding. Both work on tables of small pages, with utf16 building the wide
 * ones.
 */
#include "html/page_encoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace tarn::html {
namespace {

using namespace std::string_literals;

// The result points into the string, so the string has to live as long as the result is used.
Bytes bytesOf(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// `ascii` in UTF-16 of the byte order of `encoding`.
std::string utf16(const std::string& ascii, Encoding encoding) {
  // Stays empty for an encoding other than the two UTF-16 ones.
  std::string out;
  for (const char c : ascii) {
    // The braces matter: they make a string of the two listed characters, so '<' gives 3Ch 00h
    // here and 00h 3Ch in the line below. With parentheses the first argument would be a count,
    // and '<' would give sixty NULs.
    if (encoding == Encoding::utf16le) out += std::string{c, '\0'};
    if (encoding == Encoding::utf16be) out += std::string{'\0', c};
  }
  return out;
}

struct PrescanCase {
  const char* what;
  std::string page;
  // Empty when no usable declaration is expected, which includes a meta whose label is unknown.
  std::optional<Encoding> encoding;
};

// gtest picks this up by argument-dependent lookup and shows a failing case as its page with
// unprintable bytes escaped, instead of dumping the bytes of the struct.
void PrintTo(const PrescanCase& c, std::ostream* os) { *os << testing::PrintToString(c.page); }

class Prescan : public testing::TestWithParam<PrescanCase> {};

TEST_P(Prescan, FindsTheDeclaredEncoding) {
  EXPECT_EQ(prescanEncoding(bytesOf(GetParam().page)), GetParam().encoding);
}

// The blank at the end separates it from the attribute that a row adds after it.
const std::string kContentType = "http-equiv=\"Content-Type\" ";

// A content attribute counts only beside an http-equiv of content-type, in either order, and a
// charset attribute wins over it wherever it stands. Of two attributes of one name the first
// counts, so refresh followed by Content-Type leaves the content unused. In charsetcharset=gbk the
// first word has no equals sign after it, and the search goes on to the second. An unquoted value
// takes the slash along, so utf-8/ is no known label. A meta that names UTF-16 was itself read as
// ASCII, so UTF-8 is the answer.
INSTANTIATE_TEST_SUITE_P(
    Meta, Prescan,
    testing::Values(
        PrescanCase{"charset", "<meta charset=\"shift_jis\">", Encoding::shiftJis},
        PrescanCase{"any_case_unquoted", "<META CHARSET=Shift_JIS>", Encoding::shiftJis},
        PrescanCase{"label_with_blanks", "<meta charset='  big5\t'>", Encoding::big5},
        PrescanCase{"slash_after_meta", "<meta/charset=euc-kr>", Encoding::eucKr},
        PrescanCase{"other_attributes_first", "<meta name=x lang = 'ja' charset = gbk >",
                    Encoding::gbk},
        PrescanCase{"unquoted_value_runs_to_the_gt", "<meta charset=utf-8/>", std::nullopt},
        PrescanCase{"http_equiv_and_content",
                    "<meta " + kContentType + "content=\"text/html; charset=ISO-8859-2\">",
                    Encoding::iso8859_2},
        PrescanCase{"content_first",
                    "<meta content='text/html;charset=koi8-r' http-equiv=content-type>",
                    Encoding::koi8r},
        PrescanCase{"content_quoted_label",
                    "<meta " + kContentType + "content=\"text/html; charset = 'windows-1251'\">",
                    Encoding::windows1251},
        PrescanCase{"content_label_ends_at_a_semicolon",
                    "<meta " + kContentType + "content=\"charset=big5;x\">", Encoding::big5},
        PrescanCase{"content_word_charset_again",
                    "<meta " + kContentType + "content=\"charsetcharset=gbk\">", Encoding::gbk},
        PrescanCase{"content_without_http_equiv", "<meta content=\"text/html; charset=koi8-r\">",
                    std::nullopt},
        PrescanCase{"content_with_another_http_equiv",
                    "<meta http-equiv=refresh content=\"charset=koi8-r\">", std::nullopt},
        PrescanCase{"content_quote_that_does_not_close",
                    "<meta " + kContentType + "content=\"charset='big5\">", std::nullopt},
        PrescanCase{"content_charset_without_label",
                    "<meta " + kContentType + "content=\"charset\">", std::nullopt},
        PrescanCase{"first_of_two_charsets", "<meta charset=gbk charset=big5>", Encoding::gbk},
        PrescanCase{"charset_beats_content_after_it",
                    "<meta content=\"charset=big5\" charset=gbk " + kContentType + ">",
                    Encoding::gbk},
        PrescanCase{"charset_beats_content_before_it",
                    "<meta charset=gbk content=\"charset=big5\" " + kContentType + ">",
                    Encoding::gbk},
        PrescanCase{"first_of_two_http_equivs",
                    "<meta http-equiv=refresh " + kContentType + "content=\"charset=big5\">",
                    std::nullopt},
        PrescanCase{"unknown_label_then_another_meta",
                    "<meta charset=x-klingon><meta charset=\"euc-jp\">", Encoding::eucJp},
        PrescanCase{"utf16_gives_utf8", "<meta charset=utf-16be>", Encoding::utf8},
        PrescanCase{"utf16_in_content_gives_utf8",
                    "<meta " + kContentType + "content=\"charset=utf-16\">", Encoding::utf8},
        PrescanCase{"x_user_defined_gives_windows_1252", "<meta charset=x-user-defined>",
                    Encoding::windows1252},
        PrescanCase{"replacement_labels", "<meta charset=iso-2022-kr>", Encoding::replacement},
        PrescanCase{"empty_label", "<meta charset=\" \">", std::nullopt},
        PrescanCase{"meta_cut_short", "<meta charset=\"big5\"", std::nullopt},
        PrescanCase{"no_meta_without_a_blank", "<metacharset=big5>", std::nullopt},
        PrescanCase{"none", "<html><head><title>x</title></head>", std::nullopt}));

// What is passed over decides which meta is seen first. The dashes that open a comment may also
// close it, so the meta after <!--> is live, while a comment left open hides the rest. Other
// constructs that begin with <! end at the next >, so the CDATA row loses its big5 meta and finds
// gbk. A quoted attribute value hides a meta even in an end tag. The content of a script is
// scanned like the rest of the page, so a meta inside a written string counts.
INSTANTIATE_TEST_SUITE_P(
    PassedOver, Prescan,
    testing::Values(
        PrescanCase{"comment_hides_a_meta", "<!-- <meta charset=big5> --><meta charset=gbk>",
                    Encoding::gbk},
        PrescanCase{"comment_closed_by_its_own_dashes", "<!--><meta charset=big5>", Encoding::big5},
        PrescanCase{"comment_of_a_dash", "<!---><meta charset=big5>", Encoding::big5},
        PrescanCase{"comment_that_never_closes", "<!-- x <meta charset=big5>", std::nullopt},
        PrescanCase{"attribute_value_hides_a_meta",
                    "<p title=\"<meta charset=big5>\"><meta charset=gbk>", Encoding::gbk},
        PrescanCase{"end_tag_attributes", "</p title='<meta charset=big5>'><meta charset=gbk>",
                    Encoding::gbk},
        PrescanCase{"end_tag_meta_is_no_meta", "</meta charset=big5>", std::nullopt},
        PrescanCase{"doctype", "<!DOCTYPE html><meta charset=gbk>", Encoding::gbk},
        PrescanCase{"processing_instruction",
                    "<?xml version=\"1.0\" encoding=\"big5\"?><meta charset=gbk>", Encoding::gbk},
        PrescanCase{"bang_to_the_next_gt", "<![CDATA[<meta charset=big5>]]><meta charset=gbk>",
                    Encoding::gbk},
        PrescanCase{"script_is_no_tag_of_its_own",
                    "<script>document.write('<meta charset=\"big5\">')</script>", Encoding::big5},
        PrescanCase{"lt_without_a_letter", "a < b <3 <meta charset=gbk>", Encoding::gbk},
        PrescanCase{"tag_cut_short", "<p title=\"x", std::nullopt}));

// Here the bytes of the XML declaration give the byte order, with no label read: < and ? arrive as
// 3Ch 00h 3Fh 00h or as 00h 3Ch 00h 3Fh. The answer is UTF-16 itself, unlike for a meta that names
// it.
INSTANTIATE_TEST_SUITE_P(
    Utf16Declarations, Prescan,
    testing::Values(PrescanCase{"little_endian",
                                utf16("<?xml version=\"1.0\"?>", Encoding::utf16le),
                                Encoding::utf16le},
                    PrescanCase{"big_endian", utf16("<?xml version=\"1.0\"?>", Encoding::utf16be),
                                Encoding::utf16be}));

TEST(Prescan, ReadsTheFirst1024BytesOnly) {
  const std::string meta = "<meta charset=big5>";
  // The meta is 19 bytes long, so the blanks before it run from 1003 to 1024. With 1005 its last
  // byte is byte 1024 and it is found; with 1006 the closing > falls outside and the tag counts as
  // cut short. At 1024 the whole tag lies beyond the limit.
  for (std::size_t before = 1024 - meta.size() - 2; before <= 1024; ++before) {
    const std::string page = std::string(before, ' ') + meta;
    EXPECT_EQ(prescanEncoding(bytesOf(page)),
              before + meta.size() <= 1024 ? std::optional(Encoding::big5) : std::nullopt)
        << before;
  }
}

struct PageCase {
  const char* what;
  std::string page;
  Encoding encoding;
  EncodingSource source;
  // Bytes taken by the mark at the start of the page: 3 for UTF-8, 2 for UTF-16, and 0 when the
  // encoding was found in another way.
  std::size_t markLength;
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << testing::PrintToString(c.page); }

class Pages : public testing::TestWithParam<PageCase> {};

TEST_P(Pages, AreFoundInTheirEncoding) {
  const PageEncoding found = findPageEncoding(bytesOf(GetParam().page));
  EXPECT_EQ(found.encoding, GetParam().encoding);
  EXPECT_EQ(found.source, GetParam().source);
  EXPECT_EQ(found.markLength, GetParam().markLength);
}

// Plain ASCII without a declaration, so the result depends on what a row puts around it. It begins
// with <, which its UTF-16 form needs to be recognized without a mark.
const std::string kLinks = "<html><a href=\"x.htm\">x</a>";

// The rows fix an order: mark, declaration, UTF-16 without a mark, valid UTF-8, then windows-1252.
// UTF-16 without a mark must start with markup, blanks aside, and hold no NUL unit; a page that
// fails this is still valid UTF-8, because NUL and ASCII bytes are. Validity is judged over the
// whole page: in the late row a lone C3h after more than 5000 good bytes turns the result to
// windows-1252. EDh A0h 80h would encode the surrogate D800h, which UTF-8 does not allow.
INSTANTIATE_TEST_SUITE_P(
    Found, Pages,
    testing::Values(
        PageCase{"utf8_mark_beats_meta", "\xef\xbb\xbf<meta charset=big5>", Encoding::utf8,
                 EncodingSource::byteOrderMark, 3},
        PageCase{"utf16le_mark", "\xff\xfe" + utf16(kLinks, Encoding::utf16le), Encoding::utf16le,
                 EncodingSource::byteOrderMark, 2},
        PageCase{"utf16be_mark", "\xfe\xff" + utf16(kLinks, Encoding::utf16be), Encoding::utf16be,
                 EncodingSource::byteOrderMark, 2},
        PageCase{"utf16_mark_beats_meta", "\xff\xfe<meta charset=big5>", Encoding::utf16le,
                 EncodingSource::byteOrderMark, 2},
        PageCase{"meta", "<meta charset=shift_jis>caf\xc3\xa9", Encoding::shiftJis,
                 EncodingSource::declaration, 0},
        PageCase{"utf16le_without_mark", utf16(kLinks, Encoding::utf16le), Encoding::utf16le,
                 EncodingSource::utf16Text, 0},
        PageCase{"utf16be_without_mark", utf16(kLinks, Encoding::utf16be), Encoding::utf16be,
                 EncodingSource::utf16Text, 0},
        PageCase{"utf16_after_line_ends", utf16("\r\n \t<p>", Encoding::utf16le) + "\x42\x30",
                 Encoding::utf16le, EncodingSource::utf16Text, 0},
        PageCase{"utf16_text_first_is_not_taken", utf16("x<p>", Encoding::utf16le), Encoding::utf8,
                 EncodingSource::utf8Text, 0},
        PageCase{"nul_unit_is_not_utf16", utf16("<p>", Encoding::utf16le) + "\0\0"s, Encoding::utf8,
                 EncodingSource::utf8Text, 0},
        PageCase{"ascii", kLinks, Encoding::utf8, EncodingSource::utf8Text, 0},
        PageCase{"empty", "", Encoding::utf8, EncodingSource::utf8Text, 0},
        PageCase{"utf8", kLinks + "caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac", Encoding::utf8,
                 EncodingSource::utf8Text, 0},
        PageCase{"latin1", kLinks + "caf\xe9", Encoding::windows1252, EncodingSource::fallback, 0},
        PageCase{"invalid_utf8_late", kLinks + std::string(5000, 'x') + "\xc3\xa9\xc3",
                 Encoding::windows1252, EncodingSource::fallback, 0},
        PageCase{"surrogate", "\xed\xa0\x80", Encoding::windows1252, EncodingSource::fallback, 0}),
    [](const testing::TestParamInfo<PageCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace tarn::html

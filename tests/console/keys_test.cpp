/*
 * Checks how KeyDecoder turns terminal bytes into key codes, including sequences split over reads,
 * cut short or unknown. Each table row goes through decode, which feeds its reads in order to a
 * fresh decoder, applies at most one closing event and returns the collected keys for comparison.
 * Two tests drive a decoder by hand, because they need a timeout or a state check between reads,
 * which a table row cannot express.
 */
#include "console/keys.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace tarn {
namespace {

using Keys = std::vector<std::uint16_t>;

// What happens after the last read. With Nothing, bytes the decoder still holds back stay out of
// the result, which is how "lone ESC waits" can expect no keys.
enum class Then { Nothing, Timeout, EndOfInput };

struct Case {
  // Also becomes the test's name, so it must stay unique once its punctuation has turned into
  // underscores.
  const char* name;
  /// Each string is one read.
  std::vector<std::string> reads;
  Then then;
  Keys keys;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of Case; a
// failure then shows the row's name.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

Keys decode(const Case& c) {
  KeyDecoder decoder;
  Keys keys;
  // The decoder keeps its state from one read to the next: "\x1b", "[2", "1~" must add nothing
  // until the final ~ and then a single kF10.
  for (const std::string& read : c.reads)
    decoder.feed(reinterpret_cast<const std::uint8_t*>(read.data()), read.size(), keys);
  if (c.then == Then::Timeout) decoder.timeout(keys);
  if (c.then == Then::EndOfInput) decoder.endOfInput(keys);
  return keys;
}

using namespace key;

// Expected keys are exact, so a row also proves that no stray key appears. A CR directly followed
// by LF is one Enter, even across reads, but a sequence between them separates the two: CR, ESC [
// A, LF gives Enter, Up, Enter. A byte that cuts a sequence short is decoded afresh, not lost: ESC
// [ 1 and 0x03 give kEsc. That row splits its literal before the a, since "\x03a" would be read as
// one longer hex escape.
const Case kCases[] = {
    {"plain characters", {"aZ9 ."}, Then::Nothing, {'a', 'Z', '9', ' ', '.'}},
    {"high bytes are characters", {"\x9b[A\xc3\xa9"}, Then::Nothing, {0x9B, '[', 'A', 0xC3, 0xA9}},
    {"CR and LF alone", {"\r", "x\n"}, Then::Nothing, {kEnter, 'x', kEnter}},
    {"CR LF is one Enter", {"\r\n\r\n"}, Then::Nothing, {kEnter, kEnter}},
    {"CR LF split over reads", {"\r", "\n"}, Then::Nothing, {kEnter}},
    {"CR LF LF", {"\r\n\n"}, Then::Nothing, {kEnter, kEnter}},
    {"LF CR", {"\n\r"}, Then::Nothing, {kEnter, kEnter}},
    {"Backspace bytes", {"\x08\x7f"}, Then::Nothing, {kBackspace, kBackspace}},
    {"Ctrl-C is ESC", {"\x03"}, Then::Nothing, {kEsc}},
    {"lone ESC waits", {"\x1b"}, Then::Nothing, {}},
    {"lone ESC on timeout", {"\x1b"}, Then::Timeout, {kEsc}},
    {"lone ESC at end of input", {"\x1b"}, Then::EndOfInput, {kEsc}},
    {"ESC then a character", {"\x1bx"}, Then::Nothing, {kEsc, 'x'}},
    {"ESC ESC", {"\x1b\x1b"}, Then::Timeout, {kEsc, kEsc}},
    {"ESC then CR", {"\x1b\r"}, Then::Nothing, {kEsc, kEnter}},
    {"SS3 F1 to F4", {"\x1bOP\x1bOQ\x1bOR\x1bOS"}, Then::Nothing, {kF1, kF2, kF3, kF4}},
    {"SS3 cursor keys",
     {"\x1bOA\x1bOB\x1bOC\x1bOD\x1bOH\x1bOF"},
     Then::Nothing,
     {kUp, kDown, kRight, kLeft, kHome, kEnd}},
    {"CSI cursor keys",
     {"\x1b[A\x1b[B\x1b[C\x1b[D\x1b[H\x1b[F"},
     Then::Nothing,
     {kUp, kDown, kRight, kLeft, kHome, kEnd}},
    {"CSI F1 to F10",
     {"\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~"},
     Then::Nothing,
     {kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10}},
    {"CSI editing keys",
     {"\x1b[1~\x1b[7~\x1b[4~\x1b[8~\x1b[5~\x1b[6~\x1b[2~\x1b[3~"},
     Then::Nothing,
     {kHome, kHome, kEnd, kEnd, kPgUp, kPgDn, kInsert, kDelete}},
    {"ESC [ [ A to E",
     {"\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E"},
     Then::Nothing,
     {kF1, kF2, kF3, kF4, kF5}},
    {"ESC [ [ other byte gives nothing", {"\x1b[[Zx\x1b[[~"}, Then::Nothing, {'x'}},
    {"ESC [ [ cut off", {"\x1b[[\rq"}, Then::Nothing, {kEnter, 'q'}},
    {"F10 split over reads", {"\x1b", "[2", "1~"}, Then::Nothing, {kF10}},
    {"split ESC is not timed out mid-sequence", {"\x1b["}, Then::Timeout, {}},
    {"SS3 split over reads", {"\x1bO", "P"}, Then::Nothing, {kF1}},
    {"unknown CSI consumed", {"\x1b[1;5A\x1b[99~\x1b[?25h\x1b[ q\x1b[Z"}, Then::Nothing, {}},
    {"unknown SS3 consumed", {"\x1bOx\x1bO~a"}, Then::Nothing, {'a'}},
    {"long CSI consumed through its final byte",
     {"\x1b[" + std::string(40, '1') + "~z", "\x1b[" + std::string(31, ';') + "1~"},
     Then::Nothing,
     {'z'}},
    {"CSI cut by a control byte",
     {"\x1b[1\x03"
      "a"},
     Then::Nothing,
     {kEsc, 'a'}},
    {"CSI cut by ESC starts a new one", {"\x1b[2\x1b[A"}, Then::Nothing, {kUp}},
    {"CSI cut by a high byte", {"\x1b[\xe9"}, Then::Nothing, {0xE9}},
    {"CSI cut by CR keeps CR LF together", {"\x1b[\r", "\n"}, Then::Nothing, {kEnter}},
    {"SS3 cut off", {"\x1bO1"}, Then::Nothing, {'1'}},
    {"SS3 cut by Backspace", {"\x1bO\x7f"}, Then::Nothing, {kBackspace}},
    {"sequence dropped at end of input", {"\x1b[1"}, Then::EndOfInput, {}},
    {"SS3 dropped at end of input", {"\x1bO"}, Then::EndOfInput, {}},
    {"CR, a sequence, then LF", {"\r\x1b[A\n"}, Then::Nothing, {kEnter, kUp, kEnter}},
};

class KeyDecoderTable : public testing::TestWithParam<Case> {};

TEST_P(KeyDecoderTable, Decodes) { EXPECT_EQ(decode(GetParam()), GetParam().keys); }

INSTANTIATE_TEST_SUITE_P(Bytes, KeyDecoderTable, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                           std::string name;
                           // Test names may hold only letters, digits and underscores: "CR LF LF"
                           // becomes CR_LF_LF. The cast matters because isalnum is undefined for
                           // negative char values.
                           for (const char* p = info.param.name; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

// A timeout must not make the decoder forget the CR: Enter is already reported, and an LF arriving
// late would otherwise count as a second one.
TEST(KeyDecoder, LfAfterTimedOutCrIsStillPartOfEnter) {
  KeyDecoder decoder;
  Keys keys;
  const std::uint8_t cr = '\r', lf = '\n';
  decoder.feed(&cr, 1, keys);
  decoder.timeout(keys);
  decoder.feed(&lf, 1, keys);
  EXPECT_EQ(keys, Keys{kEnter});
}

// escapePending is true only while ESC stands alone. Once the bracket follows, the bytes are a
// sequence under way, which a timeout must not turn into kEsc.
TEST(KeyDecoder, EscapePendingOnlyForLoneEsc) {
  KeyDecoder decoder;
  Keys keys;
  const std::uint8_t esc = 0x1B, bracket = '[', a = 'A';
  EXPECT_FALSE(decoder.escapePending());
  decoder.feed(&esc, 1, keys);
  EXPECT_TRUE(decoder.escapePending());
  decoder.feed(&bracket, 1, keys);
  EXPECT_FALSE(decoder.escapePending());
  decoder.feed(&a, 1, keys);
  EXPECT_EQ(keys, Keys{kUp});
}

}  // namespace
}  // namespace tarn

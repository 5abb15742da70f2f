/*
 * Puts reference resolution and scheme detection through tables of cases. Each row of the first
 * kind holds a base, a reference and the target expected of them, and the resolver is reached
 * through one helper that gives it fresh memory and a fresh output. The second kind pairs an
 * address with the length of its scheme. Cases share no state, so rows can be added, moved or run
 * alone in any order.
 */
#include "html/address.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tarn::html {
namespace {

// The span points into `text` and owns nothing, so the string has to outlive it. A temporary
// argument lasts to the end of the full expression, which is long enough for a direct call.
std::span<const std::uint8_t> bytesOf(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string resolved(const std::string& base, const std::string& reference) {
  SystemMemory memory;
  // The marker byte stands for output that is already there: resolution has to append behind it.
  // If it cleared the vector, the target would lose its first byte below and the comparison would
  // fail.
  std::vector<std::uint8_t> out = {'>'};
  resolveReference(bytesOf(base), bytesOf(reference), out, memory);
  EXPECT_LE(out.size(), 1 + base.size() + reference.size() + 2) << base << " " << reference;
  return std::string(out.begin() + 1, out.end());
}

struct Resolution {
  std::string base;
  std::string reference;
  std::string target;
};

// GoogleTest finds this overload through the namespace of the type and prints it as the parameter
// of a failing case. The target is left out because the failed comparison shows it.
void PrintTo(const Resolution& r, std::ostream* os) { *os << r.base << " + " << r.reference; }

class Resolves : public testing::TestWithParam<Resolution> {};

// Targets are compared byte by byte, with no normalizing first. For bases without a root, a ".."
// that finds no folder to remove is kept: "docs/api/index.html" with "../../../up.html" gives
// "../up.html", while "/srv/site/index.html" with "../../../x" stops at the root as "/x". A result
// such as "x:y" gets "./" in front, since its first segment would otherwise read as a scheme.
TEST_P(Resolves, AsTheTargetAddress) {
  EXPECT_EQ(resolved(GetParam().base, GetParam().reference), GetParam().target);
}

// RFC 3986, section 5.4: the normal and the abnormal examples.
const std::string kRfcBase = "http://a/b/c/d;p?q";
// For "../g" the base path "/b/c/d;p" loses its last segment, leaving "/b/c/"; ".." then removes
// "c", which gives "/b/g". Further ".." segments stop at the root. Dot segments are resolved in
// the path alone, so "g?y/../x" keeps its query as written. "http:g" stays whole although the base
// has the same scheme: a reference with a scheme is taken as absolute.
INSTANTIATE_TEST_SUITE_P(
    RfcExamples, Resolves,
    testing::Values(
        Resolution{kRfcBase, "g:h", "g:h"}, Resolution{kRfcBase, "g", "http://a/b/c/g"},
        Resolution{kRfcBase, "./g", "http://a/b/c/g"},
        Resolution{kRfcBase, "g/", "http://a/b/c/g/"}, Resolution{kRfcBase, "/g", "http://a/g"},
        Resolution{kRfcBase, "//g", "http://g"}, Resolution{kRfcBase, "?y", "http://a/b/c/d;p?y"},
        Resolution{kRfcBase, "g?y", "http://a/b/c/g?y"},
        Resolution{kRfcBase, "#s", "http://a/b/c/d;p?q#s"},
        Resolution{kRfcBase, "g#s", "http://a/b/c/g#s"},
        Resolution{kRfcBase, "g?y#s", "http://a/b/c/g?y#s"},
        Resolution{kRfcBase, ";x", "http://a/b/c/;x"},
        Resolution{kRfcBase, "g;x", "http://a/b/c/g;x"},
        Resolution{kRfcBase, "g;x?y#s", "http://a/b/c/g;x?y#s"},
        Resolution{kRfcBase, "", "http://a/b/c/d;p?q"}, Resolution{kRfcBase, ".", "http://a/b/c/"},
        Resolution{kRfcBase, "./", "http://a/b/c/"}, Resolution{kRfcBase, "..", "http://a/b/"},
        Resolution{kRfcBase, "../", "http://a/b/"}, Resolution{kRfcBase, "../g", "http://a/b/g"},
        Resolution{kRfcBase, "../..", "http://a/"}, Resolution{kRfcBase, "../../", "http://a/"},
        Resolution{kRfcBase, "../../g", "http://a/g"},
        Resolution{kRfcBase, "../../../g", "http://a/g"},
        Resolution{kRfcBase, "../../../../g", "http://a/g"},
        Resolution{kRfcBase, "/./g", "http://a/g"}, Resolution{kRfcBase, "/../g", "http://a/g"},
        Resolution{kRfcBase, "g.", "http://a/b/c/g."},
        Resolution{kRfcBase, ".g", "http://a/b/c/.g"},
        Resolution{kRfcBase, "g..", "http://a/b/c/g.."},
        Resolution{kRfcBase, "..g", "http://a/b/c/..g"},
        Resolution{kRfcBase, "./../g", "http://a/b/g"},
        Resolution{kRfcBase, "./g/.", "http://a/b/c/g/"},
        Resolution{kRfcBase, "g/./h", "http://a/b/c/g/h"},
        Resolution{kRfcBase, "g/../h", "http://a/b/c/h"},
        Resolution{kRfcBase, "g;x=1/./y", "http://a/b/c/g;x=1/y"},
        Resolution{kRfcBase, "g;x=1/../y", "http://a/b/c/y"},
        Resolution{kRfcBase, "g?y/./x", "http://a/b/c/g?y/./x"},
        Resolution{kRfcBase, "g?y/../x", "http://a/b/c/g?y/../x"},
        Resolution{kRfcBase, "g#s/./x", "http://a/b/c/g#s/./x"},
        Resolution{kRfcBase, "g#s/../x", "http://a/b/c/g#s/../x"},
        Resolution{kRfcBase, "http:g", "http:g"}));

// Bases that are paths from a folder, as a page's path is; and bases with an
// authority but no path.
INSTANTIATE_TEST_SUITE_P(
    FolderBases, Resolves,
    testing::Values(
        Resolution{"docs/api/index.html", "faq.html", "docs/api/faq.html"},
        Resolution{"docs/api/index.html", "#top", "docs/api/index.html#top"},
        Resolution{"docs/api/index.html", "?q=1", "docs/api/index.html?q=1"},
        Resolution{"docs/api/index.html", "../guide/", "docs/guide/"},
        Resolution{"docs/api/index.html", "../../../up.html", "../up.html"},
        Resolution{"docs/api/index.html", "./", "docs/api/"},
        Resolution{"docs/api/index.html", "/root.html", "/root.html"},
        Resolution{"docs/api/index.html", "//cdn.example/x", "//cdn.example/x"},
        Resolution{"index.html", "faq.html", "faq.html"},
        Resolution{"index.html", "../a/./b/../c", "../a/c"},
        Resolution{"index.html", "../../x", "../../x"}, Resolution{"index.html", "./", "./"},
        Resolution{"index.html", ".", "./"}, Resolution{"index.html", "./?q", "./?q"},
        Resolution{"a/index.html", "..", "./"},
        Resolution{"index.html", "./news:x.html", "./news:x.html"},
        Resolution{"a/index.html", "../x:y", "./x:y"},
        Resolution{"docs/index.html", "../a:b/c", "./a:b/c"},
        Resolution{"docs/api/index.html", "../a:b/c", "docs/a:b/c"},
        Resolution{"index.html", "/x:y", "/x:y"},
        Resolution{"../site/index.html", "a/../../b", "../b"},
        Resolution{"/srv/site/index.html", "../../../x", "/x"}, Resolution{"docs/", "x", "docs/x"},
        Resolution{"docs//", "../x", "docs/x"}, Resolution{"http://h", "x", "http://h/x"},
        Resolution{"http://h", "../x", "http://h/x"}, Resolution{"http://h", "?q", "http://h?q"},
        Resolution{"mailto:me@x", "y", "mailto:y"}, Resolution{"//h/a/b", "c", "//h/a/c"}));

struct Scheme {
  std::string address;
  // Bytes before the colon, which is not counted; 0 means that the address has no scheme.
  std::size_t length;
};

void PrintTo(const Scheme& s, std::ostream* os) { *os << s.address; }

class Schemes : public testing::TestWithParam<Scheme> {};

TEST_P(Schemes, AreALetterThenLettersDigitsPlusMinusOrDotThenAColon) {
  EXPECT_EQ(schemeLength(bytesOf(GetParam().address)), GetParam().length);
}

// In "a+b-c.d9:x" the eight bytes before the colon all qualify. "9p:x" fails on its first byte,
// "a_b:x" on the underscore, and "./c:x" because the dot cannot begin a scheme. Without a colon,
// as in "faq.html", the letters alone do not count.
INSTANTIATE_TEST_SUITE_P(Address, Schemes,
                         testing::Values(Scheme{"http://x", 4}, Scheme{"HTTPS://x", 5},
                                         Scheme{"mailto:me", 6}, Scheme{"a+b-c.d9:x", 8},
                                         Scheme{"x:", 1}, Scheme{"9p:x", 0}, Scheme{":x", 0},
                                         Scheme{"a b:x", 0}, Scheme{"a_b:x", 0},
                                         Scheme{"faq.html", 0}, Scheme{"./c:x", 0},
                                         Scheme{"/c:x", 0}, Scheme{"", 0}));

}  // namespace
}  // namespace tarn::html

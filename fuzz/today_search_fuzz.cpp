// The TODAY search page built in process from the input as tarnapp.htl, an
// old tarn.htm waiting to be replaced. A build that refuses changes nothing;
// one that completes writes the fixed head, style and script as they stand
// (which the policy names by their hashes) around the template, and the
// template is read by a browser's tokenizer as lines of one `a` element
// each and nothing else: a start tag with at most an `href` or a `title`,
// text, its end tag. No collected byte makes a tag, a comment or another
// attribute, and an `href` as the browser reads it is relative or of the
// schemes http, https, ftp or mailto.
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "html/address.h"
#include "html/script_address.h"
#include "html/tokenizer.h"
#include "pages/build_rig.h"
#include "pages/sha256.h"
#include "pages/today_search_script.h"
#include "pages/today_search_text.h"

namespace {

using tarn::fuzz::require;
using Bytes = std::span<const std::uint8_t>;

Bytes bytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

bool equalIgnoringCase(Bytes a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(a[i]) != b[i]) return false;
  return true;
}

bool linkable(Bytes address) {
  const Bytes scheme = address.first(tarn::html::schemeLength(address));
  return scheme.empty() || equalIgnoringCase(scheme, "http") ||
         equalIgnoringCase(scheme, "https") || equalIgnoringCase(scheme, "ftp") ||
         equalIgnoringCase(scheme, "mailto");
}

/// Reads the template's lines as the browser's tokenizer does and gives
/// their number.
std::size_t readTemplate(std::string_view lines) {
  tarn::html::Tokenizer tokens(bytesOf(lines));
  std::size_t count = 0;
  for (;;) {
    tarn::html::Token open = tokens.next();
    if (open.kind == tarn::html::TokenKind::endOfFile) return count;
    require(open.kind == tarn::html::TokenKind::startTag && equalIgnoringCase(open.name, "a"),
            "each line begins with an a element");
    tarn::html::Attributes attributes(open);
    tarn::html::Attribute attribute;
    if (attributes.next(attribute)) {
      const bool href = equalIgnoringCase(attribute.name, "href");
      require(href || equalIgnoringCase(attribute.name, "title"), "an href or a title only");
      if (href) {
        std::vector<std::uint8_t> scratch;
        tarn::SystemMemory memory;
        require(linkable(tarn::html::decodedAddress(attribute.value, scratch, memory)),
                "only the schemes of pages and messages are linked");
      }
      require(!attributes.next(attribute), "one attribute at most");
    }
    tarn::html::Token token = tokens.next();
    if (token.kind == tarn::html::TokenKind::characters) {
      require(
          std::string_view(reinterpret_cast<const char*>(token.bytes.data()), token.bytes.size())
                  .find('\n') == std::string_view::npos,
          "a text stays on its line");
      token = tokens.next();
    }
    require(token.kind == tarn::html::TokenKind::endTag && equalIgnoringCase(token.name, "a"),
            "the text ends with the element's end tag");
    token = tokens.next();
    require(token.kind == tarn::html::TokenKind::characters && token.bytes.size() == 1 &&
                token.bytes[0] == '\n',
            "a line ends after its end tag");
    ++count;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file(reinterpret_cast<const char*>(data), size);
  tarn::test::BuildRig rig(file);
  rig.state.settings.outputStyle = tarn::kTodayStyle;
  const tarn::BuildResult result = rig.siteSearch();
  require(rig.files.text("tarnapp.htl") == file, "the append file is only read");
  if (!tarn::test::isBuilt(result)) {
    require(rig.files.text("tarn.htm") == tarn::test::kOldPage, "a refusal keeps tarn.htm");
    return 0;
  }
  const std::string page = rig.files.text("tarn.htm");
  require(page.starts_with(tarn::kTodayPageStart), "the page begins with its fixed head");
  const std::string script = "<script>" + std::string(tarn::kTodayScript) + "</script>\n";
  const std::string style = "<style>" + std::string(tarn::kTodayStyleSheet) + "</style>\n";
  require(page.ends_with(script + "</body>\n</html>\n"), "the script ends the page as it stands");
  require(page.find(style) != std::string::npos, "the style stands as it is");
  require(
      page.find("script-src " + tarn::hashSource(tarn::kTodayScript) + ";") != std::string::npos,
      "the policy names the script's hash");
  const std::string open = std::string(tarn::kTodayPageBody);
  const std::size_t from = page.find(open) + open.size();
  const std::size_t to = page.size() - script.size() - std::string("</body>\n</html>\n").size() -
                         std::string("</template>\n").size();
  require(page.compare(to, 12, "</template>\n") == 0, "the template ends before the script");
  require(readTemplate(std::string_view(page).substr(from, to - from)) == result.count,
          "one line for each result");
  return 0;
}

// Link type 5. The first byte gives the options (bit 0 Site Search, bit 1
// URL WORD, bit 2 a direct output file, bits 3 and 4 the page's path), the
// next two lastAppNumber (low byte first, below 10,050); the rest is the page.
//
// Given the page in a heap block of exactly its size, the link reader's
// steps stay within a fixed multiple of the page, both text forms find the
// same links, and the extraction writes whole lines of the append format:
// link lines whose address holds no quote, markup or control byte, or
// site-search entries numbered on from Last APP that the search page's
// builder reads back.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "check.h"
#include "core/limits.h"
#include "extract/every_link.h"
#include "html/links.h"

namespace {

using tarn::fuzz::require;
constexpr auto npos = std::string_view::npos;
constexpr std::array<const char*, 4> kPaths = {"index.htm", "docs/api/index.html",
                                               "my docs/a#b.htm", "../up/x.htm"};

bool hasControl(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 32; });
}

bool holdsLinkTag(std::string_view s) {
  for (std::size_t i = s.find('<'); i != npos; i = s.find('<', i + 1)) {
    std::string word(s.substr(i + 1, 6));
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (word == "A HREF") return true;
  }
  return false;
}

/// The hrefs that the reader finds in `form`, and checks its steps.
std::vector<std::string> hrefs(std::span<const std::uint8_t> page, tarn::html::TextForm form) {
  tarn::SystemMemory memory;
  tarn::html::LinkReader reader(page, form, memory);
  std::vector<std::string> found;
  tarn::html::Link link;
  while (reader.next(link)) {
    found.emplace_back(link.href.begin(), link.href.end());
    std::string_view text(reinterpret_cast<const char*>(link.text.data()), link.text.size());
    require(!hasControl(text), "a text holds no byte below 20h");
    require(text.empty() || (text.front() != ' ' && text.back() != ' '), "a text is trimmed");
    require(text.find("  ") == npos, "a text holds no two blanks in a row");
  }
  require(reader.steps() <= 8 * page.size() + 512, "the pass takes steps linear in the page");
  return found;
}

void checkLinkLines(std::string_view out) {
  constexpr std::string_view kStart = "<A HREF=\"", kEnd = "</A><BR>";
  for (std::size_t at = 0; at < out.size();) {
    const std::size_t cr = out.find("\r\n", at);
    require(cr != npos, "every line ends with CR LF");
    const std::string_view line = out.substr(at, cr - at);
    require(!hasControl(line), "no byte below 20h inside a line");
    require(line.starts_with(kStart) && line.ends_with(kEnd), "a link line has its start and end");
    const std::size_t quote = line.find('"', kStart.size());
    require(quote != npos && line.substr(quote, 2) == "\">", "the address ends with \">");
    const std::string_view address = line.substr(kStart.size(), quote - kStart.size());
    require(!address.empty(), "no empty address");
    require(address.find_first_of("<>") == npos, "no markup in an address");
    at = cr + 2;
  }
}

std::size_t checkEntries(std::string_view out, std::uint16_t first) {
  std::size_t entries = 0;
  for (std::size_t at = 0; at < out.size(); ++entries) {
    const std::string number = std::to_string(first + entries);
    for (std::string_view field : {"urlsArray[", "namesArray["}) {
      const std::string head = std::string(field) + number + "]=\"";
      require(out.substr(at).starts_with(head), "an entry line begins with its field and number");
      const std::size_t from = at + head.size();
      const std::size_t quote = out.find('"', from);
      require(quote != npos && out.substr(quote, 3) == "\"\r\n",
              "an entry line ends with \" CR LF");
      const std::string_view value = out.substr(from, quote - from);
      require(!value.empty(), "no empty address or text");
      require(!hasControl(value), "no byte below 20h inside an entry");
      at = quote + 3;
    }
  }
  require(!holdsLinkTag(out), "no entry holds what marks link lines");
  return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  tarn::Settings settings;
  settings.siteSearchOption = data[0] & 1 ? tarn::kYes : tarn::kNo;
  settings.urlWordOption = data[0] & 2 ? tarn::kYes : tarn::kNo;
  const bool toAppendFile = !(data[0] & 4);
  const std::string path = kPaths[data[0] >> 3 & 3];
  settings.lastAppNumber = static_cast<std::int16_t>((data[1] | data[2] << 8) % 10050);
  tarn::fuzz::ExactCopy page(std::span<const std::uint8_t>(data + 3, size - 3));

  require(hrefs(page.span(), tarn::html::TextForm::withoutTags) ==
              hrefs(page.span(), tarn::html::TextForm::withTags),
          "both text forms find the same links");

  tarn::SystemMemory memory;
  std::vector<std::uint8_t> out;
  const tarn::Extraction extraction =
      tarn::extractEveryLink(page.span(), settings, path, toAppendFile, memory, out);
  const tarn::ExtractOutcome outcome = extraction.outcome;
  const std::string_view lines(reinterpret_cast<const char*>(out.data()), out.size());
  if (!tarn::isYes(settings.siteSearchOption)) {
    require(outcome == tarn::ExtractOutcome::ok, "link lines always complete");
    require(extraction.numbersGiven == 0, "link lines take no numbers");
    checkLinkLines(lines);
    return 0;
  }
  const std::uint16_t given = extraction.numbersGiven;
  if (outcome == tarn::ExtractOutcome::entryNumberTooLarge) {
    require(static_cast<std::uint16_t>(settings.lastAppNumber + given) > tarn::kMaxEntryNumber,
            "the limit is passed when it is said");
    return 0;
  }
  const auto first = static_cast<std::uint16_t>(settings.lastAppNumber + 1);
  require(given == checkEntries(lines, first), "each entry takes one number");
  return 0;
}

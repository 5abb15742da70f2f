// Page loading with the link extractors. The first byte gives the link type
// (-1 to 6: 0 to 4 the classic modes, 5 every link, the ends working as 1),
// the second the options (bit 0 URL WORD, bit 1 Site Search, bit 2 APPEND,
// bit 4 Compress, each set for NO; bit 3 an old tarnapp.htl; bit 5 the page
// in a folder), the next two lastAppNumber (low byte first, below 10,050);
// the rest is the page.
//
// The join keeps no byte below 32 and every byte above 32; the classic
// extractor, given the joined text in a block of exactly its size, writes
// whole lines of the append format. Link type 5, given the page as written
// in a block of exactly its size, reads it in steps linear in its size and
// writes lines that read back as they were written: each link line, read
// as HTML, is the one link of its address (and, without tags, of its text),
// and the entries are numbered on from Last APP. A whole extraction run in
// process writes just that.
#include <string>
#include <vector>

#include "check.h"
#include "core/limits.h"
#include "extract/every_link.h"
#include "extract/link_extractor.h"
#include "extract/page_join.h"
#include "html/links.h"
#include "link_list_reference.h"
#include "runs/extraction.h"
#include "settings/settings_file.h"
#include "shell/extraction_run.h"
#include "sort/link_lines.h"
#include "support/rig.h"

namespace {

using tarn::fuzz::bytes;
using tarn::fuzz::require;
using tarn::fuzz::text;
constexpr auto npos = std::string_view::npos;
const std::string kOldAppend = "<A HREF=\"old\">Old</A><BR>\r\n";

bool startsWithFolded(std::string_view s, std::string_view lowerWord) {
  if (s.size() < lowerWord.size()) return false;
  for (std::size_t i = 0; i < lowerWord.size(); ++i) {
    char c = s[i] >= 'A' && s[i] <= 'Z' ? static_cast<char>(s[i] + 32) : s[i];
    if (c != lowerWord[i]) return false;
  }
  return true;
}

/// Whether the link text ends where the closing tag of a link first stands.
/// Inner tags kept in the text carry the byte after their "<" or "</"
/// along unchanged, so a closing tag may stand inside it only directly
/// behind one of those.
bool endsAtClosingTag(std::string_view s) {
  for (std::size_t i = s.find("</"); i != npos; i = s.find("</", i + 1)) {
    if (!startsWithFolded(s.substr(i + 2), "a")) continue;
    bool carried = (i >= 1 && s[i - 1] == '<') || (i >= 2 && s.substr(i - 2, 2) == "</");
    if (!carried) return false;
  }
  return true;
}

/// Whether `address` passes the link-type and Link Exchange tests that
/// every address written passed. `known` is how many bytes of the address
/// are sure to be the page's.
bool passesTests(std::string_view address, std::size_t known, int mode) {
  if (startsWithFolded(address, "tracker")) return false;
  if ((mode == 0 || mode >= 3) && startsWithFolded(address, "leader")) return false;
  if ((mode == 0 || mode == 2) && known >= 5) {
    bool h = address[0] == 'h' || address[0] == 'H';
    bool secure = known >= 6 && (address[4] == 's' || address[4] == 'S') && address[5] == ':';
    bool http = h && (address[4] == ':' || secure);
    if (http != (mode == 2)) return false;
  }
  return true;
}

void checkAddress(std::string_view address, std::size_t known, int mode) {
  require(passesTests(address, known, mode), "the link-type and Link Exchange tests hold");
}

/// Link lines: the tag start, the rest of the tag through its '>', a text
/// without the closing tag (without any '<' when inner tags are left out),
/// "</A><BR>", CR LF.
void checkLinkLines(std::string_view out, int mode, bool keepTags) {
  for (std::size_t at = 0; at < out.size();) {
    std::size_t cr = out.find('\r', at);
    require(cr != npos && cr + 1 < out.size() && out[cr + 1] == '\n', "lines end with CR LF");
    std::string_view line = out.substr(at, cr - at);
    require(line.find('\n') == npos, "no line feed inside a line");
    std::string_view start = "<A HREF=\"";
    if (mode == 4)
      start = line.starts_with("<A HREF=\"https://") ? "<A HREF=\"https://" : "<A HREF=\"http://";
    require(
        line.starts_with(start) && line.ends_with("</A><BR>") && line.size() >= start.size() + 8,
        "a link line has its start and end");
    std::string_view body = line.substr(start.size(), line.size() - start.size() - 8);
    std::size_t tagEnd = body.find('>');
    require(tagEnd != npos, "the tag is written through its '>'");
    std::string_view linkText = body.substr(tagEnd + 1);
    require(endsAtClosingTag(linkText), "the link text ends at the closing tag");
    if (!keepTags) require(linkText.find('<') == npos, "inner tags are left out");
    checkAddress(body, tagEnd, mode);
    at = cr + 2;
  }
}

/// Reads `field` then `number` then "]=\"" at `at`; the quoted rest, up to
/// the next double quote, must be followed by CR LF. Returns the rest.
std::string_view readEntryLine(std::string_view out, std::size_t& at, std::string_view field,
                               std::uint16_t number) {
  std::string head = std::string(field) + std::to_string(number) + "]=\"";
  require(out.substr(at).starts_with(head), "an entry line begins with its field and number");
  std::size_t from = at + head.size();
  std::size_t quote = out.find('"', from);
  require(quote != npos && out.substr(quote, 3) == "\"\r\n", "an entry line ends with \" CR LF");
  std::string_view rest = out.substr(from, quote - from);
  require(rest.find_first_of("\r\n") == npos, "no line end inside an entry line");
  at = quote + 3;
  return rest;
}

/// Site-search entries: pairs of address and names lines with the same
/// number, consecutive from `first`. Returns the number of entries.
std::size_t checkEntries(std::string_view out, std::uint16_t first, int mode, bool keepTags) {
  std::size_t entries = 0;
  for (std::size_t at = 0; at < out.size(); ++entries) {
    auto number = static_cast<std::uint16_t>(first + entries);
    std::string_view address = readEntryLine(out, at, "urlsArray[", number);
    // Modes 3 and 4 write an https address with its scheme in small
    // letters, and tested it behind the scheme.
    std::string_view secure = "https://";
    bool tested =
        passesTests(address, address.size(), mode) ||
        (mode >= 3 && address.starts_with(secure) &&
         passesTests(address.substr(secure.size()), address.size() - secure.size(), mode));
    require(tested, "the link-type and Link Exchange tests hold");
    std::string_view name = readEntryLine(out, at, "namesArray[", number);
    require(!name.empty(), "an empty link text is written as !!");
    require(endsAtClosingTag(name), "the link text ends at the closing tag");
    if (!keepTags) require(name.find('<') == npos, "inner tags are left out");
  }
  return entries;
}

/// Link type 5's link lines: each, read as HTML on its own, holds one link,
/// whose address is the one written and, in the form without tags, whose
/// text is the one written.
void checkEveryLinkLines(std::string_view out, bool keepTags) {
  constexpr std::string_view kStart = "<A HREF=\"", kEnd = "</A><BR>";
  for (std::size_t at = 0; at < out.size();) {
    const std::size_t cr = out.find("\r\n", at);
    require(cr != npos, "lines end with CR LF");
    const std::string_view line = out.substr(at, cr - at);
    require(line.find_first_of("\r\n") == npos, "no line end inside a line");
    require(line.starts_with(kStart) && line.ends_with(kEnd), "a link line has its start and end");
    const std::size_t quote = line.find('"', kStart.size());
    require(quote != npos && line.substr(quote, 2) == "\">", "the address ends with \">");
    const std::string_view address = line.substr(kStart.size(), quote - kStart.size());
    const std::string_view linkText = line.substr(quote + 2, line.size() - quote - 2 - kEnd.size());

    tarn::SystemMemory memory;
    const tarn::html::TextForm form =
        keepTags ? tarn::html::TextForm::withTags : tarn::html::TextForm::withoutTags;
    tarn::html::LinkReader reader(bytes(line), form, memory);
    tarn::html::Link link;
    require(reader.next(link), "a link line reads back as a link");
    require(text(link.href) == address, "the address reads back as written");
    if (!keepTags) require(text(link.text) == linkText, "the text reads back as written");
    require(!reader.next(link), "a link line holds one link");
    at = cr + 2;
  }
}

/// Link type 5's site-search entries: pairs of lines numbered on from
/// `first`, neither string empty. Returns the number of entries.
std::size_t checkEveryLinkEntries(std::string_view out, std::uint16_t first) {
  std::size_t entries = 0;
  for (std::size_t at = 0; at < out.size(); ++entries) {
    const auto number = static_cast<std::uint16_t>(first + entries);
    require(!readEntryLine(out, at, "urlsArray[", number).empty(), "no empty address");
    require(!readEntryLine(out, at, "namesArray[", number).empty(), "no empty text");
  }
  return entries;
}

/// The link reader's steps over `page` in both forms stay within a fixed
/// multiple of its size.
void checkLinearSteps(std::span<const std::uint8_t> page) {
  for (auto form : {tarn::html::TextForm::withoutTags, tarn::html::TextForm::withTags}) {
    tarn::SystemMemory memory;
    tarn::html::LinkReader reader(page, form, memory);
    tarn::html::Link link;
    while (reader.next(link)) {
    }
    require(reader.steps() <= 8 * page.size() + 512, "the pass takes steps linear in the page");
  }
}

void checkJoin(std::string_view page, std::string_view joined, bool lineBreak) {
  auto above32 = [](std::string_view s) {
    std::string kept;
    for (char c : s)
      if (static_cast<unsigned char>(c) > 32) kept += c;
    return kept;
  };
  for (char c : joined)
    require(static_cast<unsigned char>(c) >= 32, "the join drops bytes below 32");
  require(above32(joined) == above32(page), "the join keeps every byte above 32");
  bool early = false;
  for (std::size_t i = 0; i + 2 < page.size(); ++i) early |= page[i] == '\r' || page[i] == '\n';
  require(lineBreak == early, "the line-break flag");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarn::fuzz;
  if (size < 4) return 0;
  tarn::Settings settings;
  settings.urlType = static_cast<std::int16_t>(data[0] % 8 - 1);
  settings.urlWordOption = data[1] & 1;
  settings.siteSearchOption = data[1] >> 1 & 1;
  settings.appendOption = data[1] >> 2 & 1;
  settings.compressOption = data[1] >> 4 & 1;
  bool oldAppend = data[1] & 8;
  const std::string folder = data[1] & 32 ? "docs/" : "";
  settings.lastAppNumber = static_cast<std::int16_t>((data[2] | data[3] << 8) % 10050);
  std::span<const std::uint8_t> page(data + 4, size - 4);
  const bool everyLink = settings.urlType == tarn::kEveryLinkType;
  int mode = settings.urlType >= 0 && settings.urlType <= 4 ? settings.urlType : 1;

  std::vector<std::uint8_t> joined;
  bool lineBreak = tarn::joinPage(page, joined);
  checkJoin(text(page), text(joined), lineBreak);

  std::vector<std::uint8_t> out;
  tarn::SystemMemory memory;
  bool siteSearch = tarn::isYes(settings.siteSearchOption);
  bool keepTags = tarn::isYes(settings.urlWordOption);
  bool append = tarn::isYes(settings.appendOption);
  tarn::Extraction extraction;
  if (everyLink) {
    ExactCopy asWritten(page);
    checkLinearSteps(asWritten.span());
    extraction = tarn::extractEveryLink(asWritten.span(), settings, folder + "page.htm", append,
                                        memory, out);
  } else {
    ExactCopy scanned(joined);
    extraction = tarn::extractLinks(scanned.span(), settings, memory, out);
  }
  const tarn::ExtractOutcome outcome = extraction.outcome;
  const std::uint16_t given = extraction.numbersGiven;
  std::string lines = text(out);
  if (outcome == tarn::ExtractOutcome::ok) {
    auto first = static_cast<std::uint16_t>(settings.lastAppNumber + 1);
    if (everyLink && siteSearch) {
      require(given == checkEveryLinkEntries(lines, first), "each entry takes one number");
    } else if (siteSearch) {
      std::size_t entries = checkEntries(lines, first, mode, keepTags);
      require(given == entries || given == entries + 1,
              "each entry takes a number, one dropped at the end at most");
    } else {
      if (everyLink) {
        checkEveryLinkLines(lines, keepTags);
      } else {
        checkLinkLines(lines, mode, keepTags);
      }
      require(given == 0, "link lines take no numbers");
    }
  }

  // The whole run, in process, on the same page.
  tarn::test::Rig rig;
  rig.state.settings = settings;
  std::string name = folder + "page.htm";
  rig.files.put(name, text(page));
  if (oldAppend) rig.files.put("tarnapp.htl", kOldAppend);
  std::copy(name.begin(), name.end(), rig.state.sourceName.begin());
  rig.state.sourceName[name.size()] = 0;
  tarn::Ending ending = tarn::runExtraction(rig.state);

  std::string oldFile = oldAppend ? kOldAppend : "";
  bool fits = !append || oldFile.size() + lines.size() <= tarn::kMaxFileBytes;
  // The old append file holds link lines: entries may not join them.
  bool sameKind = !(append && oldAppend && siteSearch && !lines.empty());
  bool completes = page.size() <= tarn::kMaxFileBytes && (everyLink || lineBreak) &&
                   outcome == tarn::ExtractOutcome::ok && fits && sameKind;
  require(ending == tarn::Ending{completes ? 0 : 1}, "the run completes exactly when it may");
  if (!completes) {
    require(rig.files.replaced().empty(), "a refused run writes nothing");
    return 0;
  }
  require(rig.files.text("tarn.cfg") ==
              text(tarn::encodeSettings(tarn::savedSettings(settings, given))),
          "the settings are saved with the numbers the extraction gave");
  require(rig.files.text(name) == text(page), "the page is only read");
  if (append) {
    require(rig.files.text("tarnapp.htl") == oldFile + lines, "the lines go at the file's end");
    return 0;
  }
  require(!oldAppend || rig.files.text("tarnapp.htl") == kOldAppend,
          "direct output leaves the append file alone");
  std::string direct = rig.files.text(folder + "page.htl");
  if (siteSearch) {
    require(direct == lines, "direct site-search output is the entries as they stand");
  } else {
    std::string sorted = text(tarn::sortLinkLines(out, false, memory, [] {}).text);
    checkLinkList(lines, sorted);
    if (tarn::isYes(settings.compressOption)) sorted = compressed(sorted);
    require(direct == sorted, "direct link lines go through the sort");
  }
  return 0;
}

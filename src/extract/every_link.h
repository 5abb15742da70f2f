// Link type 5, every link in any HTML form: the links of a page read as a
// browser reads them, written as link lines or as numbered site-search
// entries, in the formats of the append file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/memory.h"
#include "core/settings_values.h"
#include "extract/link_extractor.h"

namespace tarn {

/// Link type kEveryLinkType. Reads the links of `page` (which comes as
/// written, not joined: PageForm::asWritten) in the page's character set
/// (html::readPageText: converted to UTF-8, or read as windows-1252 when the
/// system cannot convert its set, which the result then tells), as
/// html::LinkReader finds them, and appends those it keeps to `out`.
///
/// An address has two forms: as written, the link's `href` trimmed of
/// blanks and bytes below 20h at both ends, with the bytes below 20h inside
/// dropped (blanks inside stay); and as a browser reads it, its character
/// references decoded and then trimmed and cleaned so (html::decodedAddress).
/// Link lines, which are HTML, get the form as written; site-search entries,
/// which are JavaScript strings, the decoded form. A link is left out when
/// its written address is empty or begins with "tracker" in any letter
/// case, or when the address it gets runs script (html::runsScript: in a
/// site-search entry decoded once more, as the search page writes its
/// results as HTML).
///
/// Where it points: an address whose decoded form has a scheme is written
/// as it is ("&#109;ailto:" and "http&#58;//" too). The page's first `base`
/// with an `href` (wherever it stands) resolves every other address (RFC
/// 3986), unless its address runs script, when it is passed over as a
/// browser passes it; the base is read in its decoded form, and a relative
/// one is itself resolved first against the page's own address, as a
/// browser does. Without a base, a rooted address (one beginning with '/')
/// stays as it is, and so does a relative one in a direct output file,
/// which stands beside the page. In output to the append file
/// (`toAppendFile`), which serves the current folder, the page's own
/// address is `pagePath` (its path as found, folder part included) and a
/// relative address is resolved against it: "faq.html" from
/// "docs/api/index.html" gives "docs/api/faq.html", "#top" gives
/// "docs/api/index.html#top". In a direct output file the page's own address
/// is its file name. The page's path goes into addresses with its blanks,
/// control bytes, DEL and the bytes of `"#%:<>?[\]` written as %XX.
///
/// With settings.siteSearchOption YES each link is a site-search entry
/// (lines/entry.h) under the next entry number (EntryNumbers, on from
/// settings.lastAppNumber), its text with '"' written as an apostrophe and
/// "!!" for an empty one. An address whose scheme is not http, https,
/// ftp or mailto is left out there; a relative one that does not begin with
/// "./" or "../" gets "./" in front. With NO each link is a link line
/// (lines/link_line.h), and takes no number. In both, the address has '"',
/// '<' and '>' written as "&quot;", "&lt;" and "&gt;".
/// settings.urlWordOption YES writes the texts with their tags.
///
/// With `toAppendFile`, writing stops behind the first whole line that takes
/// what this call appended past kMaxFileBytes, as no append can take it.
/// entryNumberTooLarge when an entry would pass kMaxEntryNumber; `out` is
/// then left as the pass had it when it stopped. Every buffer grows through
/// `memory`; OutOfMemory when it is refused. `out` is
/// reserved at once: room for three times the page for a direct output
/// file, for kMaxFileBytes at most for the append file.
Extraction extractEveryLink(std::span<const std::uint8_t> page, const Settings& settings,
                            const std::string& pagePath, bool toAppendFile, Memory& memory,
                            std::vector<std::uint8_t>& out);

}  // namespace tarn

#include "extract/every_link.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/limits.h"
#include "core/text.h"
#include "extract/link_exchange.h"
#include "html/address.h"
#include "html/links.h"
#include "html/page_conversion.h"
#include "html/script_address.h"
#include "lines/entry.h"
#include "lines/link_line.h"

namespace tarn {

namespace {

using html::Bytes;

/// The longest address that clean() looks through byte by byte.
constexpr std::size_t kShortAddress = 32;

/// The scheme that `address` begins with, without its ':'; empty when none.
Bytes schemeOf(Bytes address) { return address.first(html::schemeLength(address)); }

bool isOneOf(Bytes scheme, std::initializer_list<std::string_view> schemes) {
  for (std::string_view name : schemes)
    if (equalIgnoringCase(scheme, name)) return true;
  return false;
}

/// The page's path as an address: the bytes that an address reads another
/// way, or that a link line cannot hold, as %XX.
std::vector<std::uint8_t> pathAddress(std::string_view path, Memory& memory) {
  constexpr std::string_view kEncoded = "\"#%:<>?[\\]";
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::vector<std::uint8_t> address;
  reserveThrough(memory, address, path.size() * 3);
  for (char c : path) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte <= ' ' || byte == 0x7F || kEncoded.find(c) != std::string_view::npos) {
      address.push_back('%');
      address.push_back(static_cast<std::uint8_t>(kHex[byte >> 4]));
      address.push_back(static_cast<std::uint8_t>(kHex[byte & 15]));
    } else {
      address.push_back(byte);
    }
  }
  return address;
}

/// The first '"', '<' or '>' in [at, end), or `end`; `begin` is where the
/// bytes begin, at or before `at`. Where the machine compares 16 bytes at
/// once (SSE2) they go 16 at a time, the last ones as the 16 bytes that end
/// at `end` when there are that many; elsewhere eight at a time where a
/// word's first byte is its lowest; and byte by byte behind them.
const std::uint8_t* markupIn(const std::uint8_t* begin, const std::uint8_t* at,
                             const std::uint8_t* end) {
#if defined(__SSE2__)
  const auto marks = [](const std::uint8_t* from) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')),
                                                   _mm_cmpeq_epi8(bytes, _mm_set1_epi8('<'))),
                                      _mm_cmpeq_epi8(bytes, _mm_set1_epi8('>')));
    return static_cast<unsigned>(_mm_movemask_epi8(hits));
  };
  for (; end - at >= 16; at += 16)
    if (const unsigned found = marks(at); found != 0) return at + std::countr_zero(found);
  if (at != end && end - begin >= 16) {
    // The bytes in front of `at` in the last 16 are shifted out.
    const unsigned found = marks(end - 16) >> (16 - (end - at));
    return found != 0 ? at + std::countr_zero(found) : end;
  }
#endif
  if constexpr (std::endian::native == std::endian::little) {
    for (; end - at >= 8; at += 8) {
      std::uint64_t word;
      std::memcpy(&word, at, 8);
      const std::uint64_t found =
          bytesEqualTo(word, '"') | bytesEqualTo(word, '<') | bytesEqualTo(word, '>');
      if (found != 0) return at + std::countr_zero(found) / 8;
    }
  }
  while (at != end && *at != '"' && *at != '<' && *at != '>') ++at;
  return at;
}

class EveryLink {
 public:
  EveryLink(Bytes page, const Settings& settings, const std::string& pagePath, bool toAppendFile,
            Memory& memory, std::vector<std::uint8_t>& out)
      : page_(page),
        lastAppNumber_(settings.lastAppNumber),
        numbers_(lastAppNumber_),
        toAppendFile_(toAppendFile),
        siteSearch_(isYes(settings.siteSearchOption)),
        form_(isYes(settings.urlWordOption) ? html::TextForm::withTags
                                            : html::TextForm::withoutTags),
        memory_(memory),
        out_(out),
        outStart_(out.size()),
        pageAddress_(pathAddress(toAppendFile
                                     ? std::string_view(pagePath)
                                     : std::string_view(pagePath).substr(pagePath.rfind('/') + 1),
                                 memory)) {}

  Extraction run() {
    // The output is reserved at once, so that it is seldom copied while it
    // grows (a copy holds it twice): for a direct output file at three times
    // the page, as much as the densest links give; the append file takes
    // no more than kMaxFileBytes.
    const std::size_t room = 3 * page_.size();
    reserveThrough(memory_, out_,
                   outStart_ + (toAppendFile_ ? std::min(room, kMaxFileBytes) : room));
    // The base counts for every link, also for those in front of it. A page
    // that has its base behind a link is read a second time, knowing it.
    if (std::optional<Bytes> lateBase = pass(std::nullopt)) {
      out_.resize(outStart_);
      numbers_ = EntryNumbers(lastAppNumber_);
      pass(lateBase);
    }
    return {outcome_, numbers_.given()};
  }

 private:
  /// Reads the page once. Without `base`, the base is taken where the page
  /// has it; when that comes behind a link, the pass gives it back, to be
  /// read again with it. Once writing has stopped, a pass that may still
  /// meet such a base reads on only to look for it.
  std::optional<Bytes> pass(std::optional<Bytes> base) {
    html::LinkReader reader(page_, form_, memory_);
    bool baseSettled = base.has_value();
    setBase(base);
    outcome_ = ExtractOutcome::ok;
    bool writing = true;
    std::size_t links = 0;
    html::Link link;
    while (reader.next(link)) {
      if (!baseSettled && reader.base()) {
        if (links > 0) return reader.base();
        setBase(reader.base());
        baseSettled = true;
      }
      ++links;
      if (!writing) continue;
      if (!write(link)) {
        outcome_ = ExtractOutcome::entryNumberTooLarge;
        writing = false;
      } else if (toAppendFile_ && out_.size() - outStart_ > kMaxFileBytes) {
        writing = false;
      }
      if (!writing && baseSettled) break;
    }
    if (!baseSettled && reader.base() && links > 0) return reader.base();
    return std::nullopt;
  }

  /// Takes `base` (none for a page without one) as the base of the
  /// relative addresses. A base whose address runs script is passed over,
  /// as a browser passes it over.
  void setBase(std::optional<Bytes> base) {
    hasBase_ = false;
    if (!base) return;
    const Forms forms = formsOf(*base, baseScratch_);
    if (html::runsScript(forms.written) || html::runsScript(forms.decoded)) return;
    hasBase_ = true;
    base_.clear();
    if (html::schemeLength(forms.decoded) > 0) {
      reserveThrough(memory_, base_, forms.decoded.size());
      base_.assign(forms.decoded.begin(), forms.decoded.end());
    } else {
      html::resolveReference(pageAddress_, forms.decoded, base_, memory_);
    }
  }

  /// `href` trimmed of blanks and bytes below 20h at both ends, with the
  /// bytes below 20h inside dropped; in `scratch` when it had such bytes.
  /// `ampersand` tells whether it holds a '&'.
  Bytes clean(Bytes href, std::vector<std::uint8_t>& scratch, bool& ampersand) {
    std::size_t from = 0;
    std::size_t to = href.size();
    while (from < to && href[from] <= ' ') ++from;
    while (to > from && href[to - 1] <= ' ') --to;
    const Bytes trimmed = href.subspan(from, to - from);
    // Most addresses are short: looked at in a loop, which costs less than
    // a call.
    ampersand = trimmed.size() <= kShortAddress
                    ? std::find(trimmed.begin(), trimmed.end(), '&') != trimmed.end()
                    : findByte(trimmed, 0, '&') != trimmed.size();
    if (std::none_of(trimmed.begin(), trimmed.end(), [](std::uint8_t c) { return c < ' '; }))
      return trimmed;
    scratch.clear();
    reserveThrough(memory_, scratch, trimmed.size());
    for (std::uint8_t c : trimmed)
      if (c >= ' ') scratch.push_back(c);
    return scratch;
  }

  /// The two forms of an address: as written, clean(); and as a browser
  /// reads it, its character references decoded (html::decodedAddress),
  /// then cleaned the same way. They are one when it holds no '&'.
  struct Forms {
    Bytes written;
    Bytes decoded;
  };
  struct FormsScratch {
    std::vector<std::uint8_t> written;
    std::vector<std::uint8_t> decoded;
    std::vector<std::uint8_t> cleaned;
  };
  Forms formsOf(Bytes href, FormsScratch& scratch) {
    bool ampersand = false;
    const Bytes written = clean(href, scratch.written, ampersand);
    if (!ampersand) return {written, written};
    const Bytes decoded = html::decodedAddress(written, scratch.decoded, memory_);
    return {written, clean(decoded, scratch.cleaned, ampersand)};
  }

  /// Where the address of `href` points, for this output; false when the
  /// link is left out.
  bool address(Bytes href) {
    const Forms forms = formsOf(href, hrefScratch_);
    if (forms.written.empty() || isLinkExchangeAddress(forms.written, false)) return false;
    // A link line is HTML, which a browser reads as it reads the page: it
    // gets the address as written. A site-search entry is a JavaScript
    // string: it gets the address as the browser read it. Whether the
    // address is absolute is the browser's reading.
    address_ = siteSearch_ ? forms.decoded : forms.written;
    dotSlash_ = false;
    if (html::schemeLength(forms.decoded) == 0) {
      const bool rooted = !forms.decoded.empty() && forms.decoded[0] == '/';
      if (hasBase_ || (toAppendFile_ && !rooted)) {
        // The browser resolves the decoded form: "&#47;x" is rooted. A link
        // line whose references the decoding changed gets the result with
        // its '&' written as "&amp;", which the browser reads back as '&'.
        const bool rewritten =
            !siteSearch_ && !std::equal(forms.written.begin(), forms.written.end(),
                                        forms.decoded.begin(), forms.decoded.end());
        resolved_.clear();
        html::resolveReference(hasBase_ ? Bytes(base_) : Bytes(pageAddress_), forms.decoded,
                               resolved_, memory_);
        address_ = rewritten ? ampersandsWritten(resolved_) : Bytes(resolved_);
      }
    }
    // The address as it is written must not run script when a browser
    // reads it: a link line's once, a site-search entry's once more, as the
    // search page writes its results as HTML.
    if (html::runsScript(address_)) return false;
    if (!siteSearch_) return true;
    if (const Bytes scheme = schemeOf(address_); !scheme.empty())
      return isOneOf(scheme, {"http", "https", "ftp", "mailto"});
    dotSlash_ = address_[0] != '/' && !startsWith(address_, "./") && !startsWith(address_, "../");
    return true;
  }

  /// `address` with each '&' written as "&amp;", in escaped_.
  Bytes ampersandsWritten(Bytes address) {
    escaped_.clear();
    reserveThrough(memory_, escaped_, address.size() + 4 * countByte(address, '&'));
    for (std::uint8_t c : address) {
      if (c == '&')
        escaped_.insert(escaped_.end(), {'&', 'a', 'm', 'p', ';'});
      else
        escaped_.push_back(c);
    }
    return escaped_;
  }

  /// Opens the room up to lineEnd_ for put() to write in: in line_ when it
  /// fits there, else behind the output itself; close() puts what was
  /// written behind the output. The bytes are copied through a pointer, as
  /// a vector's insert is slow for a few bytes, and a line of the usual
  /// size is put together beside the output, so that no room is zeroed.
  void open() {
    const std::size_t room = lineEnd_ - out_.size();
    inLine_ = room <= line_.size();
    if (inLine_) {
      to_ = line_.data();
    } else {
      const std::size_t start = out_.size();
      out_.resize(lineEnd_);
      to_ = out_.data() + start;
    }
  }
  void close() {
    if (inLine_)
      out_.insert(out_.end(), line_.data(), to_);
    else
      out_.resize(static_cast<std::size_t>(to_ - out_.data()));
  }

  void put(const std::uint8_t* from, const std::uint8_t* to) { to_ = std::copy(from, to, to_); }
  void put(Bytes bytes) { put(bytes.data(), bytes.data() + bytes.size()); }
  void put(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    put(bytes, bytes + text.size());
  }

  void putAddress() {
    if (dotSlash_) put("./");
    // Runs without '"', '<' or '>' are copied whole.
    const std::uint8_t* from = address_.data();
    const std::uint8_t* const end = from + address_.size();
    const std::uint8_t* const begin = from;
    for (const std::uint8_t* at = markupIn(begin, from, end); at != end;
         at = markupIn(begin, at, end)) {
      const std::uint8_t c = *at;
      put(from, at);
      put(c == '"' ? "&quot;" : c == '<' ? "&lt;" : "&gt;");
      from = ++at;
    }
    put(from, end);
  }

  /// Writes the link if it is kept; false when its entry number would pass
  /// the limit.
  bool write(const html::Link& link) {
    if (!address(link.href)) return true;
    // Room for the longest line: each address byte may take six bytes.
    const std::size_t most = 64 + 6 * address_.size() + link.text.size();
    reserveThrough(memory_, out_, out_.size() + most);
    lineEnd_ = out_.size() + most;
    open();
    if (!siteSearch_) {
      put(kLinkLineStart);
      putAddress();
      put(kLinkLineTagEnd);
      put(link.text);
      put(kLinkLineEnd);
      close();
      return true;
    }
    const bool numbered = numbers_.next();
    put(kAddressLineStart);
    close();
    if (!numbered) return false;
    numbers_.put(out_);
    open();
    put(kEntryNumberEnd);
    putAddress();
    put(kBetweenEntryLines);
    close();
    numbers_.put(out_);
    open();
    put(kEntryNumberEnd);
    if (link.text.empty()) put(kEmptyEntryText);
    for (std::uint8_t c : link.text) *to_++ = entryTextByte(c);
    put(kEntryLineEnd);
    close();
    return true;
  }

  const Bytes page_;
  const std::int16_t lastAppNumber_;
  EntryNumbers numbers_;
  const bool toAppendFile_;
  const bool siteSearch_;
  const html::TextForm form_;
  Memory& memory_;
  std::vector<std::uint8_t>& out_;
  const std::size_t outStart_;
  const std::vector<std::uint8_t> pageAddress_;
  ExtractOutcome outcome_ = ExtractOutcome::ok;

  bool hasBase_ = false;
  /// The base as a browser reads it, made absolute or a path from the
  /// folder of the output.
  std::vector<std::uint8_t> base_;
  FormsScratch baseScratch_;

  FormsScratch hrefScratch_;
  std::vector<std::uint8_t> resolved_;
  /// The resolved address of a link line with its '&' written, for address().
  std::vector<std::uint8_t> escaped_;
  /// The address to write for the link at hand, and whether "./" goes first.
  Bytes address_;
  bool dotSlash_ = false;
  /// Where the room reserved for the line at hand ends in the output.
  std::size_t lineEnd_ = 0;
  /// A line put together, and where put() writes next: in it, or in the
  /// output (inLine_ false).
  std::array<std::uint8_t, 1024> line_;
  bool inLine_ = false;
  std::uint8_t* to_ = nullptr;
};

}  // namespace

Extraction extractEveryLink(std::span<const std::uint8_t> page, const Settings& settings,
                            const std::string& pagePath, bool toAppendFile, Memory& memory,
                            std::vector<std::uint8_t>& out) {
  std::vector<std::uint8_t> converted;
  const html::PageText read = html::readPageText(page, converted, memory);
  Extraction extraction = EveryLink(read.text, settings, pagePath, toAppendFile, memory, out).run();
  extraction.readAsWindows1252 = read.unsupported;
  return extraction;
}

}  // namespace tarn

#include "extract/link_extractor.h"

#include <algorithm>
#include <string_view>

#include "core/text.h"
#include "extract/link_exchange.h"
#include "html/script_address.h"
#include "lines/entry.h"
#include "lines/link_line.h"

namespace tarn {

namespace {

/// How a link is recognised; modes 3 and 4 compare all of it, the others
/// only up to and including the double quote.
constexpr std::string_view kLinkStart = "<a href=\"http://";
/// The same for an https address, which modes 3 and 4 recognise too: it
/// parts from the http form where that has its ':'.
constexpr std::string_view kSecureLinkStart = "<a href=\"https://";
constexpr std::size_t kSchemeColon = 13;
/// How many bytes of kLinkStart the modes other than 3 and 4 compare.
constexpr std::size_t kShortStart = 9;
/// The scheme that a site-search entry of modes 3 and 4 keeps for an https
/// address, so that the page can link it; an http address loses its own.
constexpr std::string_view kSecureScheme = "https://";
/// How mode 4 begins a link line: the scheme written anew behind
/// kLinkLineStart, each whole line start written at once.
constexpr std::string_view kWebLineStart = "<A HREF=\"http://";
constexpr std::string_view kSecureLineStart = "<A HREF=\"https://";
static_assert(kWebLineStart.starts_with(kLinkLineStart) &&
              kSecureLineStart.starts_with(kLinkLineStart) &&
              kSecureLineStart.ends_with(kSecureScheme));
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

/// What became of one step of the pass.
enum class Step { carryOn, textEnded, badCommand, entryNumberTooLarge };

class Pass {
 public:
  Pass(std::span<const std::uint8_t> text, const Settings& settings, Memory& memory,
       std::vector<std::uint8_t>& out)
      : text_(text),
        numbers_(settings.lastAppNumber),
        memory_(memory),
        out_(out),
        mode_(settings.urlType >= 0 && settings.urlType <= 4 ? settings.urlType : 1),
        siteSearch_(isYes(settings.siteSearchOption)),
        keepTags_(isYes(settings.urlWordOption)) {}

  Extraction run() { return {scan(), numbers_.given()}; }

 private:
  ExtractOutcome scan() {
    while (pos_ < text_.size()) {
      pos_ = findByte(text_, pos_, '<');
      if (pos_ == text_.size()) break;
      if (!matchLinkStart()) continue;
      std::size_t address = pos_;
      if (failsSchemeTest(address)) {
        pos_ = address + 1;
        continue;
      }
      if (isLinkExchange(address) || runsScript(address)) {
        std::size_t close = findClosingTag(address);
        pos_ = close == kNone ? text_.size() : close + 3;
        continue;
      }
      std::size_t mark = out_.size();
      switch (siteSearch_ ? writeEntry(address) : writeLinkLine(address)) {
        case Step::carryOn:
          break;
        case Step::textEnded:
          // The link is still open where the text ends: it is not written,
          // and nothing is left behind it to scan.
          out_.resize(mark);
          return ExtractOutcome::ok;
        case Step::badCommand:
          return ExtractOutcome::badCommand;
        case Step::entryNumberTooLarge:
          return ExtractOutcome::entryNumberTooLarge;
      }
    }
    return ExtractOutcome::ok;
  }

  /// The byte at `i`; past the text, the end-of-text byte.
  std::uint8_t at(std::size_t i) const { return i < text_.size() ? text_[i] : kEndOfText; }

  /// Compares the link start at the '<' under pos_, ignoring case: with the
  /// http form, and from an 's' where that form has its ':' on with the
  /// https form. On a match pos_ moves to the address behind it and
  /// secure_ tells which form matched; otherwise pos_ moves behind the byte
  /// that differed from the form being compared.
  bool matchLinkStart() {
    std::string_view form = kLinkStart;
    std::size_t length = mode_ >= 3 ? form.size() : kShortStart;
    for (std::size_t k = 1; k < length; ++k) {
      if (pos_ + k >= text_.size()) {
        pos_ = text_.size();
        return false;
      }
      const std::uint8_t byte = foldCase(text_[pos_ + k]);
      if (byte == static_cast<std::uint8_t>(form[k])) continue;
      if (k == kSchemeColon && byte == 's' && mode_ >= 3) {
        form = kSecureLinkStart;
        length = form.size();
        continue;
      }
      pos_ += k + 1;
      return false;
    }
    pos_ += length;
    secure_ = form == kSecureLinkStart;
    return true;
  }

  /// Mode 0 keeps only addresses that are not http, mode 2 only those that
  /// are: an 'h' first, then ':' as the fifth byte, or an 's' as the fifth
  /// and ':' as the sixth (https).
  bool failsSchemeTest(std::size_t address) const {
    if (mode_ != 0 && mode_ != 2) return false;
    const bool colonAt5 = at(address + 4) == ':';
    const bool secureColon = foldCase(at(address + 4)) == 's' && at(address + 5) == ':';
    const bool http = foldCase(at(address)) == 'h' && (colonAt5 || secureColon);
    return http == (mode_ == 0);
  }

  bool isLinkExchange(std::size_t address) const {
    return isLinkExchangeAddress(text_.subspan(address), mode_ == 0 || mode_ >= 3);
  }

  /// Whether the address at `address` runs script where it is written
  /// (html::runsScript, which reads no further than its scheme, short of the
  /// closing quote); in modes 3 and 4 the address behind the scheme counts
  /// on its own.
  bool runsScript(std::size_t address) const { return html::runsScript(text_.subspan(address)); }

  /// The first `byte` in [from, end), or kNone.
  std::size_t find(std::uint8_t byte, std::size_t from, std::size_t end) const {
    for (std::size_t i = from; i < end && i < text_.size(); ++i)
      if (text_[i] == byte) return i;
    return kNone;
  }
  std::size_t find(std::uint8_t byte, std::size_t from) const {
    return find(byte, from, text_.size());
  }

  bool isClosingTag(std::size_t i) const {
    return at(i) == '<' && at(i + 1) == '/' && foldCase(at(i + 2)) == 'a';
  }

  /// The '<' of the next closing tag of a link from `from` on, or kNone.
  std::size_t findClosingTag(std::size_t from) const {
    for (std::size_t i = from; i < text_.size(); ++i)
      if (isClosingTag(i)) return i;
    return kNone;
  }

  void write(std::string_view bytes) { appendThrough(memory_, out_, bytes); }
  void copy(std::size_t from, std::size_t end) {
    appendThrough(memory_, out_, text_.subspan(from, end - from));
  }
  /// Bytes of link text, as an entry holds them in a site-search entry.
  void writeText(std::size_t from, std::size_t end) {
    const std::size_t at = out_.size();
    copy(from, end);
    if (siteSearch_) toEntryText(std::span<std::uint8_t>(out_).subspan(at));
  }
  /// The number of the entry begun last.
  void writeNumber() {
    reserveThrough(memory_, out_, out_.size() + 4);
    numbers_.put(out_);
  }

  Step writeLinkLine(std::size_t address) {
    if (mode_ == 4)
      write(secure_ ? kSecureLineStart : kWebLineStart);
    else
      write(kLinkLineStart);
    std::size_t tagEnd = find('>', address);
    if (tagEnd == kNone) return Step::textEnded;
    copy(address, tagEnd + 1);
    if (Step step = writeLinkText(tagEnd + 1); step != Step::carryOn) return step;
    write(kLinkLineEnd);
    return Step::carryOn;
  }

  Step writeEntry(std::size_t address) {
    const bool numbered = numbers_.next();
    write(kAddressLineStart);
    if (!numbered) return Step::entryNumberTooLarge;
    writeNumber();
    write(kEntryNumberEnd);
    std::size_t quote = find('"', address);
    if (quote == kNone) return Step::textEnded;
    if (secure_) write(kSecureScheme);
    copy(address, quote);
    write(kBetweenEntryLines);
    std::size_t tagEnd = find('>', quote);
    if (tagEnd == kNone) return Step::textEnded;
    writeNumber();
    write(kEntryNumberEnd);
    if (Step step = writeLinkText(tagEnd + 1); step != Step::carryOn) return step;
    if (out_.back() == '"') write(kEmptyEntryText);
    write(kEntryLineEnd);
    return Step::carryOn;
  }

  /// Writes the link text from `from` up to the closing tag, behind which
  /// the scan then resumes.
  Step writeLinkText(std::size_t from) {
    std::size_t i = from;
    while (i < text_.size()) {
      if (text_[i] != '<') {
        // The plain bytes up to the next tag, in one piece.
        const std::size_t tag = findByte(text_, i, '<');
        writeText(i, tag);
        i = tag;
      } else if (isClosingTag(i)) {
        pos_ = i + 3;
        return Step::carryOn;
      } else if (keepTags_) {
        // The '<' and the byte after it (after "</", the byte after that)
        // go out as they are; the rest of the tag is text like any other.
        std::size_t length = at(i + 1) == '/' ? 3 : 2;
        if (i + length > text_.size()) return Step::textEnded;
        writeText(i, i + length);
        i += length;
      } else {
        std::size_t tagEnd = find('>', i + 1, i + 1 + kMaxInnerTag);
        if (tagEnd == kNone) return Step::badCommand;
        i = tagEnd + 1;
      }
    }
    return Step::textEnded;
  }

  std::span<const std::uint8_t> text_;
  EntryNumbers numbers_;
  Memory& memory_;
  std::vector<std::uint8_t>& out_;
  const int mode_;
  const bool siteSearch_;
  const bool keepTags_;
  std::size_t pos_ = 0;
  /// The link start last matched was the https form (modes 3 and 4 only).
  bool secure_ = false;
};

}  // namespace

Extraction extractLinks(std::span<const std::uint8_t> text, const Settings& settings,
                        Memory& memory, std::vector<std::uint8_t>& out) {
  return Pass(text, settings, memory, out).run();
}

}  // namespace tarn

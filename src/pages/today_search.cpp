#include "pages/today_search.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/text.h"
#include "html/address.h"
#include "html/script_address.h"
#include "html/utf8.h"
#include "pages/sha256.h"
#include "pages/today_search_script.h"
#include "pages/today_search_text.h"

namespace tarn {

namespace {

using Bytes = std::span<const std::uint8_t>;
using Page = std::vector<std::uint8_t>;

/// What separates the texts of one address.
constexpr std::string_view kJoin = " \u00b7 ";

/// Whether `text` is its own visible text: no tag or reference can begin
/// in it (no '<' or '&'), and it is spaced as visible text is, without a
/// control byte, a blank at either end or two blanks side by side.
bool visibleAsItStands(Bytes text) {
  if (text.empty()) return true;
  if (text.front() == ' ' || text.back() == ' ') return false;
  return !holdsAny(text, {' ', '<', '&', true});
}

/// Whether a browser reads the `href` `address` as it stands and the page
/// writes it so: no '&' (which could begin a reference), no '"', and no
/// blank or control byte (which a browser drops).
bool addressAsItStands(Bytes address) { return !holdsAny(address, {' ' + 1, '&', '"'}); }

/// Appends `piece` to `out` with each run of blanks and control bytes as
/// one blank, `blank` telling whether one is pending from the piece
/// before; none is written at `start`, where the text begins.
void appendSpaced(Memory& memory, Page& out, std::size_t start, Bytes piece, bool& blank) {
  reserveThrough(memory, out, out.size() + piece.size() + 1);
  for (std::uint8_t c : piece) {
    if (c <= ' ') {
      blank = true;
      continue;
    }
    if (blank && out.size() > start) out.push_back(' ');
    blank = false;
    out.push_back(c);
  }
}

/// Appends `seen`, what a reader sees of a link's text, to `out` with its
/// blanks spaced and trimmed.
void appendVisibleText(Memory& memory, Page& out, Bytes seen) {
  bool blank = false;
  appendSpaced(memory, out, out.size(), seen, blank);
}

/// Appends `bytes` with each '&' and each `other` written as references:
/// `other` is '<' in text, '"' in an attribute value, where nothing else
/// can end the text or the value or begin markup.
void appendEscaped(Memory& memory, Page& out, Bytes bytes, std::uint8_t other) {
  const std::string_view otherReference = other == '<' ? "&lt;" : "&quot;";
  std::size_t from = 0;
  for (;;) {
    const std::size_t amp = findByte(bytes, from, '&');
    const std::size_t at = findByte(bytes, from, amp, other);
    appendThrough(memory, out, bytes.subspan(from, at - from));
    if (at == bytes.size()) return;
    appendThrough(memory, out, bytes[at] == '&' ? std::string_view("&amp;") : otherReference);
    from = at + 1;
  }
}

/// Whether a page may link `address`, as a browser reads it: relative, or
/// of one of the schemes that lead to a page or a message.
bool linkable(Bytes address) {
  // Most addresses begin "http:" or "https:" in small letters.
  const std::string_view start = textOf(address.first(std::min<std::size_t>(6, address.size())));
  if (start.starts_with("http:") || start.starts_with("https:")) return true;
  const std::size_t scheme = html::schemeLength(address);
  const Bytes name = address.first(scheme);
  switch (scheme) {
    case 0:
      return true;
    case 3:
      return equalIgnoringCase(name, "ftp");
    case 4:
      return equalIgnoringCase(name, "http");
    case 5:
      return equalIgnoringCase(name, "https");
    case 6:
      return equalIgnoringCase(name, "mailto");
    default:
      return false;
  }
}

/// The links in their order, read through the buffers they point into. An
/// item that repeats the one before it (chunk 1) is left out of every pass.
struct Links {
  std::span<const LinkItem> items;
  const Texts& texts;

  std::size_t size() const { return items.size(); }
  bool repeat(std::size_t i) const { return items[i].chunk != 0; }
  std::string_view address(std::size_t i) const { return textOf(texts.bytes(items[i].address)); }
  /// What a reader sees of the text: its key's bytes, which hold no tag
  /// and no reference, the letters as they stand.
  Bytes seen(std::size_t i) const { return texts.bytes(items[i].key); }
};

/// The links of each address, chained: `first` tells whether a link is the
/// first of its address, `next` the one after it (none behind the last).
struct Chains {
  static constexpr std::uint32_t kNone = UINT32_MAX;
  std::unique_ptr<std::uint32_t[]> next;
  std::unique_ptr<bool[]> first;
};

/// How many links ahead a pass in the links' order asks for the bytes it is
/// going to read: they lie all over the collected text.
constexpr std::size_t kAhead = 8;

Chains chainByAddress(const Links& links, Memory& memory) {
  const std::size_t n = links.size();
  // At most two thirds of the slots are taken.
  std::size_t slots = 16;
  unsigned bits = 4;
  while (2 * slots < 3 * n) slots *= 2, ++bits;
  // An address is told by its Ref, and a Ref by where it begins: no two
  // addresses begin at one byte. Each slot holds that place above the
  // index of the last link of its chain so far plus one; 0 when empty.
  auto table = grantedArray<std::uint64_t>(memory, slots);
  adviseLargePages(table.get(), slots * sizeof(std::uint64_t));
  std::fill(table.get(), table.get() + slots, 0);
  Chains chains{grantedArray<std::uint32_t>(memory, n), grantedArray<bool>(memory, n)};
  const auto slotOf = [bits](std::uint32_t at) {
    return static_cast<std::size_t>((at * 0x9E3779B97F4A7C15u) >> (64 - bits));
  };
  for (std::size_t i = 0; i < n; ++i) {
    if (i + kAhead < n) __builtin_prefetch(&table[slotOf(links.items[i + kAhead].address.at)]);
    chains.next[i] = Chains::kNone;
    chains.first[i] = !links.repeat(i);
    const Ref address = links.items[i].address;
    if (address.size == 0 || links.repeat(i)) continue;
    const std::uint64_t key = std::uint64_t{address.at} << 32;
    std::size_t slot = slotOf(address.at);
    while (table[slot] != 0 && (table[slot] & ~std::uint64_t{UINT32_MAX}) != key)
      slot = (slot + 1) & (slots - 1);
    if (table[slot] != 0) {
      chains.next[(table[slot] & UINT32_MAX) - 1] = static_cast<std::uint32_t>(i);
      chains.first[i] = false;
    }
    table[slot] = key | static_cast<std::uint32_t>(i + 1);
  }
  return chains;
}

/// Room that the lines of one element are made in.
struct Scratch {
  Page texts;
  Page joined;
  std::vector<std::size_t> ends;
  std::vector<std::string_view> parts;
  std::vector<std::uint8_t> address;
};

/// The visible texts of the links of one address, joined, and whether
/// they are the bytes of a link's text as a reader sees it, which then
/// hold neither '<' nor '&'.
struct Joined {
  Bytes bytes;
  bool asItStands;
};

/// The visible texts of the chain from `head`, each once and none empty,
/// joined.
Joined joinedTexts(const Links& links, const Chains& chains, std::uint32_t head, Memory& memory,
                   Scratch& scratch) {
  scratch.texts.clear();
  if (chains.next[head] == Chains::kNone) {
    const Bytes seen = links.seen(head);
    if (visibleAsItStands(seen)) return {seen, true};
    appendVisibleText(memory, scratch.texts, seen);
    return {scratch.texts, false};
  }
  scratch.ends.clear();
  for (std::uint32_t i = head; i != Chains::kNone; i = chains.next[i]) {
    appendVisibleText(memory, scratch.texts, links.seen(i));
    reserveThrough(memory, scratch.ends, scratch.ends.size() + 1);
    scratch.ends.push_back(scratch.texts.size());
  }
  // The texts are read once all of them stand, the buffer no longer moving.
  scratch.parts.clear();
  scratch.joined.clear();
  std::size_t at = 0;
  for (std::size_t end : scratch.ends) {
    const std::string_view text = textOf(Bytes(scratch.texts).subspan(at, end - at));
    at = end;
    if (text.empty() ||
        std::find(scratch.parts.begin(), scratch.parts.end(), text) != scratch.parts.end())
      continue;
    if (!scratch.parts.empty()) appendThrough(memory, scratch.joined, kJoin);
    appendThrough(memory, scratch.joined, bytesOf(text));
    reserveThrough(memory, scratch.parts, scratch.parts.size() + 1);
    scratch.parts.push_back(text);
  }
  return {scratch.joined, false};
}

/// Appends the template's line of the chain from `head`, unless it would
/// show nothing: no address and no visible text.
bool appendElement(const Links& links, const Chains& chains, std::uint32_t head, Memory& memory,
                   Page& page, Scratch& scratch) {
  const auto [text, textAsItStands] = joinedTexts(links, chains, head, memory, scratch);
  const std::string_view collected = links.address(head);
  if (collected.empty() && text.empty()) return false;
  const Bytes address = bytesOf(collected);
  if (textAsItStands && !address.empty() && addressAsItStands(address)) {
    // The whole line is known: its bytes are put in place at once.
    const std::string_view open = linkable(address) ? "<a href=\"" : "<a title=\"";
    const std::string_view pieces[] = {open, collected, "\">", textOf(text), "</a>\n"};
    std::size_t size = 0;
    for (std::string_view piece : pieces) size += piece.size();
    reserveThrough(memory, page, page.size() + size);
    for (std::string_view piece : pieces) {
      const Bytes bytes = bytesOf(piece);
      page.insert(page.end(), bytes.begin(), bytes.end());
    }
    return true;
  }
  if (collected.empty()) {
    appendThrough(memory, page, "<a>");
  } else {
    const Bytes decoded = html::decodedAddress(address, scratch.address, memory);
    appendThrough(memory, page, linkable(decoded) ? "<a href=\"" : "<a title=\"");
    appendEscaped(memory, page, decoded, '"');
    appendThrough(memory, page, "\">");
  }
  if (textAsItStands)
    appendThrough(memory, page, text);
  else
    appendEscaped(memory, page, text, '<');
  appendThrough(memory, page, "</a>\n");
  return true;
}

/// Appends `title` as UTF-8, escaped.
void appendTitle(Memory& memory, Page& page, std::string_view title) {
  Page repaired;
  html::appendRepairedUtf8(bytesOf(title), repaired, memory);
  appendEscaped(memory, page, repaired, '<');
}

}  // namespace

BuiltPage buildTodaySearchPage(std::span<const LinkItem> items, const Texts& texts,
                               std::string_view title, Memory& memory) {
  const Links links{items, texts};
  BuiltPage built;
  Page& page = built.text;
  std::size_t bytes = 16384 + 2 * title.size();
  for (const LinkItem& item : items)
    if (item.chunk == 0) bytes += item.address.size + item.text.size + 16;
  reserveThrough(memory, page, bytes);
  adviseLargePages(page);

  appendThrough(memory, page, kTodayPageStart);
  appendThrough(memory, page, kTodayPolicyStart);
  appendThrough(memory, page, hashSource(kTodayScript));
  appendThrough(memory, page, kTodayPolicyMiddle);
  appendThrough(memory, page, hashSource(kTodayStyleSheet));
  appendThrough(memory, page, kTodayPolicyEnd);
  appendThrough(memory, page, "\">\n<title>");
  appendTitle(memory, page, title);
  appendThrough(memory, page, "</title>\n<style>");
  appendThrough(memory, page, kTodayStyleSheet);
  appendThrough(memory, page, "</style>\n</head>\n<body>\n<main>\n<h1>");
  appendTitle(memory, page, title);
  appendThrough(memory, page, kTodayPageBody);

  const Chains chains = chainByAddress(links, memory);
  Scratch scratch;
  std::size_t elements = 0;
  for (std::uint32_t i = 0; i < links.size(); ++i) {
    if (i + kAhead < links.size()) {
      __builtin_prefetch(texts.bytes(items[i + kAhead].key).data());
      __builtin_prefetch(texts.bytes(items[i + kAhead].address).data());
    }
    if (!chains.first[i]) continue;
    if (appendElement(links, chains, i, memory, page, scratch)) ++elements;
  }

  appendThrough(memory, page, "</template>\n<script>");
  appendThrough(memory, page, kTodayScript);
  appendThrough(memory, page, "</script>\n</body>\n</html>\n");
  built.result = {BuildOutcome::built, 0, elements};
  return built;
}

}  // namespace tarn

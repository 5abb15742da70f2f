// Collecting each link once, on an arbitrary tarnapp.htl held in a block of
// exactly its size: the pass over it that one page takes leaves out the
// same lines as the set of its links that later pages take (holdCollected),
// and a line is left out exactly when its link stands in the text or earlier
// on the page.
#include <string>
#include <vector>

#include "check.h"
#include "core/text.h"
#include "lines/collected_scan.h"
#include "lines/link_set.h"

namespace {

using Bytes = std::span<const std::uint8_t>;

/// The links of `text`, each as readLinkAt reads it.
std::vector<tarn::LinkKey> linksOf(Bytes text) {
  std::vector<tarn::LinkKey> links;
  for (std::size_t at = 0; at < text.size();) {
    const tarn::LinkAt link = tarn::readLinkAt(text, at);
    tarn::fuzz::require(link.next > at && link.next <= text.size(), "each line moves on");
    if (link.key) links.push_back(*link.key);
    at = link.next;
  }
  return links;
}

bool anyOne(const std::vector<tarn::LinkKey>& links, const tarn::LinkKey& key) {
  for (const tarn::LinkKey& link : links)
    if (tarn::sameLink(link, key)) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarn::fuzz;
  if (size == 0) return 0;
  // The first byte tells where the collected text ends and the page's
  // texts begin: each line of those becomes a link line's head.
  const std::size_t split = 1 + (size - 1) * data[0] / 256;
  ExactCopy collected({data + 1, split - 1});
  std::string lines;
  std::string head;
  for (std::size_t i = split; i <= size; ++i) {
    if (i == size || data[i] == '\n') {
      lines += "<A HREF=\"" + head + "</A><BR>\r\n";
      head.clear();
    } else if (data[i] != '\r') {
      head.push_back(static_cast<char>(data[i]));
    }
  }
  ExactCopy page{tarn::bytesOf(lines)};

  tarn::SystemMemory memory;
  tarn::PageLinks scanned;
  tarn::keepEachLinkOnce(memory, page.span(), nullptr, {}, scanned);
  tarn::leaveOutCollected(memory, collected.span(), scanned);

  tarn::LinkSet known;
  tarn::holdCollected(memory, collected.span(), known);
  const std::vector<tarn::LinkKey> links = linksOf(collected.span());
  tarn::PageLinks held;
  tarn::keepEachLinkOnce(memory, page.span(), &known, collected.span(), held);
  require(text(scanned.lines) == text(held.lines), "the pass and the set keep the same lines");
  require(scanned.repeats == held.repeats, "the pass and the set count the same repeats");

  const std::vector<tarn::LinkKey> pageLinks = linksOf(page.span());
  const std::vector<tarn::LinkKey> kept = linksOf(held.lines);
  require(kept.size() + held.repeats == pageLinks.size(), "every line is kept or counted");
  std::vector<tarn::LinkKey> before;
  for (const tarn::LinkKey& key : kept) {
    require(!anyOne(links, key), "no kept link stands in the collected text");
    require(!anyOne(before, key), "no kept link stands twice");
    before.push_back(key);
  }
  return 0;
}

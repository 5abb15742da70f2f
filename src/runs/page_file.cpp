#include "runs/page_file.h"

#include <algorithm>

#include "core/limits.h"

namespace tarn {

PageLoad loadPage(FileSystem& files, Memory& memory, const std::string& name, PageForm form,
                  std::vector<std::uint8_t>& text) {
  FoundFile found = files.find(name);
  if (found.status == FsStatus::NotFound) return {LoadOutcome::notFound, ""};
  if (found.status == FsStatus::Failed) return {LoadOutcome::cannotOpen, ""};

  // A page as written goes straight into `text`; one to be joined is read
  // beside it first.
  std::vector<std::uint8_t> joinedFrom;
  std::vector<std::uint8_t>& page = form == PageForm::asWritten ? text : joinedFrom;
  // One byte past the limit tells a page that is too large from one that fits.
  reserveThrough(memory, page, std::min<std::uint64_t>(found.size, kMaxFileBytes) + 1);
  if (files.read(found.path, kMaxFileBytes + 1, page) != FsStatus::Ok)
    return {LoadOutcome::cannotOpen, ""};
  if (page.size() > kMaxFileBytes) return {LoadOutcome::tooLarge, ""};
  if (form == PageForm::asWritten) return {LoadOutcome::loaded, found.path};

  reserveThrough(memory, text, page.size());
  if (!joinPage(page, text)) return {LoadOutcome::crunched, ""};
  return {LoadOutcome::loaded, found.path};
}

}  // namespace tarn

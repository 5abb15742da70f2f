/*
 * Turns a page name into text in memory: look-up, whole read, then joining if the form asks for
 * it. Each step that fails ends the load with its own outcome and an empty path.
 */
#include "runs/page_file.h"

#include "runs/whole_file.h"

namespace tarn {

PageLoad loadPage(FileSystem& files, Memory& memory, const std::string& name, PageForm form,
                  std::vector<std::uint8_t>& text) {
  FoundFile found = files.find(name);
  if (found.status == FsStatus::NotFound) return {LoadOutcome::notFound, ""};
  if (found.status == FsStatus::Failed) return {LoadOutcome::cannotOpen, ""};

  // A page as written goes straight into `text`; one to be joined is read
  // beside it first.
  std::vector<std::uint8_t> joinedFrom;
  // Joining needs its source and its result in separate buffers, while a page as written needs no
  // second copy.
  std::vector<std::uint8_t>& page = form == PageForm::asWritten ? text : joinedFrom;
  switch (readWholeFile(files, memory, found, page)) {
    case WholeRead::read:
      break;
    case WholeRead::failed:
      return {LoadOutcome::cannotOpen, ""};
    case WholeRead::tooLarge:
      return {LoadOutcome::tooLarge, ""};
  }
  if (form == PageForm::asWritten) return {LoadOutcome::loaded, found.path};

  // Room for the page's full size is asked for through `memory` before joining starts.
  reserveThrough(memory, text, page.size());
  if (!joinPage(page, text)) return {LoadOutcome::crunched, ""};
  return {LoadOutcome::loaded, found.path};
}

}  // namespace tarn

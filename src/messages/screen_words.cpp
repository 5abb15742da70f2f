/*
 * Builds the two screen rows whose text depends on a value: the file size limit, or the link
 * counts of a run.
 */
#include "messages/screen_words.h"

#include "messages/batch_words.h"
#include "messages/run_messages.h"

namespace tarn {

std::string keysLine() {
  return "ESC will abort without action. Max file size " + fileLimitText() +
         ".      Home=1 PgUp/Dn=x10";
}

std::string repeatsLine(const ExtractionRun& run) {
  // An absent count gives no row, while a count of 0 still gives one.
  if (!run.repeats) return {};
  if (run.output.outcome == OutputOutcome::appended)
    return counted(run.links, "link", "links") + " added, " + std::to_string(*run.repeats) +
           " already collected.";
  return counted(run.links, "link", "links") + " written, " +
         counted(*run.repeats, "repeat", "repeats") + " left out.";
}

}  // namespace tarn

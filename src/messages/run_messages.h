// The program's own words for each way a run can be refused: the lines the
// main screen shows, which the command line prints as they are.
#pragma once

#include <string>
#include <vector>

#include "pages/build_outcome.h"
#include "runs/extraction.h"
#include "runs/extraction_output.h"

namespace tarn {

/// The lines of a page that was refused at loading, extracting or writing
/// (run.completed() is false).
std::vector<std::string> extractionMessage(const ExtractionRun& run);

/// The lines of a page that was not loaded.
std::vector<std::string> loadMessage(LoadOutcome outcome);

/// The lines of a pass over a page that stopped.
std::vector<std::string> extractMessage(ExtractOutcome outcome);

/// The lines of an output that was refused (neither appended nor created).
std::vector<std::string> outputMessage(const OutputResult& result);

/// The lines of a build that did not complete.
std::vector<std::string> buildMessage(const BuildResult& result);

/// F10 without an append file.
std::vector<std::string> noAppendFileMessage();

/// Another run kept the folder lock throughout the wait.
std::vector<std::string> busyFolderMessage();

/// kMaxFileBytes as the messages name it: "16M", the mebibytes that the
/// largest file falls one byte short of.
std::string fileLimitText();

/// kMaxEntryNumber as the messages name it: "9999".
std::string entryLimitText();

}  // namespace tarn

/*
 * Turns the outcome of a run or a build into the lines that tell the user why it was refused. A
 * successful outcome gives an empty list, so a caller can print whatever comes back. The lines
 * carry no line feeds or positions, which leaves the layout to the screen or the batch. The
 * switches have no default, so a compiler that warns about unhandled enumerators points out a new
 * outcome that has no words yet; until it gets some, it falls through to the empty list.
 */
#include "messages/run_messages.h"

#include "core/limits.h"
#include "core/text.h"

namespace tarn {

namespace {

// Shared by extractMessage and buildMessage, so that the limit reads the same whether collecting
// or building meets it.
std::string entryNumberPassesLimit() {
  return "Entry number passes " + entryLimitText() + ". Please lower Last APP.";
}

}  // namespace

// The stages are asked in the order they run, and the first that failed supplies the words. A page
// that was not found gives "File Not found !" whatever the extract and output fields hold, and a
// completed run ends in outputMessage, which has no lines for appended or created.
std::vector<std::string> extractionMessage(const ExtractionRun& run) {
  if (run.load != LoadOutcome::loaded) return loadMessage(run.load);
  if (run.extract != ExtractOutcome::ok) return extractMessage(run.extract);
  return outputMessage(run.output);
}

std::vector<std::string> loadMessage(LoadOutcome outcome) {
  switch (outcome) {
    case LoadOutcome::notFound:
      return {"File Not found !"};
    case LoadOutcome::cannotOpen:
      return {"File can not be opened !"};
    case LoadOutcome::tooLarge:
      return {"File is too large. Max file size " + fileLimitText() + "."};
    case LoadOutcome::crunched:
      return {"File has been CRUNCHED. Please use UN-Crunched version."};
    case LoadOutcome::loaded:
      break;
  }
  return {};
}

std::vector<std::string> extractMessage(ExtractOutcome outcome) {
  switch (outcome) {
    case ExtractOutcome::badCommand:
      return {"Bad Command in this file"};
    case ExtractOutcome::entryNumberTooLarge:
      return {entryNumberPassesLimit()};
    case ExtractOutcome::ok:
      break;
  }
  return {};
}

std::vector<std::string> outputMessage(const OutputResult& result) {
  switch (result.outcome) {
    case OutputOutcome::cannotWriteAppendFile:
      return {"Can not write TARNAPP.HTL ! Nothing appended."};
    case OutputOutcome::appendFileTooLarge:
      return {"TARNAPP.HTL would pass " + fileLimitText() + ". Nothing appended."};
    case OutputOutcome::holdsEntries:
      return {"TARNAPP.HTL holds site-search entries: F3 'Site Search' YES adds to it."};
    case OutputOutcome::holdsLinkLines:
      return {"TARNAPP.HTL holds link lines: F3 'Site Search' NO adds to it."};
    case OutputOutcome::wouldReplace:
      // The name is put in capitals to match the fixed TARNAPP.HTL of the other lines: a.htl gives
      // "Output would replace A.HTL. Nothing written."
      return {"Output would replace " + upperCase(result.name) + ". Nothing written."};
    case OutputOutcome::folderBusy:
      return busyFolderMessage();
    case OutputOutcome::cannotWrite:
      return {"Can not write " + upperCase(result.name) + " !"};
    case OutputOutcome::writtenAlready:
      // Starts in lower case because it reads on from the page's name in a batch: "b.htm: written
      // already by a.htm in this command".
      return {"written already by " + result.writtenBy + " in this command"};
    case OutputOutcome::appended:
    case OutputOutcome::created:
      break;
  }
  return {};
}

std::vector<std::string> buildMessage(const BuildResult& result) {
  switch (result.outcome) {
    case BuildOutcome::cannotReadAppendFile:
      return {"Can not read TARNAPP.HTL !"};
    case BuildOutcome::appendFileTooLarge:
      return {"TARNAPP.HTL is larger than " + fileLimitText() + "."};
    case BuildOutcome::holdsLinkLines:
      // "noraml" stays on purpose, as its users know the screen.
      return {"TARNAPP.HTL is for noraml HTML creation. It has <A HREF with in it.",
              "Please remove file and create with 'Site Search' switched to 'YES'."};
    case BuildOutcome::holdsSiteSearchEntries:
      return {"TARNAPP.HTL is for 'Site Search' it has [] in it.",
              "Please remove file and create with 'Site Search' showing 'NO',",
              "or Edit TARNAPP.HTL and remove the []."};
    case BuildOutcome::nothingToBuild:
      return {"TARNAPP.HTL holds no links: nothing to build."};
    case BuildOutcome::damagedEntry:
      return {"TARNAPP.HTL has a damaged entry at line " + std::to_string(result.line) + "."};
    case BuildOutcome::entryNumberTooLarge:
      return {entryNumberPassesLimit()};
    case BuildOutcome::folderBusy:
      return busyFolderMessage();
    case BuildOutcome::cannotWritePage:
      return {"Can not write TARN.HTM !"};
    case BuildOutcome::built:
      break;
  }
  return {};
}

std::vector<std::string> noAppendFileMessage() {
  return {"TARNAPP.HTL (append file) has NOT been CREATED!", "You need to create it first !",
          "Then re-start TARN, select Starting Number and continue."};
}

std::vector<std::string> busyFolderMessage() {
  return {"Another TARN run is writing in this folder."};
}

// The limit is one byte below a whole number of mebibytes, so the 1 is added before dividing:
// 16,777,215 + 1 is 16 times 1,048,576 and gives "16M", where dividing without it would give 15.
// The assertion stops the build if a new limit would make the division drop a remainder.
std::string fileLimitText() {
  constexpr std::size_t kMebibyte = 1 << 20;
  static_assert((kMaxFileBytes + 1) % kMebibyte == 0, "the limit names whole mebibytes");
  return std::to_string((kMaxFileBytes + 1) / kMebibyte) + "M";
}

std::string entryLimitText() { return std::to_string(kMaxEntryNumber); }

}  // namespace tarn

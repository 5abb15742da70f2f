// An extraction run from the page's name to the saved settings, without a
// screen: the steps that Enter on the main screen and a page on the command
// line both take.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/memory.h"
#include "core/settings_values.h"
#include "core/sorting.h"
#include "extract/link_extractor.h"
#include "runs/append_file.h"
#include "runs/extraction_output.h"
#include "runs/page_file.h"
#include "runs/run_context.h"
#include "runs/run_lock.h"

namespace tarn {

/// What an extraction run came to: the step it stopped at, or its output.
struct ExtractionRun {
  /// Anything but loaded: the page was refused, and nothing further ran.
  LoadOutcome load = LoadOutcome::loaded;
  /// Anything but ok: the pass over the page stopped, nothing was written.
  ExtractOutcome extract = ExtractOutcome::ok;
  /// What the output came to once the links were extracted.
  OutputResult output;
  /// The link lines or site-search entries written.
  std::size_t links = 0;
  /// With TODAY, once the output is written: the links left out as
  /// collected before (AppendFile::add, writeExtraction).
  std::optional<std::size_t> repeats;
  /// For site-search entries: the numbers of the first and the last one.
  std::uint16_t firstEntry = 0;
  std::uint16_t lastEntry = 0;
  /// Link type 5: the page's character set is one the system cannot
  /// convert, and the page was read as windows-1252.
  bool readAsWindows1252 = false;
  /// The settings the run saves once its output is on disk (see
  /// savedSettings); the settings it ran with until the pass is done.
  Settings saved;

  /// Whether the output is on disk and the settings are saved.
  bool completed() const;
};

/// What an extraction run tells as it goes, so that a screen can show it.
struct ExtractionSteps {
  /// The page is loaded; its links are about to be extracted.
  std::function<void()> pageLoaded = [] {};
  /// A direct output of link lines is about to be sorted.
  SortingBegins sortingBegins = [] {};
};

/// The settings that an extraction run with `settings` saves, the pass
/// having given out `numbersGiven` entry numbers: those numbers recorded as
/// afterEntries records them; after a direct output of link lines,
/// counterDigitsMinusOne 0 (a quirk kept, so that tarn.cfg comes out byte
/// for byte as its users' tools know it). With TODAY, which gives no
/// numbers, `settings` as they are.
Settings savedSettings(const Settings& settings, std::uint16_t numbersGiven);

/// What the pages of one command share: the folder lock, taken where the
/// first page is about to read or write a file it replaces and kept until
/// the command ends; tarnapp.htl as the pages leave it; and, when one
/// command runs many pages, the direct outputs they wrote.
struct SharedFiles {
  SharedFiles(const RunContext& context, bool manyPages) : lock(runFolderLock(context)) {
    if (manyPages) written.emplace();
  }
  FolderLock lock;
  AppendFile append;
  std::optional<WrittenOutputs> written;
};

/// Loads the page `name` (found by the case rule) into buffers.source,
/// extracts its links into buffers.output as `settings` say (with TODAY as
/// link lines, whatever 'Site Search' says), and hands
/// them to writeExtraction with `shared`'s lock, append file and written
/// outputs: a direct output is on disk when this returns, an append once
/// finishPages has written the append file. Nothing is saved. A run that is
/// refused leaves every file as it was and adds nothing.
ExtractionRun collectPage(const RunContext& context, const Settings& settings, WorkBuffers& buffers,
                          const std::string& name, const ExtractionSteps& steps,
                          SharedFiles& shared);

/// Ends the pages of one command: shared.append is written (false when it
/// cannot be, which leaves tarnapp.htl as it was and saves nothing), then,
/// with `saved`, the settings are saved. The lock stays held, for a build
/// that follows; the caller releases it.
bool finishPages(const RunContext& context, SharedFiles& shared, const Settings* saved);

/// One page as Enter runs it: collectPage, then, when it completed,
/// finishPages with run.saved, a failed write of tarnapp.htl making the
/// output cannotWriteAppendFile. The lock is taken just before tarnapp.htl
/// is read (or, with direct output, just before the file is written) and
/// kept until the settings are saved, so that no other run writes in
/// between. A run that completes saves run.saved; any other leaves every
/// file as it was.
ExtractionRun extractPage(const RunContext& context, const Settings& settings, WorkBuffers& buffers,
                          const std::string& name, const ExtractionSteps& steps);

}  // namespace tarn

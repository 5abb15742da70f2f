// An extraction run from the page's name to the saved settings, without a
// screen: the steps that Enter on the main screen and a page on the command
// line both take.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "core/memory.h"
#include "core/settings_values.h"
#include "core/sorting.h"
#include "extract/link_extractor.h"
#include "runs/extraction_output.h"
#include "runs/page_file.h"
#include "runs/run_context.h"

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
/// for byte as its users' tools know it).
Settings savedSettings(const Settings& settings, std::uint16_t numbersGiven);

/// Loads the page `name` (found by the case rule) into buffers.source,
/// extracts its links into buffers.output as `settings` say, and puts them
/// on disk: the folder lock taken just before tarnapp.htl is read (or, with
/// direct output, just before the file is written) and kept until the
/// settings are saved, so that no other run writes in between. A run that
/// completes saves run.saved; any other leaves every file as it was. One
/// command of many pages gives them all the same `written` (as
/// writeExtraction takes it), so that no page overwrites another's direct
/// output.
ExtractionRun extractPage(const RunContext& context, const Settings& settings,
                          WorkBuffers& buffers, const std::string& name,
                          const ExtractionSteps& steps, WrittenOutputs* written = nullptr);

}  // namespace tarn

// The names of the working files in the current folder.
#pragma once

namespace tarn {

/// The settings and the Last APP number.
constexpr const char* kSettingsFileName = "tarn.cfg";
/// Where the links of many pages collect, run after run.
constexpr const char* kAppendFileName = "tarnapp.htl";
/// The page that F10 builds.
constexpr const char* kPageFileName = "tarn.htm";

}  // namespace tarn

// The words of the main screen and of what the shell shows around a run:
// each text as the screen shows it, blanks and spelling included. The
// misspellings ("esists", "to you HTML") stay on purpose, so that every
// screen reads as its users know it.
#pragma once

#include <string>
#include <string_view>

#include "core/settings_values.h"
#include "runs/extraction.h"

namespace tarn {

/// The banner's rows, from the top.
constexpr std::string_view kBanner[] = {
    "TARN Vs 1.5   Brackenfold",
    "Turns the links of your web pages into",
    "ready-made HTML: sorted link lists and",
    "a JavaScript 'Site Search' page.",
    "Run it in the folder of your site: links collect in TARNAPP.HTL,",
    "and F10 builds TARN.HTM from them.",
    "",
};
/// The box beside the banner, from its top row.
constexpr std::string_view kF10Box[] = {
    "********************************",
    "* F10 creates 'Site Search' and*",
    "*    HTML documents. (Sorted). *",
    "********************************",
};
constexpr std::string_view kPurposeLine =
    "Extract LINKS data for insertion to 'Search Database or own HTM/L files.";
/// The row of the keys' hints, which names the file size limit.
std::string keysLine();
constexpr std::string_view kUrlTypeLabel = "[F9] URL type =";
constexpr std::string_view kLastAppLabel = "\x18\x19 Last APP=";
constexpr std::string_view kOutputLabel = "Output [F7]:";
/// The Output words, each as wide as the other, so that either covers the
/// one before it.
constexpr std::string_view kClassicWord = "CLASSIC";
constexpr std::string_view kTodayWord = "TODAY  ";
constexpr std::string_view kCompressLabel = "F8=Compress HTM?:";
constexpr std::string_view kOptionsLine =
    "URL WORD <B><FONT> etc [F1]:      'Site Search'[F3]:      APPEND[F5]:    ";
constexpr std::string_view kNamePrompt = "Enter Source Name:";
/// An option's YES; its NO has a blank behind it, so that it covers a YES.
constexpr std::string_view kYesWord = "YES";
constexpr std::string_view kNoWord = "NO ";

/// The link types' labels, 0 to kEveryLinkType, as the screen drawn at
/// start-up shows them; each is 33 characters.
constexpr std::string_view kUrlTypeLabels[kLinkTypes] = {
    "<a href='file, mailto: etc..ONLY!", "...EVERYTHING POSSIBLE.          ",
    "<a href='http:// + Link Exchange.", "<a href='.STRIP'http://'+no files",
    "<a href='http:// no Link Exchange", "...EVERY LINK, ANY HTML FORM.    "};
/// F9 writes this type's label with a blank in place of its closing full
/// stop: one byte, kept so that every screen stays as users know it.
constexpr int kFullStopLabelType = 2;

constexpr std::string_view kSortingStatus = "      * * * SORTING * * *         ";
constexpr std::string_view kReplaceQuestion = "TARN.HTM already esists";
constexpr std::string_view kReplaceAnswers = "  REPLACE it [Yes or No]";
constexpr std::string_view kTerminatedByUser = "Terminated by User.  No action taken";
constexpr std::string_view kTaskCompleted = "Task Completed.......Thank you.";
constexpr std::string_view kAppended = "File APPENDED to TARNAPP.HTL";
/// After the output's line, for a type 5 page whose character set the
/// system cannot convert.
constexpr std::string_view kReadAsWindows1252Line =
    "Page read as windows-1252: its character set can not be converted.";
constexpr std::string_view kBuildSiteSearchHint =
    "To create a FULL 'Site Search' re-run and press F10.";
/// The row after the output's line for a run that kept each link once
/// (run.repeats): "12 links added, 30 already collected." for an append,
/// "12 links written, 3 repeats left out." for a direct output, each noun
/// in the singular for 1; empty for any other run.
std::string repeatsLine(const ExtractionRun& run);
/// What stands before the direct output file's name.
constexpr std::string_view kCreated = "     File created is: ";
constexpr std::string_view kBuilt = "TARN.HTM 'Site Search' created !";
constexpr std::string_view kBuiltReady = "It's ready to add to you HTML pages.";

}  // namespace tarn

// The words of the command line: --help, --version, and the one line that
// names what is wrong with the arguments.
#pragma once

#include <string>
#include <string_view>

namespace tarn {

/// What --version writes.
constexpr std::string_view kVersion =
    "tarn 1.5\n"
    "Copyright (C) 2026 The TARN developers\n"
    "License: MIT <https://opensource.org/licenses/MIT>\n";

/// The usage line that starts --help and follows a usage error.
constexpr std::string_view kUsageLine =
    "Usage: tarn [-h | --help | -V | --version]\n"
    "       tarn [OPTION]... PAGE...   tarn [OPTION]... --build\n";

/// What --help writes after the usage line, which names the highest
/// --last-app.
std::string usageRest();

constexpr std::string_view kNothingToDo = "tarn: no PAGE and no --build: nothing to do";
constexpr std::string_view kReplaceWithoutBuild = "tarn: --replace goes with --build";
constexpr std::string_view kEmptyTitle = "tarn: --title takes a text that is not empty";

/// The error lines about one argument or its value, each as the line can
/// show it.
std::string givenTwice(std::string_view argument);
std::string repeatsOrContradicts(std::string_view argument);
std::string noLinkType(std::string_view value);
std::string noOutputStyle(std::string_view value);
std::string lastAppOutOfRange(std::string_view value);
std::string unknownArgument(std::string_view argument);

}  // namespace tarn

// The command line: the two options a Unix user tries first, and a clear
// refusal of everything else.
#pragma once

#include <cstdio>
#include <optional>

namespace tarn {

/// Reads the arguments (argv[1] onwards) before anything else runs. Known
/// are "-h" or "--help", which write a short usage to `out`, and "-V" or
/// "--version", which write three lines to `out`: "tarn 1.5", the
/// copyright and the licence.
///
/// Every argument is checked before any acts: the first one not known
/// writes one line naming it and a short usage to `err`, and the result is
/// 2, whatever stands beside it. Otherwise the first known option acts and
/// those after it are ignored; the result is 0, or 1 when `out` cannot take
/// the text. Without arguments the result is empty and the program starts.
/// Nothing is touched besides `out` and `err`.
std::optional<int> handleCommandLine(int argc, char** argv, std::FILE* out, std::FILE* err);

}  // namespace tarn

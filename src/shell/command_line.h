// The two command-line options a Unix user tries first.
#pragma once

#include <cstdio>
#include <optional>

namespace tarn {

/// Looks through the arguments (argv[1] onwards) for "--help" or "--version";
/// the first of them found acts. "--help" writes a short usage to `out`,
/// "--version" writes "tarn 1.5" and a newline. Either returns the exit
/// status: 0, or 1 when `out` cannot take the text. No file is touched and
/// nothing else is written. Without either option the result is empty and
/// the program starts as usual; every other argument is ignored.
std::optional<int> handleCommandLine(int argc, char** argv, std::FILE* out);

}  // namespace tarn

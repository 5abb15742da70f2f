// Keys as the bytes that a terminal sends, which the scripted front end
// reads from standard input.
#pragma once

#include <string>

namespace tarn::test::keys {

inline const std::string kEnter = "\r";
inline const std::string kEsc = "\x1b";
inline const std::string kF1 = "\x1bOP";
inline const std::string kF3 = "\x1bOR";
inline const std::string kF5 = "\x1b[15~";
inline const std::string kF7 = "\x1b[18~";
inline const std::string kF8 = "\x1b[19~";
inline const std::string kF9 = "\x1b[20~";
inline const std::string kF10 = "\x1b[21~";
inline const std::string kHome = "\x1b[H";
inline const std::string kUp = "\x1b[A";

}  // namespace tarn::test::keys

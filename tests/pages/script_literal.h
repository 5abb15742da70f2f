// A reader of JavaScript string literals, for checking the search page's
// generated lines as a script engine would take them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarn::test {

/// Reads the double-quoted JavaScript string literal whose opening quote is
/// at `at`: its value, with `at` moved behind its closing quote. No value
/// when the bytes there are no complete literal on one line. Takes the
/// escapes of one character (\\ \" \' \/ \n \r \t \b \f \v and any other
/// character standing for itself) and \xHH; refuses a line continuation,
/// \u, octal escapes and a CR or LF inside, which the page's lines never
/// need.
inline std::optional<std::string> readScriptLiteral(std::string_view s, std::size_t& at) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  if (at >= s.size() || s[at] != '"') return std::nullopt;
  std::string value;
  for (std::size_t i = at + 1; i < s.size(); ++i) {
    char c = s[i];
    if (c == '"') {
      at = i + 1;
      return value;
    }
    if (c == '\r' || c == '\n') return std::nullopt;
    if (c != '\\') {
      value += c;
      continue;
    }
    if (++i == s.size()) return std::nullopt;
    switch (char e = s[i]) {
      case '\r':
      case '\n':
      case 'u':
        return std::nullopt;
      case 'x': {
        if (i + 2 >= s.size() || hex(s[i + 1]) < 0 || hex(s[i + 2]) < 0) return std::nullopt;
        value += static_cast<char>(hex(s[i + 1]) * 16 + hex(s[i + 2]));
        i += 2;
        break;
      }
      case 'n':
        value += '\n';
        break;
      case 'r':
        value += '\r';
        break;
      case 't':
        value += '\t';
        break;
      case 'b':
        value += '\b';
        break;
      case 'f':
        value += '\f';
        break;
      case 'v':
        value += '\v';
        break;
      default:
        if (e >= '0' && e <= '9') return std::nullopt;
        value += e;
    }
  }
  return std::nullopt;
}

}  // namespace tarn::test

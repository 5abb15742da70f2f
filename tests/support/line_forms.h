// The append file's two line forms as the link types write them, for the
// tests' fixtures.
#pragma once

#include <string>

namespace tarn::test {

/// A link line: `<A HREF="address">text</A><BR>` CR LF.
inline std::string linkLine(const std::string& address, const std::string& text) {
  return "<A HREF=\"" + address + "\">" + text + "</A><BR>\r\n";
}

/// A site-search entry numbered `n`: its address line and its names line.
inline std::string entryLines(int n, const std::string& address, const std::string& text) {
  const std::string number = std::to_string(n);
  return "urlsArray[" + number + "]=\"" + address + "\"\r\nnamesArray[" + number + "]=\"" + text +
         "\"\r\n";
}

}  // namespace tarn::test

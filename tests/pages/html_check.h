// A check of a link text as the search page writes it into its results,
// made the way a browser's tokenizer reads HTML, state by state, and written
// apart from the program's tag filter so that the two can be held against
// each other.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarn::test {

namespace html_check_detail {

inline char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
inline bool letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f'; }

/// Why an image source could be anything but an http, https or relative
/// address, as a browser's URL reading takes it; empty when it cannot.
inline std::string sourceProblem(std::string value) {
  while (!value.empty() && static_cast<unsigned char>(value.front()) <= ' ') value.erase(0, 1);
  std::erase_if(value, [](char c) { return c == '\t' || c == '\n' || c == '\r'; });
  std::size_t pathStart = value.find_first_of("/?#");
  if (value.find('&') < pathStart) return "a character reference before the source's path";
  if (value.empty() || !letter(value[0])) return "";
  std::size_t i = 1;
  while (i < value.size() && (letter(value[i]) || (value[i] >= '0' && value[i] <= '9') ||
                              value[i] == '+' || value[i] == '-' || value[i] == '.'))
    ++i;
  if (i == value.size() || value[i] != ':') return "";
  std::string scheme = value.substr(0, i);
  for (char& c : scheme) c = lower(c);
  if (scheme == "http" || scheme == "https") return "";
  return "an image source with the scheme " + scheme;
}

struct Tag {
  bool end = false;
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
};

/// Why the tag `t` is more than formatting; empty when it is not.
inline std::string tagProblem(const Tag& t) {
  static const std::set<std::string> kept = {"b",     "big",  "br",     "em",  "font", "i", "img",
                                             "small", "span", "strong", "sub", "sup",  "u"};
  static const std::set<std::pair<std::string, std::string>> attributes = {
      {"br", "clear"},   {"font", "color"}, {"font", "face"},  {"font", "size"},
      {"img", "align"},  {"img", "alt"},    {"img", "border"}, {"img", "height"},
      {"img", "hspace"}, {"img", "src"},    {"img", "vspace"}, {"img", "width"}};
  static const std::set<std::string> everywhere = {"class", "dir", "lang", "title"};
  if (!kept.contains(t.name)) return "the tag " + t.name;
  if (t.end && !t.attributes.empty()) return "an attribute of the end tag " + t.name;
  std::set<std::string> seen;
  bool source = false;
  for (const auto& [name, value] : t.attributes) {
    if (!seen.insert(name).second) continue;  // a browser keeps the first
    if (!everywhere.contains(name) && !attributes.contains({t.name, name}))
      return "the attribute " + name + " of " + t.name;
    if (name == "src") {
      source = true;
      if (std::string problem = sourceProblem(value); !problem.empty()) return problem;
    }
  }
  if (t.name == "img" && !t.end && !source) return "an image without a source";
  return "";
}

}  // namespace html_check_detail

/// Why `shown`, a link text that the search page writes between its
/// "<a href=...>" and "</a>", could do more than format its words; empty
/// when it cannot. Read as a browser reads it, with the page's "</a>"
/// behind it, it must hold only text and formatting tags (b, i, u, em,
/// strong, font, span, small, big, sub, sup, br, img) with their formatting
/// attributes (end tags with none), an img only with an http, https or
/// relative source, no comment or declaration, and the page's "</a>" must
/// still be read as the end tag that closes the link.
inline std::string htmlProblem(std::string_view shown) {
  using namespace html_check_detail;
  std::string in;
  for (std::size_t i = 0; i < shown.size(); ++i) {  // a browser reads CR LF and CR as LF
    if (shown[i] == '\r') {
      in += '\n';
      if (i + 1 < shown.size() && shown[i + 1] == '\n') ++i;
    } else {
      in += shown[i];
    }
  }
  const std::size_t pageEndTag = in.size();
  in += "</a>";

  enum State {
    data,
    tagOpen,
    endTagOpen,
    tagName,
    beforeName,
    name,
    afterName,
    beforeValue,
    doubleQuoted,
    singleQuoted,
    unquoted,
    afterQuoted,
    selfClosing
  } state = data;
  Tag tag;
  std::size_t tagStart = 0;
  auto attribute = [&]() -> std::pair<std::string, std::string>& { return tag.attributes.back(); };
  for (std::size_t i = 0; i <= in.size(); ++i) {
    if (i == in.size()) return state == data ? "the page's </a> is not read" : "an open tag";
    const char c = in[i];
    switch (state) {
      case data:
        if (c == '<') {
          state = tagOpen;
          tagStart = i;
        }
        break;
      case tagOpen:
        if (c == '!' || c == '?') return "a comment or declaration";
        if (c == '/') {
          state = endTagOpen;
        } else if (letter(c)) {
          tag = Tag{false, std::string(1, lower(c)), {}};
          state = tagName;
        } else {
          state = data;
          --i;
        }
        break;
      case endTagOpen:
        if (!letter(c)) return "an end tag without a name";
        tag = Tag{true, std::string(1, lower(c)), {}};
        state = tagName;
        break;
      case tagName:
        if (blank(c))
          state = beforeName;
        else if (c == '/')
          state = selfClosing;
        else if (c == '>')
          state = data;
        else
          tag.name += lower(c);
        break;
      case beforeName:
        if (blank(c)) break;
        if (c == '/' || c == '>') {
          state = afterName;
          --i;
        } else {
          tag.attributes.push_back({std::string(1, lower(c)), ""});
          state = name;
        }
        break;
      case name:
        if (blank(c) || c == '/' || c == '>') {
          state = afterName;
          --i;
        } else if (c == '=') {
          state = beforeValue;
        } else {
          attribute().first += lower(c);
        }
        break;
      case afterName:
        if (blank(c)) break;
        if (c == '/')
          state = selfClosing;
        else if (c == '=')
          state = beforeValue;
        else if (c == '>')
          state = data;
        else {
          tag.attributes.push_back({std::string(1, lower(c)), ""});
          state = name;
        }
        break;
      case beforeValue:
        if (blank(c)) break;
        if (c == '"')
          state = doubleQuoted;
        else if (c == '\'')
          state = singleQuoted;
        else if (c == '>')
          state = data;
        else {
          state = unquoted;
          --i;
        }
        break;
      case doubleQuoted:
      case singleQuoted:
        if (c == (state == doubleQuoted ? '"' : '\''))
          state = afterQuoted;
        else
          attribute().second += c;
        break;
      case unquoted:
        if (blank(c))
          state = beforeName;
        else if (c == '>')
          state = data;
        else
          attribute().second += c;
        break;
      case afterQuoted:
        if (blank(c))
          state = beforeName;
        else if (c == '/')
          state = selfClosing;
        else if (c == '>')
          state = data;
        else {
          state = beforeName;
          --i;
        }
        break;
      case selfClosing:
        if (c == '>')
          state = data;
        else {
          state = beforeName;
          --i;
        }
        break;
    }
    if (state != data || c != '>' || tag.name.empty()) continue;
    // A tag has just ended.
    if (tagStart == pageEndTag)
      return i + 1 == in.size() ? "" : "the page's </a> is read otherwise";
    if (std::string problem = tagProblem(tag); !problem.empty()) return problem;
    tag = Tag{};
  }
  return "";
}

}  // namespace tarn::test

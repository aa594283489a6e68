// What the manual says of a thing, read as the user reads it: the manual's text (its chapters in
// Markdown) searched for the paragraph or list item that names a thing in bold, or for the
// paragraph that opens with given words. Shared by the window tests and the screenshot tour, which
// both hold what a window shows against what the manual tells of it.
#pragma once

#include <string>

namespace gv::test {

// Each list item or paragraph of `manual` that names `name` in bold ("**Quick > Chalkboard**"),
// its lines joined by blanks, one a line. A paragraph or an item ends at an empty line, a heading
// or the next item's "- ". Empty when the manual does not name it.
inline std::string ManualWordsOn(const std::string& manual, const std::string& name) {
  std::string part, said;
  const auto take = [&] {
    if (part.find("**" + name + "**") != std::string::npos) said += part + "\n";
    part.clear();
  };
  size_t at = 0;
  while (at <= manual.size()) {
    size_t end = manual.find('\n', at);
    if (end == std::string::npos) end = manual.size();
    std::string line = manual.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.rfind("- ", 0) == 0 || line.rfind("#", 0) == 0) take();
    part += line + " ";
    at = end + 1;
  }
  take();
  return said;
}

// The paragraph of `manual` that opens with `opening`, its lines joined by blanks; empty when
// there is none.
inline std::string ManualParagraphFrom(const std::string& manual, const std::string& opening) {
  const auto start = manual.find(opening);
  if (start == std::string::npos) return {};
  auto end = manual.find("\n\n", start);
  const auto crlf = manual.find("\r\n\r\n", start);
  if (crlf != std::string::npos && (end == std::string::npos || crlf < end)) end = crlf;
  std::string paragraph = manual.substr(start, end == std::string::npos ? std::string::npos : end - start);
  for (char& c : paragraph)
    if (c == '\n' || c == '\r') c = ' ';
  return paragraph;
}

// Whether what the manual says of a menu item tells when it is greyed (or not offered).
inline bool ManualTellsWhenGreyed(const std::string& said) {
  return said.find("greyed") != std::string::npos || said.find("not offered") != std::string::npos;
}

}  // namespace gv::test

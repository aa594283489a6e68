/*
 * Splits text into comma-separated items, quoted or bare, and builds lines in the same form. One
 * position moves forward through the text: Next takes items across line breaks, while NextLine
 * cuts out the current line and runs a second reader over it. The file functions load the whole
 * text first, then loop until nothing but blanks and line ends is left.
 */
#include "platform/QuotedItems.h"

#include "platform/Paths.h"

namespace gv {

void QuotedItemReader::SkipBlanks() {
  while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
}

// Moves the position as well as testing it: Next relies on this call to stand on an item's first
// character.
bool QuotedItemReader::AtEnd() {
  // Line ends and blanks between items do not make an item.
  while (pos_ < text_.size() &&
         (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\r' || text_[pos_] == '\n')) {
    ++pos_;
  }
  return pos_ >= text_.size();
}

bool QuotedItemReader::Next(std::string& item) {
  if (AtEnd()) return false;
  item.clear();
  if (text_[pos_] == '"') {
    ++pos_;
    const std::size_t close = text_.find('"', pos_);
    // Without a closing quote the item runs to the end of the text; inside NextLine that is the
    // end of the line.
    const std::size_t stop = close == std::string::npos ? text_.size() : close;
    item = text_.substr(pos_, stop - pos_);
    pos_ = close == std::string::npos ? text_.size() : close + 1;
    // Anything after the closing quote up to the separator is dropped.
    while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\r' && text_[pos_] != '\n') ++pos_;
  } else {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\r' && text_[pos_] != '\n') ++pos_;
    item = text_.substr(start, pos_ - start);
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
  }
  // One comma is used up per item, so "a",,"b" gives a, an empty item and b.
  if (pos_ < text_.size() && text_[pos_] == ',') ++pos_;
  return true;
}

std::vector<std::string> QuotedItemReader::NextLine() {
  std::vector<std::string> items;
  if (AtEnd()) return items;
  std::size_t eol = text_.find('\n', pos_);
  if (eol == std::string::npos) eol = text_.size();
  QuotedItemReader line(text_.substr(pos_, eol - pos_));
  std::string item;
  while (line.Next(item)) items.push_back(item);
  pos_ = eol;
  return items;
}

std::vector<std::string> ReadQuotedItems(std::string_view winPath) {
  std::vector<std::string> items;
  auto text = ReadFileBytes(winPath);
  if (!text) return items;
  QuotedItemReader reader(std::move(*text));
  std::string item;
  while (reader.Next(item)) items.push_back(item);
  return items;
}

// Blank lines give no entry, because AtEnd passes over them before NextLine looks for the line's
// end.
std::vector<std::vector<std::string>> ReadQuotedLines(std::string_view winPath) {
  std::vector<std::vector<std::string>> lines;
  auto text = ReadFileBytes(winPath);
  if (!text) return lines;
  QuotedItemReader reader(std::move(*text));
  while (!reader.AtEnd()) lines.push_back(reader.NextLine());
  return lines;
}

std::string QuotedLine(const std::vector<std::string>& items) {
  std::string line;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) line += ',';
    std::string item = items[i];
    for (char& c : item) {
      if (c == '"') c = '\'';
    }
    line += '"' + item + '"';
  }
  return line + "\r\n";
}

std::string NumberLine(long long n) { return std::to_string(n) + "\r\n"; }

}  // namespace gv

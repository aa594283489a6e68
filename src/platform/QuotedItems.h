#pragma once
// Text files of quoted items: each item in double quotes, items separated by commas, one
// record a line, lines ending in CR LF. Readers also take unquoted items (numbers) and
// lines ending in a bare LF.
#include <string>
#include <string_view>
#include <vector>

namespace gv {

// Reads items one after another across lines, the way a sequential reader takes them.
class QuotedItemReader {
 public:
  explicit QuotedItemReader(std::string text) : text_(std::move(text)) {}
  // Next item; false at the end of the text.
  bool Next(std::string& item);
  bool AtEnd();
  // The rest of the current line as one item set (for line-oriented readers).
  std::vector<std::string> NextLine();

 private:
  void SkipBlanks();
  std::string text_;
  std::size_t pos_ = 0;
};

// All items of a file, in order; a missing file gives none.
std::vector<std::string> ReadQuotedItems(std::string_view winPath);
// Every line's items.
std::vector<std::vector<std::string>> ReadQuotedLines(std::string_view winPath);

// One line of quoted items, CR LF at the end. A '"' inside an item is written as '\''
// so that reading the line back cannot split the item.
std::string QuotedLine(const std::vector<std::string>& items);
// One line holding a bare number (no quotes), as a number is written.
std::string NumberLine(long long n);

}  // namespace gv

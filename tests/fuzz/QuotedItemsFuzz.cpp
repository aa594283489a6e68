// Reading quoted-item texts item by item and line by line. A line the program writes from
// the items of a line reads back as the same items (a '"' inside an item coming back as
// '\'', the program's stand-in for it).
#include "FuzzSupport.h"

#include "platform/QuotedItems.h"

namespace {

bool WritableLine(const std::vector<std::string>& items) {
  for (const std::string& item : items) {
    if (item.find('\n') != std::string::npos) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace gv;
  const std::string text(reinterpret_cast<const char*>(data), size);

  QuotedItemReader items(text);
  std::string item;
  std::size_t count = 0;
  while (items.Next(item)) {
    GV_FUZZ_CHECK(item.size() <= size, "an item longer than its text");
    GV_FUZZ_CHECK(++count <= size, "more items than bytes");
  }
  GV_FUZZ_CHECK(items.AtEnd(), "the reader stopped before the end");

  QuotedItemReader lines(text);
  std::size_t lineCount = 0;
  while (!lines.AtEnd()) {
    GV_FUZZ_CHECK(++lineCount <= size, "more lines than bytes");
    const std::vector<std::string> read = lines.NextLine();
    if (read.empty() || !WritableLine(read)) continue;
    std::vector<std::string> expected = read;
    for (std::string& e : expected) {
      for (char& c : e) {
        if (c == '"') c = '\'';
      }
    }
    QuotedItemReader back(QuotedLine(read));
    GV_FUZZ_CHECK(back.NextLine() == expected, "a written line reads back as other items");
    GV_FUZZ_CHECK(back.AtEnd(), "a written line reads back as more than one line");
  }
  return 0;
}

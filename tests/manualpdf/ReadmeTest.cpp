// The README as a newcomer reads it from a fresh clone: its list of limits says the same as the
// manual's last chapter, and every file or folder it links to is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/BuildFolders.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const fs::path& file) {
  std::ifstream in(file);
  EXPECT_TRUE(in) << file;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The list items ("- ...") of the lines from the heading `heading` up to the next heading of
// its level or higher (the end of the file when there is none).
std::vector<std::string> ListUnder(const std::vector<std::string>& lines, const std::string& heading) {
  std::vector<std::string> items;
  const std::size_t level = heading.find(' ');
  bool inside = false;
  for (const std::string& line : lines) {
    if (line == heading) {
      inside = true;
      continue;
    }
    if (!inside) continue;
    const std::size_t hashes = line.find_first_not_of('#');
    if (hashes != 0 && hashes != std::string::npos && hashes <= level && line[hashes] == ' ') break;
    if (line.starts_with("- ")) items.push_back(line);
  }
  return items;
}

TEST(Readme, ItsLimitsAreTheManualsLastChapterWordForWord) {
  const fs::path source = test::SourceFolder();
  const std::vector<std::string> readme =
      ListUnder(Lines(source / "README.md"), "## What the program does not do");
  const std::vector<std::string> manual =
      ListUnder(Lines(source / "docs/manual/10-what-the-program-does-not-do.md"), "# What the program does not do");
  ASSERT_FALSE(readme.empty());
  EXPECT_EQ(readme, manual);
}

// The limits are what the program does not do for its user. The project's own targets (speed
// goals, benchmark figures, how its builds run) are not a user's limit and live elsewhere.
TEST(Readme, ItsLimitsNameNothingButWhatTheProgramDoesNotDoForItsUser) {
  const std::vector<std::string> limits =
      ListUnder(Lines(test::SourceFolder() / "README.md"), "## What the program does not do");
  const std::regex projectTarget(R"(speed goal|benchmark|performance\.md|bench\.sh|the machine that builds|\bCI\b|test suite)",
                                 std::regex::icase);
  for (const std::string& limit : limits) EXPECT_FALSE(std::regex_search(limit, projectTarget)) << limit;
}

TEST(Readme, EveryLinkedFileIsThere) {
  const fs::path source = test::SourceFolder();
  std::stringstream text;
  text << std::ifstream(source / "README.md").rdbuf();
  const std::string readme = text.str();
  const std::regex link(R"(\]\(([^)#]+)\))");
  int links = 0;
  for (auto it = std::sregex_iterator(readme.begin(), readme.end(), link); it != std::sregex_iterator(); ++it) {
    const std::string target = (*it)[1];
    if (target.find("://") != std::string::npos) continue;
    ++links;
    EXPECT_TRUE(fs::exists(source / target)) << target;
    // The pictures are kept small: the README is read from a clone.
    if (target.ends_with(".png")) EXPECT_LE(fs::file_size(source / target), 200u * 1024u) << target;
  }
  EXPECT_GE(links, 4);
}

}  // namespace
}  // namespace gv

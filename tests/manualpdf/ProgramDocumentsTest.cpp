// The manual and the strategy guide as the build makes them (read back with pdftotext and
// pdfinfo), the build rule that makes them, and their place in the program folder at a start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "league/Edition.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/ProgramStart.h"
#include "platform/Paths.h"
#include "support/TestSupport.h"
#include "support/BuildFolders.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

fs::path BuiltResources() { return test::BuiltResourcesFolder(); }
fs::path SourceDir() { return test::SourceFolder(); }

// Binary mode keeps the bytes as stored, which the comparisons of PDFs need. A file that cannot be
// opened reads as an empty string.
std::string DocsReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The document names contain spaces, so each path goes to the shell in single quotes. A quote
// inside closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string DocsQuoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// What a command prints on its standard output (its errors are dropped).
std::string DocsRun(const std::string& command) {
  std::string out;
  // The exit status is not looked at: a tool that is missing or fails shows only as empty or short
  // output, which the callers' own checks have to catch.
  FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  ::pclose(pipe);
  return out;
}

// Giving the same first and last page limits the output to one page, and the final dash sends it
// to standard output. The layout option keeps the wide gap between a contents entry and its page
// number, which the entry patterns below depend on.
std::string PageText(const fs::path& pdf, int page) {
  return DocsRun("pdftotext -layout -f " + std::to_string(page) + " -l " + std::to_string(page) + " " +
                 DocsQuoted(pdf.string()) + " -");
}

// Gives 0 when pdfinfo prints no page count, so a loop starting at page 2 then runs no rounds.
int PageCount(const fs::path& pdf) {
  std::smatch m;
  const std::string info = DocsRun("pdfinfo " + DocsQuoted(pdf.string()));
  return std::regex_search(info, m, std::regex(R"(Pages:\s+(\d+))")) ? std::stoi(m[1]) : 0;
}

// Makes page text comparable however it is laid out: each run of white space becomes one space,
// and none is left at either end. The form feed that pdftotext puts after a page counts as white
// space, so "\n  Contents\n\n Starting   5\f" becomes "Contents Starting 5".
std::string Squeezed(const std::string& s) {
  std::string out;
  for (char c : s) {
    const bool space = c == ' ' || c == '\n' || c == '\t' || c == '\f' || c == '\r';
    if (space) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

struct Heading {
  int level;
  std::string text;
};

// The level-1 and level-2 headings of Markdown text, outside code blocks, in order.
std::vector<Heading> HeadingsOf(const std::string& markdown) {
  std::vector<Heading> out;
  std::istringstream in(markdown);
  std::string line;
  bool code = false;
  while (std::getline(in, line)) {
    // A fence line flips the state before the test below, so an opening fence is skipped with its
    // block. A closing fence goes on to the heading tests and matches neither.
    if (line.rfind("```", 0) == 0) code = !code;
    if (code) continue;
    // The space is part of both prefixes, so "## Tools" is not taken for level 1, and "### Tools"
    // is not listed at all.
    if (line.rfind("# ", 0) == 0) out.push_back({1, line.substr(2)});
    else if (line.rfind("## ", 0) == 0) out.push_back({2, line.substr(3)});
  }
  return out;
}

// The title is the part that follows the product name on the title page and in the PDF's
// properties. The sources are Markdown files in the order their headings are expected in the PDF.
struct Document {
  const char* title;
  std::string fileName;
  std::vector<fs::path> sources;
};

std::vector<Document> Documents() {
  std::vector<fs::path> chapters;
  for (const auto& entry : fs::directory_iterator(SourceDir() / "docs" / "manual"))
    if (entry.path().extension() == ".md") chapters.push_back(entry.path());
  // A directory is listed in no fixed order, so the file names decide the order of the chapters. A
  // new chapter needs a name that sorts into its place.
  std::sort(chapters.begin(), chapters.end());
  return {{"Football Manual", FootballManualFileName(), chapters},
          {"Strategy Guide", StrategyGuideFileName(), {SourceDir() / "docs" / "strategy-guide.md"}}};
}

// Joins the headings of all sources into one list, which is what the contents pages are compared
// with.
std::vector<Heading> HeadingsOf(const Document& d) {
  std::vector<Heading> all;
  for (const fs::path& source : d.sources)
    for (const Heading& h : HeadingsOf(DocsReadFile(source))) all.push_back(h);
  return all;
}

TEST(ProgramDocuments, BothLieUnderTheirExactNamesWithTheirTitlesOnLetterPages) {
  for (const Document& d : Documents()) {
    SCOPED_TRACE(d.fileName);
    const fs::path pdf = BuiltResources() / d.fileName;
    ASSERT_TRUE(fs::is_regular_file(pdf));
    EXPECT_GE(fs::file_size(pdf), 100u);
    const std::string info = DocsRun("pdfinfo " + DocsQuoted(pdf.string()));
    // pdfinfo pads its labels to a fixed column, so the run of spaces is part of the match. The
    // newline at the end rules out a longer title.
    EXPECT_NE(info.find("Title:           Gridvane! ZO Daredizo " + std::string(d.title) + "\n"), std::string::npos)
        << info;
    EXPECT_NE(info.find("(letter)"), std::string::npos) << info;
  }
  EXPECT_EQ(FootballManualFileName(), std::to_string(EditionYear) + " Gridvane Football Manual.pdf");
}

TEST(ProgramDocuments, TheFirstPageIsTheTitlePageAlone) {
  for (const Document& d : Documents()) {
    SCOPED_TRACE(d.fileName);
    const std::string page = Squeezed(PageText(BuiltResources() / d.fileName, 1));
    // The whole page is compared, so a footer number or a first line of the contents on it would
    // fail here.
    EXPECT_EQ(page, "Gridvane! ZO Daredizo " + std::string(d.title) + " Edition " + std::to_string(EditionYear));
    for (const Heading& h : HeadingsOf(d)) EXPECT_EQ(page.find(h.text), std::string::npos) << h.text;
  }
}

TEST(ProgramDocuments, TheContentsListEveryHeadingInOrderWithThePageItIsFoundOn) {
  // Takes a line such as "  Calling plays      14" apart into "Calling plays" and 14. The single
  // space inside the heading does not end it, since the gap before the number must be at least two
  // wide. A footer line with only a number has no text before it and does not match.
  const std::regex entry(R"(^\s*(\S.*?\S)\s{2,}(\d+)\s*$)");
  for (const Document& d : Documents()) {
    SCOPED_TRACE(d.fileName);
    const fs::path pdf = BuiltResources() / d.fileName;
    const int pages = PageCount(pdf);
    const std::vector<Heading> headings = HeadingsOf(d);
    ASSERT_GE(headings.size(), 3u);
    ASSERT_GT(pages, 2);

    // The contents run from page 2 to the page before the first chapter.
    std::vector<std::pair<std::string, int>> listed;
    // After the loop below, this holds the page where the first chapter begins, which is also the
    // lowest page a contents entry may name.
    int page = 2;
    ASSERT_EQ(Squeezed(PageText(pdf, 2)).rfind("Contents ", 0), 0u);
    for (; page <= pages; ++page) {
      const std::string text = PageText(pdf, page);
      // Only a page that opens with the first heading ends the contents. The contents name that
      // heading too, but page 2 has just been shown to open with "Contents".
      if (page > 2 && Squeezed(text).rfind(headings.front().text, 0) == 0) break;
      std::istringstream lines(text);
      std::string line;
      std::smatch m;
      while (std::getline(lines, line))
        if (std::regex_match(line, m, entry)) listed.emplace_back(m[1], std::stoi(m[2]));
    }
    // The loop below uses one index for both lists, so a missing or extra entry has to stop the
    // test here.
    ASSERT_EQ(listed.size(), headings.size());
    int last = page;
    for (size_t i = 0; i < headings.size(); ++i) {
      SCOPED_TRACE(headings[i].text);
      EXPECT_EQ(listed[i].first, headings[i].text);
      // Page numbers may repeat, since several headings can share a page, but they may never go
      // back.
      EXPECT_GE(listed[i].second, last);
      last = listed[i].second;
      // Each heading stands at the start of a line of its page.
      const std::string text = PageText(pdf, listed[i].second);
      // Punctuation in the heading is escaped so that it is matched as plain text. The heading
      // must stand alone on its line, so a mention of it within a sentence does not count.
      EXPECT_TRUE(std::regex_search(text, std::regex("(^|\n)\\s*" +
                                                     std::regex_replace(headings[i].text,
                                                                        std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
                                                     "\\s*\n")))
          << text;
      // A chapter opens its page.
      if (headings[i].level == 1) EXPECT_EQ(Squeezed(text).rfind(headings[i].text, 0), 0u) << text;
    }
  }
}

TEST(ProgramDocuments, EveryPageButTheTitleCarriesItsNumberInTheFooter) {
  for (const Document& d : Documents()) {
    SCOPED_TRACE(d.fileName);
    const fs::path pdf = BuiltResources() / d.fileName;
    const int pages = PageCount(pdf);
    for (int page = 2; page <= pages; ++page) {
      const std::string text = Squeezed(PageText(pdf, page));
      // The leading space makes the match cover the whole number: on page 2, a footer of 12 ends
      // in "12" and not in " 2".
      const std::string number = " " + std::to_string(page);
      // Without this, the subtraction below would wrap round on a page with too little text.
      ASSERT_GE(text.size(), number.size());
      EXPECT_EQ(text.substr(text.size() - number.size()), number) << "page " << page;
    }
    // The search covers the whole title page, so no word after the first may begin with 1, the
    // edition year included.
    EXPECT_EQ(Squeezed(PageText(pdf, 1)).find(" 1"), std::string::npos);
  }
}

TEST(ProgramDocuments, TheManualsChaptersComeInTheirOrder) {
  std::vector<std::string> chapters;
  for (const Heading& h : HeadingsOf(Documents().front()))
    if (h.level == 1) chapters.push_back(h.text);
  // The names come from the Markdown sources, not from the PDF, so a chapter added, renamed or
  // moved there needs the same change here.
  const std::vector<std::string> expected = {"Installing",
                                             "Starting",
                                             "Keeping leagues",
                                             "Playing a game",
                                             "Calling plays",
                                             "Playing over the internet",
                                             "Autoplaying a season",
                                             "Reports, database and encyclopedia",
                                             "Tools",
                                             "What the program does not do"};
  EXPECT_EQ(chapters, expected);
}

// ---- The maker on a manual of its own ----

// Chapters whose level-2 heading comes after 20, 21, ... 45 lines of text, each line a line of
// its own: as the lines grow, the heading reaches the foot of its chapter's first page and
// passes it, landing there in every way a line at a time allows (its line and its text's first
// line fit; its line fits and its text does not; its margin fits and its line does not).
constexpr int FootFirstLines = 20;
// Both ends are included, which gives 45 - 20 + 1 = 26 chapters. The range has to be wide enough
// for some headings to stay on their chapter's first page and others to move to the next, and the
// first test below checks that it is.
constexpr int FootLastLines = 45;

// The line count makes each title, heading and text unique in the manual. The same functions write
// the chapters and search the pages, so a change of wording keeps the two in step.
std::string FootChapter(int lines) { return "Chapter of " + std::to_string(lines) + " lines"; }
std::string FootHeading(int lines) { return "Heading after " + std::to_string(lines) + " lines"; }
std::string FootText(int lines) { return "Text under the heading after " + std::to_string(lines) + " lines."; }

// Where each chapter's title, heading and text print, and the pages the contents give them.
struct FootChapterPages {
  // Pages count from 1, so 0 means the item was not found.
  int chapter = 0, heading = 0, text = 0;
  int listedChapter = 0, listedHeading = 0;
};

// Unlike Squeezed, this keeps the spaces inside the line. It also drops the form feed that stands
// before the first line of a following page. A blank line gives an empty string.
std::string Trimmed(const std::string& s) {
  const size_t first = s.find_first_not_of(" \t\f\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\f\r") - first + 1);
}

// Makes the manual with the real maker and reads its pages back, by chapter line count.
std::map<int, FootChapterPages> MakeFootManual() {
  const fs::path folder = test::DriveC() / "foot-manual";
  fs::create_directories(folder);
  // The offscreen platform lets Qt run without a display. Leak detection is off because a leak
  // report at exit would give a failing status, which is taken below as a failure of the maker.
  std::string command = "QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 " +
                        DocsQuoted(test::BuiltProgram("GRIDVANE_TEST_MANUALPDF").string()) + " " +
                        DocsQuoted((folder / "manual.pdf").string()) + " 'Football Manual' " +
                        std::to_string(EditionYear);
  for (int lines = FootFirstLines; lines <= FootLastLines; ++lines) {
    char name[32];
    std::snprintf(name, sizeof name, "chapter-%03d.md", lines);
    std::ofstream out(folder / name, std::ios::binary);
    out << "# " << FootChapter(lines) << "\n\n";
    // A backslash at the end of a line is a hard break in Markdown, so the lines print one below
    // the other within a single paragraph. With 20 lines, the first 19 end in a backslash and the
    // last is followed by the blank line that closes the paragraph.
    for (int i = 1; i <= lines; ++i) out << "Line " << i << " of " << lines << (i < lines ? "\\\n" : "\n\n");
    out << "## " << FootHeading(lines) << "\n\n" << FootText(lines) << "\n";
    // The chapters are handed over in rising order of their line counts, so the one with 20 lines
    // is the first in the manual.
    command += " " + DocsQuoted((folder / name).string());
  }
  std::map<int, FootChapterPages> out;
  if (std::system((command + " 2>/dev/null").c_str()) != 0) {
    ADD_FAILURE() << "the maker failed: " << command;
    // The empty map makes the size check at the head of each test stop it before any page is
    // compared.
    return out;
  }
  const fs::path pdf = folder / "manual.pdf";
  const int pages = PageCount(pdf);
  const std::regex entry(R"(^\s*(\S.*?\S)\s{2,}(\d+)\s*$)");
  bool inContents = true;
  for (int page = 2; page <= pages; ++page) {
    const std::string text = PageText(pdf, page);
    // The switch is made before the page's lines are read, so the first chapter's page already
    // counts as a chapter page and its title is not looked for as a contents entry.
    if (page > 2 && Squeezed(text).rfind(FootChapter(FootFirstLines), 0) == 0) inContents = false;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
      std::smatch m;
      const std::string t = Trimmed(line);
      const bool listed = inContents && std::regex_match(line, m, entry);
      for (int lines = FootFirstLines; lines <= FootLastLines; ++lines) {
        // Looking up the entry also creates it, so a chapter that is never found still appears in
        // the map, with zeros, and the tests can name it.
        FootChapterPages& c = out[lines];
        if (listed) {
          if (m[1] == FootChapter(lines)) c.listedChapter = std::stoi(m[2]);
          if (m[1] == FootHeading(lines)) c.listedHeading = std::stoi(m[2]);
        } else if (!inContents) {
          // The whole trimmed line must be equal, so the filler lines and the footer are passed
          // over.
          if (t == FootChapter(lines)) c.chapter = page;
          if (t == FootHeading(lines)) c.heading = page;
          if (t == FootText(lines)) c.text = page;
        }
      }
    }
  }
  return out;
}

// Made once for the tests below: what they read does not change.
const std::map<int, FootChapterPages>& FootManual() {
  // The first call runs the maker and later calls reuse its result. Only page numbers are kept, so
  // the PDF is not needed again. If the maker fails, the failure is reported in the test that
  // called first, and the others stop at their size check.
  static const std::map<int, FootChapterPages> made = MakeFootManual();
  return made;
}

TEST(ProgramDocumentsMaker, TheContentsGiveAHeadingAtAPagesFootThePageItPrintsOn) {
  const std::map<int, FootChapterPages>& chapters = FootManual();
  ASSERT_EQ(chapters.size(), static_cast<size_t>(FootLastLines - FootFirstLines + 1));
  bool onTheFirstPage = false, onTheNext = false;
  for (const auto& [lines, c] : chapters) {
    SCOPED_TRACE(FootHeading(lines));
    ASSERT_GT(c.chapter, 2);
    // This also catches a heading that was not found, as its page is 0.
    ASSERT_GE(c.heading, c.chapter);
    EXPECT_EQ(c.listedChapter, c.chapter);
    EXPECT_EQ(c.listedHeading, c.heading);
    // For a chapter that begins on page 7, a heading on page 7 sets the first flag and one on page
    // 8 the second. Unless both get set, the line counts never crossed the foot of the page and
    // the comparisons above prove little.
    onTheFirstPage = onTheFirstPage || c.heading == c.chapter;
    onTheNext = onTheNext || c.heading == c.chapter + 1;
  }
  // The line counts take the heading past the first page's foot.
  EXPECT_TRUE(onTheFirstPage);
  EXPECT_TRUE(onTheNext);
}

TEST(ProgramDocumentsMaker, AHeadingNeverEndsAPageWhoseNextPageBeginsItsText) {
  const std::map<int, FootChapterPages>& chapters = FootManual();
  ASSERT_EQ(chapters.size(), static_cast<size_t>(FootLastLines - FootFirstLines + 1));
  for (const auto& [lines, c] : chapters) {
    SCOPED_TRACE(FootHeading(lines));
    // Comes before the comparison because a heading and a text that were both not found would be
    // equal at 0.
    ASSERT_GT(c.heading, 2);
    EXPECT_EQ(c.text, c.heading);
  }
}

// ---- The build rule ----

std::string BuildTool() { return test::RequiredTestSetting("GRIDVANE_TEST_MAKE_PROGRAM"); }
bool BuiltWithNinja() { return test::RequiredTestSetting("GRIDVANE_TEST_GENERATOR") == "Ninja"; }
std::string BuildDir() { return test::BuildFolder().string(); }

TEST(ProgramDocumentsRule, EachDocumentIsMadeByTheDocumentMakerAlone) {
  if (!BuiltWithNinja()) GTEST_SKIP() << "the rule is read from a Ninja build";
  for (const Document& d : Documents()) {
    SCOPED_TRACE(d.fileName);
    const std::string target = "resources/" + d.fileName;
    // Asks Ninja for the commands without running them. The -s option limits the answer to the
    // last command, the one that makes the document, and leaves out those that build the maker
    // itself.
    const std::string command = DocsRun(DocsQuoted(BuildTool()) + " -C " + DocsQuoted(BuildDir()) +
                                        " -t commands -s " + DocsQuoted(target));
    ASSERT_NE(command.find("/tools/manualpdf/manualpdf "), std::string::npos) << command;
    // Past the maker, only cmake's own folder and environment steps.
    std::string rest = std::regex_replace(command, std::regex(R"(\S*/tools/manualpdf/manualpdf .*)"), "");
    // Puts each step of the joined command on a line of its own. The maker's call was cut out up
    // to the end of its line, so "cd X && cmake -E env A=B /b/tools/manualpdf/manualpdf out.pdf"
    // leaves "cd X" and "cmake -E env A=B".
    std::istringstream steps(std::regex_replace(rest, std::regex("&&"), "\n"));
    std::string step;
    while (std::getline(steps, step)) {
      const std::string s = Squeezed(step);
      if (s.empty() || s == "cd " + BuildDir() + "/tools/manualpdf" ||
          s.rfind("cd ", 0) == 0)
        continue;
      EXPECT_TRUE(std::regex_search(s, std::regex(R"(cmake -E (make_directory|env)\b)"))) << s;
      // The env step can start another program, so passing the check above is not enough and the
      // step is searched for other converters as well.
      for (const char* other : {"pandoc", "wkhtmltopdf", "latex", "groff", "markdown", "libreoffice"})
        EXPECT_EQ(s.find(other), std::string::npos) << s;
    }
  }
}

// The test program is built after the documents, so building them again must find nothing to do
// (a dry run cannot tell: it always plans the build's own glob check and regeneration).
TEST(ProgramDocumentsRule, AnUnchangedBuildMakesNothingAgain) {
  if (!BuiltWithNinja()) GTEST_SKIP() << "the rule is read from a Ninja build";
  const auto stamp = [](const std::string& name) {
    return fs::last_write_time(BuiltResources() / name);
  };
  const auto manualBefore = stamp(FootballManualFileName());
  const auto guideBefore = stamp(StrategyGuideFileName());
  // This really builds the target, so a document that is out of date would be made again here and
  // show in both the log and the file times.
  const std::string log =
      DocsRun(DocsQuoted(BuildTool()) + " -C " + DocsQuoted(BuildDir()) + " manualpdf_documents");
  EXPECT_EQ(log.find("Making the"), std::string::npos) << log;
  // Covers the maker too: compiling or linking it again would name its folder in the log.
  EXPECT_EQ(log.find("manualpdf"), std::string::npos) << log;
  EXPECT_TRUE(stamp(FootballManualFileName()) == manualBefore);
  EXPECT_TRUE(stamp(StrategyGuideFileName()) == guideBefore);
}

// ---- The program folder at a start ----

fs::path ProgramFolderFile(const std::string& name) { return test::DriveC() / ".gridvane" / name; }

TEST(ProgramDocumentsAtStart, AFirstStartOnAnEmptyDriveLeavesTheShippedBytes) {
  StartProgram(BuiltResources());
  for (const Document& d : Documents()) {
    SCOPED_TRACE(d.fileName);
    ASSERT_TRUE(fs::is_regular_file(ProgramFolderFile(d.fileName)));
    // Compared inside EXPECT_TRUE so that a difference does not print two whole PDFs.
    EXPECT_TRUE(DocsReadFile(ProgramFolderFile(d.fileName)) == DocsReadFile(BuiltResources() / d.fileName));
  }
  EXPECT_TRUE(test::Messages().log.empty());
}

TEST(ProgramDocumentsAtStart, ACopyThatDiffersIsReplacedAtTheNextStart) {
  const std::string shipped = DocsReadFile(BuiltResources() / FootballManualFileName());
  // Makes sure that the cut to 99 bytes really shortens the file and that there is a middle byte
  // to change.
  ASSERT_GT(shipped.size(), 200u);
  std::string flipped = shipped;
  // Flipping one bit always gives a different byte, so this copy has the right length and only its
  // content can give it away.
  flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x20);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {{"cut to 99 bytes", shipped.substr(0, 99)},
               {"empty", ""},
               {"same length, one byte changed", flipped},
               {"one byte longer", shipped + "x"}};
  // The first start creates the program folder, without which the damaged copies below could not
  // be written.
  StartProgram(BuiltResources());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Both documents get bytes made from the manual, so the guide's place holds foreign content.
    // Each must come back as its own shipped file.
    for (const std::string& name : {FootballManualFileName(), StrategyGuideFileName()}) {
      // The unnamed stream is closed at the end of this statement, so the bytes are in the file
      // before the program starts.
      std::ofstream(ProgramFolderFile(name), std::ios::binary | std::ios::trunc) << c.bytes;
    }
    StartProgram(BuiltResources());
    EXPECT_TRUE(DocsReadFile(ProgramFolderFile(FootballManualFileName())) == shipped);
    EXPECT_TRUE(DocsReadFile(ProgramFolderFile(StrategyGuideFileName())) ==
                DocsReadFile(BuiltResources() / StrategyGuideFileName()));
  }
}

TEST(ProgramDocumentsAtStart, OtherProgramFilesAndAFolderInTheManualsPlaceAreKept) {
  const fs::path shipped = test::DriveC() / "shipped";
  fs::create_directories(shipped);
  // A separate copy of the documents lets the test add a file to the shipped set without touching
  // the build's own resources.
  test::CopyTree(BuiltResources() / FootballManualFileName(), shipped / FootballManualFileName());
  test::CopyTree(BuiltResources() / StrategyGuideFileName(), shipped / StrategyGuideFileName());
  test::WriteHostFile("shipped/FBPARKS", "shipped parks");
  // The same name with different content shows the difference in treatment: a document that
  // differs is replaced, while this file stays as the user has it.
  test::WriteHostFile(".gridvane/FBPARKS", "the user's own parks");
  // A folder now stands where the manual would be copied. It must survive, and the guide must
  // still arrive although the manual cannot be put in place.
  fs::create_directories(ProgramFolderFile(FootballManualFileName()));

  PrepareProgramFolder(shipped);

  EXPECT_EQ(test::ReadHostFile(".gridvane/FBPARKS"), "the user's own parks");
  EXPECT_TRUE(fs::is_directory(ProgramFolderFile(FootballManualFileName())));
  EXPECT_TRUE(DocsReadFile(ProgramFolderFile(StrategyGuideFileName())) ==
              DocsReadFile(shipped / StrategyGuideFileName()));
}

}  // namespace
}  // namespace gv

// The printed league leaders: one category's section appended to the report file.
#include <algorithm>
#include <array>

#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "platform/ReportText.h"
#include "reports/leaders/ClassicLeaders.h"

namespace gv {

namespace {

// Shorthand for the shared leaders state. The printer reads its counts, key and lists from here
// and also writes List3Index into it.
ClassicLeadersState& L() { return ClassicLeaders; }

// One block of secondary lists: up to three titles over the lists they head (1-based list
// numbers), or an empty line between blocks (no titles).
struct Block {
  // titles and lists run in parallel. PrintBlock picks its layout from the number of titles, so a
  // block needs at least as many lists as titles.
  std::vector<std::string> titles;
  std::vector<int> lists;
  int secondColumn = 26;  // a pair block's second column
};

struct PrintedCategory {
  const char* key;
  const char* titleWord;
  LeaderCategory category;
  // Lists 1 .. listsBuilt are filled before the blocks print. It has to reach the highest list
  // number the blocks name, or those rows come out empty, and may not pass 15, the last row of the
  // line table.
  int listsBuilt;
  // Spaces put before the column heading Label4.
  int headIndent;
  std::vector<Block> blocks;
};

// Without titles, a block prints as one empty line.
const Block Gap{};

// Heads three consecutive lists: x = 4 gives lists 4, 5 and 6.
Block Triple(std::string a, std::string b, std::string c, int x) { return {{a, b, c}, {x, x + 1, x + 2}}; }
// The two lists are named separately, and column says where the rows of the second one start.
Block Pair(std::string a, std::string b, int x, int y, int column) { return {{a, b}, {x, y}, column}; }
Block Single(std::string a, int x) { return {{a}, {x}}; }

// The table is built on the first call and lives until the program ends, so pointers into it stay
// valid.
const std::vector<PrintedCategory>& PrintedCategories() {
  using C = LeaderCategory;
  // Each row gives the key, the title word, the category, the lists to build, the heading indent
  // and the blocks in print order.
  static const std::vector<PrintedCategory> table = {
      {"RUSHING", "Rushing", C::Rushing, 9, 21,
       {Triple("Rushing Attempts", "Rushing Average", "Rushing Long", 1), Gap,
        Triple("Rushing Touchdowns", "Rushing Gains Of 10+", "Rushing First Downs", 4), Gap,
        Triple("Rushing First Down%", "Rushing Touchdown%", "Yards/Game", 7)}},
      {"RECEIVING", "Receiving", C::Receiving, 13, 21,
       {Triple("Receiving Yards", "Receiving Average", "Receiving Long", 1), Gap,
        Triple("Receiving Touchdowns", "Receiving Gains Of 25+", "Receiving First Downs", 4), Gap,
        Triple("Receiving Drops", "Receiving Targeted", "Receiving First Down%", 7), Gap,
        Triple("Receiving Touchdown%", "RAC Yards", "RAC Yards/Catch", 10), Gap, Single("Yards/Game", 13)}},
      {"PASSING", "Passing", C::Passing, 15, 20,
       {Triple("Pass Attempts", "Pass Completions", "Passing Yards", 1), Gap,
        Triple("Interceptions", "Touchdowns", "Yards/Attempt", 4), Gap,
        Triple("Yards/Completion", "Completion%", "Interception%", 7), Gap,
        Triple("Touchdown%", "Times Sacked", "Sack%", 10), Gap, Triple("Yards/Game", "Pass Gains 25+", "Bad Passes", 13)}},
      {"INTERCEPTIONS", "Interception", C::Interceptions, 5, 20,
       {Triple("Interception Yards", "Int Return Average", "Int Return Long", 1), Gap,
        Pair("Int Return Touchdowns", "Deflections", 4, 5, 26)}},
      {"SACKS", "Sack", C::Sacks, 2, 21, {Pair("Sack Yards", "Hurries", 1, 2, 26)}},
      {"TACKLES", "Tackle", C::Tackles, 5, 20,
       {Triple("Stuffs", "Stuff Yards", "Tackles/Game", 1), Gap, Pair("Forced Fumbles", "Safeties", 4, 5, 26)}},
      {"KICKRETURNS", "Kick Return", C::KickReturns, 4, 21,
       {Gap, Triple("Kick Returns", "Kick Return Yards", "Kick Return Long", 1), Gap,
        Single("Kick Return Touchdowns", 4)}},
      {"PUNTRETURNS", "Punt Return", C::PuntReturns, 5, 21,
       {Triple("Punt Returns", "Fair Catches", "Punt Return Yards", 1), Gap,
        Pair("Punt Return Long", "Punt Return Touchdowns", 4, 5, 26)}},
      {"KICKING", "Kicking", C::Kicking, 9, 20,
       {Triple("Field Goal Attempts", "Field Goals Made", "Field Goal%", 1), Gap,
        Triple("Field Goals 40+", "Field Goals 50+", "Long Field Goal", 4), Gap,
        Triple("Extra Point Attempts", "Extra Points Made", "Extra Point%", 7)}},
      {"PUNTING", "Punting", C::Punting, 7, 20,
       {Triple("Punts", "Punt Yards", "Punts Inside 20", 1), Gap, Triple("Touchbacks", "Long Punts", "Punts Blocked", 4),
        Gap, Single(PadField("Net Average", 20), 7)}},
      {"FUMBLES", "Fumble", C::Fumbles, 2, 21, {Pair("Fumble Recoveries", "Recovery Touchdowns", 1, 2, 25)}},
      {"SCORING", "Scoring", C::Scoring, 3, 20, {Triple("Field Goals", "Extra Points", "Two Point Conv", 1)}},
      {"PENALTY", "PENALTY", C::Penalties, 14, 21,
       {Triple("Center", "Tackle", "Guard", 1), Gap, Triple("Running Back", "Wide Receiver", "Tight End", 4), Gap,
        Triple("Quarterback", "Defensive Tackle", "Defensive End", 7), Gap,
        Triple("Inside Linebacker", "Outside Linebacker", "Cornerback", 10), Gap, Single("Safety", 13), Gap}},
      {"BLOCKING", "Blocking", C::Blocking, 2, 21, {Pair("Sacks Allowed", "Bad Runs", 1, 2, 26), Gap}},
  };
  return table;
}

// The key must match exactly, case included. An unknown key gives nullptr, and the section then
// prints with no title word, no indent and no secondary lists.
const PrintedCategory* FindCategory(const std::string& key) {
  for (const PrintedCategory& c : PrintedCategories())
    if (key == c.key) return &c;
  return nullptr;
}

// A title of the last column of a block: padded or cut to exactly 20 characters.
std::string Cut20(const std::string& text) { return PadField(text, 20); }

// Prints one block: a title line, then rows lines with the lists side by side. List and row
// numbers are both 1-based, so every list used must hold rows + 1 entries, entry 0 staying unused.
void PrintBlock(LineComposer& out, const Block& block, const std::vector<std::vector<std::string>>& lines, int rows) {
  if (block.titles.empty()) {
    out.EndLine();
    return;
  }
  auto line = [&lines](int list, int r) -> const std::string& {
    return lines[static_cast<std::size_t>(list)][static_cast<std::size_t>(r)];
  };
  const std::size_t n = block.titles.size();
  if (n == 3) {
    // Each title starts five columns right of its list: 6 over 1, 31 over 26, 56 over 51. The last
    // title is held to 20 characters, so it ends at column 75.
    out.Tab(6).Put(block.titles[0]).Tab(31).Put(block.titles[1]).Tab(56).Put(Cut20(block.titles[2])).EndLine();
    for (int r = 1; r <= rows; ++r)
      out.Tab(1).Put(line(block.lists[0], r)).Tab(26).Put(line(block.lists[1], r)).Tab(51).Put(line(block.lists[2], r)).EndLine();
  } else if (n == 2) {
    out.Tab(6).Put(block.titles[0]).Tab(31).Put(Cut20(block.titles[1])).EndLine();
    // secondColumn moves only the rows. With 25 the second list starts one column further left,
    // while its title stays at 31.
    for (int r = 1; r <= rows; ++r)
      out.Tab(1).Put(line(block.lists[0], r)).Tab(block.secondColumn).Put(line(block.lists[1], r)).EndLine();
  } else {
    out.Tab(6).Put(block.titles[0]).EndLine();
    for (int r = 1; r <= rows; ++r) out.Tab(1).Put(line(block.lists[0], r)).EndLine();
  }
}

}  // namespace

// Composes the section in memory, then appends it to the report file in one write. List1 and
// Label4 must already hold the category's primary list and heading, as only the secondary lists
// are built here. Afterwards List3Index and List2 are left at the last secondary list built.
void PrintLeagueLeaders() {
  ClassicLeadersState& s = L();
  const std::string path = Folders.LeagueFolder + ReportFileName;
  ReportText text;
  {
    LineComposer out(text);
    int primary = s.LeaderReportPrimaryCount;
    int secondary = s.LeaderReportSecondaryCount;
    // An export asking for no leaders gets five, so it passes the check below without stopping at
    // a message box.
    if (primary < 1 && s.ExportRunning == 1) primary = 5;
    // This branch composes no lines, but control still reaches SetLeaderReportCounts at the end.
    if (primary < 1) {
      ShowMessage("You must print more than zero leaders!", "Invalid request", MsgButtons::Ok);
    } else {
      const PrintedCategory* category = FindCategory(s.StatCategoryKey);
      if (category != nullptr) {
        // The category's enum value is also its index in CandidateOrder.
        const int count = static_cast<int>(s.CandidateOrder[static_cast<std::size_t>(category->category)].size());
        // No more lines than candidates: a request for 10 with 4 candidates prints 4. With none,
        // both counts fall to 0 and only the headings and empty lines remain.
        primary = std::min(primary, count);
        secondary = std::min(secondary, count);
      }
      out.Put(" " + Trim(LeagueRules.LeagueName) + " " + (category ? category->titleWord : "") + " Leaders").EndLine();
      out.Put(Space(category ? category->headIndent : 0) + s.Label4).EndLine();
      // The count decides how many lines appear; where List1 is shorter, the rest are printed
      // empty.
      for (int i = 1; i <= primary; ++i)
        out.Put(i <= static_cast<int>(s.List1.size()) ? s.List1[static_cast<std::size_t>(i - 1)] : "").EndLine();
      out.EndLine();
      // The test also protects the table size below, where a negative count would turn into a huge
      // unsigned one.
      if (secondary >= 1 && category != nullptr) {
        // The secondary lines by list 1 .. 15 and line 1 .. secondary; missing lines are empty.
        std::vector<std::vector<std::string>> lines(
            16, std::vector<std::string>(static_cast<std::size_t>(secondary) + 1));
        for (int m = 1; m <= category->listsBuilt; ++m) {
          // List3Index is 0-based while the blocks count from 1, so list 4 is built with index 3.
          // It must be set before the builder runs.
          s.List3Index = m - 1;
          RunListBuilder(category->category);
          // List2 is reused for each list, so its lines are copied out before the next build.
          for (int r = 1; r <= secondary && r <= static_cast<int>(s.List2.size()); ++r)
            lines[static_cast<std::size_t>(m)][static_cast<std::size_t>(r)] = s.List2[static_cast<std::size_t>(r - 1)];
        }
        for (const Block& block : category->blocks) PrintBlock(out, block, lines, secondary);
      }
      out.EndLine();
      out.EndLine();
    }
  }
  std::string bytes;
  // Line ends are added here as CR LF; the composed lines carry none.
  for (const std::string& line : text) bytes += line + "\r\n";
  if (!bytes.empty()) AppendFileBytes(path, bytes);
  SetLeaderReportCounts();
}

}  // namespace gv

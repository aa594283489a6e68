// One team's page: the title with the team's record, its division place or playoff seed, its
// logo and small tables of its leading players, from the team loaded in the current slot.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/ProgramSettings.h"
#include "league/TeamFiles.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/NewsLoad.h"
#include "mainwindow/SnapshotDrawing.h"
#include "mainwindow/SnapshotPanels.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"
#include "reports/LeagueReportWriters.h"
#include "season/Standings.h"

namespace gv {

namespace {

// Halves go up, also below zero: 2.5 becomes 3 and -2.5 becomes -2.
double Nearest(double x) { return std::floor(x + 0.5); }

// A player number outside the table yields a shared default record, so callers can use the
// reference without a check of their own. Identity and Surname work the same way.
const PlayerSeasonStats& Line(long player) {
  static const PlayerSeasonStats none{};
  const auto& stats = MainScreenTables.LeaguePlayerStats;
  return player >= 0 && player < static_cast<long>(stats.size()) ? stats[static_cast<std::size_t>(player)] : none;
}

const PlayerIdentity& Identity(long player) {
  static const PlayerIdentity none{};
  const auto& ids = MainScreenTables.LeaguePlayerIds;
  return player >= 0 && player < static_cast<long>(ids.size()) ? ids[static_cast<std::size_t>(player)] : none;
}

const std::string& Surname(long player) {
  static const std::string none;
  const auto& names = MainScreenTables.LeaguePlayerListNames;
  return player >= 0 && player < static_cast<long>(names.size()) ? names[static_cast<std::size_t>(player)] : none;
}

std::string Whole(long long n) { return std::to_string(n); }
// A zero divisor shows as 0.0 instead of being divided by: 45 yards on 10 runs give 4.5, and no
// runs give 0.0.
std::string Average(double a, double b) { return Format(b == 0 ? 0 : a / b, "0.0"); }
std::string Percent(double a, double b) { return Format(b == 0 ? 0 : 100 * a / b, "##0.0"); }

// Factor is the column's share of the panel width, and Value turns a player's line into the text
// shown.
struct Column {
  const char* Heading;
  double Factor;
  std::function<std::string(const PlayerSeasonStats&)> Value;
};

// Describes one table for TeamPage::Draw. Grid is not owned: it points to a league-wide grid that
// several tables share and that drawing reorders. Rows limits the players listed, and Passing
// turns on the extra test for passers with few throws.
struct Table {
  const char* Heading;
  std::vector<Column> Columns;
  GridData* Grid;
  int SortColumn;
  std::function<bool(const PlayerSeasonStats&)> Stops;  // the stop statistic is 0
  int Rows;
  bool Passing = false;
};

// Draws the tables of one team through a single SnapshotDrawing. Its scratch position works as a
// cursor: the caller sets it before a table, and the rows move ScratchTop down as they are placed,
// so it has to be set again before a table that stands beside another.
class TeamPage {
 public:
  TeamPage(const SnapshotGeometry& g, int team, bool college) : d_(g), team_(team), college_(college) {}

  // Hands out the drawing itself, not a copy, so the caller moves the same cursor that the tables
  // use.
  SnapshotDrawing& Drawing() { return d_; }

  // The heading and column headings at (ScratchLeft, ScratchTop).
  void Headings(const char* heading, const std::vector<std::pair<std::string, double>>& columns) {
    // The heading is placed first and the columns after it, left to right, because PlaceRight
    // works from what was placed before. The row counter goes back to 0 for the limits in Draw and
    // Injured.
    d_.NewSection();
    const int i = d_.Place(heading, d_.ScratchLeft, d_.ScratchTop, 0.19 * d_.W, SnapshotLeft);
    Colour(i);
    for (const auto& [caption, factor] : columns) Colour(d_.PlaceRight(caption + " ", factor * d_.W, SnapshotRight));
    MainScreen.PanelRowNumber = 0;
  }

  // A row's name label under the last label placed.
  int NameLabel(const std::string& caption) {
    // The row hangs from the label placed last, so the columns of one row must be finished before
    // the next name. The 5 twips make rows overlap a little: a label at 1000 with height 203 puts
    // the next at 1198.
    const SnapshotLabel& previous = d_.Last();
    const int i = d_.Place(caption, d_.ScratchLeft, Nearest(previous.Top + previous.Height - 5), 0.19 * d_.W, SnapshotLeft);
    d_.ScratchTop = d_.Last().Top;
    return i;
  }

  // Headings appear even when no player qualifies. Players come from the grid's order, while their
  // figures come from the league tables by player number.
  void Draw(const Table& t) {
    if (d_.Full()) return;
    std::vector<std::pair<std::string, double>> columns;
    for (const Column& c : t.Columns) columns.emplace_back(c.Heading, c.Factor);
    Headings(t.Heading, columns);
    // The sort must come before the loop, since the break at the first player with a zero
    // statistic is only right when rows are ordered by it. It is repeated for each table because
    // another one may have left the grid in a different order.
    SnapshotSortGrid(*t.Grid, t.SortColumn, true);
    for (int row = 1; row < t.Grid->Rows() && !d_.Full(); ++row) {
      const long player = static_cast<long>(Val(t.Grid->Text(row, 0)));
      // The grid covers the league, so rows of other teams are passed over before the stop test; a
      // zero of theirs does not end this team's table, and they do not use up its rows.
      if (player <= 0 || Identity(player).TeamNumber != team_) continue;
      const PlayerSeasonStats& s = Line(player);
      if (t.Stops(s)) break;
      // A passer with a handful of throws is listed only when he is a quarterback.
      if (t.Passing && s.PassAttempts < 10 && !StartsWithNoCase(Trim(Identity(player).OffensePosition), "QB")) continue;
      ++MainScreen.PanelRowNumber;
      // The name and the figures carry the same link, so the whole row leads to the player.
      Link(NameLabel(" " + Surname(player)), player);
      for (const Column& c : t.Columns) Link(d_.PlaceRight(c.Value(s) + " ", c.Factor * d_.W, SnapshotRight), player);
      if (MainScreen.PanelRowNumber >= t.Rows) break;
    }
  }

  // The team's injured players, longest out first.
  void Injured() {
    // The heading is drawn before the slot is checked, so it stands even when nobody is listed
    // below it.
    Headings(" Injured", {{"Out", 0.04}});
    const int slot = League.CurrentTeamSlot;
    if (slot < 1 || slot > TeamSlotCount) return;
    // One pass over the roster per value, from 99 down to 1, orders the list without a sort.
    // Players with equal values stay in roster order, and a value above 99 is not listed.
    for (int out = 99; out >= 1; --out)
      for (int p = 1; p <= RosterSize; ++p) {
        const PlayerIdentity& id = League.SlotPlayerIds[slot][p];
        if (id.TeamNumber != team_ || id.CurrentInjury != out) continue;
        ++MainScreen.PanelRowNumber;
        NameLabel(" " + League.PlayerLastNames[slot][p]);
        std::string caption = RightJustify(std::to_string(out), 3);
        // A player out for 1 also gets the first letter of his injury kind. The added space keeps
        // the text from being empty, so a blank letter still fills its position.
        if (out == 1) caption += Left(League.SlotPlayerTraits[slot][p].InjuryKindLetter + " ", 1);
        d_.PlaceRight(caption + " ", 0.04 * d_.W, SnapshotRight);
        const SnapshotLabel& label = d_.Last();
        // Ends after 10 rows or when the next row would come too near the picture list. With
        // labels 200 high and the list at 6000, a row whose top lies beyond 5500 is the last.
        if (MainScreen.PanelRowNumber >= 10 || label.Top + 2.5 * label.Height > d_.G.ListTop || d_.Full()) return;
      }
  }

  bool College() const { return college_; }

 private:
  void Colour(int i) {
    // An index of 0 or less means no label was placed, and entry 0 of the pool is unused, so there
    // is nothing to colour. Link applies the same rule.
    if (i <= 0) return;
    SnapshotLabel& l = d_.Label(i);
    l.BackColor = SnapshotBlack;
    l.ForeColor = SnapshotWhite;
  }
  void Link(int i, long player) {
    if (i <= 0) return;
    // Kind 2 marks the target as a player number.
    MainScreen.LabelLinkKind[static_cast<std::size_t>(i)] = 2;
    MainScreen.LabelLinkTarget[static_cast<std::size_t>(i)] = player;
  }

  SnapshotDrawing d_;
  int team_;
  bool college_;
};

// The greatest top of labels 1..count.
double GreatestTop(int count) {
  // Gives 0 when there are no labels. The count is capped because the shared counter is not
  // limited to the pool.
  double top = 0;
  for (int i = 1; i <= std::min(count, SnapshotLabelPool); ++i)
    top = std::max(top, SnapshotPanel.Labels[static_cast<std::size_t>(i)].Top);
  return top;
}

// Joins the place and, where one is found, the seed: a division winner holding seed 2 gets his
// ordinal, " Place" and "   Seed #2". A place outside 1 to 99 leaves the ordinal out.
std::string PlaceAndSeed(int team, bool hasResult) {
  if (!hasResult) return {};
  const int place = team >= 1 && team <= MaxTeamNumber ? Standings.DivisionPlace[team] : 0;
  std::string text = (place >= 1 && place <= 99 ? StartupTables.OrdinalTexts[place] : std::string()) + " Place";
  // A league of type "C" shows the place alone, without looking up seeds.
  if (Trim(LeagueRules.LeagueType) == "C") return text;
  const int conference = Standings.TeamConference[team];
  if (conference < 1 || conference > 2) return text;
  int seed = 0;
  for (int i = 1; i <= ConferenceSeedCount; ++i) {
    // First place is looked up among the division winners and other places among the wild cards,
    // so the wording below must follow the same test.
    const int holder = place == 1 ? Standings.DivisionWinnerSeeds[i][conference] : Standings.WildCardSeeds[i][conference];
    if (holder == team) seed = i;
  }
  if (seed > 0) text += (place == 1 ? "   Seed #" : "   Wild Card #") + std::to_string(seed);
  return text;
}

}  // namespace

// Needs the title's position and height, so it runs after the title is set and before
// DisplaySnapShotQuarterback, which measures from this picture.
void DisplayLogo(const SnapshotGeometry& g) {
  SnapshotPicture& image = SnapshotPanel.TeamImage;
  image = SnapshotPicture{};
  image.Width = 0.13133498145859085 * g.Width;
  image.Height = image.Width;
  const int team = League.CurrentTeamNumber;
  if (team >= 1 && team <= MaxTeamNumber) {
    const std::string name = RTrim(League.TeamMiscRecords[team].LogoImageFile);
    // Four characters are compared, so a name ending in ".jpeg" is recognised by "JPEG" without
    // its dot. Upper case makes the test ignore case.
    const std::string tail = UCase(Right(name, 4));
    // Only one plain file name inside the logo folder is taken.
    const bool plain = !name.empty() && name.find_first_of("/\\:") == std::string::npos &&
                       name.find("..") == std::string::npos;
    if (plain && (tail == ".BMP" || tail == ".JPG" || tail == "JPEG" || tail == ".GIF"))
      image.File = SnapshotPictureFile(Folders.TeamLogoFolder, name, 11);
  }
  image.Visible = !image.File.empty();
  // The position is set even when no logo is shown, because the quarterback box takes its place
  // and width from here. The right edge stays 40 twips inside the panel.
  image.Left = g.Width - image.Width - 40;
  const SnapshotLabel& title = SnapshotPanel.TeamLabel;
  image.Top = title.Top + title.Height + 50;
}

// Sets only the box: as wide as the logo, a tenth taller and 100 twips below it. It stays
// invisible and without a picture here.
void DisplaySnapShotQuarterback() {
  const SnapshotPicture& logo = SnapshotPanel.TeamImage;
  SnapshotPicture& qb = SnapshotPanel.QbImage;
  qb = SnapshotPicture{};
  qb.Width = logo.Width;
  qb.Height = 1.1 * qb.Width;
  qb.Left = logo.Left;
  qb.Top = logo.Top + logo.Height + 100;
}

// Builds the page from the top down in an order that matters: the title fixes where the logo and
// the first tables start, the accent line fixes the place label and the lower limit of the tables,
// and the statistics set is chosen before anything is drawn from it. A team number out of range
// leaves the panel as it was.
void DisplaySnapShotFavoriteTeam(const SnapshotGeometry& g) {
  const int team = League.CurrentTeamNumber;
  const int slot = std::clamp(League.CurrentTeamSlot, 1, TeamSlotCount);
  if (team < 1 || team > MaxTeamNumber) return;
  const double W = g.Width;

  // 1. The name: the city, the nickname when it differs, the season year before a name that
  // does not begin with a number.
  TeamRecord& record = League.SlotTeam[slot];
  std::string name = Trim(League.TeamCityNames[team]);
  if (Trim(record.Nickname) != Trim(record.LocationName)) name += " " + Trim(record.Nickname);
  if (Val(name) == 0) name = std::to_string(record.SeasonYear) + " " + name;
  // 2. The season record as the league file holds it now.
  RecordFile teams(Folders.LeagueFolder + TeamsFileName, TeamRecord::RecordLength);
  // Reads into the slot itself, so the loaded team record is replaced for later users too. The
  // name above was already made from the record as loaded.
  teams.ReadRecord(TeamFileRecordNumber(team), record);
  // Taken from the file's record, not from the figures shown in the title. It decides the place
  // label, the statistics set and whether tables are drawn.
  const bool hasResult = record.Wins + record.Losses + record.Ties > 0;

  // 3. The title.
  const TeamMisc& misc = League.TeamMiscRecords[team];
  int wins = record.Wins, losses = record.Losses, ties = record.Ties;
  // Phase 1 changes the title's figures only; hasResult keeps its value.
  if (MainScreen.StandingsPhase == 1) {
    wins = misc.RealWins;
    losses = misc.RealLosses;
    ties = misc.RealTies;
  }
  SnapshotLabel& title = SnapshotPanel.TeamLabel;
  title.Caption = name + " " + std::to_string(wins) + "-" + std::to_string(losses);
  if (ties > 0) title.Caption += "-" + std::to_string(ties);
  // The mask keeps the three colour bytes, so a stored -1 becomes 0xFFFFFF.
  title.BackColor = static_cast<uint32_t>(misc.HomeBackColor) & 0xFFFFFF;
  title.ForeColor = static_cast<uint32_t>(misc.HomeTextColor) & 0xFFFFFF;
  title.Width = W - 80;
  title.Height = g.TeamLabelHeight;
  title.Left = 40;
  title.Top = 40;
  title.Visible = true;

  // 4. The accent line near the bottom, and the place label over it.
  SnapshotLine& line = SnapshotPanel.TeamAccentLine;
  line.X1 = 2 * title.Left;
  // Stops 120 twips short of the picture list, so the line does not run into it.
  line.X2 = g.ListLeft - 3 * title.Left;
  // Lies four fifths down the picture list: a list at 7000 with height 300 and a border of 1 gives
  // 7239.
  line.Y1 = line.Y2 = g.ListTop + 0.8 * g.ListHeight - g.AccentBorderWidth;
  line.Color = title.BackColor;
  line.Visible = true;
  SnapshotLabel& place = SnapshotPanel.PlayoffModuleLabel;
  place.Height = g.PlayoffLabelHeight;
  place.Left = line.X1;
  // One and a half heights up leaves half a label's height free between the label and the line.
  place.Top = line.Y1 - 1.5 * place.Height;
  // 5. Division place and seed, or "Playoffs" in a playoff folder.
  if (LeagueRules.PlayoffModule == 1) {
    place.Caption = "Playoffs";
    place.ForeColor = SnapshotWhite;
    place.BackColor = SnapshotRed;
    place.Visible = true;
  } else if (hasResult) {
    place.Caption = PlaceAndSeed(team, true);
    place.ForeColor = static_cast<uint32_t>(misc.HomeTextColor) & 0xFFFFFF;
    place.BackColor = static_cast<uint32_t>(misc.HomeBackColor) & 0xFFFFFF;
    place.Visible = true;
  }

  // 6. The statistics set of the tables.
  League.CurrentStatSet = hasResult ? 2 : 1;
  // 7. Logo and quarterback picture box.
  DisplayLogo(g);
  DisplaySnapShotQuarterback();

  // The same top as the logo's, so the first tables and the picture start level.
  const double T0 = title.Top + title.Height + 50;
  TeamPage page(g, team, Trim(League.SlotTeam[slot].TeamType) == "C");
  SnapshotDrawing& d = page.Drawing();
  // 8. A team without results in a league that has played.
  if (!hasResult && MainScreen.NewsStatSet == 2) {
    // This label takes the place of the tables. When the league has not played either, the page
    // goes on with statistics set 1.
    const int i = d.Place("No Games Played", title.Left, T0, 0.19 * W, SnapshotCentre);
    SnapshotLabel& l = d.Label(i);
    l.BackColor = SnapshotBlack;
    l.ForeColor = SnapshotWhite;
    return;
  }

  // The rushing, receiving and passing tables share one grid, the defensive ones another and the
  // kicking game a third.
  GridData* off = &MainScreenTables.PlayerOffGrid;
  GridData* def = &MainScreenTables.PlayerDefGrid;
  GridData* spe = &MainScreen.PlayerSpeGrid;
  const bool college = page.College();
  using S = const PlayerSeasonStats&;
  // The drawing steps below pick tables by position, so a new one in the middle shifts their
  // indexes. After the columns come grid, sort column, stop test and row limit. Factors must leave
  // room for neighbours: Rushing takes 0.19 + 0.22 = 0.41 of the width, and with Receiving beside
  // it 0.82 plus the gap.
  const std::vector<Table> tables = {
      {" Rushing",
       {{"Att", 0.04, [](S s) { return Whole(s.RushAttempts); }},
        {"Yards", 0.06, [](S s) { return Whole(s.RushYards); }},
        {"Avg", 0.04, [](S s) { return Average(s.RushYards, s.RushAttempts); }},
        {"Lg", 0.04, [](S s) { return Whole(s.RushLong); }},
        {"TD", 0.04, [](S s) { return Whole(s.RushTouchdowns); }}},
       off, 16, [](S s) { return s.RushAttempts == 0; }, 7},
      {" Receiving",
       {{"No", 0.04, [](S s) { return Whole(s.Receptions); }},
        {"Yards", 0.06, [](S s) { return Whole(s.ReceivingYards); }},
        {"Avg", 0.04, [](S s) { return Average(s.ReceivingYards, s.Receptions); }},
        {"Lg", 0.04, [](S s) { return Whole(s.ReceivingLong); }},
        {"TD", 0.04, [](S s) { return Whole(s.ReceivingTouchdowns); }}},
       off, 20, [](S s) { return s.Receptions == 0; }, 7},
      {" Passing",
       {{"Att", 0.04, [](S s) { return Whole(s.PassAttempts); }},
        {"Cmp", 0.04, [](S s) { return Whole(s.PassCompletions); }},
        {"C%", 0.06, [](S s) { return Percent(s.PassCompletions, s.PassAttempts); }},
        {"Yards", 0.06, [](S s) { return Whole(s.PassYards); }},
        {"Lg", 0.04, [](S s) { return Whole(s.PassLong); }},
        {"Td", 0.04, [](S s) { return Whole(s.PassTouchdowns); }},
        {"Td%", 0.06, [](S s) { return Percent(s.PassTouchdowns, s.PassAttempts); }},
        {"Int", 0.04, [](S s) { return Whole(s.PassInterceptions); }},
        {"Int%", 0.06, [](S s) { return Percent(s.PassInterceptions, s.PassAttempts); }},
        {"Rate", 0.06,
         [college](S s) {
           return Format(NewsPasserRating(s.PassAttempts, s.PassCompletions, s.PassYards, s.PassTouchdowns,
                                          s.PassInterceptions, college, 0),
                         "##0.0");
         }}},
       off, 5, [](S s) { return s.PassAttempts == 0; }, 5, true},
      {" Kick Returns",
       {{"No", 0.04, [](S s) { return Whole(s.KickReturns); }},
        {"Yards", 0.06, [](S s) { return Whole(s.KickReturnYards); }},
        {"Avg", 0.04, [](S s) { return Average(s.KickReturnYards, s.KickReturns); }},
        {"Lg", 0.04, [](S s) { return Whole(s.KickReturnLong); }},
        {"TD", 0.04, [](S s) { return Whole(s.KickReturnTouchdowns); }}},
       spe, 5, [](S s) { return s.KickReturns == 0; }, 3},
      {" Punt Returns",
       {{"No", 0.04, [](S s) { return Whole(s.PuntReturns); }},
        {"Yards", 0.06, [](S s) { return Whole(s.PuntReturnYards); }},
        {"Avg", 0.04, [](S s) { return Average(s.PuntReturnYards, s.PuntReturns); }},
        {"Lg", 0.04, [](S s) { return Whole(s.PuntReturnLong); }},
        {"TD", 0.04, [](S s) { return Whole(s.PuntReturnTouchdowns); }}},
       spe, 6, [](S s) { return s.PuntReturns == 0; }, 3},
      {" Interceptions", {{" ", 0.04, [](S s) { return Whole(s.Interceptions); }}}, def, 8,
       [](S s) { return s.Interceptions == 0; }, 5},
      {" Sacks", {{" ", 0.04, [](S s) { return Whole(s.Sacks); }}}, def, 7, [](S s) { return s.Sacks == 0; }, 5},
      {" Tackles", {{" ", 0.04, [](S s) { return Whole(s.Tackles); }}}, def, 9, [](S s) { return s.Tackles == 0; }, 5},
      {" Punting",
       {{"No", 0.04, [](S s) { return Whole(s.Punts); }},
        {"Yards", 0.06, [](S s) { return Whole(s.PuntYards); }},
        {"Lg", 0.04, [](S s) { return Whole(s.PuntLong); }},
        {"Bk", 0.04, [](S s) { return Whole(s.PuntsBlocked); }},
        {"Avg", 0.06, [](S s) { return Average(s.PuntYards, s.Punts); }}},
       spe, 9, [](S s) { return s.Punts == 0; }, 3},
      {" Kicking",
       {{"FGM", 0.06, [](S s) { return Whole(s.FieldGoalsMade); }},
        {"FGA", 0.06, [](S s) { return Whole(s.FieldGoalsAttempted); }},
        {"FG%", 0.06, [](S s) { return Percent(s.FieldGoalsMade, s.FieldGoalsAttempted); }},
        {"Lg", 0.06, [](S s) { return Whole(s.FieldGoalLong); }},
        {"XPM", 0.06, [](S s) { return Whole(s.ExtraPointsMade); }},
        {"XPA", 0.06, [](S s) { return Whole(s.ExtraPointsAttempted); }},
        {"XP%", 0.06, [](S s) { return Percent(s.ExtraPointsMade, s.ExtraPointsAttempted); }},
        {"Pts", 0.06, [](S s) { return Whole(s.ExtraPointsMade + 3LL * s.FieldGoalsMade); }}},
       spe, 19, [](S s) { return s.FieldGoalsAttempted == 0 && s.ExtraPointsAttempted == 0; }, 3},
  };
  // Starts the next table 200 twips right of the last label placed, which is the last column of
  // the table just drawn. It leaves ScratchTop alone, so the caller sets that.
  const auto right = [&d] { d.ScratchLeft = d.Last().Left + d.Last().Width + 200; };
  const auto below = [&] {
    d.ScratchLeft = title.Left;
    // Two heights below the last top leaves one row empty: a label at 2000 with height 200 puts
    // the next heading at 2400.
    d.ScratchTop = d.Last().Top + 2 * d.Last().Height;
  };
  const auto nextRow = [&](double top) {
    d.ScratchLeft = title.Left;
    d.ScratchTop = top;
  };

  d.ScratchLeft = title.Left;
  d.ScratchTop = T0;
  page.Draw(tables[0]);
  right();
  // The rushing rows have moved ScratchTop down, so it is put back to start Receiving level with
  // them.
  d.ScratchTop = T0;
  page.Draw(tables[1]);
  below();
  page.Draw(tables[2]);
  below();
  // Kept because drawing the kick returns moves the cursor, and the punt returns must start at the
  // same height.
  const double returnsTop = d.ScratchTop;
  page.Draw(tables[3]);
  right();
  d.ScratchTop = returnsTop;
  page.Draw(tables[4]);
  // Measured from the lowest label so far, not from the last one, since the two return tables
  // beside each other can differ in length.
  const double R = GreatestTop(MainScreen.LeaderLabelCount) + 2 * d.Last().Height;
  nextRow(R);
  page.Draw(tables[5]);
  // Sacks and Tackles continue the row that Interceptions began at R.
  for (int t = 6; t <= 7; ++t) {
    right();
    d.ScratchTop = R;
    page.Draw(tables[static_cast<std::size_t>(t)]);
  }
  const double R2 = GreatestTop(MainScreen.LeaderLabelCount) + 2 * d.Last().Height;
  d.ScratchTop = R2;
  // Injuries are listed only with statistics set 2, as the last block of the row at R.
  if (League.CurrentStatSet == 2) {
    right();
    d.ScratchTop = R;
    page.Injured();
  }
  const double unit = SnapshotPanel.Labels[1].Height;
  // Punting is drawn only if two label heights and 40 twips fit between the cursor and the accent
  // line: 446 twips for labels 203 high.
  if (d.ScratchTop + 2 * unit + 40 > line.Y1 || d.Full()) return;
  nextRow(R2);
  page.Draw(tables[8]);
  below();
  // Kicking asks for three heights, 649 twips for the same labels, so it can be left out when
  // Punting was drawn.
  if (d.ScratchTop + 3 * unit + 40 > line.Y1) return;
  page.Draw(tables[9]);
}

}  // namespace gv

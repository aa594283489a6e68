/*
 * Fills and places the controls of the scoreboard strip from the current game, the team statistics
 * and the program settings. DisplayScoreboard makes one long pass: fonts and heights come first,
 * then the quarter and clock, and later boxes take their places from boxes already set, so its
 * steps cannot be freely reordered. The text builders, such as DownAndDistanceText and
 * RushingLine, return strings and touch no control. WeatherAndWind leaves its wording in
 * ScoreboardView, where WindowTitle and the weather tip pick it up. KeepStripBoxesApart runs last
 * and shifts or narrows whatever still overlaps.
 */
#include "display/scoreboard/Scoreboard.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "display/DisplayHelpers.h"
#include "display/FieldPictures.h"
#include "display/MediaNames.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/Parks.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "stats/TeamStatTables.h"

namespace gv {

// Holds texts derived during a drawing, so the values in Game stay untouched: WeatherAndWind
// writes the wind, precipitation and weather texts, WindowTitle the title, and DisplayScoreboard
// the yard line number.
ScoreboardViewState ScoreboardView;

namespace {

constexpr int32_t Black = 0x000000;
constexpr int32_t White = 0xFFFFFF;
constexpr int32_t Red = 0x0000FF;  // 0xBBGGRR

// The values match the setting ScoreBoardDisplay, so they must not be renumbered. The function
// Layout() below has the same name and hides this type, which is why the code keeps a layout in a
// plain int.
enum Layout { Standard = 0, Classic = 1, Stacked = 2, Split = 3 };
enum Stats { NoStats = 0, Basic = 1, Expanded = 2 };

// Rounds a place or size to a whole number but hands it back as a double, the type the control
// fields are worked out in.
double R(double x) { return static_cast<double>(RoundEven(x)); }

// Gives the control itself, so assignments through it change the form. The numbers used here are 0
// banner, 1 and 2 names, 3 clock, 4 quarter, 5 down, 7 ball spot, 9 drive, 10 and 11 timeouts, 12
// to 14 and 15 to 17 the statistics lines of sides 1 and 2, 21 and 22 scores.
FormControl& Label(int i) { return GameForm.At("ScoreboardLabel", i); }

// A label that sizes itself to its caption: the width its text takes in the label's font,
// estimated from the characters and the point size (a point is 20 twips; an average bold
// character is a little over half its height wide), with a small margin.
void AutoWidth(FormControl& c) {
  // A font size of zero or less counts as 8 points, so the box still gets a width. Ten characters
  // at 8 points give 10 * 8 * 20 * 0.55 + 60 = 940. Both caption and font size must be set before
  // the call.
  const double points = c.FontSize > 0 ? c.FontSize : 8;
  c.Width = R(static_cast<double>(c.Caption.size()) * points * 20 * 0.55 + 60);
}

// A setting outside 0 to 3 falls back to Standard, so the layout switches can treat their default
// branch as Standard.
int Layout() {
  const int l = ProgramSettings.ScoreBoardDisplay;
  return l >= 0 && l <= 3 ? l : Standard;
}

bool TeamColors() { return ProgramSettings.ScoreboardTeamColors != 0; }

// Plain black on white, or the side's home colours, with a single border, opaque.
void SideColours(FormControl& c, int side) {
  c.Border = true;
  c.Transparent = false;
  if (TeamColors()) {
    c.BackColor = SideTeamMisc(side).HomeBackColor;
    c.ForeColor = SideTeamMisc(side).HomeTextColor;
  } else {
    c.BackColor = White;
    c.ForeColor = Black;
  }
}

// Controls keep their properties between drawings, so this also takes off the border and opaque
// ground that SideColours may have left, for example on the ball spot after the team colours
// setting is turned off.
void WhiteOnBlackTransparent(FormControl& c) {
  c.Border = false;
  c.Transparent = true;
  c.BackColor = Black;
  c.ForeColor = White;
}

// Any value other than 2 counts as side 1, so the result can index the per-side arrays and labels
// without a further check.
int Offense() { return Game.OffenseSide == 2 ? 2 : 1; }
int Defense() { return Offense() == 1 ? 2 : 1; }

// The side is checked before it indexes the slots. An invalid side or a blank abbreviation gives
// empty text, for which BallSpotText puts in its own "Off" or "Def".
std::string Abbreviation(int side) { return ValidSide(side) ? RTrim(League.SlotTeam[side].Abbreviation) : ""; }

// A single touchdown is written without a number and none leaves the line unchanged, which keeps
// the statistics lines short.
std::string TouchdownSuffix(int touchdowns) {
  if (touchdowns <= 0) return "";
  if (touchdowns == 1) return "  Td";
  return " " + Str(static_cast<long long>(touchdowns)) + " Td";
}

// Sack yards are taken off here, not in TeamPassingYards: 120 rushing, 200 passing and 15 lost to
// sacks give 305. PassingLine shows the passing yards before that deduction, so the rushing and
// passing lines need not add up to the net line.
int NetYards(int side) {
  return TeamStats.TeamRushingYards[side] + TeamStats.TeamPassingYards[side] - Game.TeamSackYardsLost[side];
}

// ---- Step 1: fonts, heights and the statistics lines' visibility ----
void SetFonts(double H) {
  const int layout = Layout();
  // Indexed by label number. Entry 0 stays unused because label 0, the banner, gets its own font
  // size in step 19.
  double factor[31] = {};
  factor[1] = factor[2] = layout == Classic ? 1.7 : 1.5;
  factor[3] = factor[4] = 1.7;
  factor[5] = factor[6] = 1.5;
  factor[7] = factor[8] = 1.3;
  factor[9] = 1.1;
  factor[10] = factor[11] = 1.0;
  for (int i = 12; i <= 20; ++i) factor[i] = 1.1;
  for (int i = 21; i <= 30; ++i) factor[i] = layout == Stacked ? 1.5 : 1.7;
  // Font sizes follow the strip's height and are rounded to whole points. At H = 735 a factor of
  // 1.0 gives 8 points, 1.5 gives 12, and 1.7 gives 13.6, which becomes 14.
  for (int i = 1; i <= 30; ++i) Label(i).FontSize = std::floor(factor[i] * H * 8 / 735 + 0.5);
  for (int i : {1, 2}) Label(i).Height = R((layout == Classic ? 0.48 : 0.45) * H);
  for (int i : {3, 4, 5, 7}) Label(i).Height = R(0.45 * H);
  for (int i : {1, 2, 3, 4, 5, 7, 9}) Label(i).FontBold = true;
  const int stats = ProgramSettings.ScoreboardStats;
  // Basic shows just the third line of each side, 14 and 17, which step 15 fills with a summary.
  // Expanded leaves Classic alone here, because step 15 hides that layout's first two lines and
  // shows the third whatever the setting.
  for (int i = 12; i <= 17; ++i) {
    Label(i).FontBold = true;
    if (stats == NoStats) Label(i).Visible = false;
    else if (stats == Basic) Label(i).Visible = i == 14 || i == 17;
    else if (layout != Classic) Label(i).Visible = true;
  }
  for (int i : {21, 22}) {
    FormControl& c = Label(i);
    c.Height = R((layout == Stacked ? 0.45 : 0.48) * H);
    // These two layouts carry the score inside the name caption, so their separate score boxes are
    // hidden.
    if (layout == Classic || layout == Split) {
      c.Visible = false;
    } else {
      c.FontBold = true;
      c.Visible = true;
    }
  }
}

// ---- Step 17: the weather text and the wind figure (on the strip's own copies) ----
void WeatherAndWind() {
  ScoreboardViewState& v = ScoreboardView;
  v.WindText = Trim(Game.WindText) == "Dome" ? "" : Game.WindText;
  v.PrecipitationText = Trim(Game.PrecipitationText) == "Dome" ? "" : Game.PrecipitationText;
  // "None" becomes "Clear" for display. For a dome the copy is already empty, so the text shows
  // the temperature with no sky word.
  const std::string sky = UCase(Trim(v.PrecipitationText)) == "NONE" ? "Clear" : v.PrecipitationText;
  // The degree sign is a single Latin-1 byte, so this text is not UTF-8 and must be shown or
  // converted accordingly.
  std::string weather = std::to_string(Game.GameTemperature) + "\xB0" + " " + sky;
  std::string arrow;
  const std::string wind = Trim(v.WindText);
  if (!IsOneOf(wind, {"Calm", "None", "Dome", ""})) {
    // On a kickoff, and on a punt after a safety, the kicking team is the one on the defence side,
    // so the phrase names Defense(). On other plays it names the offence.
    const bool kick = Game.PlayboxState == "KICKOFF" || (Game.PlayboxState == "PUNT" && Game.SafetyScored == "Y");
    const int team = kick ? Defense() : Offense();
    std::string phrase;
    // With any other direction mark the phrase stays empty and no wind wording is added to the
    // weather text, though the wind label still shows the wind itself.
    if (Game.WindDirection == "+") {
      phrase = kick ? " Kicking With The Wind: " : " With The Wind: ";
      arrow = ">";
    } else if (Game.WindDirection == "-") {
      phrase = kick ? " Kicking Into The Wind: " : " Into The Wind: ";
      arrow = "<";
    }
    if (!phrase.empty()) weather += "   " + Trim(League.SlotTeam[team].LocationName) + phrase + v.WindText + " mph";
  } else {
    weather += "   No Wind";
  }
  // The order matters: a cross wind replaces the arrow chosen above, and a calm wind then clears
  // even the cross mark. A following wind of 12 reads ">12", and the same wind flagged as a cross
  // wind reads "x12".
  if (Game.CrossWind == 1) arrow = "x";
  if (wind == "Calm") arrow.clear();
  GameForm.At("WindLabel").Caption = arrow + wind;
  v.WeatherText = weather;
}

// ---- Step 18: the window's title ----
std::string RecordText(int side) {
  const TeamRecord& t = League.SlotTeam[side];
  // A team with no games yet gets no record, rather than "(0-0)". Five wins and two losses give "
  // (5-2) ", and one tie makes it " (5-2-1) ".
  if (t.Wins + t.Losses + t.Ties <= 0) return "";
  std::string r = " (" + std::to_string(t.Wins) + "-" + std::to_string(t.Losses);
  if (t.Ties > 0) r += "-" + std::to_string(t.Ties);
  return r + ") ";
}

// Must run after WeatherAndWind, since it appends the weather text made there. The title is stored
// in ScoreboardView and not put on the window here.
void WindowTitle() {
  const bool league = Session.GameType == "L";
  std::string title = std::to_string(League.SlotTeam[1].SeasonYear) + " " + Trim(League.SlotTeam[1].LocationName) +
                      (league ? RecordText(1) : "") + " vs " + " " + Trim(League.SlotTeam[2].LocationName) +
                      (league ? RecordText(2) : "");
  const int park = Game.GameParkIndex;
  // The index is checked before it reads the park table. A city name of three characters or fewer
  // after trimming leaves the park out of the title.
  if (park >= 1 && park <= MaxParks && Trim(Stadiums.Parks[park].ParkCity).size() > 3)
    title += "    " + Trim(Stadiums.Parks[park].ParkName);
  title += "        " + ScoreboardView.WeatherText;
  if (Session.PlayoffGame == "Y") title = "Playoff Game: " + title;
  ScoreboardView.WindowTitle = title;
}


// ---- The strip's boxes kept apart ----
// The places above are worked out from the strip's width alone, and the widths of the texts
// from their lengths: on a narrow strip, or with long names and full statistics lines, one box
// would land on another (the drive box on the home team's name, the down box on its
// statistics, the challenges on the wind). The boxes whose place is the strip's frame (names,
// scores, clock, logos, weather) stay; each of the others, in turn, keeps its place when that
// is free, or moves along its row to the nearest free room, narrowed to it when no room holds
// it whole (its text then takes a smaller font). The statistics lines, last, keep their end
// at the logo and end before the first box in their way.

struct StripBox {
  double left, top, right, bottom;
};

constexpr double StripGap = 40;

StripBox BoxOf(const FormControl& c) { return {c.Left, c.Top, c.Left + c.Width, c.Top + c.Height}; }

// A hidden box, or one without width or height, neither blocks the others nor gets moved itself.
bool Shows(const FormControl& c) { return c.Visible && c.Width > 0 && c.Height > 0; }

// The free stretches of the row from `top` to `bottom` across the strip, between the boxes
// standing in that row (kept `StripGap` clear of them).
std::vector<std::pair<double, double>> FreeRoom(const std::vector<StripBox>& standing, double top, double bottom,
                                                double width) {
  std::vector<std::pair<double, double>> taken;
  // The comparisons are strict, so a box that merely touches the row's top or bottom edge does not
  // block it.
  for (const StripBox& b : standing)
    if (b.top < bottom && top < b.bottom) taken.push_back({b.left - StripGap, b.right + StripGap});
  // The sweep below goes left to right once, so it depends on the stretches being sorted by their
  // left edge.
  std::sort(taken.begin(), taken.end());
  std::vector<std::pair<double, double>> free;
  double from = 0;
  // `from` is the right end of everything taken so far, and taking the larger value merges
  // overlapping boxes. With a width of 1000 and taken stretches 100 to 300 and 250 to 500, the
  // free room is 0 to 100 and 500 to 1000.
  for (const auto& [left, right] : taken) {
    if (left > from) free.push_back({from, left});
    from = std::max(from, right);
  }
  if (width > from) free.push_back({from, width});
  return free;
}

// Puts the box in the free stretch of its row nearest its own place.
void PlaceApart(FormControl& c, std::vector<StripBox>& standing, double width) {
  const auto free = FreeRoom(standing, c.Top, c.Top + c.Height, width);
  const double wanted = c.Left;
  double bestLeft = wanted, bestWidth = c.Width, bestMiss = -1;
  // Whole, in the nearest stretch that holds it.
  for (const auto& [from, to] : free) {
    // Skipping stretches that are too narrow also keeps the clamp below valid, because its lower
    // bound must not exceed its upper one.
    if (to - from < c.Width) continue;
    // A free place stays as it is; otherwise the box goes to the nearer end. A box 200 wide wanted
    // at 400, with 500 to 1000 free, lands at 500 with a miss of 100. On equal misses the stretch
    // further left wins, since a later one must be strictly nearer.
    const double left = std::clamp(wanted, from, to - c.Width);
    const double miss = std::abs(left - wanted);
    if (bestMiss < 0 || miss < bestMiss) {
      bestMiss = miss;
      bestLeft = left;
    }
  }
  // Otherwise narrowed to the widest stretch.
  if (bestMiss < 0) {
    double widest = 0;
    for (const auto& [from, to] : free)
      if (to - from > widest) {
        widest = to - from;
        bestLeft = from;
      }
    if (widest > 0) bestWidth = widest;
  }
  c.Left = R(bestLeft);
  c.Width = R(bestWidth);
  // The box counts as standing from now on, so the order of the calls decides which box gets first
  // choice of the room.
  standing.push_back(BoxOf(c));
}

void KeepStripBoxesApart(double width) {
  // Collects the fixed boxes first, so that the movable ones find them in place. Pictures and
  // shapes are looked up with Find and skipped when it returns null.
  std::vector<StripBox> standing;
  for (int i : {1, 2, 3, 4, 21, 22})
    if (Shows(Label(i))) standing.push_back(BoxOf(Label(i)));
  for (int k = 1; k <= 2; ++k)
    if (const FormControl* logo = GameForm.Find("TeamImage", k); logo != nullptr && Shows(*logo))
      standing.push_back(BoxOf(*logo));
  for (const char* name : {"ScoreboardFB", "WeatherImage", "WindLabel", "MessageShape"})
    if (const FormControl* c = GameForm.Find(name); c != nullptr && Shows(*c)) standing.push_back(BoxOf(*c));
  // This order is the priority: timeouts first, then down and distance, the ball spot and last the
  // drive. A box moved to the front of the list can push the others elsewhere.
  for (int i : {10, 11, 5, 7, 9})
    if (Shows(Label(i))) PlaceApart(Label(i), standing, width);
  if (FormControl* playClock = GameForm.Find("PlayClockLabel"); playClock != nullptr && Shows(*playClock))
    PlaceApart(*playClock, standing, width);
  // The statistics lines: the visitors' grow from the left, the home team's from the right;
  // a side's three lines keep one width, ending before the first box in the way of any of them.
  for (int side = 1; side <= 2; ++side) {
    // The side's first statistics label: 12 for side 1 and 15 for side 2.
    const int first = 3 * side + 9;
    double left = 0, right = 0;
    bool any = false;
    for (int n = first; n < first + 3; ++n) {
      const FormControl& line = Label(n);
      if (!Shows(line)) continue;
      // The shared edges start from the first visible line. That works because step 15 gives a
      // side's three lines the same left edge and width.
      if (!any) {
        left = line.Left;
        right = line.Left + line.Width;
        any = true;
      }
      for (const StripBox& b : standing) {
        if (!(b.top < line.Top + line.Height && line.Top < b.bottom)) continue;
        // Cuts the right edge back to the gap before the box, but not past the line's own start. A
        // line from 100 to 1500 with a box from 1200 to 1400 in its row ends at 1160. Side 2 does
        // the same from the other end, moving its left edge and keeping its right.
        if (side == 1 && b.right > line.Left && b.left - StripGap < right) right = std::max(line.Left, b.left - StripGap);
        if (side == 2 && b.left < line.Left + line.Width && b.right + StripGap > left)
          left = std::min(line.Left + line.Width, b.right + StripGap);
      }
    }
    if (!any) continue;
    // All three lines get the shared edges, hidden ones included, so the text stays aligned even
    // when one box blocks a single row.
    for (int n = first; n < first + 3; ++n) {
      FormControl& line = Label(n);
      line.Left = R(left);
      line.Width = R(std::max(0.0, right - left));
    }
  }
}

}  // namespace

std::string ScoreboardClock(int seconds) {
  // A negative time shows as 0:00. The seconds are padded to two digits, so 125 gives "2:05".
  seconds = std::max(0, seconds);
  const int s = seconds % 60;
  return std::to_string(seconds / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

// True in the last two minutes of the second and fourth quarters, and also in any period numbered
// above four.
bool ScoreboardClockRed(int quarter, int seconds) { return seconds <= 120 && quarter >= 2 && quarter != 3; }

std::string DownAndDistanceText(int down, int yardsToGo, int yardsToGoal, const std::string& playboxState) {
  if (StartsWithNoCase(playboxState, "EXTRA")) return "";
  static const char* const words[5] = {"", "1st", "2nd", "3rd", "4th"};
  const std::string word = down >= 1 && down <= 4 ? words[down] : "";
  // Later tests override earlier ones: zero yards to go reads "inches", but a first-down line at
  // or beyond the goal line reads "goal" even then. First down with 8 to go from the 8 gives
  // "1st-goal", and third with 4 to go from the 30 gives "3rd-4".
  std::string distance = std::to_string(yardsToGo);
  if (yardsToGo == 0) distance = "inches";
  if (yardsToGo >= yardsToGoal) distance = "goal";
  return word + "-" + distance;
}

// Turns the distance to the defence's goal into a yard line on one half of the field. 30 gives the
// defence's name and 30, while 70 gives the offence's name and 30. At exactly 50 neither name is
// used, and in a kick state the defence is named wherever the ball lies.
std::string BallSpotText(int yardsToGoal, const std::string& offense, const std::string& defense,
                         const std::string& playboxState) {
  // 101 or more yields no text, and both goal lines are settled here, so the code below deals with
  // values from 1 to 99 when the input is not negative.
  if (yardsToGoal >= 101) return "";
  if (yardsToGoal == 0 || yardsToGoal == 100) return "Ball: Goal";
  std::string word;
  if (StartsWithNoCase(playboxState, "KICK")) word = defense.empty() ? "Def" : defense;
  else if (yardsToGoal < 50) word = defense.empty() ? "Def" : defense;
  else if (yardsToGoal > 50) word = offense.empty() ? "Off" : offense;
  const int line = yardsToGoal < 51 ? yardsToGoal : 100 - yardsToGoal;
  return "Ball: " + word + " " + std::to_string(line);
}

std::string RushingLine(int side) {
  const int attempts = TeamStats.TeamRushingAttempts[side];
  const int yards = TeamStats.TeamRushingYards[side];
  std::string line = "Rushing  " + std::to_string(attempts) + "/" + std::to_string(yards);
  // The average is left out without attempts, which avoids a division by zero. The cast keeps the
  // fraction: 90 yards on 20 attempts give 4.5, not 4.
  if (attempts > 0) line += "  " + Format(static_cast<double>(yards) / attempts, "#0.0");
  return line + TouchdownSuffix(TeamStats.TeamRushingTouchdowns[side]);
}

std::string PassingLine(int side) {
  const std::string completions = std::to_string(TeamStats.TeamPassCompletions[side]);
  const std::string attempts = std::to_string(TeamStats.TeamPassAttempts[side]);
  // The setting swaps just the first two figures: 12 completions on 20 attempts read "12/20", or
  // "20/12" when PassingColumnOrder is 1.
  std::string line = "Passing  " +
                     (ProgramSettings.PassingColumnOrder == 1 ? attempts + "/" + completions
                                                              : completions + "/" + attempts) +
                     "  " + std::to_string(TeamStats.TeamPassingYards[side]) + " Yds";
  const int interceptions = TeamStats.TeamInterceptionsThrown[side];
  if (interceptions == 1) line += "  Int";
  else if (interceptions > 1) line += " " + Str(static_cast<long long>(interceptions)) + " Int";
  return line + TouchdownSuffix(TeamStats.TeamPassingTouchdowns[side]);
}

// Penalties (count/yards) and turnovers are appended when they are above zero, so a game without
// them shows the net yards alone.
std::string NetLine(int side) {
  std::string line = "Net " + Str(static_cast<long long>(NetYards(side)));
  if (Game.TeamPenalties[side] > 0)
    line += "   Pen " + std::to_string(Game.TeamPenalties[side]) + "/" + std::to_string(Game.TeamPenaltyYards[side]);
  if (Game.TeamTurnovers[side] > 0) line += "   TO " + std::to_string(Game.TeamTurnovers[side]);
  return line;
}

void DisplayScoreboard() {
  // With this flag at 1 the strip is left exactly as it was last drawn, including ScoreboardView.
  if (GameWindow.PanelRefreshOnly == 1) return;
  const FormControl& strip = GameForm.At("Picture1");
  const double W = strip.Width, H = strip.Height;
  // The unit for most box widths, a little under 6 percent of the strip. At W = 10000 it is about
  // 588, so the clock, 0.9 of it, becomes 529 wide.
  const double u = W * 0.05880588058805881;
  const int layout = Layout();
  const int off = Offense();

  // 1. Fonts.  2. The field's ball locator is hidden.
  SetFonts(H);
  GameForm.At("BallLocatorShape").Visible = false;

  // 3. Logos, slot 1 then slot 2 (the league's current team is put back afterwards).
  const int slotBefore = League.CurrentTeamSlot, teamBefore = League.CurrentTeamNumber;
  // LoadScoreboardLogo takes no argument, so the current slot tells it which team to load. The
  // logos come before the boxes because the Classic names and the statistics lines are placed from
  // their edges and widths.
  for (int slot = 1; slot <= 2; ++slot) {
    League.CurrentTeamSlot = slot;
    LoadScoreboardLogo();
  }
  League.CurrentTeamSlot = slotBefore;
  League.CurrentTeamNumber = teamBefore;
  const FormControl& logo1 = GameForm.At("TeamImage", 1);
  const FormControl& logo2 = GameForm.At("TeamImage", 2);

  // 4. Quarter and clock.
  FormControl& quarter = Label(4);
  FormControl& clock = Label(3);
  quarter.Width = R(0.35 * u);
  quarter.BackColor = White;
  quarter.ForeColor = Black;
  quarter.Transparent = false;
  const ScoreboardPeriod period = ShownScoreboardPeriod();
  quarter.Caption = std::to_string(period.Quarter);
  // The quarter box is the anchor of the strip: the clock stands right of it, and in Standard and
  // Split the team names are placed outward from this pair.
  quarter.Left = R(layout == Stacked ? 0.35 * W : W / 2 - 0.9 * u);
  quarter.Top = 1;
  quarter.Alignment = 2;
  clock.Caption = ScoreboardClock(period.SecondsLeft);
  clock.Width = R(0.9 * u);
  clock.Left = R(quarter.Left + quarter.Width + 0.1 * u);
  clock.Top = 1;
  clock.BackColor = White;
  clock.Transparent = false;
  clock.Alignment = 2;
  clock.ForeColor = ScoreboardClockRed(period.Quarter, period.SecondsLeft) ? Red : Black;
  quarter.Visible = clock.Visible = true;

  // 5. to 7. Team names, places and colours.
  for (int side = 1; side <= 2; ++side) {
    FormControl& c = Label(side);
    const TeamRecord& t = League.SlotTeam[side];
    const std::string name = Trim(ProgramSettings.ScoreboardTeamNameStyle == 1 ? t.Nickname : t.LocationName);
    if (layout == Stacked) {
      c.Caption = " " + name;
      c.Width = std::floor(1.5 * u);
      c.Alignment = 0;
    } else {
      c.Caption = name;
      if (layout == Classic || layout == Split) c.Caption += Str(static_cast<long long>(Game.TeamScore[side]));
      c.Width = std::floor(1.9 * u);
      c.Alignment = 2;
    }
  }
  FormControl& team1 = Label(1);
  FormControl& team2 = Label(2);
  team2.Width = team1.Width;
  team1.Top = team2.Top = 10;
  // Standard and Split put the names on either side of the quarter and clock, Classic beside the
  // logos, and Stacked one above the other. Step 8 and the possession marker start from these
  // places.
  switch (layout) {
    case Classic:
      team1.Left = R(logo1.Left + 1.1 * logo1.Width);
      team2.Left = R(logo2.Left - 0.1 * logo2.Width - team2.Width);
      break;
    case Stacked:
      team1.Left = R(0.45 * W);
      team2.Left = team1.Left;
      team2.Top = R(H - team2.Height - 10);
      break;
    case Split:
      team1.Left = R(quarter.Left - 1.2 * team1.Width);
      team2.Left = R(clock.Left + clock.Width + 0.2 * team1.Width);
      break;
    default:
      team1.Left = R(quarter.Left - 1.1 * team1.Width);
      team2.Left = R(clock.Left + clock.Width + 0.1 * team1.Width);
      break;
  }
  for (int side = 1; side <= 2; ++side) {
    FormControl& c = Label(side);
    c.ToolTip = " " + Trim(League.SlotTeam[side].LocationName) + " Roster ";
    c.Visible = true;
    SideColours(c, side);
  }

  // 8. Scores.
  FormControl& score1 = Label(21);
  FormControl& score2 = Label(22);
  if (layout == Standard || layout == Stacked) {
    for (int side = 1; side <= 2; ++side) {
      FormControl& s = Label(20 + side);
      s.Caption = std::to_string(Game.TeamScore[side]);
      s.Width = R(0.5 * u);
      s.Alignment = 2;
      SideColours(s, side);
    }
    // Stacked puts each score right of its name. Standard centres it below: a name at 1000 that is
    // 1100 wide, with a score 290 wide, puts the score at 1000 + 550 - 145 = 1405.
    if (layout == Stacked) {
      score1.Left = team1.Left + team1.Width + 20;
      score1.Top = team1.Top;
      score2.Left = team2.Left + team2.Width + 30;
      score2.Top = team2.Top;
    } else {
      score1.Left = R(team1.Left + team1.Width / 2 - score1.Width / 2);
      score1.Top = R(H - score1.Height - 0.01 * H);
      score2.Left = R(team2.Left + team2.Width / 2 - score2.Width / 2);
      score2.Top = score1.Top;
    }
  }

  // 9. The possession marker.
  FormControl& ball = GameForm.At("ScoreboardFB");
  // Standard lines the marker up with the score box, the other layouts with the name. Outside
  // Stacked it sits on the side facing the other team: right of side 1's box, left of side 2's.
  const FormControl& marked = layout == Standard ? Label(20 + off) : Label(off);
  ball.Top = R(marked.Top + 0.2 * marked.Height);
  switch (layout) {
    case Classic:
      ball.Left = off == 1 ? team1.Left + team1.Width : team2.Left - ball.Width;
      break;
    case Stacked:
      ball.Left = (off == 1 ? team1.Left : team2.Left) - ball.Width;
      break;
    case Split:
      ball.Left = off == 1 ? team1.Left + team1.Width + 10 : team2.Left - ball.Width - 10;
      break;
    default:
      ball.Left = off == 1 ? score1.Left + score1.Width + 10 : score2.Left - ball.Width - 10;
      break;
  }
  ball.Visible = true;

  // 10. The drive.
  FormControl& drive = Label(9);
  drive.ToolTip = " Drive Summary ";
  std::string driveText;
  if (Game.DrivePlays > 0) {
    // The drive's own clock: the engine runs it play by play and clears it at each change
    // of possession.
    const int t = std::max(0, static_cast<int>(Game.DriveSecondsElapsed));
    const int s = t % 60;
    driveText = "Drive: " + std::to_string(Game.DrivePlays) + "-" + std::to_string(Game.DriveYards) + "  " +
                Str(static_cast<long long>(t / 60)) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
  }
  drive.Caption = " " + Trim(driveText) + " ";
  AutoWidth(drive);
  // Worked out before the down box exists, because the drive box is placed as if it had this
  // width. In Standard and Stacked both boxes thus start at the same left edge, however long the
  // drive text is.
  const double downWidth = R(1.3 * u);
  if (layout == Standard || layout == Stacked) {
    const double centre = layout == Standard ? (off == 1 ? 0.25 : 0.75) : (off == 1 ? 0.27 : 0.73);
    drive.Border = true;
    drive.Top = 20;
    drive.Left = R(centre * W - downWidth / 2);
  } else {
    drive.Border = false;
    drive.Top = R(H - drive.Height - 20);
    drive.Left = R(quarter.Left + 0.1 * drive.Width);
  }
  // Tests driveText and not the caption, which still holds its padding spaces when there is no
  // drive.
  drive.Visible = !driveText.empty() && !StartsWithNoCase(Game.PlayboxState, "KICK");

  // 11. and 12. The ball spot.
  FormControl& spot = Label(7);
  spot.Caption = BallSpotText(Game.YardsToGoal, Abbreviation(off), Abbreviation(Offense() == 1 ? 2 : 1),
                              Game.PlayboxState);
  switch (layout) {
    case Classic:
      spot.Top = 20;
      spot.Width = R(clock.Width + quarter.Width + 0.1 * u);
      spot.Left = R(0.61 * W - spot.Width / 2);
      break;
    case Split: {
      const FormControl& t = Label(off);
      spot.Top = R(H - spot.Height);
      spot.Width = R(0.8 * t.Width);
      spot.Left = R(t.Left + t.Width / 2 - spot.Width / 2);
      break;
    }
    default:
      spot.Left = quarter.Left;
      spot.Top = R(H - spot.Height + 20);
      spot.Width = clock.Left + clock.Width - quarter.Left;
      break;
  }
  spot.Alignment = 2;
  // The spot shows in these play states alone, and not with 100 or more yards to the goal; any
  // other state hides it.
  spot.Visible = IsOneOf(Game.PlayboxState, {"OFFENSE", "DEFENSE", "PUNT", "PUNTRETURN", "PUNTRETURN-2", "FIELDGOAL",
                                             "FIELDGOALDEFENSE"}) &&
                 Game.YardsToGoal <= 99;
  if (TeamColors()) {
    SideColours(spot, off);
  } else {
    WhiteOnBlackTransparent(spot);
  }
  // The same folding as in BallSpotText: 30 stays 30 and 70 becomes 30. Here it is a bare number
  // without the side.
  ScoreboardView.YardLineNumber = Game.YardsToGoal < 51 ? Game.YardsToGoal : 100 - Game.YardsToGoal;

  // 13. Down and distance.
  FormControl& down = Label(5);
  down.Caption = DownAndDistanceText(Game.CurrentDown, Game.YardsToGo, Game.YardsToGoal, Game.PlayboxState);
  down.Width = downWidth;
  down.Alignment = 2;
  if (layout == Classic) {
    WhiteOnBlackTransparent(down);
    down.Top = 10;
    down.Left = R(0.39 * W - down.Width / 2);
  } else {
    down.Transparent = false;
    down.BackColor = White;
    down.ForeColor = Black;
    const double centre = layout == Stacked ? (off == 1 ? 0.27 : 0.73) : (off == 1 ? 0.25 : 0.75);
    down.Left = R(centre * W - down.Width / 2);
    down.Top = R(layout == Standard ? H - 1.1 * down.Height : layout == Stacked ? H - down.Height : H - down.Height - 20);
  }
  down.Visible = true;

  // 14. Timeouts and challenges.
  for (int side = 1; side <= 2; ++side) {
    FormControl& c = Label(9 + side);
    c.Caption = "TOL: " + std::to_string(Game.TimeoutsLeft[side]);
    c.ToolTip = " Timeouts: " + std::to_string(Game.TimeoutsLeft[side]);
    // The challenges must be added before AutoWidth below, so that the box is wide enough for both
    // counts.
    if (LeagueRules.ReplayChallenges != 0) {
      c.Caption += "  Ch: " + std::to_string(Game.ChallengesLeft[side]);
      c.ToolTip += ", Challenges:" + Str(static_cast<long long>(Game.ChallengesLeft[side])) + " ";
    }
    c.ToolTip += "  ";
    AutoWidth(c);
    c.Visible = true;
    const FormControl& s = Label(20 + side);
    // Lines the bottom of the box up with the score's. Standard keeps this; the other layouts set
    // their own top in the switch.
    c.Top = R(score1.Top + score1.Height - c.Height);
    switch (layout) {
      case Classic:
      case Split:
        c.Top = layout == Classic ? R(H - c.Height - 20) : 20;
        c.Left = R((side == 1 ? 0.25 : 0.75) * W - c.Width / 2);
        break;
      case Stacked:
        c.Top = s.Top;
        c.Left = R(s.Left + 1.3 * s.Width);
        break;
      default:
        c.Left = side == 1 ? score1.Left - c.Width - 60 : score2.Left + score2.Width + 60;
        break;
    }
  }

  // 15. The statistics lines.
  const bool summary = ProgramSettings.ScoreboardStats == Basic || layout == Classic;
  double widest1 = 0, widest = 0;
  for (int side = 1; side <= 2; ++side) {
    const int first = 3 * side + 9;
    const std::string lines[3] = {RushingLine(side), PassingLine(side), NetLine(side)};
    for (int k = 0; k < 3; ++k) {
      FormControl& c = Label(first + k);
      c.Caption = ProgramSettings.ScoreboardStats == Expanded ? "  " + lines[k] + "  " : "";
      c.Alignment = 0;
    }
    if (summary) {
      Label(first).Visible = Label(first + 1).Visible = false;
      FormControl& c = Label(first + 2);
      // Sack yards come off the passing figure here, so the line adds up: 120 rushing, 200 passing
      // and 15 lost give Run 120, Pass 185, Net 305.
      c.Caption = "  Run " + std::to_string(TeamStats.TeamRushingYards[side]) + "   Pass " +
                  std::to_string(TeamStats.TeamPassingYards[side] - Game.TeamSackYardsLost[side]) + "   Net " +
                  std::to_string(NetYards(side)) + "  ";
      c.Visible = true;
    }
    for (int k = 0; k < 3; ++k) {
      FormControl& c = Label(first + k);
      AutoWidth(c);
      // `widest` is not reset between the sides. Side 1 gets the widest of its own three lines and
      // side 2 the widest of all six: with 2400 and 3000 they get 2400 and 3000, with 3000 and
      // 2400 both get 3000.
      widest = std::max(widest, c.Width);
      if (side == 1) widest1 = widest;
    }
  }
  for (int side = 1; side <= 2; ++side) {
    const int first = 3 * side + 9;
    const double width = side == 1 ? widest1 : widest;
    for (int k = 0; k < 3; ++k) {
      FormControl& c = Label(first + k);
      c.Width = width;
      WhiteOnBlackTransparent(c);
      // Three lines one above the other in the strip's height, none over the next.
      c.Height = std::min(c.Height, R((H - 10) / 3 - 20));
      c.Top = k == 0 ? 10 : k == 1 ? R(H / 2 - c.Height / 2) : R(H - c.Height);
      if (side == 1) c.Left = logo1.Visible ? R(logo1.Left + 1.1 * logo1.Width) : 10;
      else c.Left = logo2.Visible ? R(logo2.Left - 0.1 * logo1.Width - width) : R(W - width - 10);
    }
  }

  // 16. The play clock's place.
  FormControl& playClock = GameForm.At("PlayClockLabel");
  // Copies its look from the down box, so the down box must be finished first.
  playClock.FontSize = down.FontSize;
  playClock.FontBold = down.FontBold;
  playClock.Border = down.Border;
  playClock.Height = down.Height;
  // Stays 0 when the state is neither an offence nor a defence one. Standard and Classic then
  // leave the play clock where it was.
  int calling = 0;
  if (StartsWithNoCase(Game.PlayboxState, "OFFENSE")) calling = Game.OffenseSide;
  else if (StartsWithNoCase(Game.PlayboxState, "DEFENSE")) calling = Game.DefenseSide;
  if (layout == Stacked || layout == Split) {
    playClock.Top = down.Top;
    // The play clock goes on the side of the down box facing the middle: right of a box that
    // starts in the left half of the field picture, otherwise left of it.
    playClock.Left = down.Left < GameForm.At("FieldPicture").Width / 2 ? down.Left + down.Width + 20
                                                                        : down.Left - playClock.Width - 20;
  } else if (calling == 1 || calling == 2) {
    if (layout == Classic) {
      playClock.Top = 10;
      playClock.Left = calling == 1 ? quarter.Left - playClock.Width - 20 : clock.Left + clock.Width + 20;
    } else {
      playClock.Top = R(H - playClock.Height);
      playClock.Left = calling == 1 ? team1.Left + team1.Width - playClock.Width : team2.Left;
    }
  }

  // 17. and 18. Weather, wind and the title.
  WeatherAndWind();
  WindowTitle();

  // 19. The message banner, prepared hidden.
  FormControl& banner = Label(0);
  banner.Width = W - 2;
  banner.Height = H - 2;
  banner.Left = 1;
  banner.Top = 1;
  banner.Transparent = false;
  banner.BackColor = Red;
  banner.ForeColor = Black;
  banner.FontName = "Arial Black";
  banner.FontBold = true;
  banner.FontSize = H / 30;
  banner.Visible = false;

  // 20. The internet message square.
  if (Game.InternetHostActive == "Y" || Game.InternetClientActive == "Y") {
    FormControl& square = GameForm.At("MessageShape");
    square.Width = R(0.6 * quarter.Width);
    square.Height = square.Width;
    square.Left = quarter.Left - square.Width;
    square.Top = H - square.Height;
  }

  // 22. The weather picture and the wind under it (21: the clock stays centred).
  FormControl& picture = GameForm.At("WeatherImage");
  const int index = Game.WeatherImageIndex;
  // An index outside 0 to 9 gives an empty picture name, which hides the picture further down and
  // the wind label with it.
  picture.Picture = index >= 0 && index <= 9 ? StockPicturePrefix + WeatherPictureName(index) : "";
  picture.Height = R(1.3 * clock.Height);
  picture.Width = picture.Height;
  picture.Top = 1;
  if (layout == Classic) picture.Left = R(clock.Left + 1.25 * clock.Width);
  else if (layout == Stacked) picture.Left = R(Label(10).Left + 1.2 * Label(10).Width);
  else picture.Left = R(team2.Left + 1.1 * team2.Width);
  picture.Visible = ProgramSettings.WeatherIcon != 0 && Game.GamePark.Surface != 1 && !picture.Picture.empty();
  FormControl& windLabel = GameForm.At("WindLabel");
  windLabel.FontBold = true;
  windLabel.FontSize = H / 80;
  windLabel.Width = picture.Width;
  windLabel.Height = H - picture.Height - 10;
  windLabel.Left = picture.Left;
  windLabel.Top = picture.Top + picture.Height + 5;
  // The wind label follows the picture, so turning the weather icon off hides it too; the wind can
  // still be read in the weather text of the window title.
  windLabel.Visible = picture.Visible;

  // 23. Tips.
  windLabel.ToolTip = Session.GameSessionActive == "Y" && Game.CrossWind == 1 ? " Cross Wind " : "";
  picture.ToolTip = ScoreboardView.WeatherText;

  // Has to stay last: it reads the final places, sizes and visibility of the boxes, and a box
  // placed after it could overlap again.
  KeepStripBoxesApart(W);
}

}  // namespace gv

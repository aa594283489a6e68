// The play box opened by the field-goal and punt buttons: the kicker's or punter's photo and
// name and the kick's options with their estimates. A display only: its formulas draw from
// the display's dice, and the call it leaves is replaced by the pick.
#include <string>

#include "coaching/OffensePlayBox.h"
#include "coaching/OffensePlayBoxShared.h"
#include "coaching/SequencerServices.h"
#include "engine/specialteams/PuntFormulas.h"
#include "engine/specialteams/PuntState.h"
#include "session/GameWindowState.h"

namespace gv {

using namespace panel;

namespace {

// The options box in the lower left of the offence frame.
void PlaceOptionsBox() {
  // Each size here hangs on one set just before it: the box on the frame, the list on the box, the
  // header on the column row, the photo on the header. Reordering the assignments would place
  // controls from the sizes of an earlier layout.
  const FormControl& frame = Control("OffenseFrame");
  FormControl& box = Control("PlayListBox");
  box.Width = 0.42 * frame.Width;
  box.Height = 0.5 * frame.Height;
  box.Left = Control("PlayerLabel", 1).Left;
  box.Top = frame.Height - box.Height;
  FormControl& list = Control("PlayList");
  list.Width = 0.96 * box.Width;
  list.Height = 0.5 * box.Height;
  list.Left = (box.Width - list.Width) / 2;
  FormControl& close = Control("XPlayBoxCommand");
  // Setting the button back by 1.3 of its own width leaves a gap of 0.3 widths at the right edge.
  close.Left = box.Width - 1.3 * close.Width;
  close.Top = 0;
  Control("ExpandedLabel").Caption.clear();
  Show("NoAnalysisPicture", false);
  FormControl& columns = Control("PlayListHeader");
  FormControl& header = Control("PlayHEADER");
  // With a column row 100 high, the header is 150 high, and the photo is 405 high, about 368 wide
  // and 30 in from the corner. The column row then starts at 255, so it ends 80 above the photo's
  // bottom edge.
  header.Height = 1.5 * columns.Height;
  header.Width = box.Width;
  header.Left = header.Top = 0;
  FormControl& photo = Control("PlayCallOpImage");
  photo.Height = 2.7 * header.Height;
  photo.Width = photo.Height / 1.1;
  photo.Left = photo.Top = 0.2 * header.Height;
  Control("ExpandedLabel").Left = photo.Left + photo.Width + 10;
  columns.Left = list.Left;
  columns.Width = list.Width;
  columns.Top = photo.Top + photo.Height - 0.8 * columns.Height - columns.Height;
  list.Top = header.Top + 1.1 * header.Height;
  FormControl& help = Control("PlayHelpLabel");
  help.Caption.clear();
  help.Visible = false;
}

// Shows the photo of the offence's roster slot p when he has one.
void Photo(int p) {
  // The path is replaced even when there is no photo, so an empty path hides the image and the
  // previous kicker's picture cannot stay up.
  OffensePanel.PhotoPath = PlayerPhotoPath(Side(), p);
  Show("PlayCallOpImage", !OffensePanel.PhotoPath.empty());
}

std::string Padded24(const std::string& text) { return PadField(text, 24); }

// The pass formula's estimate with the passer's real line (his longest catch as the spare).
void FakePassEstimate(int passer) { PassEstimate(passer); }

}  // namespace

// Builds each row by setting the play fields in Game as if that option had been called, running
// its estimate and reading the figure back at once. The fields therefore stay as the last row left
// them, with the holder as passer.
void DisplayFieldGoalOptions() {
  DrawFromPresentationScope display;
  // 1-2.
  HidePlayerCallBox();
  Show("AnalysisVsFrame", false);
  OffensePanel.PhotoPath.clear();
  Show("PlayCallOpImage", false);
  PlaceOptionsBox();
  FormControl& bottom = Control("PlayListBottomLabel");
  bottom.Top = Control("PlayListBox").Height - bottom.Height + 10;
  Control("PlayHelpLabel").Top = bottom.Top - Control("PlayHelpLabel").Height;
  for (const char* name : {"PlayHEADER", "PlayListHeader", "PlayListBottomLabel"}) Paint(Control(name), BackColour(), TextColour());
  // 3-4.
  bottom.Caption = LocationOf();
  Control("PlayListHeader").Caption = "Field Goal Options";
  // From 30 yards out this gives 37 under rules before 1974, 47 from 1974 to 2007, and 48 from
  // 2008 on.
  Game.FieldGoalDistance = Game.YardsToGoal + (LeagueRules.RulesYear < 1974 ? 7 : 17);
  if (LeagueRules.RulesYear > 2007) ++Game.FieldGoalDistance;
  // 5.
  const int kicker = SideValid() ? League.FieldGoalKicker[Side()] : 0;
  const int holder = SideValid() ? League.HolderPlayer[Side()] : 0;
  Game.BallCarrier = kicker;
  Photo(kicker);
  Control("PlayHEADER").Caption = FirstName(kicker) + " " + LastName(kicker) + " K";
  ClearPlayList();
  const bool analysis = LeagueRules.PrePlayAnalysis != 0;
  const bool alternate = LeagueRules.AlternateReality == 1;
  // 6. The field goal.
  const PlayerSeasonStats& k = Real(kicker);
  // One attempt is not enough for a rate: a kicker who is 1 for 1 gets 0.2, while one who is 3 for
  // 4 gets 0.75.
  double accuracy = k.FieldGoalsAttempted > 1 ? static_cast<double>(k.FieldGoalsMade) / k.FieldGoalsAttempted : 0.2;
  double longest = k.FieldGoalLong;
  Game.OffensePlayCall = "FIELDGOAL";
  const int distance = Game.FieldGoalDistance;
  Game.FieldGoalResult = Sequencer.ComputeFieldGoalResult(accuracy, longest);
  // The box shows the length by the rules year, whatever the formula's own posts rule gives.
  Game.FieldGoalDistance = distance;
  if (!analysis)
    AddPlayRow("Field Goal");
  else if (!alternate)
    AddPlayRow("Field Goal               FG Pct " + Figure4(100 * Game.FieldGoalChance));
  else
    AddPlayRow("Field Goal:");
  // 7-8. The runs of the holder and the kicker.
  const auto runRow = [&](const char* call, int runner, const char* word) {
    // The call and runner are set before the estimate, and the average is read straight after it,
    // because the next row's estimate uses the same shared fields. The word passed in carries the
    // opening bracket, which is closed here after the name.
    Game.OffensePlayCall = call;
    Game.BallCarrier = runner;
    Game.RunDirection.clear();
    const PlayerSeasonStats& r = Real(runner);
    RunEstimate(runner, Per(r.RushYards, r.RushAttempts));
    const std::string text = std::string(word) + LastName(runner) + ")";
    AddPlayRow(!analysis || alternate ? text : Padded24(text) + " Avg " + Figure4(Formulas.RunAverageGain));
  };
  runRow("FAKERUN-HOLDER", holder, "Holder Run(");
  runRow("FAKERUN-KICKER", kicker, "Kicker Run(");
  // 9. The holder's pass.
  Game.OffensePlayCall = "FAKEPASS-HOLDER";
  Game.PassRoute.clear();
  Game.PasserSlot = holder;
  FakePassEstimate(holder);
  const std::string text = "Holder Pass(" + LastName(holder) + ")";
  AddPlayRow(!analysis || alternate ? text
                                    : Padded24(text) + " Comp " + Figure4(Formulas.PassCompletionPercent) + "%");
  // 10.
  ShowPlayBox(true);
}

// Lists three punts and two fakes. Unlike the field-goal box it also reads the other side: the
// header row shows the receiving team's returners, and the return estimate combines the returner's
// record with the punter's.
void DisplayPuntOptions() {
  DrawFromPresentationScope display;
  // 1-2.
  Game.PuntCoverageBonus = 0;
  HidePlayerCallBox();
  Show("AnalysisVsFrame", false);
  PlaceOptionsBox();
  const int kicking = Side(), receiving = Game.DefenseSide;
  const int punter = SideValid() ? League.Punter[kicking] : 0;
  Photo(punter);
  Show("ExpandedLabel", false);
  ClearPlayList();
  FormControl& bottom = Control("PlayListBottomLabel");
  bottom.Left = 0;
  bottom.Top = Control("PlayListBox").Height - bottom.Height + 20 * GameFormScaleY();
  Control("PlayHelpLabel").Top = bottom.Top - Control("PlayHelpLabel").Height;
  // The box is shortened only after the bottom and help labels have been placed from its full
  // height, so the cut does not move them.
  Control("PlayListBox").Height -= 10;
  // 3. Colours.
  Paint(Control("PlayHEADER"), BackColour(kicking), TextColour(kicking));
  Paint(bottom, BackColour(kicking), TextColour(kicking));
  Paint(Control("PlayListHeader"), BackColour(receiving), TextColour(receiving));
  // 4. The receiving team's returners.
  const bool receivingValid = lineup::IsSide(receiving);
  const int returner = receivingValid ? League.PuntReturner1[receiving] : 0;
  const int second = receivingValid ? League.PuntReturner2[receiving] : 0;
  const auto returnerLine = [&](int p) -> const PlayerSeasonStats& {
    // The lambda returns a reference, so the blank line for a missing returner must outlive the
    // call; a local one would dangle.
    static const PlayerSeasonStats none{};
    return receivingValid && p >= 1 && p <= RosterSize ? lineup::Real(receiving, p) : none;
  };
  const auto returnerName = [&](int p) {
    return receivingValid && p >= 1 && p <= RosterSize ? Trim(League.PlayerLastNames[receiving][p]) : std::string();
  };
  const PlayerSeasonStats& r1 = returnerLine(returner);
  const PlayerSeasonStats& r2 = returnerLine(second);
  const std::string abbreviation = receivingValid ? Trim(League.SlotTeam[receiving].Abbreviation) : "";
  // The pointer is not const because the punt loop may correct the plan through it. It stays null
  // when the team number is out of range, and one deep returner is then assumed.
  TeamGamePlan* receivingPlan = nullptr;
  const int receivingTeam = TeamNumberOf(receiving);
  if (receivingTeam >= 1 && receivingTeam <= MaxTeamNumber) receivingPlan = &League.GamePlans[receivingTeam];
  const int deep = receivingPlan != nullptr ? receivingPlan->DeepPuntReturners : 1;
  std::string line;
  if (deep == 2) {
    line = abbreviation + ": " + returnerName(returner) + " " + Format(Per(r1.PuntReturnYards, r1.PuntReturns), "#0.0") +
           ", " + returnerName(second) + " " + Format(Per(r2.PuntReturnYards, r2.PuntReturns), "#0.0");
  } else {
    line = abbreviation + ": " + returnerName(returner) + "   " + Format(Per(r1.PuntReturnYards, r1.PuntReturns), "#0.0") +
           ",";
    // The longest return is shown only for a returner without a touchdown; otherwise the touchdown
    // count takes its place. The average before it is plain yards per return, so 114 yards on 12
    // returns shows 9.5.
    if (r1.PuntReturnTouchdowns == 0)
      line += " Long" + Str(static_cast<long long>(r1.PuntReturnLong));
    else
      line += " " + std::to_string(r1.PuntReturnTouchdowns) + " Td";
  }
  Control("PlayListHeader").Caption = line + "   ";
  Control("PlayList").Top = Control("PlayHEADER").Top + 1.1 * Control("PlayHEADER").Height;
  // 5.
  bottom.Caption = LocationOf(kicking);
  const PlayerSeasonStats& p = Real(punter);
  // The season is stored as an offset from 1850, so 120 means 1970.
  Formulas.EraYear = 1850 + p.SeasonYearOffset;
  Formulas.EraLeague = 1;
  Control("PlayHEADER").Caption = FirstName(punter) + " " + LastName(punter) + " P";
  // 6. The three punts.
  const bool analysis = LeagueRules.PrePlayAnalysis != 0;
  double returnAverage = 0;
  // The three texts serve different rows: the bare name when analysis is off, the first padded one
  // when a single returner follows on the row, and the second when only the distance does.
  struct Kind {
    const char* call;
    const char* name;
    const char* one;
    const char* two;
  };
  const Kind kinds[] = {{"PUNTDEEP", "Punt Deep", "Punt Deep      ", "Punt Deep        "},
                        {"PUNTSIDELINE", "Punt Sideline", "Punt Sideline  ", "Punt Sideline    "},
                        {"PUNTPOOCH", "Punt Pooch", "Punt Pooch     ", "Punt Pooch       "}};
  for (const Kind& kind : kinds) {
    Game.OffensePlayCall = kind.call;
    // The returner's average is moved by how far the punter's allowed average lies from 8 yards,
    // or from 6 under rules up to 1959. A 10.0 returner facing a punter who allows 9.5 under 1985
    // rules gives 11.5. The two shifts of 7 for seasons before 1945 cancel when both teams are
    // that old, and the result never drops below 0.
    returnAverage = r1.PuntReturns > 0 ? static_cast<double>(r1.PuntReturnYards) / r1.PuntReturns : 3.0;
    if (p.PuntReturnsAllowed > 0)
      returnAverage += static_cast<double>(p.PuntReturnYardsAllowed) / p.PuntReturnsAllowed -
                       (LeagueRules.RulesYear > 1959 ? 8 : 6);
    if (League.SlotTeam[kicking].SeasonYear < 1945) returnAverage += 7;
    if (receivingValid && League.SlotTeam[receiving].SeasonYear < 1945) returnAverage -= 7;
    if (returnAverage < 0) returnAverage = 0;
    const double shownReturn = returnAverage;
    // Set in the first pass only; the sideline and pooch passes keep the same returner.
    if (std::string(kind.call) == "PUNTDEEP") Game.PuntReturner = returner;
    // The formula is handed local copies as doubles, so nothing it does to its arguments can reach
    // the season record.
    double average = returnAverage, returns = r1.PuntReturns, touchdowns = r1.PuntReturnTouchdowns;
    double longest = r1.PuntReturnLong;
    Game.KickReturnYards = static_cast<int16_t>(ComputePuntReturnYards(average, returns, touchdowns, longest));
    double punting = p.Punts > 0 ? static_cast<double>(p.PuntYards) / p.Punts : 30.0;
    Game.KickDistance = static_cast<int16_t>(ComputePuntDistance(punting));
    int shownDeep = deep;
    // A plan value other than 1 or 2 is corrected in the receiving team's stored plan, not just
    // for this row. The constant read before the loop keeps the old value, so the later passes
    // need the check below to arrive at 1 as well.
    if (std::string(kind.call) == "PUNTDEEP" && receivingPlan != nullptr &&
        (receivingPlan->DeepPuntReturners == 0 || receivingPlan->DeepPuntReturners > 2)) {
      receivingPlan->DeepPuntReturners = 1;
      shownDeep = 1;
    }
    if (shownDeep == 0 || shownDeep > 2) shownDeep = 1;
    if (!analysis)
      AddPlayRow(kind.name);
    else if (shownDeep == 1)
      AddPlayRow(kind.one + Figure4(Punt.ExpectedPuntDistance) + "  " + returnerName(returner) + " " +
                 Figure4(shownReturn));
    else
      AddPlayRow(kind.two + Figure4(Punt.ExpectedPuntDistance));
  }
  // 7. Fake run by the punter.
  Game.OffensePlayCall = "FAKERUN";
  Game.RunDirection.clear();
  Game.BallCarrier = punter;
  RunEstimate(punter, Per(p.RushYards, p.RushAttempts));
  AddPlayRow("Fake Run         Rush Avg " + Figure4(Formulas.RunAverageGain));
  // 8. Fake pass by the punter.
  Game.OffensePlayCall = "FAKEPASS";
  Game.PassRoute.clear();
  Game.PasserSlot = punter;
  Game.BallCarrier = SideValid() ? League.OffenseLineups[kicking][1][3] : 0;
  FakePassEstimate(punter);
  AddPlayRow(analysis ? "Fake Pass        Comp " + Figure4(Formulas.PassCompletionPercent) + "%" : "Fake Pass");
  // 9.
  ShowPlayBox(true);
  // The estimates leave the call at the fake pass, so it is put back to the deep punt before the
  // box waits for a choice.
  Game.OffensePlayCall = "PUNTDEEP";
}

}  // namespace gv

/*
 * Builds a window of eleven player cards for one team's offense or defense and lays them out in
 * the shape of the chosen formation. Activation takes the formations from the roster window's
 * lists or from the game; SetupPlayerCardScreen then renews caption, formation list, sizes and
 * cards, and a click on a team button or the list leads back to it. The steps share their subject
 * through globals, not arguments: the platoon and formations in CardBox, the team slot and player
 * in League, the box in PlayerBox.CardPanelIndex. Opening must therefore run before the first
 * setup, because it keeps the selectors that closing puts back.
 */
#include "players/PlayerCardScreen.h"

#include <functional>

#include "session/SidePanels.h"
#include "engine/GameState.h"
#include "engine/formulas/FormulaState.h"
#include "engine/formulas/GameRatings.h"
#include "engine/formulas/UsageLevels.h"
#include "session/GameFormModel.h"
#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/LeagueState.h"
#include "league/PasserRating.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "league/SettingsHooks.h"
#include "league/WindowLook.h"
#include "platform/WindowOpener.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "engine/lineups/LineupServices.h"
#include "engine/lineups/LineupWork.h"
#include "roster/RosterWindow.h"
#include "roster/TeamBoardState.h"
#include "stats/StarPlayerNotes.h"

namespace gv {

// Fitted is set once FitPlayerCardScreen has run; opening, activation and setup test it, so
// whichever comes first computes the fit and the later ones reuse it.
PlayerCardScreenState CardScreen;

namespace {

// Colours keep blue in the high byte and red in the low one: 0xDAEEF5 below is red 0xF5 = 245,
// green 0xEE = 238 and blue 0xDA = 218.
constexpr int32_t Black = 0x000000, White = 0xFFFFFF, Red = 0x0000FF;
constexpr int32_t GridBackColor = 0xDAEEF5;  // RGB 245, 238, 218

bool RosterShown() { return RosterWindow.Shown; }
bool InGame() { return Session.GameSessionActive == "Y"; }
// A platoon value other than "D" counts as offense, an empty one included.
bool Defensive() { return CardBox.CardPlatoon == "D"; }
bool SlotValid(int s) { return s >= 1 && s <= TeamSlotCount; }
// Narrower than SlotValid: it accepts the two slots of a game's sides and guards the indexing by
// Game.OffenseSide, Game.DefenseSide and the usage grids.
bool GameSide(int s) { return s == 1 || s == 2; }

// Returns 0 for a bad slot or a team number out of range; callers test for 0 before they index the
// team tables.
int TeamOf(int s) {
  if (!SlotValid(s)) return 0;
  const int team = League.SlotTeamNumber[s];
  return team >= 1 && team <= MaxTeamNumber ? team : 0;
}

std::string LocationOf(int s) { return SlotValid(s) ? Trim(League.SlotTeam[s].LocationName) : std::string(); }

// The plan's choice for a flex formation (1 or 2) of the team in slot s; 0 none.
int PlanChoice(bool defense, int s, int f) {
  const int team = TeamOf(s);
  if (team == 0 || f < 1 || f > 2) return 0;
  const TeamGamePlan& plan = League.GamePlans[team];
  return defense ? plan.DefenseFormationChoices[f] : plan.OffenseFormationChoices[f];
}

// A flex formation whose plan chooses one is shown with the chosen one's labels and shape.
int Mapped(bool defense, int s, int f) {
  // PlanChoice gives 0 for formations above 2, so those map to themselves. With formation 1
  // planned as 5 the result is 5; a choice outside the tables falls back to 1. The result is not
  // mapped a second time, so formation 1 planned as 2 stays 2.
  const int choice = PlanChoice(defense, s, f);
  const int last = defense ? DefenseFormationCount : OffenseFormationCount;
  return choice >= 1 && choice <= last ? choice : f;
}

int Formation(bool defense) { return defense ? CardBox.CardDefenseFormation : CardBox.CardOffenseFormation; }

std::string SlotLabel(bool defense, int slot, int table) {
  if (slot < 1 || slot > LineupSlotCount || table < 0 || table > FormationTableCount) return {};
  return Trim(defense ? Formations.DefenseSlotPositions[slot][table] : Formations.OffenseSlotPositions[slot][table]);
}

std::string FormationName(bool defense, int f) {
  if (f < 0 || f > FormationTableCount) return {};
  return Trim(defense ? Formations.DefenseFormationNames[f] : Formations.OffenseFormationNames[f]);
}

void Notify() {
  if (CardScreen.Changed != nullptr) CardScreen.Changed();
}

std::string CountCol(int n, int w) { return CardColumn(Str(static_cast<long long>(n)), w); }
// A zero divisor yields 0.0, so a player without catches or runs still gets a column; 50 yards on
// 4 catches give 12.5.
std::string AvgCol(double a, double b, int w) { return CardColumn(Format(b == 0 ? 0.0 : a / b, "#0.0"), w); }

// The table rows whose columns differ on this window: the receiver's yards a rush is three
// wide, and the defender's row is narrower.
std::string ScreenTableRow(CardTable table, int set, const CardStatLine& s, double rating, bool inGame,
                           bool attemptsFirst) {
  // Indexed by statistics set 1 to 3; the empty first entry keeps the numbering from 1. Set 3 is
  // the current game, so outside a game its row is the bare label.
  static const char* const labels[] = {"", " R ", " C ", " G "};
  const std::string label = labels[set];
  if (set == 3 && !inGame) return label;
  if (table == CardTable::Receiver)
    return label + CountCol(s.Receptions, 3) + " " + CountCol(s.ReceivingYards, 4) + " " +
           AvgCol(s.ReceivingYards, s.Receptions, 4) + " " + CountCol(s.ReceivingLong, 2) + " " +
           CountCol(s.ReceivingTouchdowns, 2) + " " + CountCol(s.RushAttempts, 3) + " " +
           AvgCol(s.RushYards, s.RushAttempts, 3);
  if (table == CardTable::Defense)
    return label + CountCol(s.Tackles, 3) + " " + CountCol(s.Sacks, 2) + "  " + CountCol(s.Hurries, 2) + " " +
           CountCol(s.Stuffs, 2) + " " + CountCol(s.PassesDefended, 2) + " " + CountCol(s.ForcedFumbles, 2) + "  " +
           CountCol(s.DefInterceptions, 3);
  return CardTableRow(table, set, s, rating, inGame, attemptsFirst);
}

// The headings are spaced by hand to the column widths in ScreenTableRow, after its
// three-character label. A changed width there needs the same change here: the receiver's heading
// and row are both 30 characters, the defender's both 27.
std::string ScreenTableHeader(CardTable table, bool attemptsFirst) {
  if (table == CardTable::Receiver) return "   Rec  Yds  Avg Lg Td Run Avg";
  if (table == CardTable::Defense) return "    Tk Sk  Hu St Df FF  Int";
  return CardTableHeader(table, attemptsFirst);
}

void Place(CardLabel& label, const CardRect& r) { label.Rect = r; }

// The card's elements with the window's line heights, the taller photo and the season
// year beside it.
CardLayout ScreenLayout(double W, double H, bool wideBadge) {
  // The design's line heights must be set before LayoutPlayerCard computes from them. The changes
  // afterwards go through references into the same layout, so later parts see the new photo and
  // year rectangles.
  CardDesign design;
  design.NameHeight = 353.0 / 4974;
  design.IdentityLineHeight = 257.0 / 4974;
  design.StatLineHeight = 257.0 / 4974;
  CardLayout at = LayoutPlayerCard(W, H, wideBadge, design);
  CardRect& name = at.Name;
  CardRect& photo = at.Photo;
  // The photo's width follows from its height, and the year and identity lines take the width the
  // photo leaves. Keep the order photo, year, lines.
  photo.Height = 0.27 * H;
  photo.Width = photo.Height / design.PhotoHeightToWidth;
  photo.Top = 1.5 * name.Top + 1.1 * name.Height;
  CardRect& year = at.SeasonYear;
  year.Height = 0.91 * name.Height;
  year.Width = (0.98 * name.Width - photo.Width) * 0.4;
  // The first term is the midpoint between the photo's right edge and the name bar's right edge.
  // With name.Left and photo.Left 10, name.Width 200 and photo.Width 80 it is 150; the year is
  // 46.4 wide, so its left is 150 - 23.2 + 5 = 131.8.
  year.Left = (2 * name.Left + photo.Width + name.Width) / 2 - year.Width / 2 + photo.Left / 2;
  year.Top = 0.99 * photo.Top;
  // Each identity line is centred under the element above it, so they all share the year's centre.
  // The factor 0.97 lets neighbours overlap by 3% of the upper one's height.
  const CardRect* above = &year;
  for (CardRect& line : at.IdentityLines) {
    line.Width = 0.98 * name.Width - photo.Width;
    line.Left = above->Left + above->Width / 2 - line.Width / 2;
    line.Top = above->Top + 0.97 * above->Height;
    above = &line;
  }
  CardRect& logo = at.Logo;
  // The logo is a square anchored to the bottom right: half of name.Left inside the name bar's
  // right edge and 1.3 times name.Left above the card's foot.
  logo.Height = logo.Width = 1.9 * at.StatLines[0].Height;
  logo.Left = name.Left + name.Width - 0.5 * name.Left - logo.Width;
  logo.Top = H - logo.Height - 1.3 * name.Left;
  return at;
}

// Everything of one card that borrows the engine's working values: game ratings, ratings
// block and badge, statistics table, match-up and usage lines.
struct RatedParts {
  // Bundles the inputs because the callback gets a single pointer. Slot is the lineup slot and
  // TeamSlot the team's slot. OwnCode is the player's own position, Label that of the slot he
  // fills; the two can differ. Card is borrowed from the caller.
  int Slot = 0, TeamSlot = 0, Player = 0, Team = 0;
  bool Defensive = false;
  int OffenseTable = 0, DefenseTable = 0;
  std::string Label, OwnCode;
  PlayerCardModel* Card = nullptr;
};

// Run this inside WithBorrowedCardScratch, since it overwrites working values of League, Lineup
// and Game. The team slot and player must already be in range: they index the tables here without
// a check.
void FillRatedParts(RatedParts& r) {
  const int s = r.TeamSlot, p = r.Player, slot = r.Slot;
  PlayerCardModel& card = *r.Card;
  const PlayerIdentity& id = League.SlotPlayerIds[s][p];
  const PlayerRatings& ratings = League.SlotPlayerRatings[s][p];
  const PlayerTraits& traits = League.SlotPlayerTraits[s][p];
  const CardStatLine real = CardStatLineOf(1, s, p);
  const bool college = League.SlotTeam[s].TeamType == "C";
  const bool defensive = r.Defensive;
  // The check and rating routines take no arguments, so team, slot, formation and position code
  // have to be in place before they are called.
  League.CurrentTeamNumber = r.Team;
  Lineup.CurrentLineupSlot = slot;
  if (!defensive) {
    Lineup.LineupFormationShown = r.OffenseTable;
    Lineup.PlayerOffensePosition = r.OwnCode;
    CheckOffenseSlotPosition();
    CalculateBlockerGameRatings();
  } else {
    // Unlike the offense, the defense keeps the unmapped formation here and puts the mapped one in
    // the two indexes below. With formation 1 planned as 4 the three values are 1, 4 and 4.
    Lineup.LineupFormationShown = CardBox.CardDefenseFormation;
    Lineup.FormationLoopIndex = r.DefenseTable;
    Game.FormationTableIndex = r.DefenseTable;
    Lineup.PlayerDefensePosition = r.OwnCode;
    CheckDefenseSlotPosition();
    CalculateDefenderGameRatings();
  }
  // Fix cuts toward zero, so 7.9 shows as 7. The ratings are the results of the calls above and
  // are read before other work can replace them.
  const int run = static_cast<int>(Fix(Lineup.CurrentRunRating));
  const int pass = static_cast<int>(Fix(Lineup.CurrentPassRating));
  // The star marks a player who still has rest plays to sit out or who is not playing his own
  // position.
  const std::string star = League.RestPlaysLeft[s][p] > 0 || Lineup.PlayingOwnPosition == "N" ? "*" : "";

  // The block follows the card's slot, not the player's own position.
  CardRatingsText block;
  // The quarterback's slot is tested before the ranges. Slots from 7 up get the blocker's block,
  // and what remains gets the receiver's.
  if (defensive) {
    block = CardDefenderRatings(static_cast<int>(Lineup.CurrentOverallGrade), run, pass,
                                static_cast<int>(Lineup.CurrentPassRushRating), star);
  } else if (slot == QuarterbackLineupSlot) {
    // No badge is set here; it comes further down from the player's own code, so a player of
    // another position in this slot shows none.
    block.Block = CardPasserRatingsBlock(real);
  } else if (slot >= 7) {
    block = CardBlockerRatings(run, pass, star);
  } else {
    CardReceiverInputs in;
    in.ReceivingRating = ratings.ReceivingRating;
    // The runner's line comes with real rushing attempts or a slot labelled exactly "RB".
    in.OwnCode = r.Label == "RB" ? "RB" : std::string();
    in.SlotLabel = r.Label;
    in.RushingStyle = Trim(id.RushingStyle);
    in.ShortYardage = traits.ShortYardage;
    in.Breakaway = traits.Breakaway;
    in.Run = run;
    in.Pass = pass;
    in.Star = star;
    block = CardReceiverRatings(in, real);
    // The test asks whether the badge begins with "Rec". A receiving rating of 12 then turns it
    // into "10+", while a badge of another kind stays.
    if (ratings.ReceivingRating > 10 && block.Badge.rfind("Rec", 0) == 0) block.Badge = "10+";
  }
  // This goes by the player's own code, not the slot, and comes last so that it replaces the badge
  // chosen above when a quarterback lines up elsewhere on offense.
  if (!defensive && r.OwnCode.rfind("QB", 0) == 0)
    block.Badge = CardPasserBadge(PasserRatingOfLine(real.Attempts, real.Completions, real.PassYards,
                                                     real.PassTouchdowns, real.Interceptions, college));
  card.RatingsBlock.Text = block.Block;
  card.Badge.Text = block.Badge;

  // The statistics table.
  const bool attemptsFirst = ProgramSettings.PassingColumnOrder == 1;
  const bool inGame = InGame();
  // The kind of table is chosen once, from the real statistics, so that the heading and the three
  // rows share the same columns.
  const CardTable table = CardTableFor(defensive, r.OwnCode, real);
  card.Stats[0].Text = ScreenTableHeader(table, attemptsFirst);
  for (int set = 1; set <= 3; ++set) {
    const CardStatLine line = CardStatLineOf(set, s, p);
    const double rate = PasserRatingOfLine(line.Attempts, line.Completions, line.PassYards, line.PassTouchdowns,
                                           line.Interceptions, college);
    card.Stats[set].Text = ScreenTableRow(table, set, line, rate, inGame, attemptsFirst);
  }

  // The match-up line: only on the game's own formation and team, during a game.
  const bool gameView = inGame && !RosterShown();
  if (!defensive && slot >= 1 && slot <= 5) {
    if (gameView && s == Game.OffenseSide && CardBox.CardOffenseFormation == Game.OffenseFormation) {
      // CoveringDefender is indexed by the offensive player's roster slot and holds the
      // defender's. A value outside 1 to RosterSize means no match-up text.
      const int covering = Game.CoveringDefender[p];
      const int other = Game.DefenseSide;
      if (covering >= 1 && covering <= RosterSize && GameSide(other))
        card.Matchup.Text = "vs " + Trim(League.PlayerLastNames[other][covering]) + "(" +
                            std::to_string(League.SlotPlayerRatings[other][covering].PassDefense) + ")";
    }
  } else if (defensive && inGame && CardBox.CardDefenseFormation == Game.DefenseFormation &&
             GameSide(Game.OffenseSide) && Game.OffenseFormation >= 1 && Game.OffenseFormation <= OffenseFormationCount) {
    const int o = Game.OffenseSide;
    // There is no table from defender to receiver, so the five receiver slots are searched for one
    // this defender covers. If he covers two, the text of the higher slot remains.
    for (int k = 1; k <= 5; ++k) {
      const int receiver = League.OffenseLineups[o][Game.OffenseFormation][k];
      if (receiver < 1 || receiver > RosterSize || Game.CoveringDefender[receiver] != p) continue;
      const int rec = League.SlotPlayerRatings[o][receiver].ReceivingRating;
      card.Matchup.Text = "vs " + Trim(League.PlayerLastNames[o][receiver]) +
                          (rec > 10 ? std::string("(10+)") : " (" + std::to_string(rec) + ")");
    }
  }

  // The usage warning of offensive slots 1..6, from the usage grid of the shown team.
  if (!defensive && slot >= 1 && slot <= 6 && !RosterShown() && GameSide(s)) {
    // Must come before the trigger levels in Formulas are read below.
    ComputeUsageTriggerLevels();
    const GridData& grid = SidePanels.UsageGrids[s].Data;
    // The grid's row is the lineup slot and its column the kind of use: 1 runs, 2 catches, 3
    // passes. A grid too small for the cell gives empty text instead of a read past its end.
    auto gridText = [&grid, slot](int col) {
      return slot < grid.Rows() && col < grid.Cols() ? grid.Text(slot, col) : std::string();
    };
    // The label is compared whole, so a slot labelled anything but RB, WR, TE or QB gets no
    // warning.
    if (r.Label == "RB")
      card.UsageWarning.Text =
          CardUsageWarning("RB", League.RunnerUsageLevel[s][p], Formulas.RushUsageTriggers[1], gridText(1));
    else if (r.Label == "WR" || r.Label == "TE")
      card.UsageWarning.Text =
          CardUsageWarning(r.Label, League.ReceiverUsageLevel[s][p], Formulas.CatchUsageTriggers[1], gridText(2));
    else if (r.Label == "QB")
      card.UsageWarning.Text =
          CardUsageWarning("QB", League.PasserUsageLevel[s][p], Formulas.PassUsageTriggers[1], gridText(3));
  }
}

// The text of the logo picture the card shows, or empty.
std::string LogoPicture(int s) {
  // With the roster window shown its one logo is used whatever the slot; otherwise the game form's
  // image for slot s. A hidden or absent image gives empty text, which later hides the card's
  // logo.
  if (RosterShown()) {
    const FormControl* logo = RosterWindow.Controls.Find("LogoImage");
    return logo != nullptr && logo->Visible ? logo->Picture : std::string();
  }
  const FormControl* logo = GameForm.Find("TeamImage", s);
  return logo != nullptr && logo->Visible ? logo->Picture : std::string();
}

// Changes the shared folder settings themselves. Two backslashes at the end become one; those
// elsewhere in the path stay. The length test keeps size() - 2 from wrapping below zero.
void CutDoubledFolderSeparators() {
  for (std::string* folder : {&Folders.PlayerPhotoFolder, &Folders.TeamLogoFolder}) {
    if (folder->size() >= 2 && folder->compare(folder->size() - 2, 2, "\\\\") == 0) folder->pop_back();
  }
}

}  // namespace

// Only formations 1 and 2 are flex: their names are cut to 13 characters and followed by a star
// and the flex number, which tells the entry from the plain one of the same name. Other formations
// keep the full name.
std::string CardScreenPlatoonItem(bool defense, int f, int planChoice) {
  if (f < 1 || f > 2) return FormationName(defense, f);
  // No choice keeps the flex formation's own name.
  const std::string name = planChoice >= 1 ? FormationName(defense, planChoice) : FormationName(defense, f);
  return Trim(Left(name, 13)) + "*" + Str(static_cast<long long>(f));
}

// Zero is shown as "00" here, although the name line leaves a zero number out. Other numbers get
// no padding: 7 stays "7".
std::string CardScreenUniformBadge(int uniform) {
  if (uniform == 0) return "00";
  return std::to_string(uniform);
}

void FitPlayerCardScreen() {
  CardScreen.Fit = FitCardScreen(ScreenMetrics.WidthTwips, ScreenMetrics.HeightTwips, WindowLook.ScreenAspectRatio);
  CardScreen.Fitted = true;
  // Offense sizes serve as a start; each setup computes the sizes for the platoon shown.
  const CardScreenSizes sizes = SizeCardScreenBoxes(CardScreen.Fit.Width, false);
  // The badge's first size, before any card is filled.
  for (int box = 0; box < CardScreenCardCount; ++box) {
    CardScreenCard& c = CardScreen.Cards[static_cast<std::size_t>(box)];
    const CardLayout at = ScreenLayout(sizes.Width[static_cast<std::size_t>(box)], sizes.Height, false);
    // The square is centred on the photo: with a photo 100 wide it is 64 wide and starts 18 from
    // the photo's left edge. Its height is used again when a card is filled, for the border.
    c.IconShape.Width = c.IconShape.Height = 0.64 * at.Photo.Width;
    c.IconShape.Left = at.Photo.Left + at.Photo.Width / 2 - c.IconShape.Width / 2;
    c.IconShape.Top = at.Photo.Top + at.Photo.Height / 2 - c.IconShape.Height / 2;
    c.IconLabel.Rect = c.IconShape;
  }
}

// Keeps the selectors before setup walks them through the eleven players. Calling it again while
// the window is open would keep the walked values instead.
void CardScreenOpening() {
  CardScreen.Open = true;
  CardScreen.KeptTeamSlot = League.CurrentTeamSlot;
  CardScreen.KeptPlayerIndex = League.CurrentPlayerIndex;
  CardScreen.KeptTeamNumber = League.CurrentTeamNumber;
  CardScreen.KeptCardSlot = CardBox.CardSlot;
  CardScreen.KeptSelectedPlayer = TeamBoard.SelectedPlayerSlot;
  if (!CardScreen.Fitted) FitPlayerCardScreen();
}

void CardScreenClosing() {
  // The panel index is reset even if the window was not open. The kept selectors are put back only
  // after an opening, so a second close cannot overwrite newer values with old ones.
  PlayerBox.CardPanelIndex = 0;
  if (!CardScreen.Open) return;
  CardScreen.Open = false;
  // A game waiting for a call reads the selectors it left before the window opened.
  League.CurrentTeamSlot = CardScreen.KeptTeamSlot;
  League.CurrentPlayerIndex = CardScreen.KeptPlayerIndex;
  League.CurrentTeamNumber = CardScreen.KeptTeamNumber;
  CardBox.CardSlot = CardScreen.KeptCardSlot;
  TeamBoard.SelectedPlayerSlot = CardScreen.KeptSelectedPlayer;
}

void ActivatePlayerCardScreen() {
  if (!CardScreen.Fitted) FitPlayerCardScreen();
  if (RosterShown()) {
    const FormControl* offense = RosterWindow.Controls.Find("OffenseList");
    const FormControl* defense = RosterWindow.Controls.Find("DefenseList");
    // ListIndex counts from 0 and formations from 1: entry 3 is formation 4. Nothing chosen is -1
    // and gives 0, which the range check below turns into 1.
    CardBox.CardOffenseFormation = offense != nullptr ? offense->ListIndex + 1 : 1;
    CardBox.CardDefenseFormation = defense != nullptr ? defense->ListIndex + 1 : 1;
    const std::string where = LocationOf(League.CurrentTeamSlot);
    CardScreen.OffenseButton = where + " Offense";
    CardScreen.DefenseButton = where + " Defense";
  } else {
    CardBox.CardOffenseFormation = Game.OffenseFormation;
    CardBox.CardDefenseFormation = Game.DefenseFormation;
    CardScreen.OffenseButton = LocationOf(Game.OffenseSide) + " Offense";
    CardScreen.DefenseButton = LocationOf(Game.DefenseSide) + " Defense";
  }
  // A formation outside the tables (a list with nothing chosen, no game) shows the first.
  if (CardBox.CardOffenseFormation < 1 || CardBox.CardOffenseFormation > OffenseFormationCount)
    CardBox.CardOffenseFormation = 1;
  // Both platoons are checked, not just the one shown, because filling a card maps the offense and
  // the defense formation alike.
  if (CardBox.CardDefenseFormation < 1 || CardBox.CardDefenseFormation > DefenseFormationCount)
    CardBox.CardDefenseFormation = 1;
  SetupPlayerCardScreen();
}

void SetupPlayerCardScreen() {
  PlayerCardScreenState& screen = CardScreen;
  if (!screen.Fitted) FitPlayerCardScreen();
  const bool defense = Defensive();
  const int s = League.CurrentTeamSlot;
  const int formation = Formation(defense);
  // 1-3. Caption and the formation list; the list's selection runs no handler meanwhile.
  CardBox.CardScreenSettingUp = 1;
  screen.Caption = LocationOf(s) + (defense ? " Defense: " : " Offense: ") + FormationName(defense, formation);
  screen.PlatoonItems.clear();
  const int count = defense ? DefenseFormationCount : OffenseFormationCount;
  for (int f = 1; f <= count; ++f)
    screen.PlatoonItems.push_back(CardScreenPlatoonItem(defense, f, PlanChoice(defense, s, f)));
  // The list counts from 0. The selection is set while CardScreenSettingUp is 1, so
  // CardScreenPlatoonClick returns at once.
  screen.PlatoonIndex = formation - 1;
  CardBox.CardScreenSettingUp = 0;

  // 5. Sizes.
  const double W = screen.Fit.Width, H = screen.Fit.Height;
  // Filling a card reads its box size and fonts from screen.Sizes, so this has to come before the
  // loop.
  screen.Sizes = SizeCardScreenBoxes(W, defense);

  // 6. The eleven cards.
  for (int p = 0; p < CardScreenCardCount; ++p) {
    // The filler takes box, slot and player from these globals. After the loop they are left at
    // the eleventh card's values.
    PlayerBox.CardPanelIndex = p;
    CardBox.CardSlot = p + 1;
    // Player 0 stands for an empty slot, and so does a bad team slot or formation; such a card
    // shows just its label.
    int player = 0;
    if (SlotValid(s) && formation >= 1 && formation <= count)
      player = defense ? League.DefenseLineups[s][formation][p + 1] : League.OffenseLineups[s][formation][p + 1];
    League.CurrentPlayerIndex = player;
    FillPlayerCardScreenCard();
  }

  // 7. The formation's shape.
  const int shape = Mapped(defense, s, formation);
  const CardScreenPlacement at =
      defense ? PlaceDefenseCards(W, H, screen.Sizes, Formations.DefenseFormationLinemen[shape],
                                  Formations.DefenseFormationLinebackers[shape])
              : PlaceOffenseCards(W, H, screen.Sizes, Formations.OffenseFormationBacks[shape],
                                  Formations.OffenseFormationReceivers[shape], Formations.OffenseFormationTightEnds[shape]);
  // Positions are set after the fill because filling replaces the whole card and would wipe them.
  // The change notice goes out once the boxes are in place.
  for (int p = 0; p < CardScreenCardCount; ++p) {
    PlayerCardModel& card = screen.Cards[static_cast<std::size_t>(p)].Card;
    card.Box.Left = at[static_cast<std::size_t>(p)].Left;
    card.Box.Top = at[static_cast<std::size_t>(p)].Top;
    card.Box.Width = screen.Sizes.Width[static_cast<std::size_t>(p)];
    card.Box.Height = screen.Sizes.Height;
  }
  Notify();
}

void ShowPlayerCardScreenPhoto() {
  const int panel = PlayerBox.CardPanelIndex;
  if (panel < 0 || panel >= CardScreenCardCount) return;
  CardScreenCard& c = CardScreen.Cards[static_cast<std::size_t>(panel)];
  PlayerCardModel& card = c.Card;
  const int s = League.CurrentTeamSlot, p = League.CurrentPlayerIndex;
  // These defaults are set before the range check, so an early return leaves no picture or figure
  // flag from the player before.
  card.PhotoVisible = true;
  CardBox.CardShowsGenericFigure = 0;
  card.PhotoFile.clear();
  card.PhotoFigure.clear();
  if (!SlotValid(s) || p < 1 || p > RosterSize) return;
  // The role figure stands in for a missing photo whatever the generic-images setting says.
  const CardPhotoChoice photo =
      ChooseCardPhoto(Folders.PlayerPhotoFolder, League.SlotPlayerRatings[s][p].PhotoFile, true,
                      ClassifyPlayerRoleOf(League.SlotPlayerIds[s][p], League.SlotPlayerStats[1][s][p]));
  if (!photo.File.empty()) {
    card.PhotoFile = photo.File;
    c.IconVisible = false;
    c.IconLabel.Visible = false;
  } else {
    card.PhotoFigure = photo.Figure;
    // FillPlayerCardScreenCard reads this flag to decide on the uniform badge, so the photo step
    // must run first.
    CardBox.CardShowsGenericFigure = 1;
  }
  card.PhotoToolTip =
      " Click to view " + Trim(League.PlayerFirstNames[s][p]) + " " + Trim(League.PlayerLastNames[s][p]) + " Player Form ";
  const int team = TeamOf(s);
  // Without a team the font name is empty.
  const std::string font = team != 0 ? Trim(League.GamePlans[team].TeamFontName) : std::string();
  card.Name.FontName = card.Nickname.FontName = font;
}

void FillPlayerCardScreenCard() {
  const int panel = PlayerBox.CardPanelIndex, slot = CardBox.CardSlot;
  if (panel < 0 || panel >= CardScreenCardCount || slot < 1 || slot > LineupSlotCount) return;
  CutDoubledFolderSeparators();
  // During a game the cards keep what they showed until a call is awaited.
  if (InGame() && !RosterShown() && Game.PlayboxState != "OFFENSE" && Game.PlayboxState != "DEFENSE") return;
  const int s = League.CurrentTeamSlot;
  if (!SlotValid(s)) return;
  int p = League.CurrentPlayerIndex;
  // An index past the roster is treated as an empty slot.
  if (p > RosterSize) p = 0;

  CardScreenCard& c = CardScreen.Cards[static_cast<std::size_t>(panel)];
  // The new card below clears everything of the previous player. The icon's rectangle is carried
  // over because the border's width is computed from its old height.
  const CardRect keptIcon = c.IconShape;
  c = CardScreenCard{};
  c.IconShape = keptIcon;
  c.Filled = true;
  c.BackColor = GridBackColor;
  PlayerCardModel& card = c.Card;
  const CardScreenSizes& sizes = CardScreen.Sizes;
  card.Box.Width = sizes.Width[static_cast<std::size_t>(panel)];
  card.Box.Height = sizes.Height;
  const double W = card.Box.Width, H = card.Box.Height;
  const bool defensive = Defensive();
  const int team = TeamOf(s);
  const int offenseTable = Mapped(false, s, CardBox.CardOffenseFormation);
  const int defenseTable = Mapped(true, s, CardBox.CardDefenseFormation);
  const std::string label = SlotLabel(defensive, slot, defensive ? defenseTable : offenseTable);
  const bool wide = !defensive && slot <= 6;
  const CardLayout at = ScreenLayout(W, H, wide);
  card.ColourA = team != 0 ? League.TeamMiscRecords[team].HomeBackColor : 0;
  card.ColourB = team != 0 ? League.TeamMiscRecords[team].HomeTextColor : White;
  Place(card.Name, at.Name);
  card.Name.BackColor = card.ColourA;
  card.Name.ForeColor = card.ColourB;
  card.Name.FontSize = sizes.NameFontSize;
  card.Name.Visible = true;
  card.Visible = true;

  // An empty lineup slot shows only the slot's label.
  if (p < 1) {
    // CardScreenNameClick looks the player up here; 0 makes a click on an empty card open nothing.
    CardBox.CardSlotPlayer[slot] = 0;
    card.Name.Text = label;
    card.PhotoVisible = false;
    return;
  }

  // 5. The photo first, then the career match.
  ShowPlayerCardScreenPhoto();
  MatchCardCareer(s, p);
  CardBox.CardSlotPlayer[slot] = p;

  const PlayerIdentity& id = League.SlotPlayerIds[s][p];
  const PlayerTraits& traits = League.SlotPlayerTraits[s][p];
  const PlayerUsage& usage = League.SlotPlayerUsage[s][p];
  std::string name = label + " " + Trim(League.PlayerFirstNames[s][p]) + " " + Trim(League.PlayerLastNames[s][p]);
  if (id.UniformNumber != 0) name += " " + std::to_string(id.UniformNumber);
  card.Name.Text = name;

  // Years are stored as an offset from 1850: 150 gives 2000.
  card.Identity[0].Text = std::to_string(League.SlotPlayerStats[1][s][p].SeasonYearOffset + 1850);
  card.Identity[1].Text =
      CardAgeDurabilityLine(id.Age, traits.Durability, std::string(1, static_cast<char>(traits.DurabilityTrend)));
  card.Identity[2].Text = CardHeightWeightLine(usage.HeightFeet, usage.HeightInches, usage.Weight);
  card.Identity[3].Text = Trim(usage.College);

  RatedParts parts;
  parts.Slot = slot;
  parts.TeamSlot = s;
  parts.Player = p;
  parts.Team = team;
  parts.Defensive = defensive;
  parts.OffenseTable = offenseTable;
  parts.DefenseTable = defenseTable;
  parts.Label = label;
  parts.OwnCode = Trim(defensive ? id.DefensePosition : id.OffensePosition);
  parts.Card = &card;
  // The callback captures nothing and gets its data through the pointer. Both parts and the card
  // it points to are references into this call, used before it returns.
  WithBorrowedCardScratch([](void* r) { FillRatedParts(*static_cast<RatedParts*>(r)); }, &parts);

  // The career line; an offensive card's kind follows the player's own position.
  CardCareerTotals totals;
  if (CardCareerTotalsOf(s, p, totals)) {
    const std::string own = Left(Trim(id.OffensePosition), 2);
    // Tight ends share the receivers' career line. Own positions other than these four give an
    // empty kind.
    const std::string kind = own == "RB" || own == "QB" ? own : (own == "WR" || own == "TE" ? std::string("WR") : "");
    card.Stats[4].Text = CardCareerLine(defensive, kind, totals);
  }

  // Geometry and colours.
  const double lineFont = sizes.LineFontSize;
  PlaceCardParts(card, at, s);
  for (CardLabel& l : card.Identity) l.FontSize = lineFont;
  card.RatingsBlock.FontSize = defensive || slot >= 7 ? 0.9 * sizes.NameFontSize : lineFont;
  // The badge: on the photo's lower edge, centred under the college line.
  CardLabel& badge = card.Badge;
  badge.Rect.Height = at.Badge.Height;
  // The width is 0.36 of the card for offensive slots 1 to 6 and 0.16 for the others: 360 or 160
  // on a card 1000 wide.
  badge.Rect.Width = W * 0.04 * (wide ? 9 : 4);
  badge.Rect.Top = at.Photo.Top + at.Photo.Height - 1.03 * badge.Rect.Height;
  badge.Rect.Left = at.IdentityLines[2].Left + at.IdentityLines[2].Width / 2 - badge.Rect.Width / 2;
  badge.FontSize = 0.95 * sizes.NameFontSize;
  for (int i = 0; i <= 4; ++i) {
    card.Stats[i].FontSize = lineFont;
    card.Stats[i].Visible = i <= 3;
  }
  // Overrides the loop above: the game row shows during a game, and the career row when it has
  // text.
  card.Stats[3].Visible = InGame();
  card.Stats[4].Visible = !card.Stats[4].Text.empty();
  c.LogoFile = LogoPicture(s);
  card.LogoVisible = !c.LogoFile.empty();
  c.PhotoFrameColor = team != 0 ? League.GamePlans[team].TeamColorsCopy[2] : card.ColourA;
  c.PhotoFrameVisible = true;

  // The match-up line belongs to the game's view; the quarterback's game rushing line shows
  // with the roster window too.
  card.Matchup.Visible = !RosterShown() && !card.Matchup.Text.empty();
  if (RosterShown()) card.Matchup.Text.clear();
  // This reuses the match-up label and must come after the roster window's hiding and clearing,
  // which would otherwise remove it. Without a rushing attempt the label stays as it was.
  if (!defensive && slot == QuarterbackLineupSlot) {
    const PlayerSeasonStats& g = League.SlotPlayerStats[3][s][p];
    if (g.RushAttempts > 0) {
      // Five attempts for 23 yards give "Rushing 5/23", with " TD" added for one touchdown and " 2
      // TDs" for two.
      std::string t = "Rushing " + std::to_string(g.RushAttempts) + "/" + std::to_string(g.RushYards);
      if (g.RushTouchdowns == 1) t += " TD";
      if (g.RushTouchdowns > 1) t += " " + std::to_string(g.RushTouchdowns) + " TDs";
      card.Matchup.Text = t;
      card.Matchup.ForeColor = Black;
      card.Matchup.Visible = true;
    }
  }

  // The uniform-number badge over the role figure.
  if (CardBox.CardShowsGenericFigure == 1) {
    CardRect& shape = c.IconShape;
    // Uses the height kept from before the resize in the next line. A height of 529 gives 2;
    // 661.25 gives 2.5, which RoundEven also makes 2.
    c.IconBorder = static_cast<int>(RoundEven(shape.Height / 529 * 2));
    shape.Width = shape.Height = 0.67 * at.Photo.Width;
    shape.Left = at.Photo.Left + at.Photo.Width / 2 - shape.Width / 2;
    shape.Top = at.Photo.Top + at.Photo.Height / 2 - shape.Height / 2;
    c.IconFill = card.ColourA;
    CardLabel& number = c.IconLabel;
    number.Rect.Width = shape.Width;
    number.Rect.Height = shape.Width * 32 / 35;
    number.Rect.Left = shape.Left + shape.Width / 2 - number.Rect.Width / 2;
    // Taking off 0.375 of the height instead of half puts the label's middle an eighth of its
    // height below the shape's.
    number.Rect.Top = shape.Top + shape.Height / 2 - 0.375 * number.Rect.Height;
    number.FontSize = number.Rect.Height / 280 * 8;
    number.ForeColor = card.ColourB;
    number.BackColor = card.ColourA;
    number.Text = CardScreenUniformBadge(id.UniformNumber);
    number.Visible = true;
    c.IconVisible = true;
  }
}

void CardScreenTeamClick(int button) {
  if (button != 1 && button != 2) return;
  CardBox.CardPlatoon = button == 1 ? "O" : "D";
  // The button number serves as the team slot here, but during a game the sides below replace it:
  // with the offense in slot 2, button 1 ends at slot 2. With the roster window shown the team
  // stays and the platoon alone changes.
  if (WindowVisible("GAMEFORM") && !RosterShown()) League.CurrentTeamSlot = button;
  if (InGame() && !RosterShown()) {
    if (button == 1) {
      League.CurrentTeamSlot = Game.OffenseSide;
      CardBox.CardOffenseFormation = Game.OffenseFormation;
    } else {
      League.CurrentTeamSlot = Game.DefenseSide;
      CardBox.CardDefenseFormation = Game.DefenseFormation;
    }
  }
  SetupPlayerCardScreen();
}

void CardScreenPlatoonClick(int listIndex) {
  // Ignores selections made by the setup itself, which would otherwise start another setup from
  // within.
  if (CardBox.CardScreenSettingUp == 1) return;
  const bool defense = Defensive();
  const int count = defense ? DefenseFormationCount : OffenseFormationCount;
  if (listIndex < 0 || listIndex >= count) return;
  (defense ? CardBox.CardDefenseFormation : CardBox.CardOffenseFormation) = listIndex + 1;
  SetupPlayerCardScreen();
}

void CardScreenNameClick(int box) {
  if (box < 0 || box >= CardScreenCardCount) return;
  // Boxes count from 0 and slots from 1. The player comes from the last fill, not from the lineup,
  // so the click opens whoever the card shows.
  const int player = CardBox.CardSlotPlayer[box + 1];
  League.CurrentPlayerIndex = player;
  if (player < 1) return;
  TeamBoard.SelectedPlayerSlot = player;
  OpenWindowByName("PLAYERFORM");
  // Coming back to the window activates it again.
  if (CardScreen.Open) ActivatePlayerCardScreen();
}

}  // namespace gv

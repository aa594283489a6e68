/*
 * Builds the mouse-over player card as a model of texts, colours and rectangles, then tells the
 * window to repaint through one callback. The main path picks the player, resets the model, fills
 * photo and texts, lays out the parts, places the box and finally notifies. Game ratings and usage
 * levels come from engine routines that work on shared globals, so that stretch runs inside a
 * scope object which saves those values and puts them back. The remaining public functions give
 * other card views the same statistics, career match, layout and borrowing.
 */
#include "players/PlayerCardBox.h"

#include <algorithm>
#include <cstdlib>

#include "display/BorrowedWorkingValues.h"
#include "session/SidePanels.h"
#include "engine/GameState.h"
#include "engine/formulas/FormulaState.h"
#include "engine/formulas/GameRatings.h"
#include "engine/formulas/UsageLevels.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/PasserRating.h"
#include "league/ProgramSettings.h"
#include "league/RulesHooks.h"
#include "league/SessionFlags.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "players/CareerRecords.h"
#include "engine/lineups/LineupServices.h"
#include "engine/lineups/LineupWork.h"
#include "stats/StarPlayerNotes.h"

namespace gv {

PlayerCardBoxState CardBox;

namespace {

// The byte order is blue, green, red, so 0x0000FF is pure red and not blue.
constexpr int32_t Black = 0x000000, White = 0xFFFFFF, Red = 0x0000FF;

bool ValidTeamSlot(int s) { return s == 1 || s == 2; }

// The game window's own box control follows the card: the window's hide paths hide that
// control, and the card panel shows only while both say shown.
void SyncBoxControl() {
  // Without the control there is nothing to follow and the model alone carries the state. While
  // the card is hidden the control keeps its last position and size, because the rectangle is
  // copied for a visible card only.
  FormControl* box = GameForm.Find("PlayerPictureBox", 0);
  if (box == nullptr) return;
  const PlayerCardModel& card = CardBox.Card;
  box->Visible = card.Visible;
  if (card.Visible) {
    box->Left = card.Box.Left;
    box->Top = card.Box.Top;
    box->Width = card.Box.Width;
    box->Height = card.Box.Height;
  }
}

// The control is brought into line before the callback runs, so a repaint started by the callback
// already finds the matching visibility and position. A null callback is allowed and simply means
// no repaint is requested.
void Notify() {
  SyncBoxControl();
  if (CardBox.Changed != nullptr) CardBox.Changed();
}

// Everything drawing a card borrows from the engine's working values comes back when the
// drawing ends: the next play reads what it would have read without the hover.
class BorrowedCardScratch {
 public:
  // Takes full copies on entry, so the object must be created before the first engine input is
  // overwritten. Anything written earlier, such as the current player chosen for a spotlight, is
  // outside its reach and stays changed.
  BorrowedCardScratch()
      : formulas_(Formulas), runner_(League.RunnerUsageLevel), receiver_(League.ReceiverUsageLevel),
        passer_(League.PasserUsageLevel), statSet_(League.CurrentStatSet), games_(League.RealSeasonGames),
        pace_(League.UsagePaceFactor) {}
  // Runs on each way out of the scope, early returns and exceptions included. Text or numbers
  // wanted afterwards must therefore be copied out before the scope closes.
  ~BorrowedCardScratch() {
    Formulas = formulas_;
    League.RunnerUsageLevel = runner_;
    League.ReceiverUsageLevel = receiver_;
    League.PasserUsageLevel = passer_;
    League.CurrentStatSet = statSet_;
    League.RealSeasonGames = games_;
    League.UsagePaceFactor = pace_;
  }
  // A copy would write the same saved values back a second time, possibly over newer ones, so
  // copying is ruled out.
  BorrowedCardScratch(const BorrowedCardScratch&) = delete;
  BorrowedCardScratch& operator=(const BorrowedCardScratch&) = delete;

 private:
  // Declared first, so it is constructed before the other copies are taken and destroyed after the
  // destructor body has put them back.
  BorrowedWorkingValues lineup_;
  FormulaState formulas_;
  decltype(League.RunnerUsageLevel) runner_;
  decltype(League.ReceiverUsageLevel) receiver_;
  decltype(League.PasserUsageLevel) passer_;
  int statSet_;
  decltype(League.RealSeasonGames) games_;
  decltype(League.UsagePaceFactor) pace_;
};

// The formation-table entry of a card: a game-plan choice replaces formations 1 and 2.
int TableIndex(int formation, const Indexed<uint8_t, 0, 20>& choices) {
  // A zero entry means no choice was made and the formation stands for itself. With choices[2] =
  // 14, formation 2 gives 14; with choices[2] = 0 it gives 2; formation 5 is outside the replaced
  // range and stays 5. Index 0 is looked up in the same way.
  if (formation >= 0 && formation <= 2 && choices[formation] != 0) return choices[formation];
  return formation;
}

// A slot or table index outside the arrays gives an empty label instead of a bad read, so callers
// may pass a card slot of 0. Table index 0 is accepted.
std::string OffenseLabelAt(int slot, int table) {
  if (slot < 1 || slot > LineupSlotCount || table < 0 || table > FormationTableCount) return {};
  return Trim(Formations.OffenseSlotPositions[slot][table]);
}
std::string DefenseLabelAt(int slot, int table) {
  if (slot < 1 || slot > LineupSlotCount || table < 0 || table > FormationTableCount) return {};
  return Trim(Formations.DefenseSlotPositions[slot][table]);
}

// Indexes the league arrays directly without checking, so set, team slot and roster slot must
// already be in range. CardStatLineOf is the checked entrance for other views.
CardStatLine LineOf(int set, int s, int p) {
  const PlayerSeasonStats& st = League.SlotPlayerStats[set][s][p];
  CardStatLine l;
  l.Completions = st.PassCompletions;
  l.Attempts = st.PassAttempts;
  l.PassYards = st.PassYards;
  l.PassTouchdowns = st.PassTouchdowns;
  l.Interceptions = st.PassInterceptions;
  l.TimesSacked = st.TimesSacked;
  l.RushAttempts = st.RushAttempts;
  l.RushYards = st.RushYards;
  l.RushLong = st.RushLong;
  l.RushTouchdowns = st.RushTouchdowns;
  l.Receptions = st.Receptions;
  l.ReceivingYards = st.ReceivingYards;
  l.ReceivingLong = st.ReceivingLong;
  l.ReceivingTouchdowns = st.ReceivingTouchdowns;
  l.Fumbles = st.Fumbles;
  l.KickReturns = st.KickReturns;
  l.PuntReturns = st.PuntReturns;
  l.Games = st.Games;
  l.Tackles = st.Tackles;
  l.Sacks = st.Sacks;
  l.Hurries = st.Hurries;
  l.Stuffs = st.Stuffs;
  l.PassesDefended = st.PassesDeflected;
  // Two interception counts live in the line: this one holds passes the player caught as a
  // defender, while Interceptions above holds passes he threw.
  l.DefInterceptions = st.Interceptions;
  // The extra counts are read for the replay and game sets only. For set 1 these four fields keep
  // the defaults of CardStatLine.
  if (set >= 2) {
    const PlayerExtraStats& x = League.SlotPlayerExtraStats[set][s][p];
    l.BigHoles = x.BigHoles;
    l.SacksAllowed = x.SacksAllowed;
    l.BadRuns = x.BadRuns;
    l.Penalties = x.Penalties;
  }
  return l;
}

int FirstTrigger(const UsageTriggerList& list) { return list[1]; }

void Place(CardLabel& label, const CardRect& r) { label.Rect = r; }

// The box beside the ball on the horizontal and scrimmage views, on
// the vertical view centred over the field; never above the scoreboard strip.
void PlaceBox(PlayerCardModel& card, bool defensive, bool spotlight, int teamSlot) {
  // The size must already be in the card, since centring and edge alignment both depend on it.
  // Every control lookup may come back null, and each has a fallback of zero or the window's own
  // measure.
  const double W = card.Box.Width, H = card.Box.Height;
  const double windowHeight = GameWindow.GameFormHeightTwips, windowWidth = GameWindow.GameFormWidthTwips;
  const FormControl* field = GameForm.Find("FieldImage");
  const FormControl* area = GameForm.Find("FieldPicture");
  // The field image's position is relative to the picture that holds it, so the two offsets are
  // added to get window coordinates.
  const double fieldLeft = field ? field->Left + (area ? area->Left : 0) : 0;
  const double fieldTop = field ? field->Top + (area ? area->Top : 0) : 0;
  const double fieldWidth = field ? field->Width : windowWidth;
  const double fieldHeight = field ? field->Height : windowHeight;
  // The centred top survives for orientation 0, and for orientation 2 when the band is not found;
  // left is replaced in both branches. With a field top of 600, a field height of 6000 and a box
  // height of 3000, top is 600 + 3000 - 1500 = 2100.
  double left = fieldWidth / 2 - W, top = fieldTop + fieldHeight / 2 - H / 2;
  const int orientation = ProgramSettings.FieldOrientation;
  if (orientation == 0 || orientation == 2) {
    CardHorizontalPlacement p;
    p.Defensive = defensive;
    p.OffenseSide = Game.OffenseSide;
    p.DefenseSide = Game.DefenseSide;
    const FormControl* ball = GameForm.Find("Fball");
    const FormControl* marker = GameForm.Find("OLab", 1);
    p.BallLeft = ball ? ball->Left : 0;
    p.MarkerWidth = marker ? marker->Width : 0;
    p.FieldWidth = area ? area->Width : windowWidth;
    p.BoxWidth = W;
    left = CardBoxLeftHorizontal(p);
    if (orientation == 2) {
      if (const FormControl* band = GameForm.Find("AccentShape", 0)) {
        // Orientation 2 centres the box on the band's height and puts team 2 at its right end, the
        // other team at its left. The gap is half a percent of the window width: 100 twips in a
        // window of 20000.
        top = band->Top + band->Height / 2 - H / 2;
        left = teamSlot == 2 ? band->Left + band->Width - 0.005 * windowWidth - W : band->Left + 0.005 * windowWidth;
      }
    }
  } else {
    CardVerticalPlacement v;
    v.Defensive = defensive;
    v.Spotlight = spotlight;
    const FormControl* ball = GameForm.Find("OldFB");
    const FormControl* cover = GameForm.Find("HidePicture");
    // The marker measured belongs to the side on the card: the first defensive label for a
    // defender, the ninth offensive label otherwise.
    const FormControl* marker = defensive ? GameForm.Find("DLab", 1) : GameForm.Find("OLab", 9);
    v.BallTop = ball ? ball->Top : 0;
    v.BallHeight = ball ? ball->Height : 0;
    v.CoverHeight = cover ? cover->Height : 0;
    v.MarkerHeight = marker ? marker->Height : 0;
    v.YardsToGoal = Game.YardsToGoal;
    v.BoxHeight = H;
    v.WindowHeight = windowHeight;
    top = CardBoxTopVertical(v);
    left = fieldLeft + (fieldWidth - W) / 2;
  }
  // Applied last so that it corrects the top whichever orientation produced it.
  if (const FormControl* strip = GameForm.Find("Picture1")) top = CardBoxTopBelowScoreboard(top, strip->Top, strip->Height);
  card.Box.Left = left;
  card.Box.Top = top;
}

}  // namespace

bool CardHoverRedraws(int teamSlot, int player) {
  const PlayerCardModel& c = CardBox.Card;
  // A hidden card always asks for a new drawing, even for the same player. Both the team slot and
  // the roster slot must match, because the two teams use the same roster numbers.
  return !(c.Visible && c.ShownTeamSlot == teamSlot && c.ShownPlayer == player);
}

void HidePlayerMouseOverBox() {
  CardBox.Card.Visible = false;
  CardBox.Card.UsageWarning.Visible = false;
  // Zero matches no real slot, so the next hover over the same player draws again.
  CardBox.Card.ShownTeamSlot = CardBox.Card.ShownPlayer = 0;
  Notify();
}

void ShowMouseOverPlayerPhoto() {
  PlayerCardModel& card = CardBox.Card;
  // The current team slot and player index are used unchecked, so the caller must have validated
  // them.
  const int s = League.CurrentTeamSlot, p = League.CurrentPlayerIndex;
  card.PhotoVisible = false;
  const CardPhotoChoice photo =
      ChooseCardPhoto(Folders.PlayerPhotoFolder, League.SlotPlayerRatings[s][p].PhotoFile,
                      ProgramSettings.PlayerCardGenericImages == 1,
                      ClassifyPlayerRoleOf(League.SlotPlayerIds[s][p], League.SlotPlayerStats[1][s][p]));
  card.PhotoFile = photo.File;
  card.PhotoFigure = photo.Figure;
  // A photo file or a stock figure is enough; with neither, the picture area stays hidden.
  card.PhotoVisible = !photo.File.empty() || !photo.Figure.empty();
  card.PhotoToolTip =
      " Click to view " + Trim(League.PlayerFirstNames[s][p]) + " " + Trim(League.PlayerLastNames[s][p]) + " Player Form ";
  // Shows the card in the model but sends no notification. The caller notifies when the rest is
  // filled in, and may still switch the card off again first.
  card.Visible = true;
  const int team = League.SlotTeamNumber[s];
  // An out-of-range team number gives an empty font name, which stands for the window's own face.
  const std::string font = team >= 1 && team <= MaxTeamNumber ? Trim(League.GamePlans[team].TeamFontName) : std::string();
  card.Name.FontName = card.Nickname.FontName = font;
}

void ShowPlayerMouseOverBox() {
  PlayerBoxState& star = PlayerBox;
  PlayerCardModel& card = CardBox.Card;
  if (Game.FieldExpandedForVideo == 1) {
    HidePlayerMouseOverBox();
    return;
  }
  // The selection starts from the live play: the formations on the field, and defence if the
  // current team is the defending one. A spotlight request below may replace each of these.
  CardBox.CardOffenseFormation = Game.OffenseFormation;
  CardBox.CardDefenseFormation = Game.DefenseFormation;
  CardBox.CardPlatoon = League.CurrentTeamSlot == Game.DefenseSide ? "D" : "O";
  for (std::string* folder : {&Folders.PlayerPhotoFolder, &Folders.TeamLogoFolder}) {
    // The literal is two backslash characters, so a folder ending in a doubled separator loses one
    // of them and a single trailing separator stays. The shared folder settings themselves are
    // changed, before the photo lookup joins file names to them.
    if (folder->size() >= 2 && folder->compare(folder->size() - 2, 2, "\\\\") == 0) folder->pop_back();
  }
  // This return and the two guards below leave the card model as it is and send no notification,
  // so whatever was on show remains.
  if (LeagueRules.HideRealStats == 1) return;
  const bool spotlight = star.StarCardPlayer > 0;
  if (spotlight) {
    // The spotlight player becomes the league's current player before the indexes are read below,
    // because the photo routine takes its player from the same two globals. An empty spotlight
    // platoon keeps the one already worked out.
    League.CurrentPlayerIndex = star.StarCardPlayer;
    League.CurrentTeamSlot = star.StarCardTeamSlot;
    CardBox.CardOffenseFormation = star.StarCardOffenseFormation;
    CardBox.CardDefenseFormation = star.StarCardDefenseFormation;
    if (!star.StarCardPlatoon.empty()) CardBox.CardPlatoon = star.StarCardPlatoon;
  }
  const int s = League.CurrentTeamSlot, p = League.CurrentPlayerIndex;
  if (p < 1 || p > RosterSize || !ValidTeamSlot(s)) return;
  if (Game.PlayboxState != "OFFENSE" && Game.PlayboxState != "DEFENSE") return;
  // Forcing the zoom target to "N" in an internet game means the zoom test further down cannot
  // suppress the card there.
  if (RulesHooks.InternetHostActive() || RulesHooks.InternetClientActive()) Game.ZoomTarget = "N";

  const int team = League.SlotTeamNumber[s];
  const bool validTeam = team >= 1 && team <= MaxTeamNumber;
  // The reset drops texts, flags and shown-player numbers of the previous card, so parts not
  // filled below stay empty. It has to come before the photo call, which writes into the same
  // model.
  card = PlayerCardModel{};
  ShowMouseOverPlayerPhoto();
  card.ColourA = validTeam ? League.TeamMiscRecords[team].HomeBackColor : 0;
  card.ColourB = validTeam ? League.TeamMiscRecords[team].HomeTextColor : White;
  const bool bothComputer = RTrim(Session.CoachType[1]) == "C" && RTrim(Session.CoachType[2]) == "C";
  // The card is suppressed while a zoom target is set or when both coaches are the computer. The
  // photo call has already marked it visible, so it is switched off again here before notifying.
  if (Game.ZoomTarget != "N" || bothComputer) {
    card.Visible = false;
    card.UsageWarning.Visible = false;
    Notify();
    return;
  }

  const CardBoxSize size = CardBoxSizeFor(GameWindow.GameFormHeightTwips);
  card.Box.Width = size.Width;
  card.Box.Height = size.Height;
  const bool defensive = CardBox.CardPlatoon == "D";
  const int slot = CardBox.CardSlot;
  const PlayerIdentity& id = League.SlotPlayerIds[s][p];
  const PlayerRatings& ratings = League.SlotPlayerRatings[s][p];
  const PlayerTraits& traits = League.SlotPlayerTraits[s][p];
  const PlayerUsage& usage = League.SlotPlayerUsage[s][p];
  const CardStatLine real = LineOf(1, s, p);
  const bool college = League.SlotTeam[s].TeamType == "C";

  const int offenseTable =
      validTeam ? TableIndex(CardBox.CardOffenseFormation, League.GamePlans[team].OffenseFormationChoices)
                : CardBox.CardOffenseFormation;
  const int defenseTable =
      validTeam ? TableIndex(CardBox.CardDefenseFormation, League.GamePlans[team].DefenseFormationChoices)
                : CardBox.CardDefenseFormation;
  const std::string offenseLabel = OffenseLabelAt(slot, offenseTable);

  // The career match.
  Careers.CareerRecordIndex = 0;
  if (LeagueRules.DisplayCareerStats == 1) {
    // Season years are stored as offsets from 1850. An offset of 135 and an age of 25 give 135 +
    // 1850 - 25 = 1960.
    const int birth = League.SlotPlayerStats[1][s][p].SeasonYearOffset + 1850 - id.Age;
    const int count = Careers.CareerRecordCount[CareerLeaguePass];
    for (int i = 1; i <= count; ++i) {
      const CareerRecord* r = CareerRecordAt(CareerLeaguePass, i);
      if (r == nullptr) break;
      // Names must agree after trimming, and the birth years may differ by up to 11: for 1960, a
      // record from 1949 to 1971 is accepted. The first match wins, and index 0 is left when there
      // is none.
      if (Trim(r->FullName) == Trim(id.FullName) && std::abs(r->BirthYear - birth) <= 11) {
        Careers.CareerRecordIndex = i;
        break;
      }
    }
  }

  // The name line.
  std::string name = Trim(League.PlayerFirstNames[s][p]) + " " + Trim(League.PlayerLastNames[s][p]);
  // Uniform number 0 means none is known, so nothing is appended.
  if (id.UniformNumber != 0) name += "   " + std::to_string(id.UniformNumber);
  std::string label = defensive ? DefenseLabelAt(slot, defenseTable) : offenseLabel;
  // A spotlight card may not belong to the slot last hovered, so it shows the player's own
  // position instead of the formation's label for that slot.
  if (spotlight) label = Trim(defensive ? id.DefensePosition : id.OffensePosition);
  card.Name.Text = label + (defensive ? " " : "   ") + name;

  // The identity lines.
  card.Identity[0].Text = std::to_string(League.SlotPlayerStats[1][s][p].SeasonYearOffset + 1850);
  // The durability trend is stored as a character code and has to be cast to a character, or it
  // would print as a number.
  card.Identity[1].Text =
      CardAgeDurabilityLine(id.Age, traits.Durability, std::string(1, static_cast<char>(traits.DurabilityTrend)));
  card.Identity[2].Text = CardHeightWeightLine(usage.HeightFeet, usage.HeightInches, usage.Weight);
  card.Identity[3].Text = Trim(usage.College);

  // The game ratings, statistics, match-up and usage lines borrow the engine's working values and give them back.
  const std::string ownCode = Trim(defensive ? id.DefensePosition : id.OffensePosition);
  CardTable table = CardTableFor(defensive, ownCode, real);
  {
    // From here to the end of the block, ratings and usage levels are scratch results. The card
    // texts made from them are stored in the model inside the block, before the old values return.
    BorrowedCardScratch borrowed;
    League.CurrentTeamNumber = team;
    Lineup.CurrentLineupSlot = slot;
    // Inside this block the name means the asterisk text and hides the outer reference to the
    // spotlight state, which is used again after the block.
    std::string star;
    int run = 0, pass = 0;
    if (!defensive) {
      // The rating routines take no arguments and read shared values, so formation, position, team
      // and slot must be set before they are called. The position check comes first, ahead of the
      // rating calculation.
      Lineup.LineupFormationShown = CardBox.CardOffenseFormation;
      Lineup.PlayerOffensePosition = ownCode;
      CheckOffenseSlotPosition();
      CalculateBlockerGameRatings();
    } else {
      Lineup.LineupFormationShown = CardBox.CardDefenseFormation;
      Lineup.FormationLoopIndex = defenseTable;
      Game.FormationTableIndex = defenseTable;
      Lineup.PlayerDefensePosition = ownCode;
      CheckDefenseSlotPosition();
      CalculateDefenderGameRatings();
    }
    // Fractions are cut off, not rounded, so a rating of 7.9 shows as 7.
    run = static_cast<int>(Fix(Lineup.CurrentRunRating));
    pass = static_cast<int>(Fix(Lineup.CurrentPassRating));
    // The asterisk marks a player who still has rest plays to serve or who is not playing his own
    // position; either condition is enough.
    star = League.RestPlaysLeft[s][p] > 0 || Lineup.PlayingOwnPosition == "N" ? "*" : "";

    // The ratings block and the badge.
    CardRatingsText block;
    // The ratings block follows the player's own position code, not the label of the slot he
    // fills. The receiver branch is the fallback for offensive codes not listed before it.
    const std::string code = ownCode;
    if (defensive) {
      block = CardDefenderRatings(static_cast<int>(Lineup.CurrentOverallGrade), run, pass,
                                  static_cast<int>(Lineup.CurrentPassRushRating), star);
    } else if (code == "QB" || code == "QB-RB" || code == "QB-WR") {
      block.Block = CardPasserRatingsBlock(real);
    } else if (code == "OL" || code == "G-T" || code == "C-G" || code == "C-T" || code == "T" || code == "C" ||
               code == "G") {
      block = CardBlockerRatings(run, pass, star);
    } else {
      CardReceiverInputs in;
      in.ReceivingRating = ratings.ReceivingRating;
      in.OwnCode = code;
      in.SlotLabel = offenseLabel;
      in.RushingStyle = Trim(id.RushingStyle);
      in.ShortYardage = traits.ShortYardage;
      in.Breakaway = traits.Breakaway;
      in.Run = run;
      in.Pass = pass;
      in.Star = star;
      block = CardReceiverRatings(in, real);
    }
    // This must follow the choice of block, since that choice assigns the whole structure and
    // would wipe a badge set earlier. The test is on the prefix, so combined codes such as "QB-RB"
    // get the passer badge too.
    if (!defensive && code.rfind("QB", 0) == 0)
      block.Badge = CardPasserBadge(PasserRatingOfLine(real.Attempts, real.Completions, real.PassYards,
                                                       real.PassTouchdowns, real.Interceptions, college));
    card.RatingsBlock.Text = block.Block;
    card.Badge.Text = block.Badge;

    // The statistics table.
    const bool attemptsFirst = ProgramSettings.PassingColumnOrder == 1;
    const bool inGame = RulesHooks.GameSessionActive();
    card.Stats[0].Text = CardTableHeader(table, attemptsFirst);
    // The set number doubles as the row index: 1 real, 2 replay, 3 game, below the header in row
    // 0.
    for (int set = 1; set <= 3; ++set) {
      const CardStatLine line = LineOf(set, s, p);
      const double rate = PasserRatingOfLine(line.Attempts, line.Completions, line.PassYards, line.PassTouchdowns,
                                             line.Interceptions, college);
      card.Stats[set].Text = CardTableRow(table, set, line, rate, inGame, attemptsFirst);
    }

    // The match-up line.
    if (!defensive && slot >= 1 && slot <= 5) {
      // The table is indexed by the offensive player's roster slot and holds the defender's roster
      // slot. A value outside the roster means nobody is assigned, and the line stays empty.
      const int covering = Game.CoveringDefender[p];
      const int other = Game.DefenseSide;
      if (covering >= 1 && covering <= RosterSize && ValidTeamSlot(other))
        card.Matchup.Text = "vs " + Trim(League.PlayerLastNames[other][covering]) + "(" +
                            std::to_string(League.SlotPlayerRatings[other][covering].PassDefense) + ")";
    } else if (defensive && inGame && ValidTeamSlot(Game.OffenseSide) && Game.OffenseFormation >= 1 &&
               Game.OffenseFormation <= OffenseFormationCount) {
      const int o = Game.OffenseSide;
      // A defender has no direct entry, so the five receiver slots are searched for players he
      // covers. The loop does not stop at a hit: if he covers the receivers in slots 2 and 4, the
      // one in slot 4 is shown.
      for (int k = 1; k <= 5; ++k) {
        const int receiver = League.OffenseLineups[o][Game.OffenseFormation][k];
        if (receiver < 1 || receiver > RosterSize || Game.CoveringDefender[receiver] != p) continue;
        const int rec = League.SlotPlayerRatings[o][receiver].ReceivingRating;
        // Ratings above 10 are capped in the text: 12 prints as "(10+)", while 9 prints as " (9)".
        card.Matchup.Text = "vs " + Trim(League.PlayerLastNames[o][receiver]) +
                            (rec > 10 ? std::string("(10+)") : " (" + std::to_string(rec) + ")");
      }
    }
    // Slot 6 lies outside the coverage branch, so this line overwrites nothing. Twelve carries for
    // 58 yards and two touchdowns read "Rushing 12/58 2 TDs"; a single touchdown adds just " TD".
    // The leading word is tested again later to choose the colour.
    if (!defensive && slot == 6) {
      const PlayerSeasonStats& g = League.SlotPlayerStats[3][s][p];
      if (g.RushAttempts > 0) {
        std::string t = "Rushing " + std::to_string(g.RushAttempts) + "/" + std::to_string(g.RushYards);
        if (g.RushTouchdowns == 1) t += " TD";
        if (g.RushTouchdowns > 1) t += " " + std::to_string(g.RushTouchdowns) + " TDs";
        card.Matchup.Text = t;
      }
    }

    // The usage warning of offensive slots 1..6.
    if (!defensive && slot >= 1 && slot <= 6) {
      // Has to run before the levels and triggers below are read, and inside the borrowing scope,
      // since the usage levels are among the values given back.
      ComputeUsageTriggerLevels();
      const GridData& grid = SidePanels.UsageGrids[s].Data;
      auto gridText = [&grid, slot](int col) {
        // The side panel's grid may be smaller than the lineup, so a cell outside it counts as
        // empty text. The row is the lineup slot; columns 1, 2 and 3 serve runners, receivers and
        // passers.
        return slot < grid.Rows() && col < grid.Cols() ? grid.Text(slot, col) : std::string();
      };
      if (offenseLabel == "RB")
        card.UsageWarning.Text = CardUsageWarning("RB", League.RunnerUsageLevel[s][p],
                                                  FirstTrigger(Formulas.RushUsageTriggers), gridText(1));
      else if (offenseLabel == "WR" || offenseLabel == "TE")
        card.UsageWarning.Text = CardUsageWarning(offenseLabel, League.ReceiverUsageLevel[s][p],
                                                  FirstTrigger(Formulas.CatchUsageTriggers), gridText(2));
      else if (offenseLabel == "QB")
        card.UsageWarning.Text = CardUsageWarning("QB", League.PasserUsageLevel[s][p],
                                                  FirstTrigger(Formulas.PassUsageTriggers), gridText(3));
    }
  }

  // The career line.
  if (const CareerRecord* r = CareerRecordAt(CareerLeaguePass, Careers.CareerRecordIndex)) {
    // The career line adds the replay season to the career record's sums, so 40 recorded games and
    // 16 replayed ones show as 56.
    const CareerStatSums& c = r->Sums[2];
    const PlayerSeasonStats& replay = League.SlotPlayerStats[2][s][p];
    // With no games in either source the line is not filled and stays hidden, as the loop that
    // shows the statistics rows stops at row 3.
    if (replay.Games + c.Games != 0) {
      CardCareerTotals t;
      t.Games = c.Games + replay.Games;
      t.RushYards = c.RushYards + replay.RushYards;
      t.RushTouchdowns = c.RushTouchdowns + replay.RushTouchdowns;
      t.Receptions = c.Receptions + replay.Receptions;
      t.ReceivingYards = c.ReceivingYards + replay.ReceivingYards;
      t.ReceivingTouchdowns = c.ReceivingTouchdowns + replay.ReceivingTouchdowns;
      t.PassYards = c.PassYards + replay.PassYards;
      t.PassTouchdowns = c.PassTouchdowns + replay.PassTouchdowns;
      t.Tackles = c.Tackles + replay.Tackles;
      t.Sacks = c.Sacks + replay.Sacks;
      t.Interceptions = c.Interceptions + replay.Interceptions;
      card.Stats[4].Text =
          CardCareerLine(defensive, OffenseLabelAt(slot, CardBox.CardOffenseFormation), t);
      card.Stats[4].Visible = true;
    }
  }

  // The layout and the colours.
  const bool wideBadge = !defensive && (real.Attempts > 0 || real.Receptions > 0 || real.RushAttempts > 0 ||
                                        (slot >= 1 && slot <= 6));
  const CardLayout at = LayoutPlayerCard(card.Box.Width, card.Box.Height, wideBadge);
  Place(card.Name, at.Name);
  card.Name.BackColor = card.ColourA;
  card.Name.ForeColor = card.ColourB;
  card.Name.Visible = true;
  // Needs the colours and texts in place, because it decides from the texts whether badge and
  // warning show. The adjustments after it must stay after it, or its own settings would overwrite
  // them.
  PlaceCardParts(card, at, s);
  if (!defensive && slot == 6 && card.Matchup.Text.rfind("Rushing", 0) == 0) card.Matchup.ForeColor = Black;
  card.Matchup.Visible = !card.Matchup.Text.empty();
  Place(card.Badge, at.Badge);
  for (int i = 0; i <= 3; ++i) card.Stats[i].Visible = true;
  const FormControl* logo = GameForm.Find("TeamImage", s);
  // The card shows a logo only while the game window itself shows that team's image.
  card.LogoVisible = logo != nullptr && logo->Visible;

  // The spotlight: the close badge at the name's upper right; no match-up or usage line.
  if (spotlight) {
    CardLabel& x = card.CloseBadge;
    x.Text = " X ";
    // The badge is sized from the name bar. For a bar of 4000 by 300 it is 400 wide and 210 high,
    // starting 3555 from the bar's left and 45 below its top, which leaves 45 at the right and at
    // the bottom.
    x.Rect.Width = 0.1 * at.Name.Width;
    x.Rect.Height = 0.7 * at.Name.Height;
    x.Rect.Left = at.Name.Left + at.Name.Width - x.Rect.Width - 0.15 * at.Name.Height;
    x.Rect.Top = at.Name.Top + 0.15 * at.Name.Height;
    x.Visible = true;
    card.Matchup.Visible = false;
    card.UsageWarning.Visible = false;
  }

  PlaceBox(card, defensive, spotlight, s);
  // A spotlight request serves one drawing. Clearing it lets the next hover show the player under
  // the mouse.
  star.StarCardPlayer = star.StarCardTeamSlot = star.StarCardOffenseFormation = star.StarCardDefenseFormation = 0;
  star.StarCardPlatoon.clear();
  // Recorded once the card is complete, so that CardHoverRedraws can refuse a repeat for the same
  // player.
  card.ShownTeamSlot = s;
  card.ShownPlayer = p;
  Notify();
}

CardStatLine CardStatLineOf(int set, int teamSlot, int player) {
  // Out-of-range arguments give a default line instead of reading outside the league arrays.
  if (set < 1 || set > 3 || teamSlot < 1 || teamSlot > TeamSlotCount || player < 1 || player > RosterSize) return {};
  return LineOf(set, teamSlot, player);
}

void MatchCardCareer(int s, int p) {
  // Cleared before the guards, so an invalid player or switched-off career display leaves no
  // earlier player's match behind.
  Careers.CareerRecordIndex = 0;
  if (LeagueRules.DisplayCareerStats != 1 || s < 1 || s > TeamSlotCount || p < 1 || p > RosterSize) return;
  const PlayerIdentity& id = League.SlotPlayerIds[s][p];
  const int birth = League.SlotPlayerStats[1][s][p].SeasonYearOffset + 1850 - id.Age;
  const int count = Careers.CareerRecordCount[CareerLeaguePass];
  for (int i = 1; i <= count; ++i) {
    const CareerRecord* r = CareerRecordAt(CareerLeaguePass, i);
    if (r == nullptr) break;
    if (Trim(r->FullName) == Trim(id.FullName) && std::abs(r->BirthYear - birth) <= 11) {
      Careers.CareerRecordIndex = i;
      return;
    }
  }
}

// Uses whichever record was matched last and does not check that it belongs to this player, so
// MatchCardCareer must be called for the same player first. On false, the totals passed in are
// left untouched.
bool CardCareerTotalsOf(int s, int p, CardCareerTotals& t) {
  const CareerRecord* r = CareerRecordAt(CareerLeaguePass, Careers.CareerRecordIndex);
  if (r == nullptr || s < 1 || s > TeamSlotCount || p < 1 || p > RosterSize) return false;
  const CareerStatSums& c = r->Sums[2];
  const PlayerSeasonStats& replay = League.SlotPlayerStats[2][s][p];
  if (replay.Games + c.Games == 0) return false;
  t.Games = c.Games + replay.Games;
  t.RushYards = c.RushYards + replay.RushYards;
  t.RushTouchdowns = c.RushTouchdowns + replay.RushTouchdowns;
  t.Receptions = c.Receptions + replay.Receptions;
  t.ReceivingYards = c.ReceivingYards + replay.ReceivingYards;
  t.ReceivingTouchdowns = c.ReceivingTouchdowns + replay.ReceivingTouchdowns;
  t.PassYards = c.PassYards + replay.PassYards;
  t.PassTouchdowns = c.PassTouchdowns + replay.PassTouchdowns;
  t.Tackles = c.Tackles + replay.Tackles;
  t.Sacks = c.Sacks + replay.Sacks;
  t.Interceptions = c.Interceptions + replay.Interceptions;
  return true;
}

void PlaceCardParts(PlayerCardModel& card, const CardLayout& at, int s) {
  card.Photo = at.Photo;
  Place(card.Nickname, at.Nickname);
  card.Nickname.Text = Trim(League.SlotTeam[s].Nickname);
  card.Nickname.BackColor = card.ColourA;
  card.Nickname.ForeColor = card.ColourB;
  card.Nickname.Visible = true;
  Place(card.Matchup, at.Matchup);
  card.Matchup.ForeColor = card.ColourA;
  Place(card.Identity[0], at.SeasonYear);
  // The season year is drawn in the team's colours, and the three lines below it swap text and
  // background.
  card.Identity[0].BackColor = card.ColourA;
  card.Identity[0].ForeColor = card.ColourB;
  for (int i = 1; i <= 3; ++i) {
    // The layout's list starts at 0 and leaves out the season year, hence the shift by one.
    Place(card.Identity[i], at.IdentityLines[i - 1]);
    card.Identity[i].BackColor = card.ColourB;
    card.Identity[i].ForeColor = card.ColourA;
  }
  for (CardLabel& l : card.Identity) l.Visible = true;
  Place(card.RatingsBlock, at.RatingsBlock);
  card.RatingsBlock.ForeColor = card.ColourB;
  card.RatingsBlock.Visible = true;
  card.RatingsPanel = at.RatingsPanel;
  card.RatingsPanelVisible = true;
  card.Badge.BackColor = card.ColourA;
  card.Badge.ForeColor = card.ColourB;
  // The badge shows only if it has text, so callers must set that text before this call.
  card.Badge.Visible = !card.Badge.Text.empty();
  for (int i = 0; i <= 4; ++i) {
    Place(card.Stats[i], at.StatLines[i]);
    card.Stats[i].BackColor = i == 0 ? card.ColourA : White;
    card.Stats[i].ForeColor = i == 0 ? card.ColourB : Black;
  }
  // Replaces what the loop just set: the career line is transparent, with its black text kept.
  card.Stats[4].BackColor = -1;
  card.Stats[4].FontName = "Arial";
  // The warning takes the nickname's place and covers it when shown; a text of blanks counts as no
  // warning.
  Place(card.UsageWarning, at.Nickname);
  card.UsageWarning.BackColor = Red;
  card.UsageWarning.ForeColor = Black;
  card.UsageWarning.Visible = !Trim(card.UsageWarning.Text).empty();
  card.Logo = at.Logo;
}

void WithBorrowedCardScratch(void (*work)(void*), void* context) {
  // The scope object lives exactly as long as the call, so results must leave through the context.
  // The callback is called without a null check.
  BorrowedCardScratch borrowed;
  work(context);
}

}  // namespace gv

// The team fill, the offensive lineup fill and the clearing of a team's lineups.
#include "coaching/GameSituation.h"
#include "session/GameWindowState.h"
#include "league/DataTree.h"
#include "league/Formations.h"
#include "platform/Dice.h"
#include "engine/lineups/FillRoster.h"
#include "engine/lineups/LineupHelpers.h"
#include "engine/lineups/Lineups.h"
#include "league/TeamLoad.h"
#include "engine/lineups/LineupServices.h"
#include "engine/lineups/LineupWork.h"
#include "platform/Texts.h"

namespace gv {

using namespace lineup;

namespace {

using OffenseLineupTable = OneBased<OneBased<uint8_t, LineupSlotCount>, OffenseFormationCount>;

constexpr auto OffPos = PackedPositionCode;

bool HasEmptySlot(const OffenseLineupTable& lineups, int f) {
  for (int k = 1; k <= LineupSlotCount; ++k)
    if (lineups[f][k] == 0) return true;
  return false;
}

// The team's current game number, at most 20 (the last game the charts cover).
int ChartGame(int s) {
  const TeamRecord& r = League.SlotTeam[s];
  const int game = r.Wins + r.Losses + r.Ties + 1;
  return game > 20 ? 20 : game;
}

// In a game, a receiver coded "RB-WR" who carries the ball like a back moves into an empty
// back slot.
void MoveRunningReceiversToBackfield(int s, int f) {
  OffenseLineupTable& lineups = League.OffenseLineups[s];
  const int backs = Formations.OffenseFormationBacks[f];
  const int receivers = Formations.OffenseFormationReceivers[f];
  if (backs <= 0 || receivers <= 0) return;
  auto moveInto = [&](int target) {
    if (lineups[f][target] != 0) return;
    const int last = backs + receivers + 1 > LineupSlotCount ? LineupSlotCount : backs + receivers + 1;
    for (int j = backs + 1; j <= last; ++j) {
      const int q = lineups[f][j];
      if (q == 0 || TrimView(Id(s, q).OffensePosition) != "RB-WR") continue;
      if (Real(s, q).RushAttempts <= 49 || Real(s, q).Receptions >= 80 || Traits(s, q).RbDepth() <= 4) continue;
      lineups[f][target] = static_cast<uint8_t>(q);
      lineups[f][j] = 0;
      if (Lineup.SnapSubstitutionActive != 1) League.DepthCharts[s][q][f] = static_cast<uint8_t>(target);
    }
  };
  moveInto(1);
  if (League.SlotTeam[s].SeasonYear < 1980 && backs > 1) moveInto(2);
}

// The depth value of a player at a slot label's position (0 when the label has none).
int DepthAtLabel(const PlayerTraits& tr, uint64_t label) {
  switch (label) {
    case OffPos("QB"): return tr.QbDepth();
    case OffPos("RB"): return tr.RbDepth() != 0 ? tr.RbDepth() : tr.BlockingBackDepth();
    case OffPos("WR"): return tr.WrDepth();
    case OffPos("TE"): return tr.TeDepth();
    case OffPos("C"): return tr.CenterDepth();
    case OffPos("G"): return tr.GuardDepth();
    case OffPos("T"): return tr.TackleDepth();
    default: return 0;
  }
}

bool IsBlockingBackSlot(int s, int t, int k) {
  const int backs = Formations.OffenseFormationBacks[t];
  if (backs <= 1 || k != backs) return false;
  if (League.SlotTeam[s].SeasonYear <= 1977) return false;
  return UCase(Right(Folders.LeagueFolder, 12)) != "FBFRANCHISE\\";
}

void ClearUsageTables(int s) {
  League.UsageTriggered[s].Fill(0);
  if (!InGame()) {
    League.PasserUsageLevel[s].Fill(0);
    League.RunnerUsageLevel[s].Fill(0);
    League.ReceiverUsageLevel[s].Fill(0);
  }
}

// What the score reads of the slot, worked out at its first candidate: the slot check (which
// leaves the formation-table entry), the label and whether it is the blocking back's.
struct OffenseSlotTerms {
  int t = 0;
  uint32_t acceptedBits = 0;  // the codes the slot check accepts, as SlotRuleCodeBits gives them
  uint64_t label = 0;
  bool blockingBack = false;
};

OffenseSlotTerms ReadSlotTerms(int s, int f, int k) {
  OffenseSlotTerms terms;
  Lineup.LineupFormationShown = f;
  Lineup.CurrentLineupSlot = k;
  terms.acceptedBits = SlotRuleCodeBits(OffenseSlotRule());
  terms.t = Game.OffenseFormationTableIndex;
  terms.label = OffPos(Formations.OffenseSlotPositions[k][terms.t]);
  terms.blockingBack = terms.label == OffPos("RB") && IsBlockingBackSlot(s, terms.t, k);
  return terms;
}

// What the score reads of the game and the session once a fill.
struct OffenseFillTerms {
  FillGameTerms game;
  bool noFigures = game.inGame && (Session.GameType == "S" || Session.GameType == "P" || Session.PlayoffGame == "Y");
  bool leagueGame = Session.GameType == "L";
  // The plan of the team being filled plays its quarterback as a back in slot 1.
  bool qbSlotIsBack = PlanOfTeam(League.CurrentTeamNumber).QbSlotIsBack == 1;
};

// What the score reads of a candidate that nothing in the fill changes, read once a fill for
// each candidate instead of at every empty slot he is scored for.
struct OffenseFacts {
  double energy;
  double energyStart;  // read only in a game under way
  uint64_t code, code2;  // his packed code and its first two letters, as Left(code, 2) gives them
  uint32_t codeBit;      // his code's bit, as PositionCodeBit gives it
  long long rushFigure, receivingFigure;  // the working figures his score sets
  int games, rushes, receptions;          // of his real season
  long long receiving, runBlocking, passBlocking, passDefense, runDefense, passRush;
  const PlayerTraits* traits;  // his depth values
  bool marked;                 // marked for the game's situation level
  int preferredSide;
  int crunchTime, blowoutMark, restWhenTired;
  bool emergencyOnly;
};

struct OffenseCandidate {
  int s, p, f, k;
  FillRoster& roster;
  const OffenseFillTerms& fill;
  const OffenseSlotTerms& slot;
  const OffenseFacts& facts;
  bool atHome;  // the slot is his home slot in the formation
};

OffenseFacts ReadOffenseFacts(FillRoster& roster, const OffenseFillTerms& fill, int s, int p) {
  // Read through the const tables: a read marks nothing.
  const LeagueState& league = League;
  const PlayerSeasonStats& real = league.SlotPlayerStats[RealStatSet][s][p];
  const PlayerRatings& ratings = league.SlotPlayerRatings[s][p];
  const PlayerUsage& usage = league.SlotPlayerUsage[s][p];
  const FillGameTerms& game = fill.game;
  OffenseFacts x{};
  x.energy = game.live ? FatigueMeterOf(s, p) : 100;
  x.energyStart = game.live ? FatigueMeterStartOf(s, p) : 0;
  x.code = roster.Offense(p);
  x.code2 = OffPos(roster.OffenseText(p).substr(0, 2));
  x.codeBit = PositionCodeBit(x.code);
  if (fill.noFigures) {
    x.rushFigure = 0;
    x.receivingFigure = 0;
  } else {
    const double divisor = game.inGame && fill.leagueGame ? real.Games + 1 : real.Games + 3;
    x.rushFigure = Round(real.RushAttempts * 10.0 / divisor);
    x.receivingFigure = static_cast<long long>(ratings.ReceivingRating) * 10;
  }
  x.games = real.Games;
  x.rushes = real.RushAttempts;
  x.receptions = real.Receptions;
  x.receiving = ratings.ReceivingRating;
  x.runBlocking = ratings.RunBlocking;
  x.passBlocking = ratings.PassBlocking;
  x.passDefense = ratings.PassDefense;
  x.runDefense = ratings.RunDefense;
  x.passRush = ratings.PassRush;
  x.traits = &league.SlotPlayerTraits[s][p];
  const int level = game.level;
  x.marked = level >= 1 && level <= 5 && usage.OffenseSlotFlags[level] == 1;
  x.preferredSide = usage.OffensePreferredSide;
  x.crunchTime = usage.CrunchTime;
  x.blowoutMark = usage.Blowout;
  x.restWhenTired = usage.RestWhenTired;
  x.emergencyOnly = roster.InGameFill() && usage.OnlyPlayInEmergencies == 1;
  return x;
}

// The answer of the slot check for the last player scored, which the fill leaves in the
// working values when it ends.
struct OffenseLastScored {
  int p = 0;
  bool own = false;
};

long long QuarterbackBase(const OffenseCandidate& c) {
  const int s = c.s, p = c.p;
  long long base = static_cast<long long>(Traits(s, p).QbDepth()) * 10000 + Real(s, p).PassAttempts;
  const TeamGamePlan& plan = PlanOfTeam(League.CurrentTeamNumber);
  const int g = ChartGame(s);
  const int starter = plan.StartingQuarterbacks[g];
  const int replayPasses = Replay(s, p).PassAttempts;
  if (ManualEntry.ManualEntryOn != 1 && CoachOf(s) == "C" && replayPasses > 99 &&
      replayPasses >= Ratings(s, p).PassAttemptsBase && c.fill.game.inGame && plan.UseStartingQuarterback != 1 &&
      starter != 0 && starter != p) {
    if (replayPasses > Real(s, p).PassAttempts * 1.05 + 10) base = Scale(base, 0.1);
  }
  if (c.fill.game.inGame && plan.UseStartingQuarterback == 1 && starter != 0) base = starter == p ? base + 999999 : Scale(base, 0.1);
  return base;
}

// The few points a quarterback who also catches passes may add to his receiver rank late in
// a game.
long long QuarterbackReceiverBonus(const OffenseCandidate& c) {
  const int s = c.s, p = c.p;
  if (!c.fill.game.inGame || c.roster.Offense(p) != OffPos("QB-WR")) return 0;
  if (!(Game.GameQuarter > 1 || Game.QuarterSecondsLeft < 600 + RandomRoll(300))) return 0;
  if (Traits(s, p).WrDepth() < RandomRoll(3)) return 0;
  const int rushes = Real(s, p).RushAttempts;
  if (!(RandomRoll(50) + 30 < rushes && Real(s, p).Receptions + 3 < rushes)) return 0;
  return RandomRoll(7);
}

long long OffenseScore(const OffenseCandidate& c, OffenseLastScored& last) {
  const int p = c.p, f = c.f, k = c.k;
  const FillGameTerms& game = c.fill.game;
  const OffenseFacts& x = c.facts;
  const bool inGame = game.inGame, live = game.live;
  // 1, 2. Energy and codes.
  const double energy = x.energy;
  const uint64_t code = x.code;
  const uint64_t code2 = x.code2;
  // 3. Usage tables (cleared by the fill before its first candidate: nothing sets them
  // between two candidates).
  // 4. Figures.
  const PlayerTraits& traits = *x.traits;
  Lineup.AutofillRushFigure = x.rushFigure;
  Lineup.AutofillReceivingFigure = x.receivingFigure;
  // 5. Own position.
  const bool slotOwn = CodeBitsAccept(c.slot.acceptedBits, x.codeBit);
  last = {p, slotOwn};
  const int t = c.slot.t;
  const uint64_t label = c.slot.label;
  bool own = slotOwn || DepthAtLabel(traits, label) != 0;
  if (c.fill.qbSlotIsBack && k == 1) own = code2 == OffPos("QB");
  // 6. Base score by the slot's label.
  long long score = 0;
  const long long blocking = (x.runBlocking + x.passBlocking) * 10;
  constexpr auto P = OffPos;
  if (label == P("QB")) {
    score = QuarterbackBase(c);
  } else if (c.slot.blockingBack) {
    score = static_cast<long long>(traits.BlockingBackDepth()) * 100;
    if (code2 == P("RB") || code2 == P("HB")) score += blocking;
  } else if (label == P("RB")) {
    long long v = traits.RbDepth();
    if (traits.WrDepth() > 5) v = Scale(v, 0.1);
    if (Formations.OffenseFormationReceivers[t] > 3) {
      if (traits.RbDepth() != 0 && x.receiving > 4) v += x.receiving - 5;
      score = v * 10000 + x.receivingFigure;
    } else {
      score = v * 10000 + x.rushFigure;
    }
  } else if (label == P("WR")) {
    score = (traits.WrDepth() + QuarterbackReceiverBonus(c)) * 10000 + x.receivingFigure;
  } else if (label == P("TE") || label == P("T/W")) {
    score = static_cast<long long>(traits.TeDepth()) * 10000 + x.receivingFigure + x.runBlocking * 10;
  } else if (label == P("C") || label == P("G") || label == P("T")) {
    score = static_cast<long long>(DepthAtLabel(traits, label)) * 10000 + blocking;
  }
  // 7. The blowout formation plays its backups first.
  if (f == 13 && own && score > 10) score = 99999 - score;
  // 8. Own position.
  if (own) score += 10000;
  // 9. Position fit.
  const long long passDefense = x.passDefense * 10;
  if (label == P("QB")) {
    if (PackedCodeIsOneOf(code, {P("RB"), P("RB-WR")})) score += 1000;
    else if (PackedCodeIsOneOf(code, {P("WR"), P("TE-WR")})) score += 500;
    score += Round(x.rushes / 10.0 + x.receptions / 10.0) + passDefense;
  } else if (label == P("RB")) {
    if (PackedCodeIsOneOf(code, {P("WR"), P("RB-WR"), P("TE-WR")})) score += 500;
    if (code != P("QB")) score += Round(x.rushes / 10.0 + x.receptions / 10.0);
    score += passDefense;
  } else if (label == P("WR")) {
    if (PackedCodeIsOneOf(code, {P("TE"), P("TE-WR"), P("RB-WR"), P("QB-WR")})) score += 1000;
    else if (PackedCodeIsOneOf(code, {P("RB"), P("HB")})) score = 500;
    if (code != P("QB")) score += Round(x.rushes / 50.0 + x.receptions / 10.0);
    if (PackedCodeIsOneOf(code, {P("QB-RB"), P("QB-WR")})) score += x.rushes;
    score += passDefense;
  } else if (label == P("TE") || label == P("T/W")) {
    if (PackedCodeIsOneOf(code, {P("TE-WR"), P("WR"), P("HB")})) score += 1000;
    else if (PackedCodeIsOneOf(code, {P("RB"), P("RB-WR")})) score = 500;
    if (code != P("QB")) score += Round(x.rushes / 50.0 + x.receptions / 10.0);
    score += passDefense;
  } else if (label == P("C") || label == P("G") || label == P("T")) {
    if (PackedCodeIsOneOf(code, {P("C"), P("G"), P("T"), P("G-T"), P("C-G"), P("C-T"), P("OL")})) score += 1000;
    else if (code == P("TE")) score += 100;
    score += blocking + x.runDefense * 2 + x.passRush;
  }
  const bool marked = x.marked;
  // 10. Fresh players in their situation.
  if (live) {
    if (energy >= 90 && marked) score += 100;
    if (energy >= 80) score += 10000;
  }
  // 11. Preferred side of the line.
  bool sideFits = true;
  if (x.preferredSide != 0 && (label == P("T") || label == P("G"))) {
    sideFits = ((k == 7 || k == 8) && x.preferredSide == 1) || ((k == 10 || k == 11) && x.preferredSide == 2);
  }
  // 12. Own position: side, situation, blowout and crunch time.
  // 13. Tired players sit (with step 12, alike in every fill).
  ScoreSituationAndRest(score, {own, sideFits, inGame, marked, live, game.blowout, game.crunch}, energy, x.energyStart,
                        x.crunchTime, x.blowoutMark, x.restWhenTired);
  // 14. Own position band.
  if (own) {
    score = Round(energy + static_cast<double>(score) + 100000);
    if (game.calm && energy >= 80) score += 10000;
  }
  // 15. Energy.
  if (game.underWay && energy >= 70 && score > 300) score += Round(energy - 70);
  // 16. The regular of the slot, fresh and marked for the situation.
  if (live && energy > 95 && c.atHome && marked && !(game.crunch == 1 && x.crunchTime == 0) &&
      !(game.blowout && x.blowoutMark == 0))
    score += 99999;
  // 17, 18. Players with a record at the slot's position.
  if (k <= 5 && ((label == P("RB") && x.rushes > 0) || ((label == P("WR") || label == P("TE")) && x.receptions != 0)))
    score += 100000;
  if (k == QuarterbackLineupSlot && code2 == P("QB")) score += 100000;
  // 19, 20. Real games; emergencies only.
  if (x.games != 0) score += 100;
  if (x.emergencyOnly) score = Scale(score, 0.01);
  // 21. Nobody scores nothing.
  if (score == 0) score = RandomRoll(3);
  if (code != NoPositionCode) score += 5;
  return score;
}

}  // namespace

void AutofillOffenseLineups() {
  const int s = League.CurrentTeamSlot;
  if (s < 1 || s > TeamSlotCount) return;
  FillRoster roster(s);
  FillOffenseLineups(roster);
}

void lineup::FillOffenseLineups(FillRoster& roster) {
  const int s = League.CurrentTeamSlot;
  Game.CloseGameLate = "N";
  OffenseLineupTable& lineups = League.OffenseLineups[s];
  bool work[OffenseFormationCount + 1] = {};
  bool usageCleared = false;
  for (int f = 1; f <= OffenseFormationCount; ++f) work[f] = HasEmptySlot(lineups, f);
  const OffenseFillTerms fill;
  FillCandidates candidates([&roster, &fill, s](int p) { return ReadOffenseFacts(roster, fill, s, p); });
  OffenseLastScored last;
  for (int f = 1; f <= OffenseFormationCount; ++f) {
    if (!work[f]) continue;
    if (InGame()) MoveRunningReceiversToBackfield(s, f);
    LineupMembers held(lineups[f]);
    for (int k = 1; k <= LineupSlotCount; ++k) {
      if (lineups[f][k] != 0) continue;
      Lineup.AutofillBestPlayer = 0;
      Lineup.AutofillBestScore = 0;
      OffenseSlotTerms slot;
      bool slotRead = false;
      for (const int p : roster) {
        if (held.Has(p)) continue;
        const int home = League.DepthCharts[s][p][f];
        if (home != 0 && home != k) continue;
        if (!usageCleared) {
          ClearUsageTables(s);
          usageCleared = true;
        }
        if (!slotRead) {
          slot = ReadSlotTerms(s, f, k);
          slotRead = true;
        }
        const long long score = OffenseScore({s, p, f, k, roster, fill, slot, candidates[p], home == k}, last);
        if (score > Lineup.AutofillBestScore) {
          Lineup.AutofillBestScore = score;
          Lineup.AutofillBestPlayer = p;
        }
      }
      // The roster loop leaves the last roster slot as the current player.
      League.CurrentPlayerIndex = RosterSize;
      const int best = Lineup.AutofillBestPlayer;
      lineups[f][k] = static_cast<uint8_t>(best);
      held.Add(best);
      if (best != 0 && Lineup.SnapSubstitutionActive != 1) League.DepthCharts[s][best][f] = static_cast<uint8_t>(k);
    }
  }
  // The working codes and answer are the last player's scored, as when each score set them.
  if (last.p != 0) {
    Lineup.PlayerOffensePosition = roster.OffenseText(last.p);
    Lineup.PlayerDefensePosition = roster.DefenseText(last.p);
    Lineup.PlayingOwnPosition = last.own ? "Y" : "N";
  }
}

void ReloadGameTeamsWithLineups() {
  for (int slot = 1; slot <= 2; ++slot) {
    League.CurrentTeamSlot = slot;
    League.CurrentTeamNumber = League.SlotTeamNumber[slot];
    LoadTeam();
    BuildTeamLineups();
    AutofillTeamLineups();
  }
}

void AutofillTeamLineups() {
  const int s = League.CurrentTeamSlot;
  if (s < 1 || s > TeamSlotCount) return;
  // 1. The game situation.
  if (InGame()) SetGameSituation();
  else Game.BlowoutFlag = "N";
  // 2, 3. The formation shown is kept; the margin from the slot's side.
  const int shown = Lineup.LineupFormationShown;
  const int other = s == 1 ? 2 : 1;
  const int own = IsSide(s) ? Game.TeamScore[s] : 0;
  Game.ScoreMargin = static_cast<int16_t>(own - Game.TeamScore[other]);
  // 4. Outside a game nobody is resting and no usage level holds.
  if (!InGame()) {
    League.RestPlaysLeft[s].Fill(0);
    League.UsageTriggered[s].Fill(0);
    League.PasserUsageLevel[s].Fill(0);
    League.RunnerUsageLevel[s].Fill(0);
    League.ReceiverUsageLevel[s].Fill(0);
  }
  // 5. The fills.
  if (Lineup.RosterTipRefresh != "Y") {
    League.CurrentTeamNumber = League.SlotTeamNumber[s];
    // The three fills share one reading of the roster: none changes what it reads.
    FillRoster roster(s);
    FillOffenseLineups(roster);
    League.CurrentTeamSlot = s;
    FillDefenseLineups(roster);
    League.CurrentTeamSlot = s;
    FillSpecialTeams(roster);
    League.CurrentTeamSlot = s;
  }
  // 6. The unit ratings.
  Lineup.LineupFormationShown = shown;
  ComputeLineupUnitRatings();
}

void ClearLineups() {
  const int s = League.CurrentTeamSlot;
  if (s < 1 || s > TeamSlotCount) return;
  for (int p = 1; p <= RosterSize; ++p) {
    League.DepthCharts[s][p].Fill(0);
    League.DefenseDepthCharts[s][p].Fill(0);
    PlayerRatings& ratings = League.SlotPlayerRatings[s][p];
    ratings.OffenseFormationPositions.Fill(0);
    ratings.DefenseFormationPositions.Fill(0);
    ratings.OffenseFormation13Position = 0;
    ratings.DefenseFormation16Position = 0;
    PlayerIdentity& id = League.SlotPlayerIds[s][p];
    id.PuntReturnerRole = 0;
    id.KickReturnerRole = 0;
    id.PlaceKickerRole = 0;
    id.PunterRole = 0;
    id.KickoffRole = 0;
    id.HolderRole = 0;
    id.LongSnapperRole = 0;
    League.SlotPlayerUsage[s][p].ExtraPointKickerRole = 0;
    League.SlotPlayerTraits[s][p].SecondPuntReturnerRole = 0;
  }
  for (auto& formation : League.OffenseLineups[s]) formation.Fill(0);
  for (auto& formation : League.DefenseLineups[s]) formation.Fill(0);
  ClearRoleHolders(s);
}

}  // namespace gv

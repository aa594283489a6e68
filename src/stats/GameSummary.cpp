/*
 * Turns the figures of the game just played into short display texts, reading the global League
 * slots for sides 1 and 2. One path finds the game's top rusher, receiver and passer plus a single
 * scored note, and a separate store step copies the non-empty texts into a schedule entry. The
 * other path fills a whole detail record with scoring lines, twelve leader lines and the star's
 * line, and puts it in Schedule. The texts are built from live statistics and injury fields, so
 * they must be made while those still describe this game. Lengths are watched throughout: lines
 * stop taking items once they are nearly full, and the less important figures drop out first.
 */
#include "stats/GameSummary.h"

#include <algorithm>
#include <array>

#include "engine/GameState.h"
#include "league/LeagueState.h"
#include "league/Schedule.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "stats/FinishGame.h"

namespace gv {

namespace {

// Nearly every scan here filters by this test. The check for 0 matters because roster slots whose
// TeamNumber is 0 would otherwise match a side that has no team.
bool OnSide(int side, int p) {
  const int t = League.SlotTeamNumber[side];
  return t != 0 && League.SlotPlayerIds[side][p].TeamNumber == t;
}

// Hands out a reference into League, not a copy, so a kept `g` shows the live figures.
const PlayerSeasonStats& GameLine(int side, int p) { return League.SlotPlayerStats[3][side][p]; }
std::string LastName(int side, int p) { return Trim(League.PlayerLastNames[side][p]); }
std::string N(long long v) { return std::to_string(v); }

// Only the first two letters count, in either case, so a longer position text that begins with QB
// passes too.
bool IsQuarterback(int side, int p) { return UCase(Left(Trim(League.SlotPlayerIds[side][p].OffensePosition), 2)) == "QB"; }

// Touchdowns and interceptions as the summary texts count them: 1 " TD", 3 " 3 TDs".
std::string CountWords(int n, const std::string& one, const std::string& many) {
  // Each wording brings its own leading blank, so callers append the result directly. Zero or a
  // negative count adds nothing.
  if (n == 1) return one;
  if (n > 1) return " " + N(n) + many;
  return "";
}
std::string Touchdowns(int n) { return CountWords(n, " TD", " TDs"); }

// ---- Schedule entry texts ----

// The player of both sides with the highest figure above 0; the earlier one keeps a tie.
template <class Figure>
std::pair<int, int> GameLeader(Figure figure) {
  // {0, 0} means nobody led. Callers must test the slot for > 0 before using the pair, and because
  // `most` starts at 0 a player with zero or negative yards is never returned.
  std::pair<int, int> best{0, 0};
  int most = 0;
  for (int s : {1, 2})
    for (int p = 1; p <= RosterSize; ++p)
      if (OnSide(s, p) && figure(GameLine(s, p)) > most) {
        most = figure(GameLine(s, p));
        best = {s, p};
      }
  return best;
}

// The score puts unlike feats on one scale so they can be compared. It means something only when
// `qualifies` is true, since the formulas also run for players far below the limits.
struct NoteCandidate {
  bool qualifies;
  long long score;
};
// A row's position in NoteCandidates is the kind number NoteText switches on. A new kind needs the
// count, the row and the case changed together, or a note gets another kind's words.
constexpr int NoteKinds = 12;

// The candidates of one player in the order they are tried; their texts (NoteText) are made
// only for a candidate that takes the lead.
std::array<NoteCandidate, NoteKinds> NoteCandidates(int side, int p) {
  const PlayerSeasonStats& g = GameLine(side, p);
  // Anyone out more than 5 games counts, but a quarterback already from 2.
  const bool out = g.GamesOut > 5 || (g.GamesOut >= 2 && IsQuarterback(side, p));
  // Worked scores: 3 sacks give 13.5, rounded to 14, the same as 2 interceptions; an 85 yard run
  // gives 6. Kick and punt returns stop at 12, so even a 109 yard kick return stays below 2
  // interceptions. An injury scores at least 2000 and so outranks ordinary feats.
  return {{
      {g.Fumbles > 1, 5LL * g.Fumbles},
      {g.Interceptions > 1, 7LL * g.Interceptions},
      {g.Sacks > 1, RoundEven(4.5 * g.Sacks)},
      {g.Tackles > 9, g.Tackles - 1LL},
      {g.RushLong > 79, g.RushLong - 79LL},
      {g.PassLong > 79, g.PassLong - 79LL},
      {g.InterceptionLong > 79, g.InterceptionLong - 79LL},
      {g.KickReturnLong > 84, std::min(g.KickReturnLong - 84LL, 12LL)},
      {g.PuntReturnLong > 49, std::min(g.PuntReturnLong - 49LL, 12LL)},
      {g.Receptions > 9, g.Receptions - 3LL},
      {g.PassTouchdowns > 3, 3LL * g.PassTouchdowns - 3},
      {out, 1000LL * g.GamesOut},
  }};
}

std::string NoteText(int side, int p, int kind) {
  const PlayerSeasonStats& g = GameLine(side, p);
  // No blank is added between name and number here: Str supplies it, which N would not do.
  auto said = [&](long long value, const char* suffix) { return LastName(side, p) + Str(value) + suffix; };
  switch (kind) {
    case 0: return said(g.Fumbles, " fumbles");
    case 1: return said(g.Interceptions, " ints");
    case 2: return said(g.Sacks, " sacks");
    case 3: return said(g.Tackles, " tackles");
    case 4: return said(g.RushLong, " yd run");
    case 5: return said(g.PassLong, " yd pass");
    case 6: return said(g.InterceptionLong, " yd Int");
    case 7: return said(g.KickReturnLong, " yd KR");
    case 8: return said(g.PuntReturnLong, " yd PR");
    case 9: return said(g.Receptions, " catches");
    case 10: return said(g.PassTouchdowns, " TD passes");
    default:
      // The number shown is CurrentInjury less 1, not the GamesOut that qualified the note: a
      // CurrentInjury of 7 reads "out 6".
      return Trim(League.PlayerShortNames[side][p]) + " out " +
             N(static_cast<long long>(League.SlotPlayerIds[side][p].CurrentInjury) - 1);
  }
}

// ---- Leader lines ----

std::string LineHead(int side) { return RightJustify(Trim(League.SlotTeam[side].Abbreviation), 3) + ": "; }

// Items are added with ", " behind them, so the blank and then one comma come off the end. A side
// without items keeps just its head, as in " ELM:".
std::string FinishLine(std::string line) {
  line = RTrim(line);
  if (!line.empty() && line.back() == ',') line.pop_back();
  return " " + line;
}

// Players of the side by descending thresholds, each listed once, until the line is full.
// figure(side, p) is the player's figure of the game line; item(side, p, line) what a
// qualifying player adds to the line so far.
template <class Figure, class Item>
std::string ThresholdLine(int side, Figure figure, int from, int to, int step, Item item) {
  std::string line = LineHead(side);
  // A player enters at the first threshold his figure reaches, and each threshold lists the
  // players entering at it in roster order: each player's threshold is worked out once
  // instead of passing over the roster at every threshold.
  std::array<std::pair<int, int>, RosterSize> entering{};  // threshold, roster slot
  std::size_t count = 0;
  // The step is tested before the loop body because it is a divisor below; a step of 0 or less
  // lists nobody.
  for (int p = 1; p <= RosterSize && step > 0; ++p) {
    if (!OnSide(side, p)) continue;
    const int value = figure(side, p);
    if (value < to) continue;
    // Rounds down to a threshold counted from `from`. With 300, 10 and step 10, 244 yards gives
    // (56 + 9) / 10 * 10 = 60, so threshold 240. Values at or above `from` share the top
    // threshold, so 320 and 410 yards stay in roster order.
    const int threshold = value >= from ? from : from - (from - value + step - 1) / step * step;
    // Matters when the range is no multiple of the step: from 10 to 1 by 4, a value of 1 would
    // round to -2, below the last threshold.
    if (threshold >= to) entering[count++] = {threshold, p};
  }
  // Highest threshold first, roster order kept within a threshold (a stable sort): an
  // insertion moves a player only past those of a lower threshold. A side lists few
  // players, so this needs neither a buffer nor a merge.
  for (std::size_t i = 1; i < count; ++i) {
    const std::pair<int, int> moving = entering[i];
    std::size_t j = i;
    for (; j > 0 && entering[j - 1].first < moving.first; --j) entering[j] = entering[j - 1];
    entering[j] = moving;
  }
  for (std::size_t i = 0; i < count; ++i) {
    line += item(side, entering[i].second, line) + ", ";
    // The length is tested after adding, so a line can pass 75 by part of its last item, but no
    // item is cut here.
    if (line.size() > 75) return FinishLine(line);
  }
  return FinishLine(line);
}

// An interception returned for a touchdown is worth 5 + 3. Four tackles, a sack and a forced
// fumble make 4 + 5 + 3 = 12; the defense line starts at 8, so 7 tackles alone do not list a
// player.
int DefenseFigure(int side, int p) {
  const PlayerSeasonStats& g = GameLine(side, p);
  return g.Tackles + 5 * g.Sacks + 5 * g.Interceptions + 3 * g.InterceptionTouchdowns + 3 * g.ForcedFumbles;
}

std::string DefenseItem(int side, int p, const std::string& line) {
  const PlayerSeasonStats& g = GameLine(side, p);
  std::string item = LastName(side, p);
  if (g.Interceptions == 1) item += " Int";
  else if (g.Interceptions > 1) item += " " + N(g.Interceptions) + "-Int";
  if (g.InterceptionTouchdowns == 1) item += "(TD)";
  else if (g.InterceptionTouchdowns > 1) item += " (" + N(g.InterceptionTouchdowns) + " TDs)";
  if (g.Sacks != 0) item += " " + (g.Sacks == 1 ? std::string("Sk") : N(g.Sacks) + "-Sks");
  if (g.ForcedFumbles != 0) item += " " + (g.ForcedFumbles == 1 ? std::string("FF") : N(g.ForcedFumbles) + "-FF");
  // Tackles are the part that gives way: with 70 characters on the line, "Smith 2-Int" brings it
  // to 81 and the tackles are left out.
  if (g.Tackles != 0 && line.size() + item.size() < 80)
    item += " " + (g.Tackles == 1 ? std::string("Tk") : N(g.Tackles) + "-Tk");
  return item;
}

// Seven passes over the side, one for each kind of big play, until the line is full.
std::string BigPlaysLine(int side) {
  struct BigPlay {
    int (*figure)(const PlayerSeasonStats&);
    // The limit is exclusive: 69 lists plays from 70 yards, and 1 lists players with two or more
    // fumbles.
    int above;
    const char* words;
  };
  // The order is a priority, since a full line drops the kinds further down. One player may appear
  // under several kinds.
  const BigPlay plays[] = {
      {[](const PlayerSeasonStats& g) { return int{g.Fumbles}; }, 1, "-Fmbs"},
      {[](const PlayerSeasonStats& g) { return int{g.RushLong}; }, 69, " Yard Run"},
      {[](const PlayerSeasonStats& g) { return int{g.ReceivingLong}; }, 69, " Yard Rec"},
      {[](const PlayerSeasonStats& g) { return int{g.FieldGoalLong}; }, 49, " Yard FG"},
      {[](const PlayerSeasonStats& g) { return int{g.PuntReturnLong}; }, 49, " Yard PR"},
      {[](const PlayerSeasonStats& g) { return int{g.KickReturnLong}; }, 69, " Yard KR"},
      {[](const PlayerSeasonStats& g) { return int{g.PuntLong}; }, 69, " Yard Punt"},
  };
  std::string line = LineHead(side);
  for (const BigPlay& play : plays)
    for (int p = 1; p <= RosterSize; ++p) {
      if (!OnSide(side, p)) continue;
      const int value = play.figure(GameLine(side, p));
      if (value <= play.above) continue;
      line += LastName(side, p) + " " + N(value) + play.words + ", ";
      if (line.size() > 70) return FinishLine(line);
    }
  return FinishLine(line);
}

}  // namespace

ScheduleLeaderTexts WorkOutScheduleLeaderTexts() {
  ScheduleLeaderTexts t;
  if (auto [s, p] = GameLeader([](const PlayerSeasonStats& g) { return int{g.RushYards}; }); p > 0) {
    const PlayerSeasonStats& g = GameLine(s, p);
    t.Rushing = LastName(s, p) + " " + N(g.RushAttempts) + "-" + N(g.RushYards);
    if (g.RushTouchdowns != 0) t.Rushing += " " + N(g.RushTouchdowns) + " TD";
  }
  if (auto [s, p] = GameLeader([](const PlayerSeasonStats& g) { return int{g.ReceivingYards}; }); p > 0) {
    const PlayerSeasonStats& g = GameLine(s, p);
    t.Receiving = LastName(s, p) + " " + N(g.Receptions) + "-" + N(g.ReceivingYards);
    if (g.ReceivingTouchdowns != 0) t.Receiving += " " + N(g.ReceivingTouchdowns) + " TD";
  }
  if (auto [s, p] = GameLeader([](const PlayerSeasonStats& g) { return int{g.PassYards}; }); p > 0) {
    const PlayerSeasonStats& g = GameLine(s, p);
    // Completions come before attempts here, while the leader and star lines put attempts first.
    t.Passing = LastName(s, p) + " " + N(g.PassCompletions) + "-" + N(g.PassAttempts) + "-" + N(g.PassYards);
    if (g.PassTouchdowns != 0) t.Passing += " " + N(g.PassTouchdowns) + " Td";
    if (g.PassInterceptions != 0) t.Passing += " " + N(g.PassInterceptions) + " Int";
  }
  long long best = 0;
  for (int s : {1, 2})
    for (int p = 1; p <= RosterSize; ++p) {
      if (!OnSide(s, p)) continue;
      const std::array<NoteCandidate, NoteKinds> candidates = NoteCandidates(s, p);
      for (int kind = 0; kind < NoteKinds; ++kind) {
        const NoteCandidate& c = candidates[static_cast<std::size_t>(kind)];
        // The strict comparison lets the first of equal scores stand: side 1 before side 2, then
        // the lower roster slot, then the lower kind.
        if (c.qualifies && c.score > best) {
          best = c.score;
          t.GameNote = NoteText(s, p, kind);
        }
      }
    }
  return t;
}

void StoreScheduleLeaderTexts(int k, const ScheduleLeaderTexts& texts) {
  if (k < 1 || k > MaxScheduleGames) return;
  ScheduleGame& e = Schedule.ScheduleGames[k];
  // SummaryText4 is not written here.
  if (!texts.Rushing.empty()) e.SummaryText1 = texts.Rushing;
  if (!texts.Receiving.empty()) e.SummaryText2 = texts.Receiving;
  if (!texts.Passing.empty()) e.SummaryText3 = texts.Passing;
  if (!texts.GameNote.empty()) e.SummaryText5 = texts.GameNote;
}

std::string BuildLeaderLine(int line) {
  if (line < 1 || line > 12) return "";
  const int side = 2 - line % 2;
  const int group = (line + 1) / 2;
  // Turns a member pointer into the (side, slot) figure ThresholdLine expects. The pointer is
  // captured by value, so the result stays valid after `stat` returns.
  auto stat = [](auto member) { return [member](int s, int p) { return static_cast<int>(GameLine(s, p).*member); }; };
  switch (group) {
    case 1:
      return ThresholdLine(side, stat(&PlayerSeasonStats::RushYards), 200, 1, 1, [](int s, int p, const std::string&) {
        const PlayerSeasonStats& g = GameLine(s, p);
        return LastName(s, p) + " " + N(g.RushAttempts) + "/" + N(g.RushYards) + Touchdowns(g.RushTouchdowns);
      });
    case 2:
      // Receivers are ranked by catches, not yards, and 20 or more catches rank alike.
      return ThresholdLine(side, stat(&PlayerSeasonStats::Receptions), 20, 1, 1, [](int s, int p, const std::string&) {
        const PlayerSeasonStats& g = GameLine(s, p);
        return LastName(s, p) + " " + N(g.Receptions) + "/" + N(g.ReceivingYards) + Touchdowns(g.ReceivingTouchdowns);
      });
    case 3:
      return ThresholdLine(side, stat(&PlayerSeasonStats::PassYards), 300, 10, 10, [](int s, int p, const std::string&) {
        const PlayerSeasonStats& g = GameLine(s, p);
        return LastName(s, p) + " " + N(g.PassAttempts) + "/" + N(g.PassCompletions) + " " + N(g.PassYards) + " Yds" +
               Touchdowns(g.PassTouchdowns) + CountWords(g.PassInterceptions, " Int", " Int");
      });
    case 4:
      return ThresholdLine(side, DefenseFigure, 20, 8, 1, DefenseItem);
    case 5:
      // GamesOut decides who is listed and in what order, from 2 up, but the printed number is
      // again CurrentInjury less 1.
      return ThresholdLine(side, stat(&PlayerSeasonStats::GamesOut), 16, 2, 1, [](int s, int p, const std::string&) {
        return LastName(s, p) + " " + N(static_cast<long long>(League.SlotPlayerIds[s][p].CurrentInjury) - 1);
      });
    default:
      return BigPlaysLine(side);
  }
}

// Indexes League without checking, so the caller must pass side 1 or 2 and a slot from 1 to
// RosterSize.
std::string BuildStarLine(int side, int p) {
  const PlayerSeasonStats& g = GameLine(side, p);
  std::string text;
  if (g.RushAttempts > 0 || g.Receptions != 0) {
    const std::string rush =
        g.RushAttempts > 0 ? "Rush " + N(g.RushAttempts) + "/" + N(g.RushYards) + " " + Touchdowns(g.RushTouchdowns) : "";
    const std::string rec = g.Receptions != 0 ? "Rec " + N(g.Receptions) + "/" + N(g.ReceivingYards) + " " +
                                                    Touchdowns(g.ReceivingTouchdowns)
                                              : "";
    // Equal yards put receiving first. When one part is empty, the other stands without a comma.
    const bool rushFirst = g.ReceivingYards < g.RushYards;
    const std::string& first = rushFirst ? rush : rec;
    const std::string& second = rushFirst ? rec : rush;
    text = first + (!first.empty() && !second.empty() ? ", " : "") + second;
  }
  if (IsQuarterback(side, p)) {
    // Replaces the rushing and receiving text built above. A quarterback's runs return only as a
    // short addition, for 20 yards or more or a touchdown, and only while the text is under 30
    // characters.
    text = N(g.PassAttempts) + "/" + N(g.PassCompletions) + " " + N(g.PassYards) + " Yds" + Touchdowns(g.PassTouchdowns) +
           CountWords(g.PassInterceptions, " Int", " Int");
    if (text.size() < 30 && (g.RushYards > 19 || g.RushTouchdowns != 0))
      text += ", Run " + N(g.RushAttempts) + "/" + N(g.RushYards) + Touchdowns(g.RushTouchdowns);
  }
  const bool defender = !Trim(League.SlotPlayerIds[side][p].DefensePosition).empty();
  // Defensive figures are appended to whatever offense text exists, so a two-way player shows
  // both.
  if (defender && (g.Tackles != 0 || g.Sacks != 0 || g.Interceptions != 0 || g.ForcedFumbles != 0)) {
    auto add = [&text](const std::string& item) { text += (text.size() > 1 ? ", " : "") + item; };
    if (g.Interceptions != 0)
      add((g.Interceptions == 1 ? std::string(" Int") : N(g.Interceptions) + " Int") + Touchdowns(g.InterceptionTouchdowns));
    if (g.Sacks != 0) add(g.Sacks == 1 ? std::string("Sack") : N(g.Sacks) + " Sacks");
    if (g.ForcedFumbles != 0) add(g.ForcedFumbles == 1 ? std::string("FF") : N(g.ForcedFumbles) + " FF");
    // From here on, figures are added only while the text is still under 40 characters, which
    // keeps the rarer plays above ahead of them.
    if (g.Tackles != 0 && text.size() < 40) add(g.Tackles == 1 ? std::string("Tk") : N(g.Tackles) + " Tk");
    if (g.PassesDeflected > 2 && text.size() < 40) add(N(g.PassesDeflected) + " Def");
    if (g.Hurries > 2 && text.size() < 40) add(N(g.Hurries) + " Hurry");
  }
  return Left(LastName(side, p) + ": " + Trim(text), 60);
}

void BuildGameSummaryRecord() {
  const int k = Game.SelectedScheduleGame;
  if (k < 1 || k > MaxScheduleGames) return;
  // A fresh record: a game posted again leaves nothing of its first posting behind.
  ScheduleGameDetail d;
  d.Marker = ScheduleGameDetail::InitialisedMarker;
  d.ScoringLineCount = ToByte(static_cast<long long>(Game.ScoringLineCount));
  // The clamp bounds the copy: a negative count copies nothing, and a count that is too large
  // stops at MaxScoringLines.
  const int lines = std::clamp(Game.ScoringLineCount, 0, MaxScoringLines);
  for (int i = 1; i <= lines; ++i) d.ScoringLines[i] = Left(Game.ScoringLines[i], 100);
  // Leader lines are stored from index 0, unlike the scoring lines, which start at 1.
  for (int line = 1; line <= 12; ++line) d.LeaderLines[line - 1] = Left(BuildLeaderLine(line), 100);
  const int side = EndOfGame.GameStarSide, star = EndOfGame.GameStarPlayer;
  d.StarSide = ToByte(static_cast<long long>(side));
  d.StarPlayer = ToByte(static_cast<long long>(star));
  // This is the range check BuildStarLine relies on. Without a valid star, StarLine stays as the
  // fresh record has it.
  if (side >= 1 && side <= 2 && star >= 1 && star <= RosterSize) d.StarLine = BuildStarLine(side, star);
  Schedule.ScheduleGameDetails[k] = d;
}

}  // namespace gv

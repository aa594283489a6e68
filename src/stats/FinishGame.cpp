#include "stats/FinishGame.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "session/DisplayState.h"
#include "session/GameScreen.h"
#include "engine/EngineHooks.h"
#include "league/EraTable.h"
#include "engine/FilmRecord.h"
#include "engine/GameSnapshot.h"
#include "engine/Quarters.h"
#include "engine/GameState.h"
#include "engine/InjuryTexts.h"
#include "session/GameWindowState.h"
#include "league/CoachFiles.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/RecordBook.h"
#include "league/Playoffs.h"
#include "league/Schedule.h"
#include "league/SessionFlags.h"
#include "league/TeamFiles.h"
#include "league/SharedScreenState.h"
#include "platform/Dice.h"
#include "platform/HeldMessages.h"
#include "platform/Journal.h"
#include "platform/JournalAhead.h"
#include "platform/Numbers.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "platform/Today.h"
#include "engine/lineups/LineupWork.h"
#include "stats/GameDone.h"
#include "stats/GameFilm.h"
#include "stats/GameSummary.h"
#include "stats/LeaderBoards.h"
#include "stats/PlayerGameScores.h"
#include "stats/PlayStatsState.h"
#include "stats/SeasonUpdate.h"
#include "stats/SummaryLines.h"
#include "session/PeerMessages.h"

namespace gv {

EndOfGameState EndOfGame;
EndOfGameHooks EndOfGameServices;

namespace {

bool OnSide(int side, int p) {
  const int t = League.SlotTeamNumber[side];
  return t != 0 && League.SlotPlayerIds[side][p].TeamNumber == t;
}

std::string UpperGameType() { return UCase(Trim(Session.GameType)); }

void NoteNotWritten(std::string& list, const std::string& name) {
  if (list.find(name) == std::string::npos) list += (list.empty() ? "" : ", ") + name;
}

// The game after playoff game g in the bracket (0 after the championship).
int NextPlayoffGame(int g) {
  if (g >= 1 && g <= 8) return 8 + (g + 1) / 2;
  if (g >= 9 && g <= 14) return 13 + (g - 9) / 2;
  return 0;
}

void ResetKickingRoles() {
  for (int s : {1, 2}) {
    League.KickoffKicker[s] = 0;
    League.FieldGoalKicker[s] = 0;
    League.Punter[s] = 0;
    League.PuntReturner1[s] = 0;
    for (int r = 1; r <= 3; ++r) League.KickReturners[s][r] = 0;
    League.HolderPlayer[s] = 0;
    League.LongSnapperPlayer[s] = 0;
  }
}

void EmptyGameSlots() {
  // Every entry takes the value of one empty record made once, instead of a record of its
  // own built, moved in and thrown away for each of them.
  static const PlayerIdentity noPlayer{};
  static const PlayerSeasonStats noStats{};
  static const Stat2000Record noBlock{};
  static const TeamRecord noTeam{};
  for (int s : {1, 2}) {
    League.SlotPlayerIds[s].Fill(noPlayer);
    for (int set = 1; set <= StatSetCount; ++set) {
      League.SlotPlayerStats[set][s].Fill(noStats);
      League.SlotTeamStatBlocks[set][s].Fill(noBlock);
    }
    League.SlotTeam[s] = noTeam;
  }
}

}  // namespace

EndOfGameHooks::EndOfGameHooks()
    : ShowGameOver(ShowGameOverDisplay) {}

int GameNumberFromScores(double term) {
  RecordFile scores(Folders.LeagueFolder + "SCORES", ScoreRecord::RecordLength);
  return static_cast<int>(Int(static_cast<double>(scores.LengthBytes()) / 80.0 + term)) + 1;
}

std::string BoxFileName(int gameNumber, const std::string& gameType) {
  return (UCase(Trim(gameType)) == "S" ? "BOXS" : "BOX") + std::to_string(gameNumber) + ".BOX";
}


void CompleteOvertimeTouchdownLines() {
  GameState& g = Game;
  if (g.GameQuarter <= 4 || std::abs(g.TeamScore[1] - g.TeamScore[2]) != 6) return;
  g.PlayTimeText = MakePlayTimeText(g.GameQuarter, g.QuarterSecondsLeft);
  if (g.OvertimeGame == "Y")
    g.DriveResultText = "Touchdown, " + Trim(League.SlotTeam[1].Abbreviation) + Str(static_cast<long long>(g.TeamScore[1])) +
                        " " + Trim(League.SlotTeam[2].Abbreviation) + Str(static_cast<long long>(g.TeamScore[2]));
  if (!g.DriveResultText.empty()) CloseDriveLine();
  if (g.OvertimeGame == "Y") {
    const int n = std::clamp(g.ScoringLineCount, 1, MaxScoringLines);
    const std::string line = Trim(g.ScoringLines[n]);
    const std::string score = RightJustify(std::to_string(g.TeamScore[1]), 2) + "-" + std::to_string(g.TeamScore[2]);
    // A line timed at another moment than the clock shows now keeps its time: a touchdown made
    // as an overtime period's clock ran out, whose period's end moved the clock on.
    const bool timedElsewhere = StartsWithPeriodClock(line) && line.rfind(Trim(g.PlayTimeText), 0) != 0;
    const std::string timed = timedElsewhere ? line : g.PlayTimeText + line;
    // The line ends at the final score: one no try closed gets it here.
    g.ScoringLines[n] = EndsWith(line, " " + Trim(score)) ? timed : PadField(Left(timed, 82), 82) + " " + score;
  }
}

bool AdvancePlayoffBracket(int gameNumber) {
  const int g = Game.PlayoffGameNumber;
  if (g < 1 || g > PlayoffGames) return true;
  LoadPlayoffs();
  const int index = std::clamp(Playoffs.CurrentPlayoffIndex, 1, PlayoffBracketCount);
  PlayoffBracket& b = Playoffs.PlayoffBrackets[index];
  const int winnerSide = Game.TeamScore[2] > Game.TeamScore[1] ? 2 : 1;  // a tie advances the visitor
  const auto winner = static_cast<uint8_t>(League.SlotTeamNumber[winnerSide]);
  const auto loser = static_cast<uint8_t>(League.SlotTeamNumber[3 - winnerSide]);
  b.ResultNumbers[g] = ToInt16(static_cast<long long>(gameNumber));
  b.VisitorScores[g] = ToByte(static_cast<long long>(Game.TeamScore[1]));
  b.HomeScores[g] = ToByte(static_cast<long long>(Game.TeamScore[2]));
  b.Winners[g] = winner;
  if (const int next = NextPlayoffGame(g); next > 0) {
    uint8_t& first = b.HomeTeams[next];
    uint8_t& second = b.VisitingTeams[next];
    if (first == winner || second == winner) {
      // Already moved on (the game was posted before): he stays where he is.
    } else if (first != 0 && second != 0) {
      // A replayed game: the entry its loser took goes to the winner.
      if (first == loser) first = winner;
      else if (second == loser) second = winner;
    } else if (first == 0) {
      first = winner;
    } else {
      second = winner;
    }
  }
  return SavePlayoffs();
}

void HealScheduledGameInjuries() {
  GameState& g = Game;
  for (int side : {1, 2}) {
    for (int p = 1; p <= RosterSize; ++p) {
      const int a = RandomRoll(5);
      const int b = RandomRoll(5);
      if (!OnSide(side, p) || a != 1 || g.InjuryStatusUpdate.size() >= 50) continue;
      PlayerIdentity& id = League.SlotPlayerIds[side][p];
      PlayerSeasonStats& real = League.SlotPlayerStats[1][side][p];
      PlayerSeasonStats& season = League.SlotPlayerStats[2][side][p];
      PlayerSeasonStats& game = League.SlotPlayerStats[3][side][p];
      const int c = id.CurrentInjury;
      if (!(c > 1 && c < b + 15) || game.Games != 0) continue;
      // Games he may miss in all.
      const int year = real.SeasonYearOffset + 1850;
      const double perSeason = EraValue(Era.EraGamesPerSeason, 1, year);
      double mayMiss = perSeason - real.Games;
      const double limit = (10.0 - League.SlotPlayerTraits[side][p].Durability) * perSeason / 10.0;
      mayMiss = LeagueRules.AlternateReality == 1 ? limit : std::min(mayMiss, limit);
      // Games missed so far.
      int missed = League.SlotTeamGamesPlayed[side] - season.Games + 1;
      if (LeagueRules.PlayoffModule == 1) {
        const int team = League.SlotTeamNumber[side];
        if (team >= 1 && team <= MaxTeamNumber) missed += League.GamePlans[team].RegularSeasonGamesMissed[p];
      }
      int left = 0;
      bool healed = false;
      if (RandomRoll(2) == 1) {
        left = c - 1;
        int r = RandomRoll(3), q = RandomRoll(5);
        if (r == 1 && left >= q) --left;
        r = RandomRoll(5);
        q = RandomRoll(7);
        if (r == 1 && left >= q) --left;
        left = std::max(left, 1);
        if (left == 1) {
          healed = true;
          g.InjuryStatusUpdate += Trim(League.PlayerLastNames[side][p]) + " OK,";
          League.SlotPlayerTraits[side][p].InjuryKindLetter.clear();
        }
      } else {
        if (!(c + missed - 1 < mayMiss)) continue;
        left = c + 1;
        if (RandomRoll(5) == 1 && left + missed - 1 < mayMiss) ++left;
        if (RandomRoll(7) == 1 && left + missed - 1 < mayMiss) ++left;
      }
      if (!healed)
        g.InjuryStatusUpdate += Trim(League.PlayerLastNames[side][p]) + "(" + Trim(League.SlotTeam[side].Abbreviation) +
                                ") " + std::to_string(left - 1) + (left - 1 == 1 ? " Week" : " Weeks") + ", ";
      id.CurrentInjury = ToByte(static_cast<long long>(left));
      game.GamesOut = ToByte(static_cast<long long>(left));
      season.GamesOut = ToByte(static_cast<long long>(left - 1));
    }
  }
}

void PostScheduleEntry(int gameNumber, std::string& notWritten) {
  const int k = Game.SelectedScheduleGame;
  if (k < 1 || k > MaxScheduleGames) return;
  ScheduleGame& e = Schedule.ScheduleGames[k];
  const int v = Game.TeamScore[1], h = Game.TeamScore[2];
  e.Status = "P";
  e.FinalScore = Left(std::to_string(v) + "-" + std::to_string(h), 5);
  e.RecordsStoredMarker = 99;
  // Each team's record after this game (the season update adds the result to the teams).
  for (int s : {1, 2}) {
    const TeamRecord& t = League.SlotTeam[s];
    const int own = Game.TeamScore[s], opp = Game.TeamScore[3 - s];
    e.WinsBefore[s] = ToByte(static_cast<long long>(t.Wins) + (own > opp ? 1 : 0));
    e.LossesBefore[s] = ToByte(static_cast<long long>(t.Losses) + (own < opp ? 1 : 0));
    e.TiesBefore[s] = ToByte(static_cast<long long>(t.Ties) + (own == opp ? 1 : 0));
  }
  // The texts tell the game as it ended, before the injured players heal.
  const ScheduleLeaderTexts texts = WorkOutScheduleLeaderTexts();
  HealScheduledGameInjuries();
  StoreScheduleLeaderTexts(k, texts);
  e.BoxNumber = ToInt16(static_cast<long long>(gameNumber));
  {
    RecordFile sked(Folders.LeagueFolder + "SKED", ScheduleGame::RecordLength);
    sked.WriteRecord(k, e);
    if (!sked.Flush()) NoteNotWritten(notWritten, "SKED");
  }
  BuildGameSummaryRecord();
  // Summaries the writers did not write are named and left as they are: the game is posted
  // without its summary.
  if (ScheduleSummaryDamaged(k, true)) return;
  RecordFile sked2(Folders.LeagueFolder + "SKED2", ScheduleGameDetail::RecordLength);
  sked2.WriteRecord(k, Schedule.ScheduleGameDetails[k]);
  if (!sked2.Flush()) NoteNotWritten(notWritten, "SKED2");
}

namespace {

// A league game enters the all-time record book (of the data tree) when the league keeps one;
// playoff games stay out of the books.
bool AllTimeBookInPosting() { return LeagueRules.AllTimeRecords == 1 && Session.PlayoffGame != "Y"; }

// The league files a league game's posting writes in the league folder. Of the large files it names the
// records it rewrites (the game's schedule records, both teams' scouting, game plan and
// last-game records), so their old bytes go to the journal with the rest at once; the rosters
// are rewritten record by record, journaling the records that change.
std::vector<FileAhead> LeagueGamePostingFiles(int gameNumber) {
  std::vector<int> teams;
  for (int s : {1, 2}) {
    const int t = League.SlotTeamNumber[s];
    if (t >= 1 && t <= MaxTeamNumber) teams.push_back(t);
  }
  auto teamRecords = [&](int64_t length) {
    std::vector<ByteRange> ranges;
    for (const int t : teams) ranges.push_back(RecordRange(TeamFileRecordNumber(t), 1, length));
    return ranges;
  };
  std::vector<FileAhead> files;
  // Tables the posting rewrites whole but changes in a few records: their old lengths now, the
  // bytes that change as they are written (held until the commit).
  for (const char* name : {"BIGGAME", "RECORDS", LeaderBoardsFileName}) files.push_back(RangesOnly(LeagueFilePath(name), {}));
  // The game's text, replaced whole.
  files.push_back({LeagueFilePath("TEMPGRV.TXT")});
  // The schedule changes in the game's records only.
  const int k = Game.SelectedScheduleGame;
  const bool scheduled = Game.ScheduledGame == "Y" && k >= 1 && k <= MaxScheduleGames;
  std::vector<ByteRange> sked, sked2;
  if (scheduled) {
    sked.push_back(RecordRange(k, 1, ScheduleGame::RecordLength));
    sked2.push_back(RecordRange(k, 1, ScheduleGameDetail::RecordLength));
  }
  files.push_back(RangesOnly(LeagueFilePath("SKED"), std::move(sked)));
  files.push_back(RangesOnly(LeagueFilePath("SKED2"), std::move(sked2)));
  // Tables of a record (or a run of records) a team: the posting changes only both teams'.
  for (const auto& [name, length] : {std::pair{TeamsFileName, TeamRecord::RecordLength},
                                     std::pair{TeamMiscFileName, TeamMisc::RecordLength},
                                     std::pair{"FbCoaches", CoachRecord::RecordLength},
                                     std::pair{OffenseScoutingFileName, ScoutingRecord::RecordLength},
                                     std::pair{DefenseScoutingFileName, ScoutingRecord::RecordLength},
                                     std::pair{"FbGameplan", TeamGamePlan::RecordLength}})
    files.push_back(RangesOnly(LeagueFilePath(name), teamRecords(length)));
  // The game lines of both teams' players: only the bytes that change are journaled, as they
  // are written (most of the 200 records change in a few fields, many not at all).
  files.push_back(RangesOnly(LeagueFilePath(GameDataFileName), {}));
  // The game's film and box score, new files named by the game.
  files.push_back({LeagueFilePath(FormFilmFileName())});
  files.push_back({LeagueFilePath(BoxFileName(gameNumber, UpperGameType()))});
  files.push_back({LeagueFilePath("SCORES"), true});
  files.push_back({LeagueFilePath("FBInjuryHistory.txt"), true});
  for (const int t : teams) AddRosterFilesAhead(files, LeagueFilePath(RosterFileName(t)));
  // Last, the all-time record book of the data tree (its own journal, begun once the league's
  // entries above are on the disk with the link to it).
  if (AllTimeBookInPosting()) files.push_back(RangesOnly(AllTimeRecordBookFolderOfData() + RecordBookFileName, {}));
  return files;
}

}  // namespace

namespace {
// The game's end after its posting (or its refusal): the game-over display, the slots emptied,
// the session ended and the autoplay run told.
void EndGameSession();

// The internet client hears that the game is over, with its final box: what the host's league
// now holds, and `note` (what the host's user is told) when it did not post the game.
void TellPeerTheGameIsOver(const std::string& note) {
  if (Game.InternetHostActive != "Y") return;
  EndOfGame.PeerPostingNote = note;
  CurrentPeerMessages().SendGameDone();
}
}  // namespace

void FinishGame() {
  GameState& g = Game;
  // 1. A game abandoned from autoplay is not recorded (the injury history keeps the lines it
  // wrote while it was played).
  if (g.AutoplayExitRequested == 1) {
    SavePendingInjuryHistory();
    return;
  }
  // 2-3. Best players, the game situation's flags and the date.
  ChooseTopPlayers();
  g.BlowoutFlag = "N";
  g.CrunchTime = 0;
  Lineup.SnapSubstitutionActive = 0;
  EndOfGame.GameDateText = TodayDateText();
  // 4. A game won by an overtime touchdown.
  CompleteOvertimeTouchdownLines();
  // 5. An internet game: the peer hears that the game is over once the posting has said
  // whether the host's league holds it (below), with the teams' records as they were before it.
  if (g.InternetHostActive == "Y") g.InternetGame = "Y";
  g.ChallengeableCall.clear();
  // 6. The posting runs once.
  if (g.GameFinished == "Y") {
    TellPeerTheGameIsOver(EndOfGame.PeerPostingNote);
    return;
  }
  for (int s = 1; s <= 2; ++s) {
    EndOfGame.RecordsBeforeGame[s][1] = League.SlotTeam[s].Wins;
    EndOfGame.RecordsBeforeGame[s][2] = League.SlotTeam[s].Losses;
    EndOfGame.RecordsBeforeGame[s][3] = League.SlotTeam[s].Ties;
  }
  EndOfGame.RecordsBeforeKept = true;
  EndOfGame.PeerPostingNote.clear();
  g.GameFinished = "Y";
  EndOfGame.FilesNotWritten.clear();
  std::string& notWritten = EndOfGame.FilesNotWritten;
  const std::string type = UpperGameType();
  // The copies of this game saved while it was played, named before the posting adds the game
  // to the teams' records (a game off the schedule takes its week from them).
  const std::string copies = SnapshotGameName();

  // Everything the posting writes in the league folder is one save: a failed write, or a
  // program killed half-way, leaves the league as it was before the game (the next open rolls
  // an unfinished posting back), so the game can be posted again and nothing is counted twice.
  const int entry = g.SelectedScheduleGame;
  const bool scheduled = g.ScheduledGame == "Y" && entry > 0 && entry <= MaxScheduleGames;
  // A scheduled game holds one result: a game already posted (its copy resumed after another
  // path played it, or a second window's run) is not posted again, and its copies go.
  if (scheduled && ScheduledGamePosted(entry)) {
    g.GameOver = "Y";
    RemoveSnapshotsOfGame(copies);
    ForgetPendingInjuryHistory();
    // Memory follows the files: the schedule as the league holds it, the page drawn afresh.
    LoadSchedule();
    SharedScreen.GamePostedSinceNews = true;
    const std::string told = std::string(GameAlreadyPlayedText) +
                             " This game's result is in the league already: it was not posted again, and the league "
                             "was left as it was.";
    TellPeerTheGameIsOver(told);
    ShowMessage(told, "End of game", MsgButtons::Ok, MsgIcon::Exclamation);
    EndGameSession();
    return;
  }
  ScheduleGame entryBefore;
  ScheduleGameDetail detailBefore;
  if (scheduled) {
    entryBefore = std::as_const(Schedule).ScheduleGames[entry];
    detailBefore = std::as_const(Schedule).ScheduleGameDetails[entry];
  }
  // The saves the posting runs would each tell their own failure: the posting tells it once.
  MessagesHeld saves;
  SaveTransaction posting(Folders.LeagueFolder);
  // The all-time record book lies in the data tree: its folder is part of the same save.
  if ((type == "L" || type == "D") && AllTimeBookInPosting()) posting.Include(MakeAllTimeRecordBookFolder());
  // The posting's changes of bytes its files hold already reach them at its end, the journal
  // put on the disk once for them all, and the files then together.
  posting.WriteAtCommit();
  // The game's number, from the scores kept so far: they gain this game's lines only in the
  // season update, so the number holds until then.
  const int gameNumber = GameNumberFromScores();
  // A league game's posting changes the same files every time: the journal takes them all
  // at once and reaches the disk once, instead of once before each file's first change.
  if ((type == "L" || type == "D") && !JournalFilesAhead(LeagueGamePostingFiles(gameNumber)))
    NoteNotWritten(notWritten, JournalFileName);

  StoreLastGameFigures();
  if (type != "E" && !WriteFreshGameFilm()) NoteNotWritten(notWritten, GameRecords.FilmFileName);
  if (Session.PlayoffGame == "Y" && g.PlayoffGameNumber > 0 && !AdvancePlayoffBracket(GameNumberFromScores(0.9)))
    NoteNotWritten(notWritten, PlayoffsFileName);
  int week = 0;
  if (scheduled) {
    week = Schedule.ScheduleGames[entry].Week;
    PostScheduleEntry(gameNumber, notWritten);
  }
  if (RTrim(LeagueRules.TenMinuteTicker) != "Y" && g.InstantGame != "Y" && g.QuickAutoGame != "Y")
    CurrentGameScreen().RedrawField();
  g.GameOver = "Y";
  if (g.ScheduleGameIndex < 1) g.ScheduleGameIndex = 1;
  ChooseGameMvp();
  EndOfGame.GameNumber = gameNumber;
  if (type == "L" || type == "D") UpdateSeasonAfterLeagueGame(EndOfGame.GameNumber, week, notWritten);
  ResetKickingRoles();
  if (type != "E") {
    g.GameFileName = BoxFileName(EndOfGame.GameNumber, type);
    if (!Engine.WriteBoxScoreFile()) NoteNotWritten(notWritten, g.GameFileName);
  }
  League.CurrentStatSet = 3;
  if (type == "L") UpdateLeaderBoards();
  // The game's injury history lines go into the history with the rest of its posting.
  if (!WritePendingInjuryHistory()) NoteNotWritten(notWritten, "FBInjuryHistory.txt");
  // The all-time record book of the data tree is part of the same save: the game reaches it
  // exactly when it reaches the league.
  if ((type == "L" || type == "D") && !UpdateAllTimeRecordBook()) NoteNotWritten(notWritten, "RECORDS");
  bool posted = false;
  if (notWritten.empty()) {
    posted = posting.Commit();
  } else {
    posting.Rollback();
  }
  saves.Release();
  if (posted) TellPeerTheGameIsOver("");
  if (posted) saves.Held().ShowHeld();
  if (posted) {
    ForgetPendingInjuryHistory();
    // A posted game is not resumed: its saved copies would post it again.
    if (type != "E") {
      RemoveSnapshotsOfGame(copies);
      SharedScreen.GamePostedSinceNews = true;
    }
  } else {
    // The user is told what failed and why, as the save found it (the write or sync that
    // failed first: the others then fail for that alone); else the files the posting found
    // unwritten.
    if (const std::string failed = posting.FailedFiles(); !failed.empty()) notWritten = failed;
    if (notWritten.empty()) notWritten = "the league files";
    // Memory follows the files: the schedule entry is as before the game (and off an
    // autoplay run, which would otherwise play it again at once), the boards as on the disk.
    if (scheduled) {
      Schedule.ScheduleGames[entry] = entryBefore;
      Schedule.ScheduleGameDetails[entry] = detailBefore;
      if (Schedule.ScheduleGames[entry].Status == "N") Schedule.ScheduleGames[entry].Status = "U";
    }
    if (type == "L") LoadLeaderBoards();
    // The teams' records too: the box of a game the league does not hold counts it in none.
    for (int s = 1; s <= 2; ++s) {
      League.SlotTeam[s].Wins = static_cast<uint8_t>(EndOfGame.RecordsBeforeGame[s][1]);
      League.SlotTeam[s].Losses = static_cast<uint8_t>(EndOfGame.RecordsBeforeGame[s][2]);
      League.SlotTeam[s].Ties = static_cast<uint8_t>(EndOfGame.RecordsBeforeGame[s][3]);
    }
    // The league is said to be as before only when the rollback put every file back; else
    // its journal stays and the league's next opening finishes the rollback.
    const std::string told = "The game could not be posted: these files could not be written: " + notWritten +
                             (posting.LeftAsBefore()
                                  ? ". The league was left as it was before the game."
                                  : ". The league could not be put back as it was before the game yet: that is done "
                                    "when the league is next opened.") +
                             EndOfGame.UnpostedGameNote;
    // The caller hears it at once, before the host's user answers his box.
    TellPeerTheGameIsOver(told);
    ShowMessage(told, "End of game", MsgButtons::Ok, MsgIcon::Exclamation);
  }
  EndGameSession();
}

namespace {

void EndGameSession() {
  GameState& g = Game;
  // 18. The second-monitor window closes with the game; then the game-over display.
  if (g.QuickAutoGame != "Y") {
    if (Display.SecondWindowShown == 1) {
      DisplayHooks.ServeSecondWindow(false);
      Display.SecondWindowShown = 0;
    }
    EndOfGameServices.ShowGameOver();
  }
  // 19. The next game loads its teams again.
  EmptyGameSlots();
  Session.GameSessionActive = "N";
  g.InstantGame = "N";
  g.GameFinished = "Y";
  if (g.ScheduledGame != "Y") SharedScreen.SkipNewsRebuild = false;
  // 20. The autoplay run goes on with its next game.
  g.GameFinishedForAutoplay = 1;
  if (Session.CoachType[1] == "C" && Session.CoachType[2] == "C" && NowPlaying.NowPlayingView)
    StatsServices.UpdateNowPlayingBox();
}

}  // namespace

}  // namespace gv

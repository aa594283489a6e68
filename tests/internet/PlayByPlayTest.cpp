// The play the host ran, sent to the client (PLAYBYPLAY): its bytes at their offsets, what the
// client takes of it and how it shows the play between its two answers, the limits past which
// a message is dropped whole, and the host's waits for those answers on the session's socket.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "engine/specialteams/KickoffState.h"
#include "engine/specialteams/PuntState.h"
#include "session/GameFormModel.h"
#include "session/InternetLink.h"
#include "internet/InternetPlay.h"
#include "internet/InternetSession.h"
#include "internet/PlayByPlayMessage.h"
#include "league/LeagueState.h"
#include "league/PlayerRecords.h"
#include "league/SessionFlags.h"
#include "narration/NarrationDisplay.h"
#include "narration/NarrationLines.h"
#include "narration/PlayPresentation.h"
#include "platform/Services.h"
#include "platform/Sockets.h"
#include "platform/Texts.h"
#include "support/SnapFixture.h"
#include "platform/RecordCodec.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

int PbpU8At(const std::string& m, std::size_t at) { return static_cast<uint8_t>(m[at]); }
int PbpI16At(const std::string& m, std::size_t at) {
  return static_cast<int16_t>(static_cast<uint16_t>(PbpU8At(m, at) | (PbpU8At(m, at + 1) << 8)));
}
double PbpDoubleAt(const std::string& m, std::size_t at) {
  double v = 0;
  std::memcpy(&v, m.data() + at, 8);
  return v;
}
void PbpPutI16(std::string& m, std::size_t at, int v) {
  m[at] = static_cast<char>(v & 0xFF);
  m[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}
void PbpPutText(std::string& m, std::size_t at, std::size_t width, const std::string& text) {
  m.replace(at, width, PadField(text, static_cast<int>(width)));
}

std::vector<std::string> PbpSentKinds() {
  std::vector<std::string> kinds;
  for (const auto& [route, text] : InternetLink.Sent) kinds.push_back(RTrim(text.substr(0, 20)));
  return kinds;
}

// Bytes reach the socket's buffer without the arrival event: only a receive pass takes them.
void PbpArrivesQuietly(FakePeerSocket& sock, const std::string& bytes) {
  auto arrival = std::move(sock.DataArrival);
  sock.DataArrival = nullptr;
  sock.Receive(bytes);
  sock.DataArrival = std::move(arrival);
}

// A fixed play on the host: a pass of side 2 against side 1, whose defence doubles three
// receivers, blitzes two and plays a zone.
void SetFixedPlay() {
  GameState& g = Game;
  NarrationState& n = Narration;
  ResetNarrationLines();
  for (int i = 1; i <= 55; ++i) OpenNarrationLine("line " + std::to_string(i));
  for (int i = 1; i <= 55; ++i) {
    n.NarrationLineSound[i] = static_cast<uint8_t>(i);
    n.NarrationLineCrowdCue[i] = static_cast<uint8_t>(100 + i);
    n.NarrationLineVolume[i] = i / 100.0;
    n.NarrationLineCodes[i] = static_cast<int16_t>(i % 3);
  }
  n.NarrationFirstLine = 1;
  n.FlagNarrationLine = 7;
  n.FirstDownNarrationLine = 9;
  n.FumbleNarrationLine = 0;
  n.AudibleNarrationLine = 2;
  n.PlayEndLine = 12;
  n.NarratorSynopsis = "Deep ball caught";
  n.SynopsisNotes = ", third down";
  n.PasserName = "Kessler";
  n.BallCarrierName = "Ortega";
  n.EventNarrationLines[1] = "set up";
  n.EventNarrationLines[25] = "last event";
  g.OffenseSide = 2;
  g.DefenseSide = 1;
  g.NarrationOffenseSide = 2;
  g.OffensePlayCall = "PASS";
  g.PlayCategory = 2;
  g.DefensiveCall = "COVER";
  g.CoverageType = "ZONE";
  g.SideCoverageType[1] = "ZONE";
  g.SideCoverageType[2] = "MAN";
  g.CoverageDepth = "DEEP";
  g.DefensiveRunFocus = "INSIDE";
  g.RunSupport = "SAFETY";
  g.DefensiveStyle = "AGGRESSIVE";
  g.KeyedRunner = 21;
  g.DoubledReceivers[1] = 81;
  g.DoubledReceivers[2] = 82;
  g.DoubledReceivers[3] = 83;
  g.BlitzFlags.Fill(0);
  g.BlitzFlags[51] = 1;
  g.BlitzFlags[100] = 1;
  g.BlitzerCount = 9;  // the host's own count is not sent: the client counts the flags
  g.BallCarrier = 81;
  g.TacklerRosterSlot = 30;
  g.PursuitDefender1 = 31;
  g.PursuitDefender4 = 100;
  g.YardsGained = -4;
  g.KickDistance = 300;
  g.PassResult = "C";
  g.KickResultCode = "";
  g.PlayboxState = "DEFENSE";
  g.YardsToGoal = 63;
  g.OffenseFormation = 13;
  g.DefenseFormation = 16;
  g.TryChoice = "TRYONE";
  g.PreSnapFoul = "N";
  g.BadSnapOdds = 250.5;
  g.ReturnerName = "Banks";
  g.LineInjuredSide[3] = 1;
  g.LineInjuredSlot[3] = 44;
  g.LineSeriousInjurySide[50] = 2;
  g.LineSeriousInjurySlot[50] = 99;
  g.PlayerEjected[2][100] = 1;
  g.DirectSnapSlot = 0;
  Kickoff.KickoffReturnerIndex = 2;
  const int play = g.PlayCount + 1;
  g.PlayOffenseSide[play] = 2;
  g.PlayOffenseCallText[play] = "Pass right  deep";
  g.PlayDefenseCallText[play] = "Cover 3";
  g.PlayResultText[play] = " 24";
  g.PlayAnalysisRunAverage[play] = 3.75;
  g.PlayAnalysisGainPct[play] = -7;
  g.PlayAnalysisFirstDownPct[play] = -2;  // not above 0: sent as 0
  g.PlayAnalysisCompletionPct[play] = 61.5;
  g.PlayAnalysisDumpPctB[play] = 12.5;
  Punt.PlayAnalysisPuntBlockChance[play] = 0.25;
  g.PlayAnalysisExtraPointChance[play] = 98;
  g.PlayAnalysisSackDiff[play] = -1.5;
  // Players of their slot's team have their injury letter and rest; slot 7 of side 1 holds a
  // player of another team.
  League.SlotPlayerTraits[1][5].InjuryKindLetter = "q";
  League.RestPlaysLeft[1][5] = 3;
  League.SlotPlayerTraits[2][40].InjuryKindLetter = "o";
  League.SlotPlayerIds[1][7].TeamNumber = 77;
  League.SlotPlayerTraits[1][7].InjuryKindLetter = "d";
  League.RestPlaysLeft[1][7] = 4;
}

class PlayByPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::SetUpMidfieldSnap();
    UseHeadlessServices();
    SetGameUi(nullptr);
    Game.InternetSetupDone = "Y";
    Game.InstantGame = "N";
    InternetLink.Sent.clear();
    InternetSession.Notes.clear();
  }
  void TearDown() override { SetGameUi(nullptr); }
  void Host() {
    Game.InternetHostActive = "Y";
    Game.InternetClientActive = "N";
    Game.InternetHostTeamSide = 1;
    Game.InternetClientTeamSide = 2;
  }
  void Client() {
    Game.InternetHostActive = "N";
    Game.InternetClientActive = "Y";
    Game.InternetHostTeamSide = 1;
    Game.InternetClientTeamSide = 2;
    Game.InstantGame = "N";
  }
  // The fixed play as the host sends it; the client's game starts from the same teams.
  std::string HostsFixedPlay() {
    Host();
    SetFixedPlay();
    const std::string m = BuildPlayByPlayMessage();
    test::SetUpMidfieldSnap();
    Client();
    InternetLink.Sent.clear();
    return m;
  }
};

// ---- The host's message ----

TEST_F(PlayByPlayTest, TheMessageOfAFixedPlaySitsAtItsOffsets) {
  Host();
  SetFixedPlay();
  Game.PlayCount = 4;
  const int play = 5;
  Game.PlayOffenseSide[play] = 2;
  Game.PlayOffenseCallText[play] = "Pass right  deep";
  Game.PlayAnalysisRunAverage[play] = 3.75;
  Game.PlayAnalysisGainPct[play] = -7;
  Game.PlayAnalysisFirstDownPct[play] = -2;
  Game.PlayAnalysisCompletionPct[play] = 61.5;
  Game.PlayAnalysisDumpPctB[play] = 12.5;
  Punt.PlayAnalysisPuntBlockChance[play] = 0.25;
  Game.PlayAnalysisSackDiff[play] = -1.5;
  const std::string m = BuildPlayByPlayMessage();
  ASSERT_EQ(m.size(), 9177u);
  EXPECT_EQ(m.substr(0, 20), PadField("PLAYBYPLAY", 20));
  // 55 lines: the count as counted, lines 1 to 50, and the host keeps 50.
  EXPECT_EQ(PbpU8At(m, 20), 55);
  EXPECT_EQ(Narration.NarrationLineCount, 50);
  EXPECT_EQ(m.substr(22, 60), PadField("line 1", 60));
  EXPECT_EQ(m.substr(22 + 60 * 49, 60), PadField("line 50", 60));
  struct Case {
    const char* what;
    std::size_t at;
    int value;
    bool wide;
  };
  const std::vector<Case> cases = {
      {"first line", 21, 1, false},          {"audible line", 3022, 2, false},
      {"flag line", 3023, 7, false},         {"first-down line", 3024, 9, false},
      {"sound of line 50", 3026 + 49, 50, false}, {"cue of line 1", 3076, 101, false},
      {"category", 3562, 2, false},          {"keyed runner", 3563, 21, false},
      {"doubled 3", 3566, 83, false},        {"log category", 3588, 2, false},
      {"play's offence", 3829, 2, false},    {"gain", 3838, -7, true},
      {"first downs (not above 0)", 3840, 0, true}, {"bad snap odds (rounded)", 4104, 250, true},
      {"yards", 4108, -4, true},             {"blitz of slot 51", 4146 + 50, 1, false},
      {"blitz of slot 100", 4245, 1, false}, {"carrier", 4246, 81, false},
      {"tackler", 4247, 30, false},          {"kick distance", 4249, 300, true},
      {"yards to goal", 4276, 63, false},    {"offensive formation", 4279, 13, false},
      {"defensive formation", 4280, 16, false}, {"kickoff returner", 4282, 2, false},
      {"never filled", 4287, 0, false},      {"codes of line 2", 4344, 2, false},
      {"narration side", 4648, 2, false},    {"injury letter 1/5", 4663 + 4, 'q', false},
      {"injury letter 2/40", 4663 + 139, 'o', false}, {"another team's letter", 4663 + 6, 0, false},
      {"rest 1/5", 4863 + 4, 3, false},      {"another team's rest", 4863 + 6, 0, false},
      {"play end line", 5390, 12, false},    {"injured side, line 3", 5397 + 2, 1, false},
      {"injured slot, line 3", 5447 + 2, 44, false}, {"serious side, line 50", 5497 + 49, 2, false},
      {"serious slot, line 50", 5547 + 49, 99, false}, {"pursuer 1", 5597, 31, true},
      {"pursuer 4", 5603, 100, true},        {"ejected 2/100", 7049 + 199, 1, false},
      {"direct snap", 7456, 0, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.wide ? PbpI16At(m, c.at) : PbpU8At(m, c.at), c.value) << c.what;
  EXPECT_DOUBLE_EQ(PbpDoubleAt(m, 3126 + 8 * 9), 0.10);
  EXPECT_DOUBLE_EQ(PbpDoubleAt(m, 3830), 3.75);
  EXPECT_DOUBLE_EQ(PbpDoubleAt(m, 3930), 61.5);
  EXPECT_DOUBLE_EQ(PbpDoubleAt(m, 4064), 0.25);
  EXPECT_DOUBLE_EQ(PbpDoubleAt(m, 5064 + 8 * 8), -1.5);
  EXPECT_EQ(Trim(m.substr(4018, 30)), "12.5");
  EXPECT_EQ(m.substr(3526, 10), PadField("COVER", 10));
  EXPECT_EQ(m.substr(3536, 4), "ZONE");
  EXPECT_EQ(m.substr(3589, 16), "Pass right  deep");
  EXPECT_EQ(m.substr(4645, 1), "T");
  EXPECT_EQ(m.substr(4659, 4), "ZOMA");
  EXPECT_EQ(m.substr(5668, 5), "     ");
  EXPECT_EQ(m.substr(5673, 20), PadField("Banks", 20));
  EXPECT_EQ(m.substr(5744, 50), std::string(50, '\0'));  // event element 0
  EXPECT_EQ(m.substr(5794, 6), "set up");
  EXPECT_EQ(m.substr(5744 + 50 * 25, 10), "last event");
  EXPECT_EQ(m[7048], ' ');
  EXPECT_EQ(m.substr(7457), std::string(1720, ' '));
  // Lines above the count are zero.
  SetFixedPlay();
  Narration.NarrationLineCount = 12;
  const std::string shorter = BuildPlayByPlayMessage();
  EXPECT_EQ(PbpU8At(shorter, 20), 12);
  EXPECT_EQ(shorter.substr(22 + 60 * 11, 60), PadField("line 12", 60));
  EXPECT_EQ(shorter.substr(22 + 60 * 12, 60 * 38), std::string(60 * 38, '\0'));
}

TEST_F(PlayByPlayTest, TheHostSendsItsOwnCallsAsTheClientWillLogThem) {
  struct Case {
    const char* call;
    int category, returner;
    int at3562, at3588, hostCategory, at4282, hostReturner;
  };
  const std::vector<Case> cases = {
      {"DELAY", 1, 2, 0, 0, 0, 2, 2},         // a delay is no play
      {"SCRAMBLE", 1, 2, 1, 2, 1, 2, 2},      // logged as a pass, run on the host
      {"SCRAMBLE", 2, 2, 2, 2, 1, 2, 2},
      // The try kicked after a scrambled touchdown: the call is still the scramble's.
      {"SCRAMBLE", 6, 2, 6, 6, 6, 2, 2},
      {"SCRAMBLE", 5, 2, 5, 5, 5, 2, 2},
      {"KICKDEEP", 5, 0, 5, 5, 5, 1, 1},      // no returner yet: the first one
      {"KICKSQUIB", 5, 6, 5, 5, 5, 6, 6},     // an up-man
  };
  for (const Case& c : cases) {
    Host();
    SetFixedPlay();
    Game.OffensePlayCall = c.call;
    Game.PlayCategory = c.category;
    Kickoff.KickoffReturnerIndex = c.returner;
    const std::string m = BuildPlayByPlayMessage();
    EXPECT_EQ(PbpU8At(m, 3562), c.at3562) << c.call;
    EXPECT_EQ(PbpU8At(m, 3588), c.at3588) << c.call;
    EXPECT_EQ(Game.PlayCategory, c.hostCategory) << c.call;
    EXPECT_EQ(PbpU8At(m, 4282), c.at4282) << c.call;
    EXPECT_EQ(Kickoff.KickoffReturnerIndex, c.hostReturner) << c.call;
  }
}

TEST_F(PlayByPlayTest, TheHostNeverSendsWhatTheClientWouldRefuse) {
  Host();
  SetFixedPlay();
  Game.PlayOffenseSide[Game.PlayCount + 1] = 0;
  Game.NarrationOffenseSide = 0;  // the presentation takes it as side 1
  Game.TacklerRosterSlot = 140;
  Game.PursuitDefender2 = -1;
  Narration.FlagNarrationLine = 53;  // a line the client does not get
  Game.LineInjuredSlot[4] = 300;
  const std::string m = BuildPlayByPlayMessage();
  EXPECT_EQ(PbpU8At(m, 3829), 2);  // the offence
  EXPECT_EQ(PbpU8At(m, 4648), 1);
  EXPECT_EQ(PbpU8At(m, 4247), 0);
  EXPECT_EQ(PbpI16At(m, 5599), 0);
  EXPECT_EQ(PbpU8At(m, 3023), 0);
  EXPECT_EQ(PbpU8At(m, 5447 + 3), 0);
  test::SetUpMidfieldSnap();
  Client();
  EXPECT_TRUE(IntGetPBP(m));
  EXPECT_TRUE(InternetSession.Notes.empty());
}

TEST_F(PlayByPlayTest, OnlyAHostSendsThePlayOnItsOwnSocket) {
  SetFixedPlay();
  Client();
  SendPlayByPlay();
  EXPECT_TRUE(InternetLink.Sent.empty());
  Host();
  SendPlayByPlay();
  ASSERT_EQ(InternetLink.Sent.size(), 1u);
  EXPECT_EQ(InternetLink.Sent[0].first, HostSocketRoute);
  EXPECT_EQ(InternetLink.Sent[0].second.size(), 9177u);
}

// ---- The client ----

TEST_F(PlayByPlayTest, TheClientTakesTheHostsPlayAndShowsIt) {
  const std::string m = HostsFixedPlay();
  Game.PlayCount = 4;
  Game.OffenseSide = 2;  // as the host's last play box left them
  Game.DefenseSide = 1;
  Game.DoubledReceivers[3] = 0;
  // The client's own player of another team in slot 7 of side 1 keeps his state.
  League.SlotPlayerIds[1][7].TeamNumber = 77;
  League.SlotPlayerTraits[1][7].InjuryKindLetter = "p";
  League.RestPlaysLeft[1][7] = 9;
  // What the client has done when it answers each time.
  struct AtAnswer {
    std::string kind;
    bool presenting;
    std::string coverage1, coverage2;
    int lines;
  };
  std::vector<AtAnswer> answers;
  InternetLink.Transport = [&answers](const std::string& route, const std::string& text) {
    EXPECT_EQ(route, ClientSocketRoute);
    answers.push_back({text, PlayPresentation.Presenting, Game.SideCoverageType[1], Game.SideCoverageType[2],
                       Narration.NarrationLineCount});
  };
  ASSERT_TRUE(IntGetPBP(m));
  // "CLIENT-RECEIVED-PBP" + 1 blank before the presentation, "CLIENT-VIEWED-PBP" + 3 blanks
  // at its end.
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].kind, "CLIENT-RECEIVED-PBP ");
  EXPECT_FALSE(answers[0].presenting);
  EXPECT_EQ(answers[1].kind, "CLIENT-VIEWED-PBP   ");
  EXPECT_TRUE(answers[1].presenting);
  // Only the coverages' first letters travel: a zone reads "MAN" until the next play box.
  EXPECT_EQ(answers[0].coverage1, "MAN");
  EXPECT_EQ(answers[0].coverage2, "MAN");
  EXPECT_EQ(Game.SideCoverageType[2], "MAN");
  EXPECT_EQ(Game.SideCoverageType[1], "ZONE");  // the presentation's own record of the defence's call
  EXPECT_EQ(Game.CoverageType, "ZONE");
  // 55 lines counted, 50 taken.
  EXPECT_EQ(answers[0].lines, 50);
  EXPECT_EQ(Narration.NarrationLines[50], "line 50");
  EXPECT_EQ(Narration.NarrationLines[51], "");
  // Two of the three doubled receivers; the blitzers counted from the flags.
  EXPECT_EQ(Game.DoubledReceivers[1], 81);
  EXPECT_EQ(Game.DoubledReceivers[2], 82);
  EXPECT_EQ(Game.DoubledReceivers[3], 0);
  EXPECT_EQ(Game.BlitzerCount, 2);
  EXPECT_EQ(Game.BlitzFlags[51], 1);
  // The play is counted under the host's next number with its entries.
  EXPECT_EQ(Game.PlayCount, 5);
  EXPECT_EQ(Game.PlayOffenseSide[5], 2);
  EXPECT_EQ(Game.PlayKindCode[5], 2);
  EXPECT_EQ(Game.PlayOffenseCallText[5], "Pass right  deep");
  EXPECT_DOUBLE_EQ(Game.PlayAnalysisRunAverage[5], 3.75);
  EXPECT_DOUBLE_EQ(Game.PlayAnalysisDumpPctB[5], 12.5);
  EXPECT_DOUBLE_EQ(Punt.PlayAnalysisPuntBlockChance[5], 0.25);
  EXPECT_DOUBLE_EQ(Game.PlayAnalysisSackDiff[5], -1.5);
  // Injury letters and rest of each side's own players; the other team's player keeps his.
  EXPECT_EQ(League.SlotPlayerTraits[1][5].InjuryKindLetter, "q");
  EXPECT_EQ(League.RestPlaysLeft[1][5], 3);
  EXPECT_EQ(League.SlotPlayerTraits[2][40].InjuryKindLetter, "o");
  EXPECT_EQ(League.SlotPlayerTraits[1][7].InjuryKindLetter, "p");
  EXPECT_EQ(League.RestPlaysLeft[1][7], 9);
  EXPECT_EQ(Game.PlayerEjected[2][100], 1);
  EXPECT_EQ(Kickoff.KickoffReturnerIndex, 2);
  EXPECT_EQ(Game.TryChoice, "T");
  EXPECT_EQ(Game.ReturnerName, PadField("Banks", 20));
  EXPECT_EQ(Narration.EventNarrationLines[25], "last event");
  // The field is redrawn before and restored after.
  const auto& log = HeadlessUi()->log;
  EXPECT_GE(std::count(log.begin(), log.end(), "RedrawField"), 1);
  EXPECT_EQ(log.back(), "RestoreFieldAfterVideo");
  EXPECT_FALSE(NarrationBox().WindowEnabled);  // until the next play box
  // Not the client's turn until the next play box: the game window's and the chat window's
  // turn shapes are both red.
  EXPECT_EQ(GameForm.At("MessageShape").BackColor, TurnRed);
  EXPECT_EQ(InternetTurn.ChatShapeColor, TurnRed);
}

TEST_F(PlayByPlayTest, TheClientTakesAHandBuiltMessage) {
  std::string m(9177, '\0');
  PbpPutText(m, 0, 20, "PLAYBYPLAY");
  m[20] = 3;
  m[21] = 1;
  PbpPutText(m, 22, 60, "Snap.");
  PbpPutText(m, 82, 60, "Handoff to Reyes.");
  PbpPutText(m, 142, 60, "Gain of four.");
  m[3023] = 3;       // flag line
  m[3026 + 1] = 11;  // the snap sound on line 2
  m[3562] = 1;
  m[3588] = 1;
  m[3829] = 1;
  m[4246] = 22;
  PbpPutI16(m, 4108, 4);
  PbpPutText(m, 4122, 20, "DIVE");
  m[4282] = 3;
  m[4648] = 1;
  PbpPutText(m, 4659, 4, "MAZO");
  m[5397 + 1] = 2;  // line 2: a player of side 2 ...
  m[5447 + 1] = 60;  // ... in roster slot 60 is hurt
  PbpPutI16(m, 5597, 40);
  PbpPutText(m, 5744 + 50 * 2, 50, "Handoff to Reyes.");
  test::SetUpMidfieldSnap();
  Client();
  Game.PlayCount = 0;
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  ASSERT_TRUE(IntGetPBP(m));
  EXPECT_EQ(Narration.NarrationLines[2], "Handoff to Reyes.");
  EXPECT_EQ(Game.BallCarrier, 22);
  EXPECT_EQ(Game.YardsGained, 4);
  EXPECT_EQ(Game.OffensePlayCall, "DIVE");
  EXPECT_EQ(Kickoff.KickoffReturnerIndex, 3);
  EXPECT_EQ(Game.PursuitDefender1, 40);
  EXPECT_EQ(Game.PlayCount, 1);
  EXPECT_EQ(Game.PlayOffenseSide[1], 1);
  EXPECT_EQ(Narration.EventNarrationLines[2], "Handoff to Reyes.");
  EXPECT_EQ(Game.SideCoverageType[1], "MAN");  // "MA" of the offence
  EXPECT_EQ(PbpSentKinds(), (std::vector<std::string>{"CLIENT-RECEIVED-PBP", "CLIENT-VIEWED-PBP"}));
}

TEST_F(PlayByPlayTest, WhatTheHostSendsTheClientTakesBack) {
  Host();
  SetFixedPlay();
  Narration.NarrationLineCount = 12;
  const std::string sent = BuildPlayByPlayMessage();
  PlayByPlayMessage before;
  ASSERT_TRUE(ReadPlayByPlayMessage(sent, before));
  test::SetUpMidfieldSnap();
  Client();
  League.SlotPlayerIds[1][7].TeamNumber = 77;
  ASSERT_TRUE(IntGetPBP(sent));
  // The client's state, sent again, gives the host's record (the play counted by the host's
  // numbering, the count and lines the client shows).
  Game.PlayCount -= 1;
  Host();
  Narration.NarrationFirstLine = 1;
  const std::string again = BuildPlayByPlayMessage();
  PlayByPlayMessage after;
  ASSERT_TRUE(ReadPlayByPlayMessage(again, after));
  EXPECT_EQ(after.NarrationLines, before.NarrationLines);
  EXPECT_EQ(after.NarrationLineCodes, before.NarrationLineCodes);
  EXPECT_EQ(after.BlitzFlags, before.BlitzFlags);
  EXPECT_EQ(after.PlayOffenseCallText, before.PlayOffenseCallText);
  EXPECT_EQ(after.PassAnalysis, before.PassAnalysis);
  EXPECT_EQ(after.KickAnalysis, before.KickAnalysis);
  EXPECT_EQ(after.AnalysisDiffs, before.AnalysisDiffs);
  EXPECT_EQ(after.InjuryKindLetter, before.InjuryKindLetter);
  EXPECT_EQ(after.PlayerEjected, before.PlayerEjected);
  EXPECT_EQ(after.EventNarrationLines, before.EventNarrationLines);
  EXPECT_EQ(after.PursuitDefenders, before.PursuitDefenders);
  EXPECT_EQ(after.BallCarrier, before.BallCarrier);
  EXPECT_EQ(after.KickDistance, before.KickDistance);
  EXPECT_EQ(after.ReturnerName, before.ReturnerName);
  EXPECT_EQ(after.NarratorSynopsis.substr(0, before.NarratorSynopsis.size()), before.NarratorSynopsis);
  // The record's own round trip is byte for byte.
  std::vector<uint8_t> bytes(PlayByPlayMessage::RecordLength, 0);
  EncodeRecord(before, bytes.data());
  PlayByPlayMessage decoded;
  DecodeRecord(bytes.data(), decoded);
  std::vector<uint8_t> again2(PlayByPlayMessage::RecordLength, 0);
  EncodeRecord(decoded, again2.data());
  EXPECT_EQ(bytes, again2);
}

TEST_F(PlayByPlayTest, AMessageOutOfRangeIsDroppedWhole) {
  const std::string good = HostsFixedPlay();
  struct Case {
    const char* what;
    std::size_t at;
    int value;
    bool wide, taken;
  };
  const std::vector<Case> cases = {
      {"play's offence 0", 3829, 0, false, false},   {"play's offence 1", 3829, 1, false, true},
      {"play's offence 2", 3829, 2, false, true},    {"play's offence 3", 3829, 3, false, false},
      {"narration side 0", 4648, 0, false, false},   {"narration side 3", 4648, 3, false, false},
      {"carrier 0", 4246, 0, false, true},           {"carrier 100", 4246, 100, false, true},
      {"carrier 101", 4246, 101, false, false},      {"keyed runner 101", 3563, 101, false, false},
      {"doubled 5 at 101", 3568, 101, false, false}, {"direct snap 101", 7456, 101, false, false},
      {"pursuer -1", 5597, -1, true, false},         {"pursuer 100", 5597, 100, true, true},
      {"pursuer 101", 5603, 101, true, false},       {"injured side 2", 5397, 2, false, true},
      {"injured side 3", 5397, 3, false, false},     {"serious side 3 (line 50)", 5497 + 49, 3, false, false},
      {"injured slot 101", 5447, 101, false, false}, {"flag line 50", 3023, 50, false, true},
      {"flag line 51", 3023, 51, false, false},      {"first line 0", 21, 0, false, true},
      {"first line 51", 21, 51, false, false},       {"returner 0", 4282, 0, false, false},
      {"returner 1", 4282, 1, false, true},          {"returner 7", 4282, 7, false, true},
      {"returner 8", 4282, 8, false, false},         {"offensive formation 0", 4279, 0, false, true},
      {"offensive formation 14", 4279, 14, false, false}, {"defensive formation 16", 4280, 16, false, true},
      {"defensive formation 17", 4280, 17, false, false},
      {"a control byte in a narration line", 23, 7, false, false},
      {"a control byte in the passer's name", 5618, 27, false, false},
      {"a shown character in the passer's name", 5618, 'Q', false, true},
      // The play box's call texts are lines joined by a carriage return.
      {"a carriage return in the offence's call text", 3589 + 4, '\r', false, true},
      {"a line feed in the defence's call text", 3709 + 4, '\n', false, true},
  };
  for (const Case& c : cases) {
    test::SetUpMidfieldSnap();
    Client();
    InternetSession.Notes.clear();
    InternetLink.Sent.clear();
    Game.PlayCount = 4;
    Game.BallCarrier = 9;
    std::string m = good;
    if (c.wide)
      PbpPutI16(m, c.at, c.value);
    else
      m[c.at] = static_cast<char>(c.value);
    EXPECT_EQ(IntGetPBP(m), c.taken) << c.what;
    if (c.taken) {
      EXPECT_TRUE(InternetSession.Notes.empty()) << c.what;
      EXPECT_EQ(PbpSentKinds().size(), 2u) << c.what;
      continue;
    }
    EXPECT_EQ(Game.PlayCount, 4) << c.what;
    EXPECT_EQ(Game.BallCarrier, 9) << c.what;
    EXPECT_TRUE(InternetLink.Sent.empty()) << c.what;  // not answered either
    ASSERT_EQ(InternetSession.Notes.size(), 1u) << c.what;
    EXPECT_EQ(InternetSession.Notes.back(), "A message from your opponent was ignored: PLAYBYPLAY");
  }
  EXPECT_FALSE(IntGetPBP(good.substr(0, 7456)));
  // 100 KB of one repeated byte, for each byte a stream of garbage could hold: never a play.
  for (int b = 0; b < 256; ++b) {
    Client();
    EXPECT_FALSE(IntGetPBP(PadField("PLAYBYPLAY", 20) + std::string(100000, static_cast<char>(b)))) << b;
  }
}

TEST_F(PlayByPlayTest, ALaterStageOfAKickIsNotCountedTwice) {
  Host();
  SetFixedPlay();
  Game.PlayCount = 6;
  Narration.NarrationFirstLine = 5;  // the play counted at its first stage
  Game.PlayOffenseSide[6] = 1;
  Game.PlayOffenseCallText[6] = "Punt";
  const std::string m = BuildPlayByPlayMessage();
  EXPECT_EQ(PbpU8At(m, 3829), 1);
  EXPECT_EQ(m.substr(3589, 4), "Punt");
  test::SetUpMidfieldSnap();
  Client();
  Game.PlayCount = 6;
  ASSERT_TRUE(IntGetPBP(m));
  EXPECT_EQ(Game.PlayCount, 6);
  EXPECT_EQ(Game.PlayOffenseCallText[6], "Punt");
}

// ---- The host's waits, on the session's socket ----

class PlayByPlayWaitTest : public PlayByPlayTest {
 protected:
  void SetUp() override {
    PlayByPlayTest::SetUp();
    ShowHostWindow();
    sock = HeadlessPeers()->Last();
    sock->Call();
    HostAccept();
    sock->sent.clear();
    Host();
    Session.CoachType[1] = Session.CoachType[2] = "H";
    InternetSession.Clock = [this] { return now += 1000; };
  }
  FakePeerSocket* sock = nullptr;
  int64_t now = 0;
};

TEST_F(PlayByPlayWaitTest, TheHostPresentsOnlyAfterItsOwnWaitTookTheClientsAnswer) {
  SetFixedPlay();
  Game.PlayCount = 2;
  // The answers reach the socket while events run, without an arrival event: only the wait's
  // own receive passes can take them. The play is counted when its presentation starts.
  int runs = 0;
  std::vector<int> countAtRun;
  InternetSession.Clock = [this, &runs, &countAtRun] {
    ++runs;
    countAtRun.push_back(Game.PlayCount);
    if (runs == 4) PbpArrivesQuietly(*sock, "CLIENT-RECEIVED-PBP ");
    if (runs == 9) PbpArrivesQuietly(*sock, "CLIENT-VIEWED-PBP   ");
    return now += 1000;
  };
  ShowPlayByPlay();
  ASSERT_EQ(sock->sent.size(), 1u);
  EXPECT_EQ(sock->sent[0].substr(0, 10), "PLAYBYPLAY");
  ASSERT_GE(runs, 9);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(countAtRun[static_cast<std::size_t>(i)], 2) << i;
  EXPECT_EQ(Game.PlayCount, 3);
  EXPECT_EQ(PlayPresentation.PeerReceivedPlayByPlay, 1);
  EXPECT_EQ(PlayPresentation.PeerViewedPlayByPlay, 1);
  EXPECT_EQ(Game.InternetHostActive, "Y");
  EXPECT_TRUE(InternetSession.Notes.empty());
  EXPECT_TRUE(NarrationBox().WindowEnabled);
}

TEST_F(PlayByPlayWaitTest, WithoutAnAnswerTheWaitEndsAtSixtySecondsAndSoDoesInternetPlay) {
  SetFixedPlay();
  Game.PlayCount = 2;
  ShowPlayByPlay();
  EXPECT_GE(now, 60000);
  EXPECT_LE(now, 63000);
  EXPECT_EQ(Game.InternetHostActive, "N");
  EXPECT_NE(sock->State(), PeerSocketState::Connected);
  ASSERT_EQ(InternetSession.Notes.size(), 1u);
  EXPECT_NE(InternetSession.Notes[0].find("did not confirm that it received the play"), std::string::npos);
  EXPECT_TRUE(NarrationBox().WindowEnabled);
  EXPECT_EQ(Game.PlayCount, 3);  // the game goes on here
  // A close ends the next wait at once.
  SetUp();
  SetFixedPlay();
  sock->PeerCloses();
  Game.InternetHostActive = "Y";
  now = 0;
  ShowPlayByPlay();
  EXPECT_LT(now, 5000);
  EXPECT_TRUE(NarrationBox().WindowEnabled);
}

}  // namespace
}  // namespace gv

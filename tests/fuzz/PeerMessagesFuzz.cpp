// The internet game's receivers, fed a peer's bytes through the socket's arrival event and the
// session's receive pass (the same path the network's bytes take), with no real socket. The
// input's first byte chooses the side (bit 0: the host; else the client) and, for the host,
// the play box's step; the rest is a script of arrivals, each a message the program's own
// writers made of a game of the demo league's teams 1 and 2, edited, cut or whole, or raw
// bytes (see the Arrival comment). Whatever arrives, no file changes anywhere on the drive.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/GameSnapshot.h"
#include "engine/GameState.h"
#include "engine/GameUi.h"
#include "internet/GameSetupTransfer.h"
#include "internet/InternetCatalogue.h"
#include "internet/InternetPlay.h"
#include "internet/InternetSession.h"
#include "internet/LineupMessage.h"
#include "internet/PlayByPlayMessage.h"
#include "internet/PlayUpdates.h"
#include "league/LeagueState.h"
#include "engine/lineups/Lineups.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "league/TeamLoad.h"
#include "mainwindow/ProgramStart.h"
#include "platform/Services.h"
#include "platform/Sockets.h"
#include "platform/Texts.h"
#include "stats/BoxScoreText.h"
#include "engine/lineups/LineupServices.h"

namespace {

using namespace gv;

const char* const kSteps[] = {"OFFENSE", "DEFENSE", "KICKOFF", "GAMESTART-1", "EXTRAPOINT", "PUNT", "FIELDGOAL", "COINTOSS"};

std::vector<std::string>& Templates() {
  static std::vector<std::string> templates;
  return templates;
}

// The demo league open, teams 1 (visitors) and 2 loaded with their lineups, a first down at
// midfield in the first quarter.
void SetUpGame(const std::string& step) {
  OpenActiveLeague();
  for (int side : {1, 2}) {
    League.CurrentTeamNumber = side;
    League.CurrentTeamSlot = side;
    League.SlotTeamNumber[side] = static_cast<int16_t>(side);
    LoadTeam();
    BuildTeamLineups();
    AutofillTeamLineups();
    Session.CoachType[side] = "H";
    Game.TimeoutsLeft[side] = 3;
  }
  SetGameUi(nullptr);
  Session.GameSessionActive = "Y";
  Game.OffenseSide = 1;
  Game.DefenseSide = 2;
  Game.OffenseFormation = 1;
  Game.DefenseFormation = 1;
  Game.GameQuarter = 1;
  Game.QuarterSecondsLeft = 600;
  Game.ClockBeforePlay = 600;
  Game.CurrentDown = 1;
  Game.YardsToGo = 10;
  Game.YardsToGoal = 50;
  Game.InstantGame = "N";
  Game.PlayboxState = step;
}

std::string KindOnly(const std::string& kind, int32_t length) {
  std::string m = PadField(kind, MessageKindLength);
  m.resize(static_cast<std::size_t>(length), ' ');
  return m;
}

// Every message kind the catalogue knows, as the host's or the client's writer makes it where
// the program has one, else the kind padded to its length.
void BuildTemplates() {
  SetUpGame("OFFENSE");
  Game.InternetHostActive = "Y";
  Game.InternetHostTeamSide = 2;
  Game.InternetClientTeamSide = 1;
  std::vector<std::string>& t = Templates();
  t.push_back(BuildGameComingMessage());
  t.push_back(BuildFatigueMeterMessage());
  t.push_back(BuildScoutMessage());
  t.push_back(BuildWeatherMessage());
  t.push_back(BuildPlayboxMessage());
  t.push_back(BuildLineupMessage(1));
  t.push_back(BuildLineupMessage(2));
  t.push_back(BuildScoreboardMessage());
  t.push_back(BuildStatsUpdateMessage());
  t.push_back(BuildRefereeMessage());
  t.push_back(BuildPenaltyMessage());
  t.push_back(BuildPlayByPlayMessage());
  t.push_back(BuildOffenseCallMessage());
  Game.PlayboxState = "DEFENSE";
  t.push_back(BuildDefenseCallMessage());
  Game.PlayboxState = "KICKOFF";
  t.push_back(BuildKickCallMessage());
  for (const MessageKind& k : MessageCatalogue()) t.push_back(KindOnly(k.kind, k.length));
}

const bool kSetUp = gv::fuzz::AtSetUp(BuildTemplates);

// One arrival, from the script at `at`:
//   0xFE, length (two bytes), bytes: those bytes as they are;
//   0xFD, template, length (three bytes): the template cut (or padded with blanks) to length;
//   0xFC, template, edit count, then per edit an offset (three bytes) and a byte: edited;
//   any other byte: that template whole.
std::string Arrival(const std::string& script, std::size_t& at) {
  auto next = [&]() -> std::size_t { return at < script.size() ? static_cast<uint8_t>(script[at++]) : 0; };
  const std::vector<std::string>& t = Templates();
  const std::size_t op = next();
  if (op == 0xFE) {
    const std::size_t length = next() | (next() << 8);
    const std::string bytes = script.substr(std::min(at, script.size()), length);
    at += bytes.size();
    return bytes;
  }
  if (op == 0xFD) {
    std::string m = t[next() % t.size()];
    const std::size_t length = next() | (next() << 8) | (next() << 16);
    m.resize(std::min<std::size_t>(length, 300000), ' ');
    return m;
  }
  if (op == 0xFC) {
    std::string m = t[next() % t.size()];
    const std::size_t edits = next();
    for (std::size_t e = 0; e < edits && at < script.size(); ++e) {
      const std::size_t offset = next() | (next() << 8) | (next() << 16);
      const char value = static_cast<char>(next());
      if (!m.empty()) m[offset % m.size()] = value;
    }
    return m;
  }
  return t[op % t.size()];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::StartInput();
  const std::string script(reinterpret_cast<const char*>(data), size);
  const int flags = size > 0 ? data[0] : 0;
  const bool host = (flags & 1) != 0;
  SetUpGame(kSteps[(flags >> 1) % std::size(kSteps)]);
  ProgramSettings.InternetScreenName = "Fuzzer";
  int64_t now = 0;
  InternetSession.Clock = [&now] { return now += 1000; };

  FakePeerSocket* sock = nullptr;
  if (host) {
    ShowHostWindow();
    sock = HeadlessPeers()->Last();
    if (sock == nullptr) fuzz::Fail("the host does not listen");
    sock->Call();
    HostAccept();
    Game.InternetSetupDone = "Y";
    Game.InternetClientTeamSide = 1;
    Game.InternetHostTeamSide = 2;
  } else {
    ShowClientWindow();
    InternetSession.Client.IPText = "127.0.0.1";
    ClientConnect();
    sock = HeadlessPeers()->Last();
    if (sock == nullptr) fuzz::Fail("the client does not call");
    sock->AnswerConnect(true);
  }

  // Calling and answering may keep the address in the settings, and a game's end reads the
  // league again; the messages change nothing else.
  const std::vector<std::string> before = fuzz::ChangedOnDrive();
  std::size_t at = 1;
  for (int arrivals = 0; at < script.size() && arrivals < 24; ++arrivals) {
    const std::string bytes = Arrival(script, at);
    // A session that ended dropped its socket.
    const PeerSocket* live = (host ? InternetSession.ServerSock : InternetSession.ClientSock).get();
    if (live != sock || sock->State() != PeerSocketState::Connected) break;
    sock->Receive(bytes);
    fuzz::Note(RTrim(bytes.substr(0, MessageKindLength)) + ": client " + Game.InternetClientActive + ", set up " +
               Game.InternetSetupDone + ", step " + Game.PlayboxState + ", notes " +
               std::to_string(InternetSession.Notes.size()));
  }

  // A call the host takes runs its play, and the host keeps its own copies of the game after a
  // play (the client never does): those copies and the box text they print are the host's own
  // writes. Nothing else may change, on either side.
  std::vector<std::string> ownCopies;
  if (host) {
    for (const std::string& name : SnapshotFilesOfGame(SnapshotGameName()))
      ownCopies.push_back(fuzz::LeagueFileRelative(name));
    ownCopies.push_back(fuzz::LeagueFileRelative(BoxReportFileName));
  }
  for (const std::string& changed : fuzz::ChangedOnDrive())
    GV_FUZZ_CHECK(std::find(before.begin(), before.end(), changed) != before.end() ||
                      std::find(ownCopies.begin(), ownCopies.end(), changed) != ownCopies.end() ||
                      fuzz::Under(changed, ".gridvane/FbSetup"),
                  "a peer's message changed " + changed);
  return 0;
}

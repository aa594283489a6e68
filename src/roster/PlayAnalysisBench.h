#pragma once
// The play-analysis bench: one offence (team slot 3) against one defence (team slot 4) in a
// typed game situation, one call tested many times through the play formulas. This is the
// bench's model without any window: the values of its controls, the situation they set in
// the game state, the rows of its play lists, the tallies and the report of a test, the
// refusals of the defensive calls and the texts of the coverage match-ups. A window shows
// these values and calls these operations; it sets no game value itself.
#include <cstdint>
#include <string>
#include <vector>

namespace gv {

struct PlayAnalysisRow {
  std::string Label;  // 12 characters
  std::string Call;   // OffensePlayCall
  std::string Side;   // run: RunDirection; pass: PassRoute
  bool Run = true;
  bool KeepSide = false;  // a run row that leaves RunDirection as it was
};
// The values of the bench's controls (a list's value is its 0-based index). What the formulas
// read of the bench (its wind direction, "Offense @ Home", its list rows) is in Bench
// (engine/formulas/FormulaState.h).
struct PlayAnalysisBoardState {
  int DownIndex = 0;          // "1st".."4th"
  int ToGoIndex = 10;         // 0..20, 21 = "21+"
  int YardsToGoalIndex = 69;  // 1..99 yards
  int QuarterIndex = 0;       // "1st".."5th"
  int ClockIndex = 0;         // 15 minutes down to 1
  std::string Hashmark = "M";
  int TemperatureIndex = 90;  // -20..110 degrees
  int PrecipIndex = 0;        // "Clear".."Heavy Snow"
  int WindIndex = 0;          // "Calm", "+ 0-5".."- 40+"
  bool OffenseAtHomeChecked = false;
  bool SlowChecked = false;
  bool HurryChecked = false;
  int UsageIndex = 0;    // the ball carrier's usage penalty level
  int QbUsageIndex = 0;  // the passer's
  std::string TestText = "1000 Plays";
  std::string LastTeamList;          // "OFFENSE" or "DEFENSE"
  // The looks of the offence's option labels 1..16 (on or off): a click reads the state
  // back from the look.
  bool OptionOn[17] = {};
  int BackfieldRow = 0;  // the row SpecialFormationsList shows
  // The defence panel's lists: Keyed ("None" and offensive slots 1..6), Doubled ("None" and
  // slots 1..5, several rows at once) and the coverage row (0 "Man" .. 6 "Deep Zone").
  bool KeyEnabled = true, DoubledEnabled = true;
  int KeyRow = 0;
  bool DoubledSelected[6] = {true, false, false, false, false, false};
  int CoverageRow = 0;
  // The play lists of the ball carrier: each row's call and its text as shown.
  std::vector<PlayAnalysisRow> RunRows, PassRows;
  std::vector<std::string> RunTexts, PassTexts;
  // Team numbers of the team lists' rows (row + 1 gives the position), "Select Team" until a
  // row is chosen.
  std::vector<int> SortedTeamNumbers;
  int OffenseTeamRow = -1, DefenseTeamRow = -1;
  // Opened from the roster window: its team is offered when slot 3 or 4 holds none.
  int FromRoster = 0;
  int RosterTeamNumber = 0;
  // The highlighted call label 0..4, the blitz list's rows and the lineup slot each stands for,
  // the spy list's rows and players.
  int HighlightedCall = 0;
  std::vector<std::string> BlitzRows;
  std::vector<int> BlitzRowEntries;  // the blitz-list entry (1..9) of each row
  std::vector<std::string> SpyRows;
  std::vector<int> SpyPlayers;  // roster index of each spy row (0 for "None")
  int SpyRow = 0;
  // The key and double-cover lists' rows ("None" first), built with the offence.
  std::vector<std::string> KeyRows, DoubledRows;
  // The "W" marks of backs 1..2 and tight ends 1..3 and the "BK" marks 1..5: which show, the
  // player label each sits beside (1..6), and each BK mark's tooltip. A mark looks on while
  // its flag (RbWideFlags, TeWideFlags, ExtraPassBlockerOn) is set.
  bool RbWideShown[3] = {};
  bool TeWideShown[4] = {};
  bool BlockerShown[6] = {};
  int RbWideBeside[3] = {};
  int TeWideBeside[4] = {};
  std::string BlockerTips[6];
  // The match-up box's free-safety list: its rows, the lineup slot each row stands for, the
  // row shown (-1: "None") and whether it can be changed.
  std::vector<std::string> FreeSafetyRows;
  std::vector<int> FreeSafetyRowSlots;
  int FreeSafetyRow = -1;
  bool FreeSafetyEnabled = false;
};
extern PlayAnalysisBoardState PlayAnalysisBoard;

// ---- Opening, teams and exit ----
// Opening: the program's game state is set aside and the bench's own (from its last visit,
// or a fresh one) is put in its place, so nothing the bench sets reaches a game; the team
// loader is told the bench is shown (its era figures then go to slots 3 and 4). Activation
// values: sides 1 and 2, no formations, "Offense @ Home" off.
void PlayAnalysisOpen();
// "Exit": slot 1 becomes the current slot with its team number, the bench's game state is
// kept for its next visit and the program's is put back.
void PlayAnalysisExit();
// Loads team `team` (1..192) into bench slot 3 (offence) or 4 (defence) with its lineups
// built and filled; only that slot's player tables are cleared first. False (nothing done)
// for another slot or no team.
bool PlayAnalysisLoadTeam(int slot, int team);

// The roster window's "Play Analysis" (button and menu item): refused with a beep during a
// game session; otherwise the roster's team is saved, the bench shown, and the team loaded
// back into slot 1 once it closes.
void RosterPlayAnalysisCommand();

// ---- The situation lists ----
inline constexpr const char* PlayAnalysisRunHead = " Run        Gain  1st  Avg  Med   TD        ";
inline constexpr const char* PlayAnalysisPassHead = " Pass       Comp  Rte  Avg  Int   TD  Att  Sack Run Dump";

const std::vector<std::string>& PlayAnalysisWindEntries();
const std::vector<std::string>& PlayAnalysisPrecipEntries();
const std::vector<std::string>& PlayAnalysisTestEntries();
// The game-time entries: the minutes 15 down to 1, right-aligned in two characters, ":00".
std::vector<std::string> PlayAnalysisClockEntries();
// Seconds of a game-time entry: 60 times the number before its colon.
int PlayAnalysisClockSeconds(const std::string& entry);

// Each sets its control's value and the game values it stands for (no refresh).
void PlayAnalysisDownClick(int index);
void PlayAnalysisToGoClick(int index);
// Sets YardsToGoal; a to-go longer than the new distance is set to it through the to-go list.
void PlayAnalysisYardsToGoalClick(int index);
void PlayAnalysisQuarterClick(int index);
void PlayAnalysisClockClick(int index);
void PlayAnalysisTemperatureClick(int index);
// Wind: WindSpeed 0 (calm) or 3..10, and Bench.BenchWindDirection "+" or "-".
void PlayAnalysisWindClick(int index);
// Precipitation: the rain and snow levels (heavy levels drawn with RandomRoll(3)) and the
// list's own footing value.
void PlayAnalysisPrecipClick(int index);
// The tempo of the two check boxes: 0 normal, 3 slow, 1 hurry-up (hurry wins).
void PlayAnalysisApplyTempo();

// Weather of the per-test set-up: the levels drawn again from the list, the temperature, and
// the engine's footing rule unless the weather contradicts the temperature (snow above 35
// degrees, rain below 30), when the list's footing stands. True when the rule was applied.
bool PlayAnalysisApplyWeather();

// ---- The test count ----
// The count typed in the test box: a whole number of at least 1; anything else is told with
// PlayAnalysisNoCountText (as text and title) and gives 0. A count above
// 10,000 is cut to 10,000 and the box's text becomes "10000 Plays".
int PlayAnalysisTestCount();
inline constexpr const char* PlayAnalysisNoCountText = "You must specify a quantity of test plays.";

// ---- Play lists ----
// The role of a skill player: the slot's label, with "T/W" read as "TE" for a tight end
// ("TE" or "TE-WR") and as "WR" otherwise, and a back split wide read as "WR".
std::string PlayAnalysisRole(const std::string& slotLabel, const std::string& offensePosition, bool backSplitWide);
// The run rows and the pass rows of a role, in list order.
std::vector<PlayAnalysisRow> PlayAnalysisRunRows(const std::string& role, const std::string& strongSide);
std::vector<PlayAnalysisRow> PlayAnalysisPassRows(const std::string& role, int yardsToGoal, int rulesYear);

// ---- Test tallies and the report ----
struct PlayAnalysisRunTally {
  int Attempts = 0, Yards = 0, Touchdowns = 0, Fumbles = 0, Longest = 0, Gains = 0, FirstDowns = 0;
  std::vector<std::string> Texts;
  // One run: its yards, whether it scored and whether the ball came loose.
  void Add(int yards, int yardsToGo, bool touchdown, bool fumble);
};
struct PlayAnalysisPassTally {
  int Completions = 0, Incompletions = 0, Interceptions = 0, Sacks = 0, Dumps = 0, QbRuns = 0;
  int Touchdowns = 0, CompletionYards = 0;
  std::vector<std::string> Texts;
  // One dropback: the result letter ("C", "X", "I", "K", "S", "R") and, for a completion or
  // a sack, its yards. A letter none of the six counts nothing and writes "?".
  void Add(const std::string& result, int yards, bool touchdown);
};
// The report's lines: "Test Results: " and the name, the list's head, the tested row, an
// empty line, the summary, an empty line and the grid of results, ten a line.
std::vector<std::string> PlayAnalysisRunReport(const std::string& name, const std::string& row,
                                               const PlayAnalysisRunTally& t);
std::vector<std::string> PlayAnalysisPassReport(const std::string& name, const std::string& row,
                                                const PlayAnalysisPassTally& t);
// The grid: the n-th text of a line (n 0..9) starts at column 10 n (the first at column 1),
// right-aligned in 7 characters.
std::vector<std::string> PlayAnalysisResultGrid(const std::vector<std::string>& texts);
// Writes the lines as the report file and shows them as "PLAY-TEST"; false when the file
// could not be written (the user is told).
bool PlayAnalysisShowReport(const std::vector<std::string>& lines);

// ---- The window's frame ----
struct PlayAnalysisWindowSize {
  double Width = 0, Height = 0, ScaleX = 0, ScaleY = 0;
};
// The window's size on a screen: its design proportions fitted to the screen's aspect ratio,
// never taller than 0.85 of the screen, 2.03 times as wide as high.
PlayAnalysisWindowSize PlayAnalysisFitWindow(double screenWidth, double screenHeight);
// Team numbers 1..192 whose city name is not empty, in ascending order of the city text
// (character codes), by an exchange sort.
std::vector<int> PlayAnalysisSortedTeams(const std::vector<std::string>& cityNames);

// ---- Offence ----
// A player label's caption: a name of 13 or more characters cut to 10 and "..", a name of
// fewer than 10 characters with the slot's label before it, "*" first for a resting player
// put back in.
std::string PlayAnalysisPlayerCaption(const std::string& lastName, const std::string& slotLabel, bool forcedIn);
// The strong-side label names the side a click switches to.
std::string PlayAnalysisStrongCaption();
std::string PlayAnalysisStrongTip();
// A click on option label k (1..9, 11..16): switches the option and its interlocks in the
// game state and the labels' looks; false (with a beep) when the click is refused.
bool PlayAnalysisOptionClick(int k);
// What a backfield choice needs to know of the offence's formation.
struct PlayAnalysisBackfieldFacts {
  int Backs = 0, BacksNotWide = 0, Receivers = 0, TightEnds = 0;
  int DefaultRbSet = 0;       // the plan's default set (used with two backs)
  int FullHouseBackfield = 0;  // the plan's full-house choice (used with three backs)
};
// A choice of backfield set `row` (0..6): accepted, or refused with its message (text and
// title) and the list put back to Split Backs or the plan's default set. "RB Snap" and
// "WR Snap" give the back or receiver of slot row - 4 the direct snap, from shotgun.
// False when refused.
bool PlayAnalysisBackfieldClick(int row, const PlayAnalysisBackfieldFacts& facts);
// What a backfield choice needs to know of the offence's formation and plan as they stand.
PlayAnalysisBackfieldFacts PlayAnalysisCurrentBackfieldFacts();

// The per-test set-up of the shared state: nobody resting, the passer, a goal-line call's
// short coverage, "Offense @ Home", the usage levels cleared, not instant, the stadium
// (record 1 when the parks hold fewer than two or no park is chosen), the weather; then,
// unless the weather contradicts the temperature or the defence's formation does not suit
// its call, the keyed runner of the Keyed list and the pre-snap match-ups.
void PlayAnalysisSetupGridStuff();
// The refresh after a change of any control: nothing until both sides are set; the hash
// mark, down, home park and per-test set-up; then, once both formations are chosen, the
// tested players' usage, the tempo, the match-ups and the play lists.
void PlayAnalysisDisplayGrid();
// The play lists of the ball carrier (BallCarrierSlot of the offence's formation): each row
// of his role with the formulas' expected figures in analysis mode (label alone when the
// league shows no pre-play analysis). Leaves PlayAnalysisActive 1 and his fatigue at 100;
// the estimates draw from the display's dice.
void PlayAnalysisBuildPlayerPlayList();

// ---- Test runs ----
// One call tested `PlayAnalysisTestCount()` times through the run or pass formulas for the
// ball carrier (lineup slot BallCarrierSlot of the offence's formation), as real draws of
// the program's dice, then the report shown as "PLAY-TEST". `rowText` is the row as the list
// shows it. YardsToGo is first cut to YardsToGoal. Nothing is written but the report file.
// False when the count is refused or there is no ball carrier.
bool PlayAnalysisRunTest(const PlayAnalysisRow& row, const std::string& rowText);
bool PlayAnalysisPassTest(const PlayAnalysisRow& row, const std::string& rowText);

// ---- Defence ----
// The refusal of call label 0..8 ("" when the call is allowed), with the formation's backs,
// the free safety's run support, whether the Doubled list is enabled and how many defenders
// are free to double-cover. Refusals are titled "Illegal Play Call!".
std::string PlayAnalysisCallRefusal(int label, int backs, bool runSupport, bool doubledEnabled, int doublers);
inline constexpr const char* PlayAnalysisIllegalCallTitle = "Illegal Play Call!";
// The defence's formation as its lineup is described: formations 1 and 2 are the ones the
// defending team's plan assigns to them. Sets FormationTableIndex; returns its backs.
int PlayAnalysisDefenseBacks();
// The offence's player (roster slot) in lineup slot k of its formation, 0 none.
int PlayAnalysisOffensePlayer(int k);
// A click on call label 0..8: the call and what goes with it, or a refusal told under
// "Illegal Play Call!" (labels 1..4 then fall back to "BASIC", 5..8 keep the call). True
// when the call stands (the window then refreshes).
bool PlayAnalysisDefLabelClick(int label);
// Coverage row 0..6 chosen: man or zone, the depth, and the Doubled list under zone.
void PlayAnalysisCoverageClick(int row);
// Every blitzer unmarked.
void PlayAnalysisClearBlitzers();
// Shown coverage label k (1 "Tight", 2 "Normal", 3 "Loose"): a fake depth only where it
// differs from the real one; a label that cannot be shown clears the shown depth and gives
// false (no refresh).
bool PlayAnalysisShowCoverClick(int k);
// Spread label 1 "In" / 2 "Out", style label 1 "Agg" / 2 "Con", line label 1..4 "In", "Out",
// "Left", "Right": each sets its value, and clicking the one in force sets "NORMAL".
void PlayAnalysisSpreadClick(int k);
void PlayAnalysisStyleClick(int k);
void PlayAnalysisLinePlayClick(int k);
// Blitz option 1 "Delay" / 2 "Show" (clicking the one in force clears it); "Show" unmarks
// every blitzer.
void PlayAnalysisBlitzOptionClick(int k);
// The Keyed list's row 0 ("None") or 1..6: a keyed runner doubles no one.
void PlayAnalysisKeyListClick(int row);
// Row 0 ("None") or 1..5 of the Doubled list chosen (`selected`) or unchosen, with the
// defenders free to double-cover; a double beyond them is unchosen again. False when refused.
bool PlayAnalysisDoubledListClick(int row, bool selected);
// The deep-back labels "0".."3" after a panel refresh: hidden under zone (choice 0); under
// man those above CoverDeepDbLimit hidden. Returns which show.
std::vector<bool> PlayAnalysisResetCoverDeepLabels();
// The limits of the deep-back choice: the backs the defence can leave deep (`DbLimit`) and
// those left after the tight ends and the backs' cover preferences (`BackLimit`, never below
// 0). `receiverSlots` holds the label ("RB", "TE", ...) and cover preference of each of the
// offence's slots 1..5.
struct PlayAnalysisDeepLimits {
  int DbLimit = 0, BackLimit = 0;
};
struct PlayAnalysisReceiverSlot {
  std::string Label;
  int Preference = -1;
};
PlayAnalysisDeepLimits PlayAnalysisCoverDeepLimits(int backs, int linemen, int receivers, int tightEnds,
                                                   int blitzingBacks,
                                                   const std::vector<PlayAnalysisReceiverSlot>& receiverSlots);
// Deep-back label k (0..3) clicked: the limits from the formations and the blitzers, the
// remainder handed to the match-ups, run support off. The label already chosen only beeps
// (false).
bool PlayAnalysisCoverDeepClick(int k);
// The index of the best of `values` (strictly better replaces; the lowest index on a tie),
// -1 when empty.
int PlayAnalysisBestIndex(const std::vector<double>& values);

// A blitz-list row: the slot's label, the defender's last name, his pass rush (when not 0)
// and, once he has blitzed this game, his blitz rate with "!" when he is overused. On a
// narrow screen a blitzer's name is cut to 7 characters.
struct PlayAnalysisBlitzer {
  std::string Label, LastName;
  int PassRush = 0, Blitzes = 0, DefensiveSnaps = 0;
};
std::string PlayAnalysisBlitzRow(const PlayAnalysisBlitzer& b, bool narrowScreen);
// A row of the Keyed and Doubled lists: the lineup slot, the first 10 characters of the
// trimmed short name and the trimmed position.
std::string PlayAnalysisKeyRow(int slot, const std::string& shortName, const std::string& offensePosition);

// ---- Teams, formations and the ball carrier ----
// The team lists' rows: the league's city names in the sorted order (SortedTeamNumbers).
std::vector<std::string> PlayAnalysisTeamRows();
// The row to preselect for slot 3 or 4: the team it holds, or the roster's team when the
// bench was opened from the roster window and the slot holds none; -1 none.
int PlayAnalysisPreselectRow(int slot);
// The formation lists' rows: the names, rows 1 and 2 the formation the team's plan assigns to
// them (13 characters, blank when none), a formation the rules forbid 99 dashes.
std::vector<std::string> PlayAnalysisOffenseFormationRows();
std::vector<std::string> PlayAnalysisDefenseFormationRows();
// A team list's row chosen: the team is loaded into slot 3 (offence, side 3) or 4 (defence,
// side 4) with its lineups, the formation and lists start again, and the window refreshes.
// False (nothing loaded) for a row without a team.
bool PlayAnalysisOffenseTeamClick(int row);
bool PlayAnalysisDefenseTeamClick(int row);
// A formation row chosen: the ball carrier goes back to slot 1, the wide splits and the key
// and double-cover lists are cleared; the defence's backs decide which lists are open.
void PlayAnalysisOffenseFormationClick(int row);
void PlayAnalysisDefenseFormationClick(int row);
// The offence's board: the key and double-cover rows of its formation, the blockers cleared.
void PlayAnalysisSetGameBoardOffense();
// Back W mark k (1..2): the back goes wide or comes back, his BK mark off (shown again when
// he comes back). An I-formation backfield goes back to split backs first.
void PlayAnalysisRbWideClick(int k);
// Tight-end W mark k (1..3): the tight end goes wide or comes back, BK mark k + 2 off; the
// window refreshes only when the formation has that tight end.
void PlayAnalysisTeWideClick(int k);
// BK mark k (1..5): the player stays in to block or is released; staying in cancels his
// wide split.
void PlayAnalysisBlockerClick(int k);
// The six player labels' captions.
std::vector<std::string> PlayAnalysisPlayerCaptions();
// Player label k (1..6) clicked: the new ball carrier; returns the tab to show (0 "Run" for a
// back or quarterback, 1 "Pass" otherwise), -1 for no label.
int PlayAnalysisPlayerLabelClick(int k);
// The defence's panel: the call labels' highlight, the lists its backs allow, the match-ups,
// the blitz list (nobody marked) and the spy list.
void PlayAnalysisSetGameBoardDefense();
// The tooltips of call labels 1..4 ("Run", "Pass", "Prevent", "Goal Line") for a formation
// with that many backs: the call's aim, or why it is weaker or not available.
std::vector<std::string> PlayAnalysisCallTips(int backs);
// The blitz list of the defence's formation: linemen excluded, each row's entry kept.
void PlayAnalysisBuildBlitzList();
// Blitz row clicked: the defender blitzes or stops; a blitzer cancels a shown fake blitz.
bool PlayAnalysisBlitzListClick(int row);
// Spy row clicked: row 0 no spy, otherwise that defender spies the quarterback.
void PlayAnalysisSpyListClick(int row);

// ---- Coverage match-ups ----
struct PlayAnalysisCoverMan {
  int Defender = 0;  // 0: no cover man
  bool Blitzing = false;
  std::string SlotLabel, LastName, DefensePosition;
  int PassDefense = 0;
};
// The cover-man text of a receiver's row: "*** UNCOVERED ***"; a blitzer's label and name
// with "*** BLITZING ***"; or label, name and pass defence ("10+" above 10), with
// "*** MISMATCH ***" when the receiver outclasses him or a WR faces a non-back.
std::string PlayAnalysisCoverManText(const PlayAnalysisCoverMan& c, int receiverRating,
                                     const std::string& receiverPosition);
// "Zone DB(s): " and the names joined by ", ", or "Zone DB(s): NONE".
std::string PlayAnalysisZoneBacksText(const std::vector<std::string>& lastNames);
// A receiver's row of the offence's coverage list: short name, (catches/yards a catch),
// " vs " and the cover man's short name, pass defence and position; " vs NONE" when no one
// covers him.
std::string PlayAnalysisCoverRow(const std::string& receiverShortName, int catches, int receivingYards,
                                 const PlayAnalysisCoverMan* coverMan, const std::string& coverShortName);
// Which of the deep-back labels "0".."3" show under man coverage for the limit.
std::vector<bool> PlayAnalysisDeepLabelsShown(int coverDeepDbLimit);

// Match-up box: receiver k's (1..5) preferred cover man (row 0..7) or custom depth (row
// 0..2); the match-ups are assigned again. False for an empty receiver slot.
bool PlayAnalysisCoverPrefClick(int k, int row);
bool PlayAnalysisCustomDepthClick(int k, int row);
// "Reset": default preferences, the plan's free safety back to the fourth back (behind the
// coach-password gate of the defending team), no blitzer, no run support.
void PlayAnalysisResetCoverCommand();
// "Swap", "Rotate Coverage When Blitzing" and the run-support label.
void PlayAnalysisSwapClick();
void PlayAnalysisRotateClick(bool on);
void PlayAnalysisRunSupportClick();
// The free-safety list of the defence's formation: one row per defender behind the linemen
// and linebackers, the free safety's row shown; open only with more than three backs.
void PlayAnalysisBuildFreeSafetyList();
// Free-safety row chosen: the defending team's plan names that slot its free safety for the
// formation (behind the coach-password gate of a locked plan). False when refused or out of
// range.
bool PlayAnalysisFreeSafetyClick(int row);
// The receiver text of match-up row k (1..5), two lines: label, name and receiving rating;
// real-season yards a catch and the chance he is double-covered.
std::string PlayAnalysisReceiverText(const std::string& slotLabel, const std::string& lastName, int receivingRating,
                                     int catches, int receivingYards, int doubledPercent);
std::vector<std::string> PlayAnalysisReceiverTexts();
// "Man Match": the formations' tables are set and, when a receiver has no preference among
// the six, the receivers' cover preferences are worked out before the box is filled.
void PlayAnalysisManMatchClick();
// A formation or an accepted backfield set clears every wide split of backs and tight ends.
void PlayAnalysisClearWideSplits();
// The offence panel's coverage rows, the box's cover-man texts of receivers 1..5 and its
// zone-backs line.
std::vector<std::string> PlayAnalysisCoverRows();
std::vector<std::string> PlayAnalysisMatchupTexts();
std::string PlayAnalysisZoneBacksLine();

}  // namespace gv

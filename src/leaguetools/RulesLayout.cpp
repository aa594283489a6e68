/*
 * Lays out the ten pages of the rules window from one table that gives each control its page,
 * kind, caption and number of rows. LayoutRulesWindow stacks the rows of a page in table order
 * into equal columns, opening another column when the height runs out. Control heights depend on
 * the column width, because long captions wrap, and the width depends on the number of columns, so
 * repeated passes settle the two together. The results are written into the shared RulesForm.
 * Buttons and the alternate-reality panel are outside the table and get fixed sizes at the end.
 */
#include "leaguetools/RulesLayout.h"

#include <algorithm>

#include "leaguetools/RulesWindowState.h"

namespace gv {

// The table is built at the first call and handed out by reference, so the address of a row stays
// valid while the program runs; LayoutRulesWindow keeps such addresses in Placed. Name and index
// together pick the control in RulesForm, so a pair may stand in one row only: with two, the later
// row would overwrite the position set by the earlier one. Indexes need not start at 0 or be
// continuous: SeasonList runs from 1 to 3, and GameFatigueDescriptionLabel jumps from 10 to 20.
const std::vector<RulesControlInfo>& RulesControls() {
  using K = RulesControlKind;
  // Within a page the row order is the screen order, down one column and on into the next, so a
  // heading has to stand directly before its group. RulesHeading is numbered through all pages, 0
  // to 36, and a new heading needs an unused number. The third value is the page, 0 to 9. The last
  // value is a count of lines or rows that matters only for labels, multi-lists and images; a 2 on
  // a check box would change nothing.
  static const std::vector<RulesControlInfo> controls = {
      {"RulesHeading", 0, 0, K::Label, "Kickoff Line", "", 1},
      {"Option30", 0, 0, K::Option, "30", "", 1},
      {"Option35", 0, 0, K::Option, "35", "", 1},
      {"Option40", 0, 0, K::Option, "40", "", 1},
      {"KoOptionTo5or10Check", 0, 0, K::Check, "KO Option To 5 or 10", "", 1},
      {"UseKickoffSetupZonesCheck", 0, 0, K::Check, "Use Kickoff Setup Zones", "", 1},
      {"Kickoff4thAnd15OptionCheck", 0, 0, K::Check, "Kick or 4th and 15 Option", "", 1},
      {"RulesHeading", 1, 0, K::Label, "Touchback: Kickoff", "", 1},
      {"TouchbackKickoff", 0, 0, K::Option, "20", "", 1},
      {"TouchbackKickoff", 1, 0, K::Option, "25", "", 1},
      {"TouchbackKickoff", 2, 0, K::Option, "30", "", 1},
      {"TouchbackKickoff", 3, 0, K::Option, "35", "", 1},
      {"LandingZoneTBList", 0, 0, K::List, "Landing Zone TB", "", 1},
      {"RulesHeading", 2, 0, K::Label, "Touchback: Punt, Int, Fumble", "", 1},
      {"BallSpotEndZOneOption", 0, 0, K::Option, "20", "", 1},
      {"BallSpotEndZOneOption", 1, 0, K::Option, "25", "", 1},
      {"BallSpotEndZOneOption", 2, 0, K::Option, "30", "", 1},
      {"RulesHeading", 3, 0, K::Label, "Goalpost Location", "", 1},
      {"GOALLINEOPTION", 0, 0, K::Option, "Goaline", "", 1},
      {"ENDLINEOPTION", 0, 0, K::Option, "Endline", "", 1},
      {"RulesHeading", 4, 0, K::Label, "Field Goal Miss Line", "", 1},
      {"KICKSPOTOPTION", 0, 0, K::Option, "Kick Spot", "", 1},
      {"SCRIMMAGELINEOPTION", 0, 0, K::Option, "Scrimmage Line", "", 1},
      {"YARD20OPTION", 0, 0, K::Option, "20 Yard Line", "", 1},
      {"ExtraPointKickLineList", 0, 0, K::List, "XPA Kick Line", "", 1},
      {"RulesHeading", 5, 0, K::Label, "Replay Challenges", "", 1},
      {"ChallengeList", 0, 0, K::List, "Replay Challenges", "", 1},
      {"ScoringPlaysBoothReplayCheck", 0, 0, K::Check, "Booth Replay Scoring Plays", "", 1},
      {"TurnoverPlaysBoothReplayCheck", 0, 0, K::Check, "Booth Replay All Turnovers", "", 1},
      {"RulesHeading", 6, 0, K::Label, "Audibles", "", 1},
      {"AudiblesList", 0, 0, K::List, "Audibles", "", 1},
      {"DefensiveAudiblesCheck", 0, 0, K::Check, "Defensive Audibles", "", 1},
      {"AudibleTimerCheck", 0, 0, K::Check, "Audible Timer", "", 1},
      {"RulesHeading", 7, 0, K::Label, "Pro Overtime - Regular Season", "", 1},
      {"ProOvertimeOption", 1, 0, K::Option, "Sudden Death", "", 1},
      {"ProOvertimeOption", 2, 0, K::Option, "2010 Rule(Guaranteed Poss Unless Team 1 TD)", "", 1},
      {"ProOvertimeOption", 3, 0, K::Option, "2022 Rule(Guaranteed Possession)", "", 1},
      {"PlayOvertimeCheck", 0, 0, K::Check, "Play Overtime", "", 1},
      {"OvertimeLengthList", 0, 0, K::List, "Overtime Length", "", 1},
      {"OvertimeRuleLabel", 0, 0, K::Help, " Overtime Rules? ", "", 1},
      {"RulesHeading", 8, 0, K::Label, "Pro Overtime - Playoff", "", 1},
      {"ProPlayoffOvertimeOption", 1, 0, K::Option, "Sudden Death", "", 1},
      {"ProPlayoffOvertimeOption", 2, 0, K::Option, "2010 Rule(Guaranteed Poss Unless Team 1 TD)", "", 1},
      {"ProPlayoffOvertimeOption", 3, 0, K::Option, "2022 Rule(Guaranteed Possession)", "", 1},
      {"RulesHeading", 9, 0, K::Label, "Misc", "", 1},
      {"MinuteList", 0, 0, K::List, "Min/Quarter", "", 1},
      {"Text2", 0, 0, K::Text, "Season Length", "", 1},
      {"TimeoutList", 0, 0, K::List, "TO/Half", "", 1},
      {"OverTimeTimeoutList", 0, 0, K::List, "OT", "", 1},
      {"HomefieldList", 0, 0, K::List, "Home Field", "", 1},
      {"HOMEFIELDCHECK", 0, 0, K::Check, "Home Field Advantage", "", 1},
      {"TwoPointCheck", 0, 0, K::Check, "Two Point Conversions", "", 1},
      {"TICKERCHECK", 0, 0, K::Check, "Ten Minute Ticker", "", 1},
      {"HighSchoolCheck", 0, 0, K::Check, "High School Rules", "", 1},
      {"PrePlayAnalysisCheck", 0, 0, K::Check, "Display Offense Pre-Play Analysis", "", 1},
      {"AllTimeRecordCheck", 0, 0, K::Check, "Include League Records In All-Time Record Book", "", 1},
      {"HashmarkCheck", 0, 0, K::Check, "Hashmark Rules", "", 1},
      {"HashmarkLabel", 0, 0, K::Help, "?", "", 1},
      {"SuspensionsCheck", 0, 0, K::Check, "Suspensions", "", 1},
      {"EjectionsCheck", 0, 0, K::Check, "Ejections", "", 1},
      {"TwoMinuteWarningCheck", 0, 0, K::Check, "Two Minute Warning", "", 1},
      {"DeleteLastPlayCheck", 0, 0, K::Check, "Delete Last Play Option", "", 1},
      {"DefensiveMismatchWarningCheck", 0, 0, K::Check, "Display Defensive Mismatch Warning Box", "", 1},
      {"DeferCheck", 0, 0, K::Check, "Defer Coin Toss Choice To 2nd Half", "", 1},
      {"SpecialTeamsCoverageCheck", 0, 0, K::Check, "ST-Special Teams Coverage Option (2016 to present)", "", 1},
      {"StCoverageOptionLabelLabel", 0, 0, K::Help, "?", "", 1},
      {"RulesYearText", 0, 0, K::Text, "Rules Year", "", 1},
      {"RulesHeading", 10, 1, K::Label, "League Type", "", 1},
      {"PROOPTION", 0, 1, K::Option, "Pro League", "", 1},
      {"DRAFTOPTION", 0, 1, K::Option, "Draft League", "", 1},
      {"COLLEGEOPTION", 0, 1, K::Option, "College League", "", 1},
      {"RulesHeading", 11, 1, K::Label, "Max Roster Size", "", 1},
      {"RosterLimitFULLlist", 0, 1, K::List, "Max Roster Size", "", 1},
      {"RequireRosterBelowCompleteCheck", 0, 1, K::Check, "Require all rosters comply with MAX limit before play.", "", 1},
      {"RulesHeading", 12, 1, K::Label, "Game Day Roster Limit", "", 1},
      {"RosterLimitList", 0, 1, K::List, "Game Day Roster Limit", "", 1},
      {"EnforceRosterLimitCheck", 0, 1, K::Check, "Enforce Roster Limit", "", 1},
      {"AllowPlayerActiveStatusToBeChangedDuringGameCheck", 0, 1, K::Check, "Allow player status(active\\inactive) to be changed during a game.", "", 1},
      {"RulesHeading", 13, 1, K::Label, "Salary\\Value Display", "", 1},
      {"SalaryValueList", 0, 1, K::List, "Salary\\Value Display", "", 1},
      {"AutoCreateTVMSalaryCheck", 0, 1, K::Check, "Automatically Creates/Resets TVM Salary (Editing not allowed)", "", 1},
      {"SALARYCAPCHECK", 0, 1, K::Check, "Use Salary Cap", "", 1},
      {"SALARYTEXT", 0, 1, K::Text, "$", "", 1},
      {"RulesHeading", 14, 1, K::Label, "Game Era", "", 1},
      {"GameEraList", 0, 1, K::List, "Game Era", "", 1},
      {"EraSuggestionLabel", 0, 1, K::Label, "Historical Average Era Is Recommended For This League", "", 2},
      {"RulesHeading", 15, 1, K::Label, "Alternate Reality", "", 1},
      {"AlternateRealityCheck", 0, 1, K::Check, "Alternate Reality (Play analysis and usage rules disabled)", "", 1},
      {"Label49", 0, 1, K::Help, "?", "", 1},
      {"RulesHeading", 16, 1, K::Label, "Internet Play Rules", "", 1},
      {"PlayClockCheck", 0, 1, K::Check, "Use Play Clock", "", 1},
      {"OffenseList", 0, 1, K::List, "Offense", "", 1},
      {"DefenseList", 0, 1, K::List, "Defense", "", 1},
      {"InternetAllowChalkboardCheck", 0, 1, K::Check, "Allow Video Chalkboard", "", 1},
      {"InternetAllowSoundCheck", 0, 1, K::Check, "Allow Sound Effects", "", 1},
      {"InternetAllowNarratorFULLCheck", 0, 1, K::Check, "Allow Narrator - Full Play-By-Play", "", 1},
      {"InternetAllowNarratorSysnopsisCheck", 0, 1, K::Check, "Allow Narrator - Play Synopsis", "", 1},
      {"RulesHeading", 17, 2, K::Label, "Season Usage", "", 1},
      {"SEASONFATIGUECHECK", 0, 2, K::Check, "Season Usage", "SeasonUsageFrame", 1},
      {"SpecialTeamsCheck", 0, 2, K::Check, "Kick/Punt Returners", "SeasonUsageFrame", 1},
      {"KickersPuntersUsageCheck", 0, 2, K::Check, "Kickers/Punters", "SeasonUsageFrame", 1},
      {"CarryOverRegularSeasonUsageToPlayoffsCheck", 0, 2, K::Check, "Carry Over Regular Season Usage to Playoffs", "SeasonUsageFrame", 1},
      {"SeasonPenaltyLevelLabel", 0, 2, K::Label, "Penalty Level", "SeasonUsageFrame", 1},
      {"SeasonList", 1, 2, K::List, "Mild Penalty", "SeasonUsageFrame", 1},
      {"SeasonList", 2, 2, K::List, "Moderate Penalty", "SeasonUsageFrame", 1},
      {"SeasonList", 3, 2, K::List, "Major Penalty", "SeasonUsageFrame", 1},
      {"SeasonUsageExemptionsLabel", 0, 2, K::Label, "Season Usage Exemptions", "SeasonUsageFrame", 1},
      {"PassingSeasonUsageList", 0, 2, K::List, "Passing Attempts", "SeasonUsageFrame", 1},
      {"RushingSeasonUsageList", 0, 2, K::List, "Rushing Attempts", "SeasonUsageFrame", 1},
      {"ReceivingSeasonUsageList", 0, 2, K::List, "Receptions", "SeasonUsageFrame", 1},
      {"FieldGoalSeasonUsageList", 0, 2, K::List, "Field Goals", "SeasonUsageFrame", 1},
      {"PuntingSeasonUsageList", 0, 2, K::List, "Punts", "SeasonUsageFrame", 1},
      {"KickReturnSeasonUsageList", 0, 2, K::List, "Kick Returns", "SeasonUsageFrame", 1},
      {"PuntReturnSeasonUsageList", 0, 2, K::List, "Punt Returns", "SeasonUsageFrame", 1},
      {"SeasonUsageNote", 0, 2, K::Label, "Players whose real life totals exceed above minimums are not subject to season usage penalties. Trick run usage penalties are based on year-to-date attempts per game average.", "SeasonUsageFrame", 4},
      {"RulesHeading", 18, 2, K::Label, "Game Usage", "", 1},
      {"GAMEFATIGUECHECK", 0, 2, K::Check, "Game Usage Penalties", "GameUsageFrame", 1},
      {"GameList", 1, 2, K::List, "Mild", "GameUsageFrame", 1},
      {"GameList", 2, 2, K::List, "Moderate", "GameUsageFrame", 1},
      {"GameList", 3, 2, K::List, "Major", "GameUsageFrame", 1},
      {"GameUsageExemptionsLabel", 0, 2, K::Label, "Game Usage Exemptions", "GameUsageFrame", 1},
      {"PassingGameUsageList", 0, 2, K::List, "Passing Attempts", "GameUsageFrame", 1},
      {"RushingGameUsageList", 0, 2, K::List, "Rushing Attempts", "GameUsageFrame", 1},
      {"ReceivingGameUsageList", 0, 2, K::List, "Receptions", "GameUsageFrame", 1},
      {"MinimumQbGameCheck", 0, 2, K::Check, "Allow all QB's 30 attempts before game usage penalties apply.", "GameUsageFrame", 1},
      {"MinimumRbGameCheck", 0, 2, K::Check, "Allow all RB's 5 attempts before game usage penalties apply (1+ real attempts required).", "GameUsageFrame", 1},
      {"MinimumWrGameCheck", 0, 2, K::Check, "Allow all Receivers 3 catches before game usage penalties apply (1+ real catches required).", "GameUsageFrame", 1},
      {"GameUsageNote", 0, 2, K::Label, "Players exceeding per game minimums are not subject to game usage penalties.", "GameUsageFrame", 2},
      {"OutOfPositionPenaltyList", 0, 2, K::List, "Out Of Position Penalty", "", 1},
      {"Command3", 0, 2, K::Button, "Default Usage Penalties", "", 1},
      {"RulesHeading", 19, 2, K::Label, "Usage Exemptions (Exempt from ALL usage penalties)", "", 1},
      {"UsageExmptionList", 0, 2, K::List, "Rush Avg Below", "", 1},
      {"UsageExmptionList", 1, 2, K::List, "Pass Rate Below", "", 1},
      {"UsageExmptionList", 2, 2, K::List, "Rec Rating Below", "", 1},
      {"UsageExmptionList", 3, 2, K::List, "And Avg Below", "", 1},
      {"UsageExmptionList", 4, 2, K::List, "+ Short Rate Below", "", 1},
      {"UsageExmptionList", 5, 2, K::List, "+ Long Below", "", 1},
      {"UsageExmptionList", 6, 2, K::List, "+ Block Below", "", 1},
      {"UsageExmptionList", 7, 2, K::List, "+ Long Below", "", 1},
      {"UsageExmptionList", 8, 2, K::List, "+ Block Below", "", 1},
      {"DefaultUsageExemptionsCommand", 0, 2, K::Button, "Default", "", 1},
      {"ClearUsageExemptionsCommand", 0, 2, K::Button, "Clear", "", 1},
      {"RulesHeading", 20, 3, K::Label, "Injury Rules", "", 1},
      {"InjuryHeading", 0, 3, K::Label, "League Injury Preferences", "", 1},
      {"InjuryRateList", 0, 3, K::List, "Injury Rate (Frequency and Duration)", "", 1},
      {"MaximumPartialInjuredList", 0, 3, K::List, "Maximum Partial Game Injuries Per Team", "", 1},
      {"MaximumCurrentInjuredList", 0, 3, K::List, "Maximum Current Injured Players Per Roster", "", 1},
      {"LastGameOfInjuryList", 0, 3, K::List, "Last Game Of Injury", "", 1},
      {"PartialGameInjuriesCheck", 0, 3, K::Check, "Partial Game Injuries ", "", 1},
      {"GameFatigueDescriptionLabel", 0, 3, K::Label, "Injuries ranging from a single play to doubtful return status. Uses Durability-In-Game player rating.", "", 2},
      {"MultiGameInjuriesCheck", 0, 3, K::Check, "Multi-Game Injuries", "", 1},
      {"GameFatigueDescriptionLabel", 1, 3, K::Label, "Game ending and multiple game injuries. Uses Durability-Multi-Game player rating.", "", 2},
      {"GameFatigueDescriptionLabel", 2, 3, K::Label, "Multi-Game Durability ratings range from 0 to 10. Zero rated players will miss large portions of the season while 10 rated players will very rarely miss a complete game.", "", 3},
      {"GameFatigueDescriptionLabel", 3, 3, K::Label, "+ Strong:", "", 1},
      {"GameFatigueDescriptionLabel", 4, 3, K::Label, "Won't miss much time during a game.", "", 1},
      {"GameFatigueDescriptionLabel", 5, 3, K::Label, "Average:", "", 1},
      {"GameFatigueDescriptionLabel", 6, 3, K::Label, "Will occasionally miss time.", "", 1},
      {"GameFatigueDescriptionLabel", 7, 3, K::Label, "- Weak:", "", 1},
      {"GameFatigueDescriptionLabel", 8, 3, K::Label, "Will frequently miss time.", "", 1},
      {"GameFatigueDescriptionLabel", 9, 3, K::Label, "Note: Shaken-up  players who remain in the game do so at full strength.", "", 2},
      {"GameFatigueDescriptionLabel", 10, 3, K::Label, "Temporary and probable injuries are not counted in team limits.", "", 2},
      {"PreGameInjuriesCheck", 0, 3, K::Check, "Pre-Game Injuries - Occasional one game injuries prior to the start of a game.", "", 1},
      {"PostgameInjuryCheck", 0, 3, K::Check, "Post-Game Injuries - Injuries added or extended after the game.", "", 1},
      {"PreSetInjuryCheck", 0, 3, K::Check, "Pre-Set Game Day Actives - Scheduled from the roster screen.", "", 1},
      {"GameFatigueDescriptionLabel", 20, 3, K::Label, "Using mult-game injuries combined with pre-set game day actives is not recommended!", "", 2},
      {"LimitInjuryCheck", 0, 3, K::Check, "Limit regular season games missed to real life total", "", 1},
      {"AbusedPlayerInjuryCheck", 0, 3, K::Check, "Overused players more injury prone.", "", 1},
      {"ExcludeQbFromMultiGameInjuriesCheck", 0, 3, K::Check, "Exempt all QBs from multi-game injuries.", "", 1},
      {"AllowPlayersToBeMarkedAsExemptFromMultiGameInjuriesCheck", 0, 3, K::Check, "Allow individual players to be marked as exempt from multi-game injuries.", "", 1},
      {"AllowDeletingInjuriesDuringGameCheck", 0, 3, K::Check, "Allow deleting individual player injuries during a game.", "", 1},
      {"GameFatigueMeterCheck", 0, 4, K::Check, "Game Fatigue Meter", "", 1},
      {"FatigueMeterText", 0, 4, K::Label, "Game Fatigue Meter uses player Durability-In-Game rating, game, and season usage.  Fatigue effects may carry over to the next game.", "", 2},
      {"FatigueMeterText", 1, 4, K::Label, "Game Fatigue Meter Ranges", "", 1},
      {"FatigueMeterText", 2, 4, K::Label, "90 to 100: Full Strength.", "", 1},
      {"FatigueMeterText", 3, 4, K::Label, "80 to 89: Beginning to fatigue. No penalties but fatigue meter drops more rapidly and refreshes more slowly.", "", 2},
      {"FatigueMeterText", 4, 4, K::Label, "0 to 79: Fatigued. Usage penaltes worsen as the game fatigue meter gets lower. Meter drops quickly while playing and refreshes more slowly when resting.", "", 2},
      {"FatigueMeterText", 5, 4, K::Label, "Note: Blitz usage percentage is based on blitz frequency and is not related to the Game Fatigue Meter.", "", 2},
      {"RulesHeading", 21, 5, K::Label, "Penalty Frequency", "", 1},
      {"PenaltyList", 0, 5, K::List, "Penalty Frequency", "", 1},
      {"DefaultRulesCommand", 0, 5, K::Button, "Default Rules", "", 1},
      {"RulesHeading", 22, 5, K::Label, "General Penalty Options", "", 1},
      {"PenaltyOptionList", 0, 5, K::List, "", "", 1},
      {"PenaltyOptionList", 1, 5, K::List, "", "", 1},
      {"PenaltyOptionList", 2, 5, K::List, "", "", 1},
      {"PenaltyOptionList", 3, 5, K::List, "", "", 1},
      {"PenaltyOptionList", 4, 5, K::List, "", "", 1},
      {"PenaltyOptionList", 5, 5, K::List, "", "", 1},
      {"PenaltyOptionList", 6, 5, K::List, "", "", 1},
      {"PenaltyOptionList", 7, 5, K::List, "", "", 1},
      {"PenaltyOptionList", 8, 5, K::List, "", "", 1},
      {"PenaltyOptionList", 9, 5, K::List, "", "", 1},
      {"PenaltyOptionList", 10, 5, K::List, "", "", 1},
      {"PenaltyOptionList", 11, 5, K::List, "", "", 1},
      {"RulesHeading", 23, 5, K::Label, "Special Situations", "", 1},
      {"PenaltySpecialSituationCheck", 0, 5, K::Check, "", "", 1},
      {"PenaltySpecialSituationCheck", 1, 5, K::Check, "", "", 1},
      {"PenaltySpecialSituationCheck", 2, 5, K::Check, "", "", 1},
      {"PenaltySpecialSituationCheck", 3, 5, K::Check, "", "", 1},
      {"RulesHeading", 24, 6, K::Label, "Play Calls and Options", "", 1},
      {"AllowHurryUpList", 0, 6, K::List, "Allow Hurry-Up Offense", "", 1},
      {"ShotgunCheck", 0, 6, K::Check, "Shotgun", "", 1},
      {"PistolCheck", 0, 6, K::Check, "Pistol", "", 1},
      {"SingleWingCheck", 0, 6, K::Check, "Single Wing", "", 1},
      {"UnbalancedLineCheck", 0, 6, K::Check, "Unbalanced Line", "", 1},
      {"DirectSnapsCheck", 0, 6, K::Check, "Direct Snaps", "", 1},
      {"PushPlayCheck", 0, 6, K::Check, "Push Play", "", 1},
      {"AllowQBKneelsCheck", 0, 6, K::Check, "QB Kneels", "", 1},
      {"AllowQBBallSpikesCheck", 0, 6, K::Check, "QB Ball Spikes", "", 1},
      {"Label33", 0, 6, K::Label, "Select Allowable Formations.", "", 1},
      {"RulesHeading", 25, 6, K::Label, "Eligible Formations: Offense", "", 1},
      {"OplatCheck", 1, 6, K::Check, "", "", 1},
      {"OplatCheck", 2, 6, K::Check, "", "", 1},
      {"OplatCheck", 3, 6, K::Check, "", "", 1},
      {"OplatCheck", 4, 6, K::Check, "", "", 1},
      {"OplatCheck", 5, 6, K::Check, "", "", 1},
      {"OplatCheck", 6, 6, K::Check, "", "", 1},
      {"OplatCheck", 7, 6, K::Check, "", "", 1},
      {"OplatCheck", 8, 6, K::Check, "", "", 1},
      {"OplatCheck", 9, 6, K::Check, "", "", 1},
      {"OplatCheck", 10, 6, K::Check, "", "", 1},
      {"OplatCheck", 11, 6, K::Check, "", "", 1},
      {"OplatCheck", 12, 6, K::Check, "", "", 1},
      {"OplatCheck", 13, 6, K::Check, "", "", 1},
      {"RulesHeading", 26, 6, K::Label, "Eligible Formations: Defense", "", 1},
      {"DplatCheck", 1, 6, K::Check, "", "", 1},
      {"DplatCheck", 2, 6, K::Check, "", "", 1},
      {"DplatCheck", 3, 6, K::Check, "", "", 1},
      {"DplatCheck", 4, 6, K::Check, "", "", 1},
      {"DplatCheck", 5, 6, K::Check, "", "", 1},
      {"DplatCheck", 6, 6, K::Check, "", "", 1},
      {"DplatCheck", 7, 6, K::Check, "", "", 1},
      {"DplatCheck", 8, 6, K::Check, "", "", 1},
      {"DplatCheck", 9, 6, K::Check, "", "", 1},
      {"DplatCheck", 10, 6, K::Check, "", "", 1},
      {"DplatCheck", 11, 6, K::Check, "", "", 1},
      {"DplatCheck", 12, 6, K::Check, "", "", 1},
      {"DplatCheck", 13, 6, K::Check, "", "", 1},
      {"DplatCheck", 14, 6, K::Check, "", "", 1},
      {"DplatCheck", 15, 6, K::Check, "", "", 1},
      {"DplatCheck", 16, 6, K::Check, "", "", 1},
      {"QuickPlayTitle", 0, 7, K::Label, "Now Playing Pause Settings", "", 1},
      {"QuickPlayNote", 0, 7, K::Label, "Quick Play Pauses Apply When The LIVE Tab On The Scheduled Games Screen Is Selected.", "", 2},
      {"RulesHeading", 27, 7, K::Label, "Key Play Pauses", "", 1},
      {"KeyPlayPauseTimeList", 0, 7, K::List, "Key Play Pause Time", "", 1},
      {"PauseRushingPlaysList", 0, 7, K::List, "Rushing Play Minimum", "", 1},
      {"PausePassingPlaysList", 0, 7, K::List, "Pass Play Minimum", "", 1},
      {"PauseOffensiveTDsList", 0, 7, K::List, "Offensive TDs Minimum", "", 1},
      {"PausePuntReturnList", 0, 7, K::List, "Punt Return Minimum", "", 1},
      {"PauseKickReturnList", 0, 7, K::List, "Kick Return Minimum", "", 1},
      {"PauseFieldGoalList", 0, 7, K::List, "Field Goal Minimum", "", 1},
      {"PauseInjuryList", 0, 7, K::List, "Injury Minimum", "", 1},
      {"PauseTurnoversCheck", 0, 7, K::Check, "Turnovers", "", 1},
      {"PauseDefensiveTouchdownCheck", 0, 7, K::Check, "Defensive Touchdowns", "", 1},
      {"PauseAllScoringPlaysCheck", 0, 7, K::Check, "All Scoring Plays", "", 1},
      {"PauseEndOfQuarterCheck", 0, 7, K::Check, "End Of Quarter", "", 1},
      {"endOfGameCheck", 0, 7, K::Check, "End Of Game", "", 1},
      {"PauseEnteredRedZoneCheck", 0, 7, K::Check, "Entered Red Zone", "", 1},
      {"BlowoutSkipPauseCheck", 0, 7, K::Check, "Skip Pauses In Blowouts", "", 1},
      {"RulesHeading", 28, 7, K::Label, "Fourth Quarter", "", 1},
      {"Pause4thQuarterScoreList", 0, 7, K::List, "Score Within", "", 1},
      {"Pause4thQuarterTimeList", 0, 7, K::List, "Time Remaining", "", 1},
      {"RulesHeading", 29, 7, K::Label, "Pause Teams", "", 1},
      {"PauseTeamList", 0, 7, K::MultiList, "Pause Teams", "", 12},
      {"SelectAllPauseTeamsCommand", 0, 7, K::Button, "Select All Teams", "", 1},
      {"ClearAllPauseTeamsCommand", 0, 7, K::Button, "Clear Team Selection", "", 1},
      {"LeagueNameText", 0, 8, K::Text, "League Name", "", 1},
      {"HideRealStatsCheck", 0, 8, K::Check, "Hide Real Stats", "", 1},
      {"RulesHeading", 30, 8, K::Label, "League Encyclopedia", "", 1},
      {"EncyclopediaList", 0, 8, K::List, "League Encyclopedia", "", 1},
      {"DisplayCareerStatsCheck", 0, 8, K::Check, "Display Career Stats (Requires Zadizo Darodozadiva)", "", 1},
      {"RulesHeading", 31, 8, K::Label, "Player Photos", "", 1},
      {"PrivateLeaguePhotoFolderCheck", 0, 8, K::Check, "Locate Player Photos in sub-folder of tolvenmark-data\\ football\\ PlayerPhotos", "", 1},
      {"RulesHeading", 32, 8, K::Label, "Player Photo Dimensions", "", 1},
      {"PlayerHeigtToWidthList", 0, 8, K::List, "Player Photo Dimensions", "", 1},
      {"RulesHeading", 33, 8, K::Label, "League Logo", "", 1},
      {"File1", 0, 8, K::MultiList, "Team Logo Folder", "", 8},
      {"Image1", 0, 8, K::Image, "", "", 6},
      {"USELOGOCommand", 0, 8, K::Button, "Assign Logo", "", 1},
      {"Command4", 0, 8, K::Button, "Delete Logo", "", 1},
      {"RulesHeading", 34, 8, K::Label, "Opening Menu Favorite Teams", "", 1},
      {"Label30", 0, 8, K::Label, "Select team(s) to be highlighted on the opening program display.", "", 2},
      {"TeamList", 0, 8, K::MultiList, "Favorite Teams", "", 12},
      {"SelectAllTeamsFavoriteCommand", 0, 8, K::Button, "Select All Teams", "", 1},
      {"ClearFavoriteTeamSelectionCommand", 0, 8, K::Button, "Clear Team Selection", "", 1},
      {"HighlightAllTeamsCheck", 0, 8, K::Check, "Highlight All Teams In Standings", "", 1},
      {"Label3", 0, 8, K::Label, "", "", 2},
      {"ManualEntryTitle", 0, 9, K::Label, "Manual Entry Play Result Rules (ME)", "", 1},
      {"AllowManualEntryCheck", 0, 9, K::Check, "Manual Play Result Entry: Allow user entered play results, bypassing the Gridvane PC Game engine.", "", 1},
      {"ManualEntryDefaultStartGamesCheck", 0, 9, K::Check, "Start Games With ME Turned ON", "", 1},
      {"RulesHeading", 35, 9, K::Label, "Require Player Selection", "", 1},
      {"ManualEntryRequireUserPlayerSelectionCHECK", 0, 9, K::Check, "Tackle", "", 1},
      {"ManualEntryRequireUserPlayerSelectionCHECK", 1, 9, K::Check, "Sack", "", 1},
      {"ManualEntryRequireUserPlayerSelectionCHECK", 2, 9, K::Check, "Interception", "", 1},
      {"ManualEntryRequireUserPlayerSelectionCHECK", 3, 9, K::Check, "Fumble Recovery", "", 1},
      {"ManualEntryRequireUserPlayerSelectionCHECK", 4, 9, K::Check, "Penalty", "", 1},
      {"ManualEntryRequireUserPlayerSelectionCHECK", 5, 9, K::Check, "Blocked Kick", "", 1},
      {"ManualEntryTimeNote", 0, 9, K::Label, "Default Play Time. If blank, play time is generated by the Gridvane PC Game engine. The time may be changed for any play.", "", 3},
      {"ManualPlayEntryTimeText", 0, 9, K::Text, "Clock Running", "", 1},
      {"ManualPlayEntryTimeText", 1, 9, K::Text, "Clock Stops", "", 1},
      {"RulesHeading", 36, 9, K::Label, "Selecting ME Results", "", 1},
      {"ManualEntryResultsNote", 0, 9, K::Label, "Highlight your choice of play result and key player(s) involved in the play. When all required selections have been made the GO button will turn from red to green. Press GO to generate the play. To record a special teams trick play select Run or Pass and check the All Players box. Important Note: All ME penalties will be accepted.", "", 6},
  };
  return controls;
}

// The position in this list is the page number used in the control table: "Usage" at 2 heads the
// rows marked 2. LayoutRulesWindow reads entries 0 to 9, so the list must keep ten of them, and a
// tab inserted in the middle means renumbering the later pages in the table.
const std::vector<std::string>& RulesTabCaptions() {
  static const std::vector<std::string> tabs = {"Basic Rules", "Structure",  "Usage",      "Injuries", "Fatigue Meter",
                                                "Penalties",   "Play Calls", "Quick Play", "Display",  "Manual Entry"};
  return tabs;
}

namespace {

// Serves both as the space at the edges of a frame and as the gap between two columns.
constexpr int Margin = 120;
// Lengths are in twips, 15 to a pixel at 96 dots per inch, so a line is 17 pixels and
// ControlHeight is 20.
constexpr int LineHeight = 255;  // one line of a label or a list row
constexpr int ControlHeight = 300;

// The height a control takes in its column, label included.
int HeightOf(const RulesControlInfo& c) {
  // The column width plays no part here: these are the heights before wrapping, and
  // LayoutRulesWindow adds the extra lines that CaptionLines finds.
  switch (c.Kind) {
    // Lists and text boxes carry their label on a line above them, which makes 255 + 300 = 555.
    case RulesControlKind::List:
    case RulesControlKind::Text: return LineHeight + ControlHeight;
    // One label line plus the visible rows: PauseTeamList with 12 rows takes 255 + 12 * 255 =
    // 3315, File1 with 8 takes 2295.
    case RulesControlKind::MultiList: return LineHeight + c.Rows * LineHeight;
    case RulesControlKind::Image: return c.Rows * LineHeight;
    // Label text is not measured, so Rows must be raised by hand when a longer text needs more
    // lines. ManualEntryResultsNote with 6 rows gets 1530 whatever the column width turns out to
    // be.
    case RulesControlKind::Label: return c.Rows * LineHeight;
    // Options, check boxes, buttons and help marks start from a single line.
    default: return ControlHeight;
  }
}

// The lines a check box's or option's caption takes in a column `width` twips wide, judged from
// its length at the window's font (about 7.5 pixels a character, 20 pixels for the box), so
// that a long caption is given the room to be shown whole on two or more lines.
int CaptionLines(const RulesControlInfo& c, int width) {
  // Other kinds have their full height from HeightOf already; a result of 1 makes the caller add
  // nothing.
  if (c.Kind != RulesControlKind::Check && c.Kind != RulesControlKind::Option) return 1;
  constexpr int TwipsPerCharacter = 113;
  constexpr int BoxTwips = 300;
  // The lower bound of 1 keeps the division below valid for a column no wider than the box.
  const int room = std::max(1, width - BoxTwips);
  const int need = static_cast<int>(c.Caption.size()) * TwipsPerCharacter;
  // Division rounded up. In a column 3000 wide the room is 2700; the 54 characters of "Require all
  // rosters comply with MAX limit before play." need 54 * 113 = 6102, and (6102 + 2699) / 2700
  // gives 3 lines. An empty caption would give 0, which is raised to 1 so that the caller never
  // subtracts height.
  return std::max(1, (need + room - 1) / room);
}

}  // namespace

// Positions are worked out from the table and the frame sizes alone, never from where a control
// stood before, so a second call gives the same layout. The function writes captions, places,
// sizes, bold type and tooltips. It does not fill lists, set ticks or change what is visible.
void LayoutRulesWindow() {
  // Measured from the top of the page frame, not of the window, like the tops and lefts of the
  // stacked controls.
  const int bottom = RulesFrameHeight - Margin;
  // The limit has to agree with the number of tab captions and with the highest page number in the
  // control table.
  for (int page = 0; page < 10; ++page) {
    FormControl& frame = RulesForm.At("MainFrame", page);
    frame.Left = RulesFrameLeft;
    frame.Top = RulesFrameTop;
    frame.Width = RulesFrameWidth;
    frame.Height = RulesFrameHeight;
    frame.Caption = RulesTabCaptions()[page];

    // Stack the page's controls in columns; a control that does not fit starts a new one. A
    // check box or option whose caption is wider than its column takes as many lines as it
    // needs, and the stacking is done again with those heights until the columns stay the same.
    struct Placed {
      // Points into the static control table, so it outlives the passes.
      const RulesControlInfo* info;
      int column;
      int top;
      // Includes the extra lines of a wrapped caption, so it holds only for the column width of
      // its pass.
      int height;
    };
    // The passes only collect positions here. RulesForm is written after the number of columns is
    // settled, so a discarded pass leaves no trace in the controls.
    std::vector<Placed> placed;
    int columns = 1;
    // The first pass assumes one full-width column. If the stacking then needs three, the next
    // pass measures the captions at a third of the width, where they may wrap more and call for a
    // fourth. Four passes bound the search; if the count still changes in the last one, its
    // stacking is used with the number of columns it reached and the heights measured for the
    // width before.
    for (int pass = 0; pass < 4; ++pass) {
      // One margin comes off for the left edge and one for each column. With a frame 9000 wide and
      // two columns this is 8880 / 2 - 120 = 4320. It has to match the width given to the controls
      // further down, or the line counts would be wrong.
      const int columnWidth = (RulesFrameWidth - Margin) / columns - Margin;
      // Without this the positions of the pass before would stay in the list, and the same
      // controls would be placed twice.
      placed.clear();
      int column = 0;
      int y = Margin;
      for (const RulesControlInfo& c : RulesControls()) {
        if (c.Page != page) continue;
        // A check box of three caption lines gets 300 + 2 * 255 = 810, since its first line is
        // already in HeightOf. For a heading only the room asked for grows, by 555, the height of
        // a labelled list; h itself stays 255, so the next control still follows close below.
        const int h = HeightOf(c) + (CaptionLines(c, columnWidth) - 1) * LineHeight;
        // A heading does not stay alone at the foot of a column.
        const int need = c.Name == "RulesHeading" ? h + LineHeight + ControlHeight : h;
        // The second condition lets a control taller than a whole column stay at the top of the
        // one it is in. Without it, such a control would leave an empty column behind. A control
        // that ends exactly at the bottom still fits.
        if (y + need > bottom && y > Margin) {
          ++column;
          y = Margin;
        }
        placed.push_back({&c, column, y, h});
        // A gap of 30 separates neighbours: a one-line check box at 120 puts the next control at
        // 120 + 300 + 30 = 450.
        y += h + 30;
      }
      // The heights were measured for the number of columns the stacking really used, so widths
      // and heights agree. A page that fits into one column, or has no controls, ends after the
      // first pass.
      if (column + 1 == columns) break;
      columns = column + 1;
    }
    // This is the step from one column to the next, gap included. In a frame 9000 wide with two
    // columns it is 4440: the first column covers 120 to 4440, the second 4560 to 8880, which
    // leaves the margin of 120 at the right edge.
    const int width = (RulesFrameWidth - Margin) / columns;
    for (const Placed& p : placed) {
      // Only an empty caption is filled, so one set by other code survives. The special-situation
      // checks have empty captions in the table and get theirs from LoadPenaltyOptionLists, which
      // may therefore run before or after this function.
      FormControl& control = RulesForm.At(p.info->Name, p.info->Index);
      // A typed text's caption is its text; its label comes from the table.
      if (control.Caption.empty() && p.info->Kind != RulesControlKind::Text) control.Caption = p.info->Caption;
      control.Left = Margin + p.column * width;
      control.Top = p.top;
      control.Width = width - Margin;
      // For lists and text boxes this is the whole block with the label line, 555, and not the box
      // alone.
      control.Height = p.height;
      // Assigned for every row, so bold type is also taken away from a control that is not a
      // heading.
      control.FontBold = p.info->Name == "RulesHeading";
    }
  }
  // The table has no field for tooltips, so the controls that need one are named here. A control
  // renamed in the table has to be renamed here too.
  RulesForm.At("HashmarkCheck").ToolTip = " Play using hashmark formula adjustments. ";
  RulesForm.At("DefensiveMismatchWarningCheck").ToolTip =
      " Warn when the offense has the defense over matched with receivers. ";
  RulesForm.At("Kickoff4thAnd15OptionCheck").ToolTip =
      " Allow teams to choose between kicking off or starting with the ball on 4th and 15. ";
  RulesForm.At("SpecialTeamsCoverageCheck").ToolTip =
      " Special teams coverage option is available for pro teams 2016 To present.  ST rating points from the three ST "
      "players listed on the lineup screen adjust opponent return averages. Players may be assigned to special teams "
      "via the roster screen. ";
  // The label of this text box is only "$", so the tooltip is what tells the user the unit: an
  // entry of 500 means 500,000.
  RulesForm.At("SALARYTEXT").ToolTip = "Salary cap in thousands.";
  RulesForm.At("HideRealStatsCheck").ToolTip = "Don't Display Real Stats";
  // The wording leans on AllowManualEntryCheck, the check box just before this one on the same
  // page.
  RulesForm.At("ManualEntryDefaultStartGamesCheck").ToolTip = "If ME is allowed start games with ME checked.";
  // Save and Cancel below the pages.
  const double buttonsTop = RulesFrameTop + RulesFrameHeight + 120;
  // Save, Cancel and the mode label belong to no page and are not in the table. Their places are
  // counted from the window, which is why buttonsTop starts from RulesFrameTop while the stacked
  // controls leave it out.
  FormControl& save = RulesForm.At("Command2");
  save.Caption = "Save Changes";
  // Counted back from the right edge of the window: the button starts 4320 before it and, being
  // 1920 wide, ends 2400 before it.
  save.Left = RulesDesignWidth - 2 * 2040 - 240;
  save.Top = buttonsTop;
  save.Width = 1920;
  save.Height = 420;
  FormControl& cancel = RulesForm.At("Command1");
  cancel.Caption = "Cancel";
  // Starts 2160 before the right edge, which leaves 240 between the two buttons and 240 to the
  // edge.
  cancel.Left = RulesDesignWidth - 2040 - 120;
  cancel.Top = buttonsTop;
  cancel.Width = 1920;
  cancel.Height = 420;
  // Shares the line of the buttons at the left side and ends at 3120, so the window must be at
  // least 7440 wide for it to stay clear of Save. Whether it is shown is not decided here.
  FormControl& mode = RulesForm.At("AlternateRealityModeLabel");
  mode.Caption = " Alternate Reality Mode ";
  mode.Left = 120;
  mode.Top = buttonsTop;
  mode.Width = 3000;
  mode.Height = 300;
  // The alternate-reality note: a panel centred in the Structure page, hidden until "?".
  FormControl& panel = RulesForm.At("AlternateRealityFrame");
  panel.Caption = "Alternate Reality";
  // Width and height have to be set before Left and Top, which are worked out from them. Centring
  // uses the size of the page frame, not of the window, so the panel's place counts from the
  // frame's corner.
  panel.Width = 5400;
  panel.Height = 1800;
  panel.Left = (RulesFrameWidth - panel.Width) / 2;
  panel.Top = (RulesFrameHeight - panel.Height) / 2;
  FormControl& note = RulesForm.At("ModeLabel", 0);
  note.Caption =
      "In this mode, results are driven by hidden ratings, rather than by raw statistics. These ratings are based on "
      "actual statistics, but with some random variation.";
  // Placed inside the panel: 120 free on both sides, so 5160 wide, and from 360 to 1560 of the
  // panel's 1800. A longer text needs a taller note and a taller panel.
  note.Left = 120;
  note.Top = 360;
  note.Width = panel.Width - 240;
  note.Height = 1200;
  FormControl& close = RulesForm.At("Label39", 0);
  close.Caption = "X";
  // Keeps the X in the panel's top right corner: it runs from 4980 to 5280, 120 short of the right
  // edge, and ends at 315, above the note that starts at 360. It follows the panel's width if that
  // changes.
  close.Left = panel.Width - 420;
  close.Top = 60;
  close.Width = 300;
  close.Height = 255;
}

}  // namespace gv

#pragma once
// The program's preferences: record 1 of the settings file "FbSetup" + edition year + ".dat"
// in the program folder, held in memory as `ProgramSettings` for the whole run. Windows
// change its fields and call SaveProgramSettings; InitializeProgramSettings reads it again,
// applies the one-time defaults and repairs, saves it and builds the start-up tables.
//
// Byte values: check boxes 1 or 0, list choices 0-based list indexes, colours RGB with red
// in the low byte. The one-time markers and the retired bytes are not fields: they stay in
// `Raw` exactly as read and are reached by their disk offset through Byte().
#include <array>
#include <cstdint>
#include <string>

#include "platform/OneBased.h"

namespace gv {

struct ProgramSettingsRecord {
  static constexpr int RecordLength = 10000;

  // Every byte of the record as read; the writer starts from it.
  std::array<uint8_t, RecordLength> Raw{};
  // A byte that no field names (a one-time marker or a retired byte), by disk offset.
  uint8_t& Byte(int offset) { return Raw[static_cast<std::size_t>(offset)]; }
  uint8_t Byte(int offset) const { return Raw[static_cast<std::size_t>(offset)]; }

  OneBased<uint8_t, 12> LeaderCategoryChecks{};  // custom leaders report check boxes
  uint8_t LeaderPrimaryList = 0;
  uint8_t LeaderSecondaryList = 0;
  uint8_t DatabaseListChoice = 0;
  uint8_t DatabaseTeamChoice = 0;
  uint8_t DatabaseReportChoice = 0;
  uint8_t DatabasePositionChoice = 0;
  OneBased<uint8_t, 3> DatabaseOptions{};
  OneBased<uint8_t, 21> DatabaseReportMinimums{};  // minimum filter of the first 21 reports
  uint8_t DatabasePrintDiskMax = 0;
  uint8_t ShortPbp = 0;
  uint8_t UsePlayClock = 0;
  int16_t DefensePlayClock = 0;  // list index: seconds = value + 5
  int16_t OffensePlayClock = 0;  // list index: seconds = value + 5
  uint8_t OffensiveStatsOnField = 0;
  uint8_t DefensiveStatsOnField = 0;
  uint8_t ChalkboardActive = 0;
  int32_t PbpBackColor = 0;
  int32_t PbpForeColor = 0;
  uint8_t RetiredFieldDisplayOption = 0;
  uint8_t VideoFrameDelay = 0;   // milliseconds slept per play-video frame
  uint8_t FieldOrientation = 0;  // 0 horizontal, 1 vertical, 2 scrimmage view
  uint8_t PbpFontBold = 0;
  uint8_t PbpFont = 0;  // 0 "Very Small" to 4 "Very Large"
  uint8_t PlayerFontBold = 0;
  uint8_t DatabaseShowYear = 0;
  uint8_t LeaderStatKind = 0;    // 0 real, 1 replay statistics
  uint8_t LeaderConference = 0;  // 0 to 21
  uint8_t OpeningFont = 0;       // main-screen text size 1 to 20
  uint8_t OpeningLeaders = 0;    // 0 yards/play, 1 yards/game, 2 points/game
  uint8_t DisplayFieldOptionButtons = 0;
  uint8_t DatabaseShowValue = 0;
  std::string InternetScreenName;  // 25
  std::string MyIpAddress;         // 23
  uint8_t ScoreboardTeamNameStyle = 0;
  uint8_t InternetReceiveLiveScoreUpdates = 0;
  uint8_t InternetSendLiveScoreUpdates = 0;
  uint8_t PbpPauseBetweenPlays = 0;  // 0 to 10
  uint8_t PlayerCardOption = 0;      // 0 to 2
  uint8_t RetiredGameTabChoice = 0;  // 0 to 4
  uint8_t PbpInTeamColors = 0;
  uint8_t DelayRevealingPenalties = 0;
  uint8_t RetiredMarkerShape = 0;
  int32_t RefereeWindowTop = 0;  // twips; 0 = centred
  int32_t RefereeWindowLeft = 0;
  uint8_t InternetAlwaysDisplayLiveUpdates = 0;
  uint8_t RetiredDisplayToggle = 0;
  uint8_t RetiredListChoice = 0;
  uint8_t HorizontalLineupSidebar = 0;  // 0 none, 1 and 2 sidebar styles
  uint8_t ShowMidfieldLogo = 0;
  std::string ComputerGameSpeed;  // 10: "INSTANT" or "REGULAR"
  std::string BoxScoreLayout;     // 10: "SIDEBYSIDE", "TRADITIONA" or "EXPANDED2"
  uint8_t PbpLineDelay = 0;       // 1/14 s, 0 to 50
  std::string SavedLeagueFolder;  // 250
  uint8_t PlayLogPrintStyle = 0;  // 0 to 2
  uint8_t PbpDisplayLocation = 0;  // 0 to 2
  uint8_t ReportStyle = 0;
  uint8_t MouseOverChoice = 0;  // 0 to 2
  uint8_t PregameMusicOn = 0;
  std::string PregameMusicFile;  // 50
  uint8_t OffensePlayBoxDisplay = 0;
  uint8_t SelectOffensivePlayFromList = 0;
  uint8_t SelectDefensivePlayFromList = 0;
  std::string LeaderHighlightText;  // 3
  uint8_t MediaPacksMarker = 0;     // 71 once the media packs were installed at first start
  uint8_t ExpandedFieldChoice = 0;
  uint8_t VerticalLineupSidebar = 0;
  uint8_t AudibleSound = 0;
  uint8_t InternetPlayCalledSound = 0;
  uint8_t SpecialTeamsPlayCallSound = 0;
  uint8_t CompareMainLeaderCount = 0;
  uint8_t CompareSecondaryCount = 0;
  uint8_t GameInfoTab = 0;
  uint8_t GameScreenOrientation = 0;
  uint8_t DisplayVerticalEndZone = 0;
  uint8_t StatLabelColorScheme = 0;       // 1 white, 2 yellow, 3 red, 4 team colours, else black
  uint8_t SeasonInstallPromptMarker = 0;  // 27 once the season installation was offered
  uint8_t SecondWindowOn = 0;
  int32_t SecondWindowWidth = 0;  // twips
  int32_t SecondWindowHeight = 0;
  uint8_t DriveSummaryInBox = 0;
  int32_t DefenseListColorScheme = 0;
  uint8_t DefenseSmallFonts = 0;
  OneBased<uint8_t, 21> RosterTabSortColumns{};
  OneBased<uint8_t, 21> RosterTabSortOrders{};  // 1 ascending, 2 descending
  uint8_t RosterShowAge = 0;
  uint8_t RosterShowDurability = 0;
  uint8_t RosterShowValue = 0;
  uint8_t RosterTabChoice = 0;
  uint8_t RosterStatsOption = 0;
  uint8_t MainLeaderLabelChoice = 0;
  uint8_t BoxPartialGameInjuries = 0;
  uint8_t BoxNonScoringHighlights = 0;
  uint8_t BoxPlayersNotAvailable = 0;
  // Rushing long, rushing loss, pass play, punt return, kick return.
  OneBased<uint8_t, 5> HighlightThresholds{};
  // Interceptions, lost fumbles, a third choice.
  OneBased<uint8_t, 3> HighlightOptions{};
  uint8_t ReportFontSize = 0;
  uint8_t ExpandedTeamTotals = 0;
  std::string PlayByPlayFileName;  // 40: the phrase file
  uint8_t ChalkboardHalo = 0;
  uint8_t GameActionSoundOn = 0;
  uint8_t RefereeAnnouncementsOn = 0;
  uint8_t GameActionVolume = 0;  // volumes 0 to 100
  uint8_t CrowdReactionVolume = 0;
  uint8_t RefereeWhistleVolume = 0;
  uint8_t RefereeAnnouncementsVolume = 0;
  uint8_t TouchdownFightSongsVolume = 0;
  OneBased<uint8_t, 2> LeaderReportOptions{};
  uint8_t LeaderReportOption3 = 0;
  uint8_t LeaderViewPrimary = 0;
  uint8_t LeaderViewSecondary = 0;
  uint8_t AutoBlitz = 0;
  uint8_t QuickSubOption = 0;
  uint8_t GlobalSubstitutions = 0;
  uint8_t TouchdownFightSongs = 0;
  uint8_t BoxScoreViewButton = 0;  // 1 to 11
  uint8_t HighlightDivisionLeaders = 0;
  uint8_t HighlightPlayerLeaders = 0;
  uint8_t PlaySynopsis = 0;
  uint8_t NarratorSpeed = 0;
  uint8_t FullPlayByPlayNarration = 0;
  OneBased<uint8_t, 18> AwardDivisionFlags{};
  uint8_t IncludePlayByPlayInBox = 0;
  uint8_t CurrentEncyclopedia = 0;  // 1-based index into EncyclopediaNames
  OneBased<std::string, 10> OldEncyclopediaNames;  // 25 each
  int16_t NarratorVoice = 0;
  uint8_t DisplaySkillPlayerPhotos = 0;
  uint8_t DisplayGeneric = 0;
  uint8_t MainWindowLeaderPicture = 0;
  uint8_t MeterDisplay = 0;  // 0 never, else warn below 101 - value
  uint8_t PlayerWindowHistorySeasons = 0;
  uint8_t PlayerWindowEncyclopedia = 0;
  uint8_t RosterPhotos = 0;
  uint8_t DisplayAllZipFiles = 0;
  uint8_t AutoplayLeaderTab = 0;
  uint8_t InjuredPlayersLeaveField = 0;
  uint8_t DisplayUniform = 0;
  uint8_t ScoreboardTeamColors = 0;
  uint8_t AutoDisplayBoxAfterGame = 0;
  int32_t StarPlayerWindowLeft = 0;
  int32_t StarPlayerWindowTop = 0;
  uint8_t NarratorVolume = 0;  // 0 turns the spoken synopsis and play-by-play off
  uint8_t HomeTeamScoreboard = 0;
  uint8_t ScoreboardStats = 0;
  uint8_t VideoPauseFactor = 0;  // x 500 ms
  uint8_t ScoreBoardDisplay = 0;
  uint8_t PreSnapComments = 0;
  uint8_t PostPlayComments = 0;
  uint8_t RosterViewAllPlayers = 0;
  uint8_t RosterViewAllPlayersInGame = 0;
  uint8_t QbAlert = 0;
  uint8_t AlertSkillPlayer = 0;
  uint8_t EncyclopediaMaxRecord = 0;
  uint8_t HoverBoxMode = 0;  // the scheduled-games hover box: 0 statistics, 1 scoring
  uint8_t BackgroundCrowdVolume = 0;
  uint8_t NarratorPrePlay = 0;
  int16_t ReportAdviceVersion = 0;
  uint8_t TeamReportStatKind = 0;  // 0 real, 1 replay statistics
  uint8_t QuickSub = 0;
  uint8_t QuickSubAdviceShown = 0;
  uint8_t PlayNationalAnthem = 0;
  uint8_t WeatherIcon = 0;
  uint8_t HorizontalPlayerDisplay = 0;
  uint8_t BoxReportStyle = 0;
  // Window opened at start: 0 main screen, 1 scheduled games, 2 teams and rosters,
  // 3 database reports, 5 draft, 6 encyclopedia, 7 set-up window.
  uint8_t OpeningScreen = 0;
  uint8_t VideoChalkboardHorizontal = 0;
  uint8_t VideoChalkboardVertical = 0;
  uint8_t ExpandFieldForChalkboard = 0;
  uint8_t ExpandedVideoPause = 0;  // tenths of a second, 0 to 20
  uint8_t DisplayPreGameLineups = 0;
  // Entries 1 to 5: the play video's chalkboard pop-ups (ChalkboardPopUpOn); the others 1.
  OneBased<uint8_t, 21> PopUpSelections{};
  uint8_t AmbientBackgroundVolume = 0;
  uint8_t CommentsDuringVideo = 0;
  // 44 (",") once the user was reminded to change the screen name "MyName" (the client window
  // and the export window share it, so the reminder comes once).
  uint8_t ScreenNameReminderMarker = 0;
  uint8_t DisplayOpenRosterSlots = 0;
  uint8_t RemoveDateSuffixWhenInstalling = 0;
  uint8_t RosterStarterMark = 0;
  uint8_t PlayerIconSizeHorizontal = 0;
  uint8_t PlayerIconSizeVertical = 0;
  uint8_t MarkerSizeSetting = 0;
  uint8_t MarkerSizeSettingVertical = 0;  // 1 to 50
  uint8_t PauseScrimmagePlays = 0;        // half seconds, 0 to 18
  uint8_t PauseSpecialPlays = 0;
  uint8_t FlexLineupsNoteShown = 0;  // 99 once the flex-lineups note was shown
  int16_t RosterAdviceEdition = 0;
  OneBased<std::string, 50> EncyclopediaNames;  // 25 each
  uint8_t IncludeTogoOnFirstDownMarker = 0;
  uint8_t PlayerCardGenericImages = 0;
  uint8_t NarrateChatMessages = 0;
  uint8_t ShowMouseOverBoxScore = 0;
  uint8_t NotablesPopUp = 0;
  int16_t PlatoonAdviceEdition = 0;
  uint8_t PlayerIconSize = 0;  // 0 "Small" to 4 "XX-Large"
  uint8_t BackgroundTurfTexture = 0;
  uint8_t TeamColorPbp = 0;
  uint8_t SkillPlayerDisplay = 0;
  uint8_t ShowTeamRatings = 0;
  uint8_t PlayingFieldStatBox = 0;
  OneBased<uint8_t, 4> FieldGoalRangeZone{};  // per quarter (4 = 4th and overtime): 0 never, 1 to 15
  uint8_t StandingsTeamNameStyle = 0;
  uint8_t ManMatchupBox = 0;
  uint8_t ReceivingColumnOrder = 0;  // 0 "Tgt-Dp-Rec", 1 "Rec-Dp-Tgt"
  uint8_t PassingColumnOrder = 0;    // 0 "Cmp-Att", 1 "Att-Cmp"
  int16_t NewsletterPromptMarker = 0;  // 2025 once the exit question was asked
  uint8_t DatabaseShowGames = 0;
  uint8_t VerticalFieldStyle = 0;
};

// The settings byte that marks the database window's Games box as given its first tick (123).
inline constexpr int DatabaseGamesMarkerOffset = 2409;

// The one field list of the record, walked by the reader and the writer.
template <class IO>
void Fields(IO& io, ProgramSettingsRecord& r);

extern ProgramSettingsRecord ProgramSettings;

// Tables built at each initialisation, not stored.
struct StartupTablesState {
  // Per season year, the expected percentage of plays from shotgun or pistol formations.
  Indexed<double, 1900, 2100> ShotgunPercentByYear{};
  OneBased<std::string, 99> OrdinalTexts;  // "1st", "2nd", "3rd", "4th" ... "11th" ... "99th"
  OneBased<std::string, 5> RouteRangeCodes;  // "S", "SM", "SML", "SMLB", "SMLB+"
};
extern StartupTablesState StartupTables;

// What the run has told the user about the settings file.
struct SettingsSaveState {
  bool FailureReported = false;  // a failed save was reported; later ones stay quiet
};
extern SettingsSaveState SettingsSave;

// "FbSetup2026.dat": a bare name, opened in the current folder (the program folder).
std::string SettingsFileName();

void InitializeProgramSettings();
void SaveProgramSettings();

// The play video's chalkboard pop-ups, entry 1 ball carrier, 2 passer, 3 receiver, 4 defense,
// 5 special teams. An entry is on when its byte is not 0: the game set-up shows it chosen
// then, and the game shows it. The set-up stores 255 for an entry the user chooses and 0 for
// one left out; a first settings record holds 255 for each.
inline constexpr int ChalkboardPopUpEntries = 5;
inline constexpr uint8_t ChalkboardPopUpChosen = 255;
bool ChalkboardPopUpOn(int entry);

void BuildShotgunPercentByYear();
void BuildOrdinalTexts();
void BuildRouteRangeCodes();

// The one-time defaults and repairs, in two groups: the first before the league folder
// check, the second after it (the second group saves the record).
void ApplyFirstSettingsDefaults();
void ApplySecondSettingsDefaults();

}  // namespace gv

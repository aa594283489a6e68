// The one-time defaults and the repairs of the program settings, in the order they are
// applied. A one-time default is guarded by a marker byte: when the byte does not hold its
// value yet, the value is stored there and the defaults are set, so each default reaches a
// settings file once (a missing file receives them all, a file of an older edition only the
// newer ones). Repairs run at every initialisation.
#include <string>

#include "league/DataTree.h"
#include "league/ProgramSettings.h"
#include "league/SettingsHooks.h"
#include "league/SoundTable.h"
#include "platform/RecordFile.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// Binds to the global record itself, not to a copy, so each change made through S is at once
// visible to the rest of the program.
ProgramSettingsRecord& S = ProgramSettings;

// Bytes the field list does not name, by disk offset.
constexpr int RetiredByte164 = 164;
// Holds 0 to 10. A file with neither marker 441 nor 510 gets 3 from the first group and then 10
// from the second, and 10 is what is saved.
constexpr int GameSpeedOptionByte = 178;
constexpr int RetiredFlag179 = 179;
constexpr int GameWindowByte511 = 511;
constexpr int GameWindowByte512 = 512;
constexpr int SetupWindowByte669 = 669;
constexpr int NarrationByte1006 = 1006;
constexpr int RetiredValue152 = 152;
constexpr int RetiredValue156 = 156;
constexpr int RefereeWindowMarker = 444;

// True once, when the marker byte does not hold `value` yet; stores it.
bool Once(int marker, uint8_t value) {
  // A reference into Raw, so storing the value changes only the record in memory; the marker
  // reaches the disk with the next save. The test is for equality: a zero byte from a missing file
  // and a different older value both count as not set.
  uint8_t& byte = S.Byte(marker);
  if (byte == value) return false;
  byte = value;
  return true;
}

bool ZeroOrOne(uint8_t v) { return v == 0 || v == 1; }

// A retired 32-bit value kept in the record's bytes.
int32_t RawI32(int offset) {
  uint32_t v = 0;
  // Lowest byte first on disk, so the loop starts at the highest: bytes 1, 2, 0, 0 give 2 * 256 +
  // 1 = 513. The work is done unsigned and the sign appears only in the final cast, so four bytes
  // of 255 give -1.
  for (int i = 3; i >= 0; --i) v = (v << 8) | S.Byte(offset + i);
  return static_cast<int32_t>(v);
}
void SetRawI32(int offset, int32_t value) {
  const auto u = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) S.Byte(offset + i) = static_cast<uint8_t>(u >> (8 * i));
}

std::string NumberedEncyclopedia(long k) { return "FbEncyclopedia " + std::to_string(k); }

// Writes SoundTable as it stands in memory to record 1 of its own file, so the table has to be
// filled before the call.
void WriteSoundTable() {
  RecordFile file(SoundTableFilePath(), SoundFileRecord::RecordLength);
  file.WriteRecord(1, SoundTable);
}

}  // namespace

// Changes only the record in memory and leaves saving to ApplySecondSettingsDefaults, which has to
// run afterwards or the markers set here are lost and the defaults come again at the next start.
// Several fields are set under more than one marker; the later block wins, so moving blocks
// changes what a new file receives.
void ApplyFirstSettingsDefaults() {
  if (Once(82, 211)) S.DisplayFieldOptionButtons = 1;
  if (Once(2411, 123)) S.VerticalFieldStyle = 0;
  if (Once(133, 123)) S.ScoreboardTeamNameStyle = 0;
  if (Once(2391, 123)) S.ShowTeamRatings = 1;
  if (Once(74, 123)) S.DatabaseShowYear = 0;
  // The database window's Games box starts ticked. Given here, the settings file holds it from
  // the start, and the window only showing it has nothing to settle or to write.
  if (Once(DatabaseGamesMarkerOffset, 123)) S.DatabaseShowGames = 1;
  if (Once(2404, 123)) {
    S.ReceivingColumnOrder = 0;
    S.PassingColumnOrder = 0;
  }
  if (Once(2395, 123)) {
    S.FieldGoalRangeZone[1] = 0;
    S.FieldGoalRangeZone[2] = 5;
    S.FieldGoalRangeZone[3] = 3;
    S.FieldGoalRangeZone[4] = 15;
  }
  if (Once(2400, 123)) S.StandingsTeamNameStyle = 1;
  if (Once(2402, 171)) S.ManMatchupBox = 0;
  if (Once(2383, 123)) S.PlayerIconSize = 2;
  if (Once(2385, 123)) S.BackgroundTurfTexture = 1;
  if (Once(2387, 123)) S.TeamColorPbp = 1;
  if (Once(2393, 171)) S.PlayingFieldStatBox = 0;
  // This marker counts as set at 123 or above.
  if (S.Byte(2389) < 123) {
    S.Byte(2389) = 123;
    S.SkillPlayerDisplay = 1;
  }
  if (Once(2362, 199)) S.IncludeTogoOnFirstDownMarker = 1;
  if (Once(1084, 99)) S.DisplayOpenRosterSlots = 1;
  if (Once(2374, 123)) S.NotablesPopUp = 1;
  if (Once(1104, 123)) {
    S.PauseScrimmagePlays = 2;
    S.PauseSpecialPlays = 0;
  }
  if (Once(1090, 99)) S.RosterStarterMark = 1;
  if (Once(2372, 99)) S.ShowMouseOverBoxScore = 0;
  if (Once(2366, 99)) S.NarrateChatMessages = 1;
  if (Once(2364, 99)) S.PlayerCardGenericImages = 1;
  if (Once(1093, 99)) S.PlayerIconSizeHorizontal = 1;
  if (Once(1095, 99)) S.PlayerIconSizeVertical = 1;
  if (Once(1088, 99)) S.RemoveDateSuffixWhenInstalling = 1;
  if (Once(1082, 133)) {
    S.CommentsDuringVideo = 0;
    S.OpeningScreen = 0;
  }
  // Sets OpeningScreen again although marker 1082 already does: a file that has 1082 but not 1047
  // is also taken back to the main screen.
  if (Once(1047, 123)) {
    S.OpeningScreen = 0;
    S.VideoChalkboardHorizontal = 1;
    S.VideoChalkboardVertical = 0;
  }
  if (Once(2380, 123)) S.ExpandFieldForChalkboard = 0;
  if (Once(1086, 99)) S.InternetScreenName.clear();
  // Has to follow the one-time clearing above, which relies on it to supply the name. It also runs
  // at every start, so a blank name never outlasts initialisation.
  if (Trim(S.InternetScreenName).empty()) S.InternetScreenName = "MyName";
  // The sound table goes to its own file at once, but marker 1081 is stored only by the save at
  // the end of the second group. If the run ends in between, the default sounds are written again
  // next time.
  if (Once(1081, 219)) {
    DefaultSounds();
    WriteSoundTable();
  }
  if (Once(1055, 99)) S.DisplayPreGameLineups = 1;
  if (Once(1079, 99)) S.AmbientBackgroundVolume = 50;
  if (Once(1052, 123)) S.ExpandedVideoPause = 6;
  if (Once(1043, 22)) S.HorizontalPlayerDisplay = 0;
  if (Once(1039, 99)) S.PlayNationalAnthem = 1;
  if (Once(1041, 99)) S.WeatherIcon = 1;
  if (Once(1035, 99)) S.TeamReportStatKind = 0;
  if (Once(683, 88)) S.BoxScoreViewButton = 7;
  if (Once(1031, 111)) S.NarratorPrePlay = 1;
  if (Once(1023, 111)) {
    S.QbAlert = 1;
    S.AlertSkillPlayer = 2;
  }
  if (Once(1026, 111)) S.EncyclopediaMaxRecord = 3;
  // MeterDisplay is only provisional here. A file without marker 974 gets 21 further down, while
  // one that already has 974 keeps this 0 and shows no warning.
  if (Once(1015, 77)) {
    S.ScoreBoardDisplay = 0;
    S.FieldOrientation = 0;
    S.MeterDisplay = 0;
  }
  if (Once(1020, 22)) {
    S.RosterViewAllPlayers = 1;
    S.RosterViewAllPlayersInGame = 1;
  }
  if (Once(1012, 123)) {
    // Fills all 21 entries first, then the loop raises entries 1 to 5 to 255; entries 6 to 21 keep
    // 1. In the other order the fill would wipe out the 255s.
    S.PopUpSelections.Fill(1);
    // Every chalkboard pop-up on, held as the game set-up stores a chosen one: the window
    // shows them chosen, the game shows them, and an untouched "Ok" writes nothing new.
    for (int k = 1; k <= ChalkboardPopUpEntries; ++k) S.PopUpSelections[k] = ChalkboardPopUpChosen;
    S.VideoPauseFactor = 3;
  }
  if (Once(1010, 99)) S.ScoreboardStats = 2;
  if (Once(996, 33)) {
    S.StarPlayerWindowLeft = 0;
    S.StarPlayerWindowTop = 0;
    S.NotablesPopUp = 1;
  }
  if (Once(1008, 99)) S.HomeTeamScoreboard = 0;
  if (Once(994, 99)) S.AutoDisplayBoxAfterGame = 1;
  if (Once(992, 123)) S.ScoreboardTeamColors = 1;
  if (Once(991, 33)) {
    S.HorizontalLineupSidebar = 2;
    S.VerticalLineupSidebar = 0;
  }
  if (Once(987, 99)) S.InjuredPlayersLeaveField = 1;
  if (Once(989, 99)) S.DisplayUniform = 0;
  if (Once(983, 99)) S.DisplayAllZipFiles = 0;
  if (Once(986, 99)) S.AutoplayLeaderTab = 0;
  if (Once(981, 111)) S.RosterPhotos = 1;
  if (Once(978, 88)) {
    S.PlayerWindowHistorySeasons = 1;
    S.PlayerWindowEncyclopedia = 1;
  }
  // 21 means a warning below 101 - 21 = 80.
  if (Once(974, 188)) S.MeterDisplay = 21;
  if (Once(969, 45)) {
    S.DisplaySkillPlayerPhotos = 1;
    S.DisplayGeneric = 0;
  }
  if (Once(968, 66)) S.NarratorVoice = 0;
  if (Once(973, 99)) S.MainWindowLeaderPicture = 0;
  // Has to come before the block for marker 1111, which copies these ten names. Entry 1 has no
  // number, the others run from "FbEncyclopedia 2" to "FbEncyclopedia 10".
  if (Once(965, 66)) {
    S.CurrentEncyclopedia = 1;
    S.OldEncyclopediaNames[1] = "FbEncyclopedia";
    for (long k = 2; k <= 10; ++k) S.OldEncyclopediaNames[k] = NumberedEncyclopedia(k);
  }
  // Moves from the ten-name list to the fifty-name list. A file that already had marker 965
  // carries over its own ten names, a new one the defaults just set; entries 11 to 50 are numbered
  // in both cases.
  if (Once(1111, 99)) {
    for (long k = 1; k <= 10; ++k) S.EncyclopediaNames[k] = S.OldEncyclopediaNames[k];
    for (long k = 11; k <= 50; ++k) S.EncyclopediaNames[k] = NumberedEncyclopedia(k);
  }
  if (Once(709, 66)) S.AwardDivisionFlags.Fill(1);
  if (Once(680, 66)) S.TouchdownFightSongs = 1;
  if (Once(712, 66)) S.IncludePlayByPlayInBox = 0;
  if (Once(676, 22)) S.AutoBlitz = 0;
  if (Once(687, 123)) {
    S.PlaySynopsis = 0;
    S.FullPlayByPlayNarration = 0;
    S.NarratorSpeed = 10;
    S.Byte(NarrationByte1006) = 11;
    S.NarratorVolume = 10;
    S.PreSnapComments = 1;
    S.PostPlayComments = 0;
  }
  // Runs at every start and keeps the two spoken options in step with a silent narrator. It
  // follows the block above, whose volume of 10 lets a new file pass untouched.
  if (S.NarratorVolume == 0) {
    S.PlaySynopsis = 0;
    S.FullPlayByPlayNarration = 0;
  }
  if (Once(675, 66)) {
    S.LeaderViewPrimary = 10;
    S.LeaderViewSecondary = 2;
  }
  if (Once(684, 66)) {
    S.HighlightDivisionLeaders = 1;
    S.HighlightPlayerLeaders = 1;
  }
  if (Once(670, 66)) S.Byte(SetupWindowByte669) = 1;
  if (Once(672, 111)) {
    S.LeaderReportOption3 = 0;
    S.LeaderReportOptions.Fill(0);
  }
  if (Once(441, 123)) {
    S.Byte(GameSpeedOptionByte) = 3;
    S.PbpLineDelay = 3;
    S.ComputerGameSpeed = "INSTANT";
    S.BoxScoreLayout = "SIDEBYSIDE";
    S.Byte(RetiredFlag179) = 'N';
    S.RetiredGameTabChoice = 3;
    S.RetiredDisplayToggle = 1;
    S.ShowMidfieldLogo = 0;
  }
}

// Finishes what the first group began: one-time defaults and repairs are mixed in a fixed order,
// one save stores the result of both groups, and a last set of limits is applied to memory alone.
// A repair placed after a default also checks that default.
void ApplySecondSettingsDefaults() {
  // A broad reset whose values are partly replaced further down. FieldOrientation, for example, is
  // 0 here but ends as 1, because the block for marker 43 is made to run again.
  if (Once(510, 99)) {
    S.FieldOrientation = 0;
    S.FullPlayByPlayNarration = 0;
    S.PbpInTeamColors = 1;
    S.DefenseSmallFonts = 0;
    S.SelectDefensivePlayFromList = 0;
    S.Byte(GameSpeedOptionByte) = 10;
    S.PbpLineDelay = 3;
    S.ComputerGameSpeed = "INSTANT";
    S.BoxScoreLayout = "SIDEBYSIDE";
    S.Byte(RetiredFlag179) = 'N';
    S.RetiredGameTabChoice = 3;
    S.ChalkboardActive = 1;
    S.RetiredDisplayToggle = 0;
    S.ShowMidfieldLogo = 0;
    S.OffensiveStatsOnField = 1;
    S.DefensiveStatsOnField = 1;
    S.OffensePlayClock = 0;
    S.DefensePlayClock = 0;
    S.LeaderPrimaryList = 4;
    S.LeaderSecondaryList = 1;
    S.Byte(RetiredByte164) = 0;
    S.RetiredListChoice = 0;
    // The field, font and leader-list defaults below apply again after this reset.
    S.Byte(43) = 91;
    // 91 differs from the values tested later, 123 for bytes 43 and 69 and 66 for byte 14, so
    // those three blocks run in this same call even if the file already had their markers.
    S.Byte(69) = 91;
    S.Byte(14) = 91;
  }
  if (Once(659, 55)) {
    S.GameActionSoundOn = 1;
    S.RefereeAnnouncementsOn = 1;
    S.GameActionVolume = 50;
    S.CrowdReactionVolume = 50;
    S.RefereeWhistleVolume = 50;
    S.RefereeAnnouncementsVolume = 100;
    S.TouchdownFightSongsVolume = 100;
    S.BackgroundCrowdVolume = 100;
  }
  if (Once(548, 66)) {
    S.RosterTabSortColumns.Fill(1);
    S.RosterTabSortOrders.Fill(2);
    S.RosterShowAge = 0;
    S.RosterShowDurability = 1;
    S.RosterShowValue = 0;
    S.RosterTabChoice = 0;
    S.RosterStatsOption = 1;
  }
  // Replaces the 0 set by the reset above, so it has to stay below it. A file that already has
  // marker 656 but lacks 510 keeps index 0, which is 5 seconds.
  if (Once(656, 66)) {
    S.OffensePlayClock = 25;  // 30 seconds each
    S.DefensePlayClock = 25;
  }
  if (Once(602, 66)) {
    const uint8_t thresholds[] = {2, 3, 2, 2, 1};
    // The array counts from 0 and the field from 1, hence k - 1: entry 1, rushing long, gets 2 and
    // entry 5, kick return, gets 1.
    for (long k = 1; k <= 5; ++k) S.HighlightThresholds[k] = thresholds[k - 1];
    S.HighlightOptions.Fill(1);
  }
  if (S.PbpLineDelay > 50) S.PbpLineDelay = 5;
  if (Once(657, 111)) S.ChalkboardHalo = 0;
  if (!ZeroOrOne(S.SecondWindowOn)) S.SecondWindowOn = 0;
  if (Once(655, 66)) S.PlayByPlayFileName = "FBpbp.FBp";
  if (Once(614, 66)) S.ExpandedTeamTotals = 1;
  if (Once(546, 66)) S.DefenseListColorScheme = 0;
  if (!ZeroOrOne(S.MainLeaderLabelChoice)) S.MainLeaderLabelChoice = 0;
  if (Once(522, 66)) S.GameInfoTab = 1;
  if (Once(525, 111)) S.FieldOrientation = 0;
  if (Once(1054, 99)) S.StatLabelColorScheme = 4;
  // After this limit, 0 is the only value left that stands for black.
  if (S.StatLabelColorScheme > 4) S.StatLabelColorScheme = 4;
  if (Once(165, 66)) {
    S.Byte(RetiredByte164) = 0;
    S.RetiredListChoice = 0;
  }
  if (Once(541, 66)) S.DriveSummaryInBox = 1;
  // The box-score injury and highlight choices and the retired byte 160 carry markers too
  // (599, 600, 161), but no default is applied through them: the user's choices stand as
  // stored, and files without the markers keep them unset.
  if (!ZeroOrOne(S.BoxPlayersNotAvailable)) S.BoxPlayersNotAvailable = 1;
  if (!ZeroOrOne(S.ShowMidfieldLogo)) S.ShowMidfieldLogo = 0;
  if (S.PbpPauseBetweenPlays > 10) S.PbpPauseBetweenPlays = 5;
  // Exact comparison, so an empty or unknown text also becomes "INSTANT".
  if (S.ComputerGameSpeed != "REGULAR") S.ComputerGameSpeed = "INSTANT";
  if (S.ShortPbp > 1) S.ShortPbp = 0;
  // Equal colours would make the text invisible. An all-zero record has black on black and is
  // caught here too.
  if (S.PbpBackColor == S.PbpForeColor) {
    S.PbpBackColor = 16777215;  // black text on white
    S.PbpForeColor = 0;
  }
  if (S.OffensiveStatsOnField > 1) S.OffensiveStatsOnField = 1;
  if (S.DefensiveStatsOnField > 1) S.DefensiveStatsOnField = 1;
  if (S.RetiredGameTabChoice > 4) S.RetiredGameTabChoice = 4;
  if (Once(1099, 123)) {
    S.MarkerSizeSetting = 9;
    S.MarkerSizeSettingVertical = 8;
  }
  if (Once(69, 123)) {
    S.PbpFontBold = 0;
    S.PbpFont = 2;
    S.RetiredMarkerShape = 0;
  }
  if (Once(612, 66)) S.ReportFontSize = 12;
  if (!ZeroOrOne(S.PlayerFontBold)) S.PlayerFontBold = 1;
  if (Once(527, 66)) S.DisplayVerticalEndZone = 0;
  if (S.Byte(GameWindowByte511) > 2) S.Byte(GameWindowByte511) = 0;
  if (!ZeroOrOne(S.Byte(GameWindowByte512))) S.Byte(GameWindowByte512) = 0;
  if (Once(1045, 99)) {
    S.ReportStyle = 1;
    S.BoxReportStyle = 0;
  }
  if (!ZeroOrOne(S.GameScreenOrientation)) S.GameScreenOrientation = 0;
  if (Once(79, 222)) S.OpeningFont = 10;
  if (Once(81, 66)) S.OpeningLeaders = 0;
  if (!ZeroOrOne(S.DelayRevealingPenalties)) S.DelayRevealingPenalties = 1;
  if (Once(520, 66)) {
    S.CompareMainLeaderCount = 10;
    S.CompareSecondaryCount = 5;
  }
  // Comes after the blocks for markers 510, 525 and 1015, which all set FieldOrientation to 0, so
  // a file that reaches this one ends with the vertical field. It also follows the repair of
  // DelayRevealingPenalties and replaces its result with 0.
  if (Once(43, 123)) {
    S.FieldOrientation = 1;
    S.ShowMidfieldLogo = 0;
    S.OffensiveStatsOnField = 1;
    S.RetiredFieldDisplayOption = 0;
    S.DelayRevealingPenalties = 0;
    S.ReportStyle = 1;
    S.DatabaseListChoice = 0;
    S.DatabaseOptions.Fill(0);
    S.DatabaseReportMinimums.Fill(0);
  }
  if (Once(449, 222)) {
    S.PregameMusicOn = 0;
    S.PregameMusicFile = "GRV Cheer 7.mp3";
  }
  if (Once(14, 66)) {
    S.LeaderPrimaryList = 4;
    S.LeaderSecondaryList = 1;
  }
  if (Once(509, 66)) S.ExpandedFieldChoice = 1;
  if (!ZeroOrOne(S.InternetAlwaysDisplayLiveUpdates)) S.InternetAlwaysDisplayLiveUpdates = 0;
  if (!ZeroOrOne(S.RetiredMarkerShape)) S.RetiredMarkerShape = 0;
  if (S.MouseOverChoice >= 3) S.MouseOverChoice = 1;
  if (!ZeroOrOne(S.OffensePlayBoxDisplay)) S.OffensePlayBoxDisplay = 0;
  if (!ZeroOrOne(S.SelectOffensivePlayFromList)) S.SelectOffensivePlayFromList = 0;
  if (Once(503, 66)) S.SelectDefensivePlayFromList = 0;
  if (!ZeroOrOne(S.RetiredDisplayToggle)) S.RetiredDisplayToggle = 1;
  // The value fills bytes 152 to 155 and the next one 156 to 159. Only negative values are
  // changed; zero and above go back to disk as read.
  if (RawI32(RetiredValue152) < 0) SetRawI32(RetiredValue152, 0);
  if (RawI32(RetiredValue156) < 0) SetRawI32(RetiredValue156, 0);
  if (S.LeaderStatKind > 1) S.LeaderStatKind = 0;
  if (S.LeaderConference > 21) S.LeaderConference = 0;

  // One save for both groups, so markers and the defaults they guard reach the file together. A
  // default added below this line would be missing from the file until another save, and would be
  // applied again at the next start.
  SaveProgramSettings();

  // From here on memory only: the file keeps what was saved above until the next save.
  if (S.Byte(GameSpeedOptionByte) > 10) S.Byte(GameSpeedOptionByte) = 0;
  if (!ZeroOrOne(S.ChalkboardActive)) S.ChalkboardActive = 0;
  // The limits are list indexes, not seconds: 0 to 175 stands for 5 to 180 seconds. An index
  // outside them becomes 30, which is 35 seconds, and for the defense 15, which is 20 seconds.
  if (S.OffensePlayClock < 0 || S.OffensePlayClock > 175) S.OffensePlayClock = 30;
  if (S.DefensePlayClock < 0 || S.DefensePlayClock > 175) S.DefensePlayClock = 15;
  if (!ZeroOrOne(S.OffensiveStatsOnField)) S.OffensiveStatsOnField = 0;
  if (!ZeroOrOne(S.DefensiveStatsOnField)) S.DefensiveStatsOnField = 0;
  if (S.ShowMidfieldLogo > 1) S.ShowMidfieldLogo = 1;
  // Set whatever the file holds, so the 0 that the reset may have saved lasts only until the next
  // save.
  S.RetiredDisplayToggle = 1;
  // "TRADITIONA" is cut to the field's ten characters; comparing with the full word would never
  // match and would lose the user's choice.
  if (S.BoxScoreLayout != "EXPANDED2" && S.BoxScoreLayout != "TRADITIONA") S.BoxScoreLayout = "SIDEBYSIDE";
  if (S.PlayLogPrintStyle > 2) S.PlayLogPrintStyle = 0;
  if (S.Byte(RefereeWindowMarker) != 66 || S.RefereeWindowLeft > 0.8 * ScreenMetrics.WidthTwips ||
      S.RefereeWindowTop > 0.8 * ScreenMetrics.HeightTwips) {
    S.Byte(RefereeWindowMarker) = 66;
    S.RefereeWindowLeft = 0;
    S.RefereeWindowTop = 0;
  }
  if (S.PbpDisplayLocation > 2) S.PbpDisplayLocation = 0;
}

}  // namespace gv

/*
 * Loads the user's preferences at startup, applies defaults to them, builds small lookup tables
 * and writes the preferences back on request. InitializeProgramSettings drives the startup: it
 * fixes the program folder, loads the settings record and the sound table, and checks the league
 * folder between two passes of defaults. The results stay in the shared ProgramSettings and
 * StartupTables objects. Fields is the one map between the settings object and its bytes, so
 * reading and writing stay in step. SaveProgramSettings can be called freely, since it leaves an
 * unchanged file alone.
 */
#include "league/ProgramSettings.h"

#include <cstdint>
#include <string>
#include <vector>

#include "league/EraTable.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/FictionNames.h"
#include "league/Formations.h"
#include "league/SettingsHooks.h"
#include "league/SoundTable.h"
#include "platform/Journal.h"
#include "platform/Paths.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "platform/Services.h"
#include "platform/Texts.h"

namespace gv {

ProgramSettingsRecord ProgramSettings;
StartupTablesState StartupTables;
SettingsSaveState SettingsSave;

// The numbers are byte offsets in the stored record and form the file format: moving one makes
// existing settings files read wrongly. A field's width must fit the gap before the next offset:
// the 25 bytes of text at 85 end at 109, just ahead of the text at 110, and the four-byte value at
// 143 runs up to 147.
template <class IO>
void Fields(IO& io, ProgramSettingsRecord& r) {
  // Raw carries the whole image so that bytes no field names, such as 14 or 53, can go back to the
  // file as they were read.
  io.Keep(r.Raw);
  io.U8s(0, r.LeaderCategoryChecks);
  io.U8(12, r.LeaderPrimaryList);
  io.U8(13, r.LeaderSecondaryList);
  io.U8(15, r.DatabaseListChoice);
  io.U8(16, r.DatabaseTeamChoice);
  io.U8(17, r.DatabaseReportChoice);
  io.U8(18, r.DatabasePositionChoice);
  io.U8s(19, r.DatabaseOptions);
  io.U8s(22, r.DatabaseReportMinimums);
  io.U8(44, r.DatabasePrintDiskMax);
  io.U8(45, r.ShortPbp);
  io.U8(46, r.UsePlayClock);
  io.I16(47, r.DefensePlayClock);
  io.I16(49, r.OffensePlayClock);
  io.U8(51, r.OffensiveStatsOnField);
  io.U8(52, r.DefensiveStatsOnField);
  io.U8(55, r.ChalkboardActive);
  io.I32(56, r.PbpBackColor);
  io.I32(60, r.PbpForeColor);
  io.U8(64, r.RetiredFieldDisplayOption);
  io.U8(67, r.VideoFrameDelay);
  io.U8(68, r.FieldOrientation);
  io.U8(70, r.PbpFontBold);
  io.U8(71, r.PbpFont);
  io.U8(72, r.PlayerFontBold);
  io.U8(75, r.DatabaseShowYear);
  io.U8(76, r.LeaderStatKind);
  io.U8(77, r.LeaderConference);
  io.U8(78, r.OpeningFont);
  io.U8(80, r.OpeningLeaders);
  io.U8(83, r.DisplayFieldOptionButtons);
  io.U8(84, r.DatabaseShowValue);
  io.Text(85, 25, r.InternetScreenName);
  io.Text(110, 23, r.MyIpAddress);
  io.U8(134, r.ScoreboardTeamNameStyle);
  io.U8(135, r.InternetReceiveLiveScoreUpdates);
  io.U8(136, r.InternetSendLiveScoreUpdates);
  io.U8(137, r.PbpPauseBetweenPlays);
  io.U8(138, r.PlayerCardOption);
  io.U8(139, r.RetiredGameTabChoice);
  io.U8(140, r.PbpInTeamColors);
  io.U8(141, r.DelayRevealingPenalties);
  io.U8(142, r.RetiredMarkerShape);
  io.I32(143, r.RefereeWindowTop);
  io.I32(147, r.RefereeWindowLeft);
  io.U8(151, r.InternetAlwaysDisplayLiveUpdates);
  io.U8(162, r.RetiredDisplayToggle);
  io.U8(163, r.RetiredListChoice);
  io.U8(166, r.HorizontalLineupSidebar);
  io.U8(167, r.ShowMidfieldLogo);
  io.Text(168, 10, r.ComputerGameSpeed);
  io.Text(180, 10, r.BoxScoreLayout);
  io.U8(190, r.PbpLineDelay);
  // The path has 250 bytes, 191 to 440. This is the copy of the league folder that outlives the
  // run; CheckLeagueFolder sets it from Folders.LeagueFolder.
  io.Text(191, 250, r.SavedLeagueFolder);
  io.U8(443, r.PlayLogPrintStyle);
  io.U8(445, r.PbpDisplayLocation);
  io.U8(446, r.ReportStyle);
  io.U8(447, r.MouseOverChoice);
  io.U8(448, r.PregameMusicOn);
  io.Text(450, 50, r.PregameMusicFile);
  io.U8(500, r.OffensePlayBoxDisplay);
  io.U8(501, r.SelectOffensivePlayFromList);
  io.U8(502, r.SelectDefensivePlayFromList);
  io.Text(504, 3, r.LeaderHighlightText);
  io.U8(507, r.MediaPacksMarker);
  io.U8(508, r.ExpandedFieldChoice);
  io.U8(513, r.VerticalLineupSidebar);
  io.U8(514, r.AudibleSound);
  io.U8(515, r.InternetPlayCalledSound);
  io.U8(516, r.SpecialTeamsPlayCallSound);
  io.U8(518, r.CompareMainLeaderCount);
  io.U8(519, r.CompareSecondaryCount);
  io.U8(521, r.GameInfoTab);
  io.U8(523, r.GameScreenOrientation);
  io.U8(526, r.DisplayVerticalEndZone);
  io.U8(528, r.StatLabelColorScheme);
  io.U8(529, r.SeasonInstallPromptMarker);
  io.U8(530, r.SecondWindowOn);
  io.I32(531, r.SecondWindowWidth);
  io.I32(535, r.SecondWindowHeight);
  io.U8(540, r.DriveSummaryInBox);
  io.I32(542, r.DefenseListColorScheme);
  io.U8(547, r.DefenseSmallFonts);
  io.U8s(549, r.RosterTabSortColumns);
  io.U8s(570, r.RosterTabSortOrders);
  io.U8(591, r.RosterShowAge);
  io.U8(592, r.RosterShowDurability);
  io.U8(593, r.RosterShowValue);
  io.U8(594, r.RosterTabChoice);
  io.U8(595, r.RosterStatsOption);
  io.U8(596, r.MainLeaderLabelChoice);
  io.U8(597, r.BoxPartialGameInjuries);
  io.U8(598, r.BoxNonScoringHighlights);
  io.U8(601, r.BoxPlayersNotAvailable);
  io.U8s(603, r.HighlightThresholds);
  io.U8s(608, r.HighlightOptions);
  io.U8(611, r.ReportFontSize);
  io.U8(613, r.ExpandedTeamTotals);
  io.Text(615, 40, r.PlayByPlayFileName);
  io.U8(658, r.ChalkboardHalo);
  io.U8(660, r.GameActionSoundOn);
  io.U8(661, r.RefereeAnnouncementsOn);
  io.U8(662, r.GameActionVolume);
  io.U8(663, r.CrowdReactionVolume);
  io.U8(664, r.RefereeWhistleVolume);
  io.U8(665, r.RefereeAnnouncementsVolume);
  io.U8(666, r.TouchdownFightSongsVolume);
  io.U8s(667, r.LeaderReportOptions);
  io.U8(671, r.LeaderReportOption3);
  io.U8(673, r.LeaderViewPrimary);
  io.U8(674, r.LeaderViewSecondary);
  io.U8(677, r.AutoBlitz);
  io.U8(678, r.QuickSubOption);
  io.U8(679, r.GlobalSubstitutions);
  io.U8(681, r.TouchdownFightSongs);
  io.U8(682, r.BoxScoreViewButton);
  io.U8(685, r.HighlightDivisionLeaders);
  io.U8(686, r.HighlightPlayerLeaders);
  io.U8(688, r.PlaySynopsis);
  io.U8(689, r.NarratorSpeed);
  io.U8(690, r.FullPlayByPlayNarration);
  io.U8s(691, r.AwardDivisionFlags);
  io.U8(713, r.IncludePlayByPlayInBox);
  io.U8(714, r.CurrentEncyclopedia);
  io.Texts(715, 25, r.OldEncyclopediaNames);
  io.I16(966, r.NarratorVoice);
  io.U8(970, r.DisplaySkillPlayerPhotos);
  io.U8(971, r.DisplayGeneric);
  io.U8(972, r.MainWindowLeaderPicture);
  io.U8(975, r.MeterDisplay);
  io.U8(979, r.PlayerWindowHistorySeasons);
  io.U8(980, r.PlayerWindowEncyclopedia);
  io.U8(982, r.RosterPhotos);
  io.U8(984, r.DisplayAllZipFiles);
  io.U8(985, r.AutoplayLeaderTab);
  io.U8(988, r.InjuredPlayersLeaveField);
  io.U8(990, r.DisplayUniform);
  io.U8(993, r.ScoreboardTeamColors);
  io.U8(995, r.AutoDisplayBoxAfterGame);
  io.I32(997, r.StarPlayerWindowLeft);
  io.I32(1001, r.StarPlayerWindowTop);
  io.U8(1007, r.NarratorVolume);
  io.U8(1009, r.HomeTeamScoreboard);
  io.U8(1011, r.ScoreboardStats);
  io.U8(1014, r.VideoPauseFactor);
  io.U8(1016, r.ScoreBoardDisplay);
  io.U8(1018, r.PreSnapComments);
  io.U8(1019, r.PostPlayComments);
  io.U8(1021, r.RosterViewAllPlayers);
  io.U8(1022, r.RosterViewAllPlayersInGame);
  io.U8(1024, r.QbAlert);
  io.U8(1025, r.AlertSkillPlayer);
  io.U8(1027, r.EncyclopediaMaxRecord);
  io.U8(1029, r.HoverBoxMode);
  io.U8(1030, r.BackgroundCrowdVolume);
  io.U8(1032, r.NarratorPrePlay);
  io.I16(1033, r.ReportAdviceVersion);
  io.U8(1036, r.TeamReportStatKind);
  io.U8(1037, r.QuickSub);
  io.U8(1038, r.QuickSubAdviceShown);
  io.U8(1040, r.PlayNationalAnthem);
  io.U8(1042, r.WeatherIcon);
  io.U8(1044, r.HorizontalPlayerDisplay);
  io.U8(1046, r.BoxReportStyle);
  io.U8(1048, r.OpeningScreen);
  io.U8(1049, r.VideoChalkboardHorizontal);
  io.U8(1050, r.VideoChalkboardVertical);
  io.U8(1051, r.ExpandFieldForChalkboard);
  io.U8(1053, r.ExpandedVideoPause);
  io.U8(1056, r.DisplayPreGameLineups);
  io.U8s(1058, r.PopUpSelections);
  io.U8(1080, r.AmbientBackgroundVolume);
  io.U8(1083, r.CommentsDuringVideo);
  io.U8(1085, r.DisplayOpenRosterSlots);
  io.U8(1087, r.ScreenNameReminderMarker);
  io.U8(1089, r.RemoveDateSuffixWhenInstalling);
  io.U8(1091, r.RosterStarterMark);
  io.U8(1094, r.PlayerIconSizeHorizontal);
  io.U8(1096, r.PlayerIconSizeVertical);
  io.U8(1100, r.MarkerSizeSetting);
  io.U8(1101, r.MarkerSizeSettingVertical);
  io.U8(1105, r.PauseScrimmagePlays);
  io.U8(1106, r.PauseSpecialPlays);
  io.U8(1107, r.FlexLineupsNoteShown);
  io.I16(1109, r.RosterAdviceEdition);
  io.Texts(1112, 25, r.EncyclopediaNames);
  io.U8(2363, r.IncludeTogoOnFirstDownMarker);
  io.U8(2365, r.PlayerCardGenericImages);
  io.U8(2367, r.NarrateChatMessages);
  io.U8(2373, r.ShowMouseOverBoxScore);
  io.U8(2375, r.NotablesPopUp);
  io.I16(2381, r.PlatoonAdviceEdition);
  io.U8(2384, r.PlayerIconSize);
  io.U8(2386, r.BackgroundTurfTexture);
  io.U8(2388, r.TeamColorPbp);
  io.U8(2390, r.SkillPlayerDisplay);
  io.U8(2392, r.ShowTeamRatings);
  io.U8(2394, r.PlayingFieldStatBox);
  io.U8s(2396, r.FieldGoalRangeZone);
  io.U8(2401, r.StandingsTeamNameStyle);
  io.U8(2403, r.ManMatchupBox);
  io.U8(2405, r.ReceivingColumnOrder);
  io.U8(2406, r.PassingColumnOrder);
  io.I16(2407, r.NewsletterPromptMarker);
  io.U8(2410, r.DatabaseShowGames);
  io.U8(2412, r.VerticalFieldStyle);
}

GV_RECORD_FIELDS(ProgramSettingsRecord)

bool ChalkboardPopUpOn(int entry) {
  // The range test comes first, so an entry outside 1..ChalkboardPopUpEntries answers false and
  // never reaches the array.
  return entry >= 1 && entry <= ChalkboardPopUpEntries && ProgramSettings.PopUpSelections[entry] != 0;
}

// The edition year is part of the name, so each edition year has its own settings file: 2026 gives
// FbSetup2026.dat. The name has no folder, so it counts on the program folder being the current
// one.
std::string SettingsFileName() { return "FbSetup" + std::to_string(EditionYear) + ".dat"; }

// Fills the table from its first index to its last. Each test checks only the upper end of its
// span, so their order matters. Between 1960 and 2009 the value rises by a fixed step a year
// within each decade: 1985 gives 7 + 5 = 12 and 2005 gives 40 + 1.5 x 5 = 47.5. From 2010 on it
// stays at 62.
void BuildShotgunPercentByYear() {
  auto& table = StartupTables.ShotgunPercentByYear;
  for (long year = table.FirstIndex; year <= table.LastIndex; ++year) {
    const double y = static_cast<double>(year);
    double percent;
    if (year < 1960) {
      percent = 0.1;
    } else if (year < 1970) {
      percent = 0.5 * (y - 1960);
    } else if (year < 1980) {
      percent = 0.5 + 0.5 * (y - 1970);
    } else if (year < 1990) {
      percent = 7 + (y - 1980);
    } else if (year < 2000) {
      percent = 10 + 1.5 * (y - 1990);
    } else if (year < 2010) {
      percent = 40 + 1.5 * (y - 2000);
    } else {
      percent = 62;
    }
    table[year] = percent;
  }
}

void BuildOrdinalTexts() {
  for (long n = 1; n <= 99; ++n) {
    const char* suffix = "th";
    // 11 to 19 keep "th" whatever their last digit, so 12 gives 12th while 22 gives 22nd.
    if (n < 11 || n > 19) {
      switch (n % 10) {
        case 1: suffix = "st"; break;
        case 2: suffix = "nd"; break;
        case 3: suffix = "rd"; break;
        default: break;
      }
    }
    StartupTables.OrdinalTexts[n] = std::to_string(n) + suffix;
  }
}

void BuildRouteRangeCodes() {
  const char* codes[] = {"S", "SM", "SML", "SMLB", "SMLB+"};
  // The table counts from 1 and the array from 0, so entry 3 takes codes[2], "SML".
  for (long k = 1; k <= 5; ++k) StartupTables.RouteRangeCodes[k] = codes[k - 1];
}

void SaveProgramSettings() {
  bool saved = false;
  const std::vector<uint8_t> bytes = EncodeRecord(ProgramSettings);
  {
    // Settings the file already holds are not written again: a window that only shows them
    // leaves the file, and its time, as they were.
    RecordFile file(SettingsFileName(), ProgramSettingsRecord::RecordLength);
    // The length is tested before the contents, so a file of another size goes on to be written.
    // This return comes before any failure note is touched, and the end of the block closes the
    // file before it is opened again for writing.
    if (file.LengthBytes() == ProgramSettingsRecord::RecordLength && file.Read(1) == bytes) return;
  }
  // The system's reason is taken from this save's own failed write; a failure an outer step
  // noted before it stays the first one noted.
  const FailedWrite earlier = FirstFailedWrite();
  ForgetFailedWrite();
  {
    SaveTransaction save(Folders.ProgramFolder);
    {
      RecordFile file(SettingsFileName(), ProgramSettingsRecord::RecordLength);
      // The chain stops at the first step that fails. Flush is part of the test because a write
      // can be accepted and still fail on its way to the disk.
      saved = file.IsOpen() && file.Write(1, bytes) && file.Flush();
    }
    // The file is closed by now, and a failed commit counts as a failed save too. The comma
    // expression rolls back and yields false.
    saved = saved ? save.Commit() : (save.Rollback(), false);
  }
  // The reason must be taken before the earlier failure is put back, because it is worded from the
  // failure noted at that moment.
  const std::string why = WhyNotWritten();
  if (!earlier.hostPath.empty()) {
    ForgetFailedWrite();
    NoteFailedWrite(earlier.hostPath, earlier.error);
  }
  // The preferences would otherwise be lost without a word; the user hears of it once a run.
  if (saved || SettingsSave.FailureReported) return;
  SettingsSave.FailureReported = true;
  ShowMessage("Unable To Save Your Settings To " + AbsolutePath(SettingsFileName()) + why + "!\r\n" +
                  "Changes To Your Preferences Will Be Lost When The Program Closes.",
              "Settings Not Saved!", MsgButtons::Ok, MsgIcon::Exclamation);
}

namespace {

// Both reads fill shared objects in place. They run after the program folder is set and before the
// defaults, which then work on what the files held.
void ReadSettingsAndSounds() {
  {
    RecordFile file(SettingsFileName(), ProgramSettingsRecord::RecordLength);
    file.ReadRecord(1, ProgramSettings);
  }
  RecordFile sounds(SoundTableFilePath(), SoundFileRecord::RecordLength);
  sounds.ReadRecord(1, SoundTable);
}

// The league folder must be one the program can work in; a missing one is created or
// given up, as the user chooses. Given up, no league is open (never the program folder).
void CheckLeagueFolder() {
  NormalizeLeagueFolderPath();
  if (NoLeagueOpen()) return;
  // Changing into the folder is the test itself; the program folder is made current again at once,
  // whatever the result.
  const bool reachable = ChDir(Folders.LeagueFolder);
  ChDir(Folders.ProgramFolder);
  if (reachable) return;
  // A folder the user has already turned down is closed without asking again.
  if (LeagueFolderDeclined()) {
    CloseLeagueFolder();
    return;
  }
  const MsgAnswer answer =
      ShowMessage("Unable To Locate League Folder: " + Folders.LeagueFolder + "!\r\nCreate It Now?",
                  "Missing League Folder!", MsgButtons::YesNo, MsgIcon::Question);
  if (answer == MsgAnswer::Yes) {
    // MakeFolderQuietly takes no argument: the path is passed through Folders.FolderToMake.
    Folders.FolderToMake = Folders.LeagueFolder;
    MakeFolderQuietly();
  } else {
    DeclineLeagueFolder();
  }
  // Both answers come through here, so the settings record follows the folder now in force. This
  // changes memory only; the file gets it at the next SaveProgramSettings.
  ProgramSettings.SavedLeagueFolder = Folders.LeagueFolder;
  ChDir(Folders.ProgramFolder);
}

}  // namespace

// Call this with the program folder current, because CurDir is what names it. That folder must be
// known before the data drive can fall back to it and before the settings are read. The league
// folder is checked only after the first defaults have gone over the loaded record, and the second
// defaults follow once that folder is settled.
void InitializeProgramSettings() {
  LoadDataDrive();
  LoadRecentFolderList();
  NormalizeLeagueFolderPath();
  LoadFictionNameLists();

  BuildShotgunPercentByYear();
  BuildOrdinalTexts();

  Folders.ProgramFolder = CurDir();
  // The settings live in the program folder: one missing (removed behind the program's back)
  // is made again, so the preferences are kept.
  MakeFolder(Folders.ProgramFolder);
  NormalizeLeagueFolderPath();

  LoadLeagueEraTable();
  InitFormationTables();
  // Fewer than two characters cannot name a drive, so the first two of the program folder stand
  // in: C:\Games gives C:.
  if (Folders.DataDrive.size() < 2) Folders.DataDrive = Left(Folders.ProgramFolder, 2);

  ReadSettingsAndSounds();
  ApplyFirstSettingsDefaults();
  CheckLeagueFolder();
  ApplySecondSettingsDefaults();

  NormalizeLeagueFolderPath();
  // The box-score layout stays as the user chose it (the repairs above keep it valid).
  BuildRouteRangeCodes();
}

}  // namespace gv

/*
 * Keeps the controls of the setup window and the fields of ProgramSettings in step, driven by one
 * table of rows. LoadPreferenceControls repairs a few stored values and then fills the controls;
 * ChangePreference records a new value and runs what follows from it; SaveSettings copies the
 * controls back on "Ok". A row's Written value decides whether its field is stored on change, on
 * "Ok" or both. Control state lives in GameSetup.Preferences under the control's name, so the
 * names in the table, in the interlocks and in the window's calls must match exactly.
 */
#include "mainwindow/SetupPreferences.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/ProgramSettings.h"
#include "engine/GameSetupState.h"
#include "platform/Paths.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// One row takes one of these, so a row cannot be both OnlyChosen and HostRule. Row turns the value
// into the two booleans OnlyWhenChosen and HostRules; Plain leaves both false.
enum RowFlag { Plain, OnlyChosen, HostRule };

// Builds a row from positional arguments, which keeps each table entry down to two lines. Get and
// Set may be null for rows whose value is not one whole number; such rows need their own branch in
// LoadOneControl and SaveSettings, because the general branches call both without a test.
PreferenceRow Row(std::string control, const char* tab, const char* caption, PreferenceKind kind,
                  std::vector<std::string> entries, int maximum, int offset, PreferenceWrite written,
                  std::function<int()> get, std::function<void(int)> set, RowFlag flag) {
  PreferenceRow r;
  r.Control = std::move(control);
  r.Tab = tab;
  r.Caption = caption;
  r.Kind = kind;
  r.Entries = std::move(entries);
  r.Maximum = maximum;
  r.Offset = offset;
  r.Written = written;
  r.Get = std::move(get);
  r.Set = std::move(set);
  r.OnlyWhenChosen = flag == OnlyChosen;
  r.HostRules = flag == HostRule;
  return r;
}

// A field read and written as a whole number, whatever its width.
#define GV_FIELD(f)                                            \
  [] { return static_cast<int>(ProgramSettings.f); },          \
      [](int v) { ProgramSettings.f = static_cast<std::remove_reference_t<decltype(ProgramSettings.f)>>(v); }

// Whatever control name is passed, the accessors read and write InternetScreenName, so a second
// text setting needs accessors of its own. Get and Set stay null, and the Text branches of loading
// and saving use GetText and SetText instead.
PreferenceRow TextRow(const char* control, const char* tab, const char* caption, int offset) {
  PreferenceRow r = Row(control, tab, caption, PreferenceKind::Text, {}, 1, offset, PreferenceWrite::Ok, nullptr,
                        nullptr, Plain);
  r.GetText = [] { return ProgramSettings.InternetScreenName; };
  r.SetText = [](const std::string& t) { ProgramSettings.InternetScreenName = t; };
  return r;
}

// The music list: "None" and the sound folder's files; its text is the stored file name.
PreferenceRow MusicRow() {
  // Entries stay empty here because EntriesNow lists the files at each showing. The row is AtOnce,
  // so SaveSettings passes over it and RunPreferenceHandling stores the chosen file name. Both
  // that function and LoadOneControl treat the control by name before they would reach the null
  // Get and Set.
  PreferenceRow r = Row("PreGameList", "Sound", "", PreferenceKind::List, {}, 1, 450, PreferenceWrite::AtOnce, nullptr,
                        nullptr, Plain);
  r.GetText = [] { return ProgramSettings.PregameMusicFile; };
  r.SetText = [](const std::string& t) { ProgramSettings.PregameMusicFile = t; };
  return r;
}

// The texts as they are stored, in the order of the three list entries, so that the position is
// the control's value. They are compared letter for letter: a changed spelling here would make
// settings already stored under the old one fall back to the first entry.
constexpr const char* LayoutTexts[3] = {"SIDEBYSIDE", "EXPANDED2", "TRADITIONA"};

// The three box-score layout options as one choice: 0 "Side-By-Side", 1 "Expanded",
// 2 "Traditional".
PreferenceRow LayoutRow() {
  // The field is text while the control is a number, so this row brings its own conversions in
  // place of GV_FIELD. Reading trims the stored text and takes anything unknown as 0; writing
  // takes any number outside 1 and 2 as 0. Neither direction can therefore index past LayoutTexts.
  return Row(
      "BoxScoreLayoutOption", "Misc", "Box Score", PreferenceKind::List, {"Side-By-Side", "Expanded", "Traditional"}, 1,
      180, PreferenceWrite::Ok,
      [] {
        const std::string stored = Trim(ProgramSettings.BoxScoreLayout);
        if (stored == LayoutTexts[1]) return 1;
        if (stored == LayoutTexts[2]) return 2;
        return 0;
      },
      [](int v) { ProgramSettings.BoxScoreLayout = LayoutTexts[v >= 1 && v <= 2 ? v : 0]; }, Plain);
}

// Gives "1" up to the last number, while the field stores the position in the list and not the
// number shown. A stored 11 therefore selects "12", and NumberEntries(50) accepts stored values 0
// to 49.
std::vector<std::string> NumberEntries(int last) {
  std::vector<std::string> entries;
  for (int n = 1; n <= last; ++n) entries.push_back(std::to_string(n));
  return entries;
}

// A number of tenths as the lists write it: ".5", "1", "1.5".
std::string Tenths(int tenths) {
  // The whole part is left out below ten tenths and the decimal part when it is zero: 5 gives
  // ".5", 10 gives "1" and 15 gives "1.5". Zero would give no text at all, which is why the lists
  // built from this begin with their own word for no pause.
  std::string text = tenths >= 10 ? std::to_string(tenths / 10) : "";
  if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
  return text;
}

// Row order matters, since controls are loaded from top to bottom and each change can clear
// another control. AnthemsCheck stands before PregameCheck, so when both fields hold 1 the pregame
// music is loaded last and switches the anthem off. In the same way CommentsDuringVideoCheck wins
// over PostPlayCommentsCheck, and the narrator and referee volumes come after the checks that a
// volume of zero clears. ScreenLayoutList(1) and ScreenLayoutList(0) are two views of the same
// field, FieldOrientation.
std::vector<PreferenceRow> BuildTable() {
  return {
      Row("PauseScrimmagePlaysList", "Game Display", "Scrimmage Plays", PreferenceKind::List, HalfSecondPauseEntries(), 1, 1105,
          PreferenceWrite::Ok, GV_FIELD(PauseScrimmagePlays), Plain),
      Row("PauseSpecialPlaysList", "Game Display", "Special Teams", PreferenceKind::List, HalfSecondPauseEntries(), 1, 1106,
          PreferenceWrite::Ok, GV_FIELD(PauseSpecialPlays), Plain),
      Row("ScoreboardTeamNameList", "Game Display", "Team Name", PreferenceKind::List, std::vector<std::string>{"City", "Nickname"}, 1, 134,
          PreferenceWrite::Ok, GV_FIELD(ScoreboardTeamNameStyle), Plain),
      Row("MouseOverBoxScoreCheck", "Game Display", "Mouse Over Box Score", PreferenceKind::Check, std::vector<std::string>{}, 1, 2373,
          PreferenceWrite::Ok, GV_FIELD(ShowMouseOverBoxScore), Plain),
      Row("HomeTeamScoreboardCheck", "Game Display", "Home Team Big Plays", PreferenceKind::Check, std::vector<std::string>{}, 1, 1009,
          PreferenceWrite::Ok, GV_FIELD(HomeTeamScoreboard), Plain),
      Row("TeamColorScoreBoard", "Game Display", "Team Colors", PreferenceKind::Check, std::vector<std::string>{}, 1, 993,
          PreferenceWrite::Ok, GV_FIELD(ScoreboardTeamColors), Plain),
      Row("ScoreboardStatsList", "Game Display", "Stats", PreferenceKind::List, std::vector<std::string>{"None", "Basic", "Expanded"}, 1, 1011,
          PreferenceWrite::Ok, GV_FIELD(ScoreboardStats), Plain),
      Row("ScoreBoardDisplayList", "Game Display", "Display", PreferenceKind::List, std::vector<std::string>{"Standard", "Classic", "Stacked Teams", "Split Teams"}, 1, 1016,
          PreferenceWrite::Ok, GV_FIELD(ScoreBoardDisplay), Plain),
      Row("PlayClockCheck", "Game Display", "Use Play Clock", PreferenceKind::Check, std::vector<std::string>{}, 1, 46,
          PreferenceWrite::Ok, GV_FIELD(UsePlayClock), HostRule),
      Row("OffenseList", "Game Display", "Offense", PreferenceKind::List, PlayClockEntries(), 1, 49,
          PreferenceWrite::AtOnceAndOk, GV_FIELD(OffensePlayClock), HostRule),
      Row("DefenseList", "Game Display", "Defense", PreferenceKind::List, PlayClockEntries(), 1, 47,
          PreferenceWrite::AtOnceAndOk, GV_FIELD(DefensePlayClock), HostRule),
      Row("ManMatchupBoxCheck", "Game Display", "Man Match-Up Box", PreferenceKind::Check, std::vector<std::string>{}, 1, 2403,
          PreferenceWrite::Ok, GV_FIELD(ManMatchupBox), Plain),
      Row("FieldGoalRangeZoneList(1)", "Game Display", "1st Quarter", PreferenceKind::List, FieldGoalRangeEntries(), 1, 2396,
          PreferenceWrite::AtOnce, GV_FIELD(FieldGoalRangeZone[1]), Plain),
      Row("FieldGoalRangeZoneList(2)", "Game Display", "2nd Quarter", PreferenceKind::List, FieldGoalRangeEntries(), 1, 2397,
          PreferenceWrite::AtOnce, GV_FIELD(FieldGoalRangeZone[2]), Plain),
      Row("FieldGoalRangeZoneList(3)", "Game Display", "3rd Quarter", PreferenceKind::List, FieldGoalRangeEntries(), 1, 2398,
          PreferenceWrite::AtOnce, GV_FIELD(FieldGoalRangeZone[3]), Plain),
      Row("FieldGoalRangeZoneList(4)", "Game Display", "4th Qtr/OT", PreferenceKind::List, FieldGoalRangeEntries(), 1, 2399,
          PreferenceWrite::AtOnce, GV_FIELD(FieldGoalRangeZone[4]), Plain),
      Row("PlayingFieldStatBoxCheck", "Game Display", "Playing Field Stat Box", PreferenceKind::Check, std::vector<std::string>{}, 1, 2394,
          PreferenceWrite::Ok, GV_FIELD(PlayingFieldStatBox), Plain),
      Row("DisplayInjuredPlayersLeavingTheFieldCheck", "Game Display", "Injured Players Leaving Field", PreferenceKind::Check, std::vector<std::string>{}, 1, 988,
          PreferenceWrite::Ok, GV_FIELD(InjuredPlayersLeaveField), Plain),
      Row("NotablePopupCheck", "Game Display", "Notables Pop-Up", PreferenceKind::Check, std::vector<std::string>{}, 1, 2375,
          PreferenceWrite::Ok, GV_FIELD(NotablesPopUp), Plain),
      Row("DelayReveailingPenaltiesCheck", "Game Display", "Penalty Display Pause", PreferenceKind::Check, std::vector<std::string>{}, 1, 141,
          PreferenceWrite::Ok, GV_FIELD(DelayRevealingPenalties), Plain),
      Row("PlayerCardGenericImagesCheck", "Game Display", "Generic Images If Photo N/A", PreferenceKind::Check, std::vector<std::string>{}, 1, 2365,
          PreferenceWrite::Ok, GV_FIELD(PlayerCardGenericImages), Plain),
      Row("IncludeTogoOnFirstDownMarkerCheck", "Game Display", "Team Color Down Marker", PreferenceKind::Check, std::vector<std::string>{}, 1, 2363,
          PreferenceWrite::Ok, GV_FIELD(IncludeTogoOnFirstDownMarker), Plain),
      Row("DisplayPreGameLineupsCheck", "Game Display", "Display Pregame Lineups", PreferenceKind::Check, std::vector<std::string>{}, 1, 1056,
          PreferenceWrite::Ok, GV_FIELD(DisplayPreGameLineups), Plain),
      Row("ScreenLayoutList(1)", "Game Display", "Field Layout", PreferenceKind::List, std::vector<std::string>{"Horizontal", "Vertical", "Scrimmage"}, 1, 68,
          PreferenceWrite::AtOnce, GV_FIELD(FieldOrientation), Plain),
      Row("OrientationList", "Game Display", "Orientation", PreferenceKind::List, std::vector<std::string>{"Right", "Left"}, 1, 523,
          PreferenceWrite::AtOnce, GV_FIELD(GameScreenOrientation), Plain),
      Row("MouseOverList", "Game Display", "Mouse Over Player Stats", PreferenceKind::List, std::vector<std::string>{"Real", "Replay", "Game"}, 1, 447,
          PreferenceWrite::AtOnce, GV_FIELD(MouseOverChoice), Plain),
      Row("DualMonitorCheck", "Game Display", "Dual Monitor Display", PreferenceKind::Check, std::vector<std::string>{}, 1, 530,
          PreferenceWrite::Ok, GV_FIELD(SecondWindowOn), Plain),
      Row("DefenseListColor", "Game Display", "Defensive Play Call Lists Color", PreferenceKind::List, std::vector<std::string>{"White", "Yellow", "Red", "Green", "Cyan"}, 1, 542,
          PreferenceWrite::Ok, GV_FIELD(DefenseListColorScheme), Plain),
      Row("DisplaySkillPlayerPhotosCheck", "Game Display", "Skill Player Photos", PreferenceKind::Check, std::vector<std::string>{}, 1, 970,
          PreferenceWrite::Ok, GV_FIELD(DisplaySkillPlayerPhotos), Plain),
      Row("DisplayGenericCheck", "Game Display", "Generic Photo If Photo N/A", PreferenceKind::Check, std::vector<std::string>{}, 1, 971,
          PreferenceWrite::Ok, GV_FIELD(DisplayGeneric), Plain),
      Row("MeterDisplayList", "Game Display", "Display Fatigue Chart When:", PreferenceKind::List, FatigueChartEntries(), 1, 975,
          PreferenceWrite::Ok, GV_FIELD(MeterDisplay), OnlyChosen),
      Row("DisplayUniformCheck", "Game Display", "Uniform Instead Of Photo", PreferenceKind::Check, std::vector<std::string>{}, 1, 990,
          PreferenceWrite::Ok, GV_FIELD(DisplayUniform), Plain),
      Row("QbAlertCheck", "Game Display", "Alert When Off Changes QB", PreferenceKind::Check, std::vector<std::string>{}, 1, 1024,
          PreferenceWrite::Ok, GV_FIELD(QbAlert), Plain),
      Row("AlertSkillPlayerList", "Game Display", "Alert If New Skill Player Enters", PreferenceKind::List, std::vector<std::string>{"Never", "Beginning 1st Quarter", "Beginning 2nd Quarter", "Beginning 3rd Quarter", "Beginning 4th Quarter"}, 1, 1025,
          PreferenceWrite::Ok, GV_FIELD(AlertSkillPlayer), Plain),
      Row("WeatherCheck", "Game Display", "Weather Icon", PreferenceKind::Check, std::vector<std::string>{}, 1, 1042,
          PreferenceWrite::Ok, GV_FIELD(WeatherIcon), Plain),
      Row("DefenseSmallFontsCheck", "Game Display", "Small Fonts For Def Lists", PreferenceKind::Check, std::vector<std::string>{}, 1, 547,
          PreferenceWrite::Ok, GV_FIELD(DefenseSmallFonts), Plain),
      Row("SkillPlayerDisplayList", "Game Display", "Skill Player Display Stats", PreferenceKind::List, std::vector<std::string>{"None", "Real Ratings/Average", "Game Stats"}, 1, 2390,
          PreferenceWrite::Ok, GV_FIELD(SkillPlayerDisplay), Plain),
      Row("DisplayOffensePlayBox", "Game Display", "Display Offensive Play Box", PreferenceKind::List, std::vector<std::string>{"Click Play or Player", "Mouse Over Play or Player"}, 1, 500,
          PreferenceWrite::Ok, GV_FIELD(OffensePlayBoxDisplay), OnlyChosen),
      Row("SelectOffensivePlayList", "Game Display", "Select Offensive Play", PreferenceKind::List, std::vector<std::string>{"Single-Click", "Double-Click"}, 1, 501,
          PreferenceWrite::Ok, GV_FIELD(SelectOffensivePlayFromList), OnlyChosen),
      Row("SelectDefensivePlayList", "Game Display", "Select Defensive Play", PreferenceKind::List, std::vector<std::string>{"Single-Click", "Double-Click"}, 1, 502,
          PreferenceWrite::Ok, GV_FIELD(SelectDefensivePlayFromList), OnlyChosen),
      Row("ExpandedList", "Game Display", "Offensive Player Play Call List", PreferenceKind::List, std::vector<std::string>{"Basic Play List", "Expanded Play List"}, 1, 508,
          PreferenceWrite::Ok, GV_FIELD(ExpandedFieldChoice), OnlyChosen),
      Row("BackgroundTurhTextureCheck", "Game Display", "Background Turf Texture", PreferenceKind::Check, std::vector<std::string>{}, 1, 2386,
          PreferenceWrite::Ok, GV_FIELD(BackgroundTurfTexture), Plain),
      Row("TeamColorPbpList", "Game Display", "", PreferenceKind::List, std::vector<std::string>{"Home\\Road Colors", "Road Colors", "Home Colors"}, 1, 2388,
          PreferenceWrite::Ok, GV_FIELD(TeamColorPbp), Plain),
      Row("PbpDisplayLocation", "Game Display", "Current Play Display Location", PreferenceKind::List, std::vector<std::string>{"Play-By-Play Box", "Over Play Calls", "Both Locations"}, 1, 445,
          PreferenceWrite::AtOnce, GV_FIELD(PbpDisplayLocation), Plain),
      Row("TeamColorCheck", "Game Display", "Display In Team Colors", PreferenceKind::Check, std::vector<std::string>{}, 1, 140,
          PreferenceWrite::Ok, GV_FIELD(PbpInTeamColors), Plain),
      Row("HScroll2", "Game Display", "< PBP Pause Between Plays >", PreferenceKind::Scroll, std::vector<std::string>{}, 10, 137,
          PreferenceWrite::AtOnce, GV_FIELD(PbpPauseBetweenPlays), Plain),
      Row("PBPFontList", "Game Display", "Font Size", PreferenceKind::List, std::vector<std::string>{"Very Small", "Small", "Average", "Large", "Very Large"}, 1, 71,
          PreferenceWrite::AtOnce, GV_FIELD(PbpFont), Plain),
      Row("PBPfontBoldCheck", "Game Display", "Play-By-Play Font Bold", PreferenceKind::Check, std::vector<std::string>{}, 1, 70,
          PreferenceWrite::Ok, GV_FIELD(PbpFontBold), Plain),
      Row("HScroll1", "Game Display", "< PBP Speed >", PreferenceKind::Scroll, std::vector<std::string>{}, 50, 190,
          PreferenceWrite::AtOnceAndOk, GV_FIELD(PbpLineDelay), Plain),
      Row("ShortPBPCheck", "Game Display", "Short Play-By-play", PreferenceKind::Check, std::vector<std::string>{}, 1, 45,
          PreferenceWrite::Ok, GV_FIELD(ShortPbp), HostRule),
      Row("DisplayFieldOptionButtonsCheck", "Field Display", "Display Field Option Buttons (V/H/S)", PreferenceKind::Check, std::vector<std::string>{}, 1, 83,
          PreferenceWrite::Ok, GV_FIELD(DisplayFieldOptionButtons), Plain),
      Row("VerticalFieldStyleList", "Field Display", "Field Style", PreferenceKind::List, std::vector<std::string>{"Scrolling Field", "Full Field"}, 1, 2412,
          PreferenceWrite::Ok, GV_FIELD(VerticalFieldStyle), Plain),
      Row("PlayerIconVerticalSizeList", "Field Display", "Player Icon Size", PreferenceKind::List, std::vector<std::string>{"Standard Size", "Player Size"}, 1, 1096,
          PreferenceWrite::Ok, GV_FIELD(PlayerIconSizeVertical), Plain),
      Row("FontList(1)", "Field Display", "Player Font Size", PreferenceKind::List, NumberEntries(50), 1, 1101,
          PreferenceWrite::Ok, GV_FIELD(MarkerSizeSettingVertical), Plain),
      Row("PlayerFontBoldCheck", "Field Display", "Player Font Bold", PreferenceKind::Check, std::vector<std::string>{}, 1, 72,
          PreferenceWrite::Ok, GV_FIELD(PlayerFontBold), Plain),
      Row("OffensiveStatsCheck", "Field Display", "Offensive Stats On Field", PreferenceKind::Check, std::vector<std::string>{}, 1, 51,
          PreferenceWrite::Ok, GV_FIELD(OffensiveStatsOnField), Plain),
      Row("DefensiveStatsCheck", "Field Display", "Defensive Stats On Field", PreferenceKind::Check, std::vector<std::string>{}, 1, 52,
          PreferenceWrite::Ok, GV_FIELD(DefensiveStatsOnField), Plain),
      Row("DisplayVerticalEndZoneCheck", "Field Display", "Display Generic End Zones", PreferenceKind::Check, std::vector<std::string>{}, 1, 526,
          PreferenceWrite::Ok, GV_FIELD(DisplayVerticalEndZone), Plain),
      Row("StatColorList", "Field Display", "Stat Color", PreferenceKind::List, std::vector<std::string>{"Black", "White", "Yellow", "Red", "Team Color"}, 1, 528,
          PreferenceWrite::Ok, GV_FIELD(StatLabelColorScheme), OnlyChosen),
      Row("InsetLineupsList(1)", "Field Display", "Lineups", PreferenceKind::List, std::vector<std::string>{"None", "Ratings", "Uniforms"}, 1, 513,
          PreferenceWrite::Ok, GV_FIELD(VerticalLineupSidebar), Plain),
      Row("TeamRatingsCheck", "Field Display", "Team Ratings", PreferenceKind::Check, std::vector<std::string>{}, 1, 2392,
          PreferenceWrite::Ok, GV_FIELD(ShowTeamRatings), Plain),
      Row("OverallPlayerIconSize", "Field Display", "Player Icon Size", PreferenceKind::List, std::vector<std::string>{"Small", "Medium", "Large", "X-Large", "XX-Large"}, 1, 2384,
          PreferenceWrite::Ok, GV_FIELD(PlayerIconSize), Plain),
      Row("PlayerIconHorizontalSizeList", "Field Display", "Player Icon Size", PreferenceKind::List, std::vector<std::string>{"Standard Size", "Player Size"}, 1, 1094,
          PreferenceWrite::Ok, GV_FIELD(PlayerIconSizeHorizontal), Plain),
      Row("FontList(0)", "Field Display", "Player Font Size", PreferenceKind::List, NumberEntries(50), 1, 1100,
          PreferenceWrite::Ok, GV_FIELD(MarkerSizeSetting), Plain),
      Row("DisplayMidfieldLogoCheck", "Field Display", "Display Midfield Logo", PreferenceKind::Check, std::vector<std::string>{}, 1, 167,
          PreferenceWrite::Ok, GV_FIELD(ShowMidfieldLogo), Plain),
      Row("InsetLineupsList(0)", "Field Display", "Lineup Sidebar", PreferenceKind::List, std::vector<std::string>{"None", "Ratings", "Uniforms"}, 1, 166,
          PreferenceWrite::Ok, GV_FIELD(HorizontalLineupSidebar), Plain),
      Row("HorizontalPlayerDisplayList", "Field Display", "Player Icon Text", PreferenceKind::List, std::vector<std::string>{"Position", "Ratings", "Uniform", "Initials"}, 1, 1044,
          PreferenceWrite::Ok, GV_FIELD(HorizontalPlayerDisplay), Plain),
      Row("PopUpList", "Field Display", "Chalkboard Pop-ups", PreferenceKind::MultiList, std::vector<std::string>{"Ballcarrier", "Passer", "Receiver", "Defense", "Special Teams"}, 1, 1058,
          PreferenceWrite::Ok, nullptr, nullptr, Plain),
      Row("ExpandedVideoPauseList", "Field Display", "Pause Before Expanded Field Video", PreferenceKind::List, ExpandedVideoPauseEntries(), 1, 1053,
          PreferenceWrite::Ok, GV_FIELD(ExpandedVideoPause), Plain),
      Row("ExpandFieldCheck", "Field Display", "Expand Field During Video Chalkboard", PreferenceKind::Check, std::vector<std::string>{}, 1, 1051,
          PreferenceWrite::Ok, GV_FIELD(ExpandFieldForChalkboard), Plain),
      Row("VideoChalkboardVerticalCheck", "Field Display", "Vertical/Scrimmage Fields (Hor Video)", PreferenceKind::Check, std::vector<std::string>{}, 1, 1050,
          PreferenceWrite::Ok, GV_FIELD(VideoChalkboardVertical), Plain),
      Row("VideoChalkboardHorizontalCheck", "Field Display", "Horizontal Field", PreferenceKind::Check, std::vector<std::string>{}, 1, 1049,
          PreferenceWrite::Ok, GV_FIELD(VideoChalkboardHorizontal), Plain),
      Row("ChalkboardHaloList", "Field Display", "Highlight Ballcarrier", PreferenceKind::List, std::vector<std::string>{"None", "White", "Black", "Red"}, 1, 658,
          PreferenceWrite::Ok, GV_FIELD(ChalkboardHalo), Plain),
      Row("PopUpResultsPauseList", "Field Display", "Pop-up Pause", PreferenceKind::List, PopUpPauseEntries(), 1, 1014,
          PreferenceWrite::Ok, GV_FIELD(VideoPauseFactor), Plain),
      Row("VideoScroll", "Field Display", "Fast      <Chalkboard Speed>     Slow", PreferenceKind::Scroll, std::vector<std::string>{}, 100, 67,
          PreferenceWrite::AtOnce, GV_FIELD(VideoFrameDelay), Plain),
      Row("ScreenLayoutList(0)", "Field Display", "Field Display", PreferenceKind::List, std::vector<std::string>{"Horizontal", "Vertical", "Scrimmage"}, 1, 68,
          PreferenceWrite::AtOnce, GV_FIELD(FieldOrientation), Plain),
      Row("InternetSoundCheck", "Sound", "Internet Play Called", PreferenceKind::Check, std::vector<std::string>{}, 1, 515,
          PreferenceWrite::Ok, GV_FIELD(InternetPlayCalledSound), Plain),
      Row("AudibleSoundCheck", "Sound", "Audibles", PreferenceKind::Check, std::vector<std::string>{}, 1, 514,
          PreferenceWrite::Ok, GV_FIELD(AudibleSound), Plain),
      Row("SpecialTeamsSoundCheck", "Sound", "Special Teams Play Call", PreferenceKind::Check, std::vector<std::string>{}, 1, 516,
          PreferenceWrite::Ok, GV_FIELD(SpecialTeamsPlayCallSound), Plain),
      Row("PostPlayCommentsCheck", "Sound", "Post-Play Comments", PreferenceKind::Check, std::vector<std::string>{}, 1, 1019,
          PreferenceWrite::Ok, GV_FIELD(PostPlayComments), Plain),
      Row("CommentsDuringVideoCheck", "Sound", "Comments During Video", PreferenceKind::Check, std::vector<std::string>{}, 1, 1083,
          PreferenceWrite::Ok, GV_FIELD(CommentsDuringVideo), Plain),
      Row("NarratorCheck", "Sound", "Play Synopsis", PreferenceKind::Check, std::vector<std::string>{}, 1, 688,
          PreferenceWrite::Ok, GV_FIELD(PlaySynopsis), Plain),
      Row("NarratorScroll", "Sound", "< Narrator Speed >", PreferenceKind::Scroll, std::vector<std::string>{}, 20, 689,
          PreferenceWrite::Ok, GV_FIELD(NarratorSpeed), Plain),
      Row("VoiceList", "Sound", "Voice", PreferenceKind::List, std::vector<std::string>{}, 1, 966,
          PreferenceWrite::Ok, GV_FIELD(NarratorVoice), OnlyChosen),
      Row("NarratorFullPbPCheck", "Sound", "Full Play-By-Play ", PreferenceKind::Check, std::vector<std::string>{}, 1, 690,
          PreferenceWrite::Ok, GV_FIELD(FullPlayByPlayNarration), Plain),
      Row("NarratorVolumnScroll", "Sound", "Narrator Volume", PreferenceKind::Scroll, std::vector<std::string>{}, 20, 1007,
          PreferenceWrite::Ok, GV_FIELD(NarratorVolume), Plain),
      Row("PreSnapCommentsCheck", "Sound", "Pre-Snap Comments", PreferenceKind::Check, std::vector<std::string>{}, 1, 1018,
          PreferenceWrite::Ok, GV_FIELD(PreSnapComments), Plain),
      Row("NarratorPrePlayCheck", "Sound", "Pre-Play Comments", PreferenceKind::Check, std::vector<std::string>{}, 1, 1032,
          PreferenceWrite::Ok, GV_FIELD(NarratorPrePlay), Plain),
      Row("AmbientBackgroundScroll", "Sound", "-Ambient Background Volume+", PreferenceKind::Scroll, std::vector<std::string>{}, 100, 1080,
          PreferenceWrite::Ok, GV_FIELD(AmbientBackgroundVolume), Plain),
      Row("AnthemsCheck", "Sound", "National Anthem", PreferenceKind::Check, std::vector<std::string>{}, 1, 1040,
          PreferenceWrite::Ok, GV_FIELD(PlayNationalAnthem), Plain),
      Row("PregameCheck", "Sound", "Pregame Music", PreferenceKind::Check, std::vector<std::string>{}, 1, 448,
          PreferenceWrite::Ok, GV_FIELD(PregameMusicOn), Plain),
      MusicRow(),
      Row("GameActionScroll", "Sound", "-Game Action Sounds Volume+", PreferenceKind::Scroll, std::vector<std::string>{}, 100, 662,
          PreferenceWrite::Ok, GV_FIELD(GameActionVolume), Plain),
      Row("CrowdReactionScroll", "Sound", "-Crowd Reaction+", PreferenceKind::Scroll, std::vector<std::string>{}, 100, 663,
          PreferenceWrite::Ok, GV_FIELD(CrowdReactionVolume), Plain),
      Row("RefereeWhistleScroll", "Sound", "-Referee Whistle Volume+", PreferenceKind::Scroll, std::vector<std::string>{}, 100, 664,
          PreferenceWrite::Ok, GV_FIELD(RefereeWhistleVolume), Plain),
      Row("RefereeAnnouncementsCheck", "Sound", "Referee Announcements", PreferenceKind::Check, std::vector<std::string>{}, 1, 661,
          PreferenceWrite::Ok, GV_FIELD(RefereeAnnouncementsOn), Plain),
      Row("RefereeAnnouncementsScroll", "Sound", "-Referee Volume+", PreferenceKind::Scroll, std::vector<std::string>{}, 100, 665,
          PreferenceWrite::Ok, GV_FIELD(RefereeAnnouncementsVolume), Plain),
      Row("TouchdownFightSongsScroll", "Sound", "-Fight Song Volume+", PreferenceKind::Scroll, std::vector<std::string>{}, 100, 666,
          PreferenceWrite::Ok, GV_FIELD(TouchdownFightSongsVolume), Plain),
      Row("SoundEfectsMasterCheck", "Sound", "Game Action Sound", PreferenceKind::Check, std::vector<std::string>{}, 1, 660,
          PreferenceWrite::Ok, GV_FIELD(GameActionSoundOn), Plain),
      Row("TouchdownFightCheck", "Sound", "Touchdown Fight Songs", PreferenceKind::Check, std::vector<std::string>{}, 1, 681,
          PreferenceWrite::Ok, GV_FIELD(TouchdownFightSongs), Plain),
      Row("BackgroundCrowdScroll", "Sound", "Pre-Play Crowd", PreferenceKind::Scroll, std::vector<std::string>{}, 100, 1030,
          PreferenceWrite::Ok, GV_FIELD(BackgroundCrowdVolume), Plain),
      TextRow("ScreenNameText", "Misc", "Screen Name", 85),
      Row("StandingsTeamNameList", "Misc", "Standings Team Name", PreferenceKind::List, std::vector<std::string>{"City", "Nickname"}, 1, 2401,
          PreferenceWrite::Ok, GV_FIELD(StandingsTeamNameStyle), Plain),
      Row("ReportStyleList", "Misc", "Report Style", PreferenceKind::List, std::vector<std::string>{"Traditional", "Document", "Html"}, 1, 446,
          PreferenceWrite::AtOnce, GV_FIELD(ReportStyle), Plain),
      Row("OpeningFontCheck", "Misc", "Font Size", PreferenceKind::List, NumberEntries(20), 1, 78,
          PreferenceWrite::AtOnce, GV_FIELD(OpeningFont), Plain),
      Row("OpeningLeadersList", "Misc", "Team Leader Sort", PreferenceKind::List, std::vector<std::string>{"Yards/Play", "Yards/Game", "Points/Game"}, 1, 80,
          PreferenceWrite::AtOnce, GV_FIELD(OpeningLeaders), Plain),
      Row("HighlightDivisionLeadersCheck", "Misc", "Highlight Division Leaders", PreferenceKind::Check, std::vector<std::string>{}, 1, 685,
          PreferenceWrite::Ok, GV_FIELD(HighlightDivisionLeaders), Plain),
      Row("HighlightPlayerLeadersCheck", "Misc", "Highlight Player Leaders", PreferenceKind::Check, std::vector<std::string>{}, 1, 686,
          PreferenceWrite::Ok, GV_FIELD(HighlightPlayerLeaders), Plain),
      Row("ReceivingOrderList", "Misc", "Receiving", PreferenceKind::List, std::vector<std::string>{"Tgt-Dp-Rec", "Rec-Dp-Tgt"}, 1, 2405,
          PreferenceWrite::Ok, GV_FIELD(ReceivingColumnOrder), Plain),
      Row("PassingOrderList", "Misc", "Passing", PreferenceKind::List, std::vector<std::string>{"Cmp-Att", "Att-Cmp"}, 1, 2406,
          PreferenceWrite::Ok, GV_FIELD(PassingColumnOrder), Plain),
      LayoutRow(),
      Row("DriveSummaryCheck", "Misc", "Drive Summary", PreferenceKind::Check, std::vector<std::string>{}, 1, 540,
          PreferenceWrite::Ok, GV_FIELD(DriveSummaryInBox), Plain),
      Row("TempInjuryInBoxCheck", "Misc", "Partial Game Injuries", PreferenceKind::Check, std::vector<std::string>{}, 1, 597,
          PreferenceWrite::Ok, GV_FIELD(BoxPartialGameInjuries), Plain),
      Row("NonScoringHighlightInBoxCheck", "Misc", "Non-Scoring Highlights", PreferenceKind::Check, std::vector<std::string>{}, 1, 598,
          PreferenceWrite::Ok, GV_FIELD(BoxNonScoringHighlights), Plain),
      Row("PlayersNotAvailableCheck", "Misc", "List Of Players Not Available Due To Injury", PreferenceKind::Check, std::vector<std::string>{}, 1, 601,
          PreferenceWrite::Ok, GV_FIELD(BoxPlayersNotAvailable), Plain),
      Row("ExpandedTeamTotalsCheck", "Misc", "Expanded Team Totals", PreferenceKind::Check, std::vector<std::string>{}, 1, 613,
          PreferenceWrite::Ok, GV_FIELD(ExpandedTeamTotals), Plain),
      Row("IncludePlaySummaryCheck", "Misc", "Include Play-By-Play In Boxscore Printouts", PreferenceKind::Check, std::vector<std::string>{}, 1, 713,
          PreferenceWrite::Ok, GV_FIELD(IncludePlayByPlayInBox), Plain),
      Row("AutomaticallyDisplayBoxAfterGameDoneCheck", "Misc", "Automatically Display Box After Game", PreferenceKind::Check, std::vector<std::string>{}, 1, 995,
          PreferenceWrite::Ok, GV_FIELD(AutoDisplayBoxAfterGame), Plain),
      Row("BoxReportStyleList", "Misc", "Box Score", PreferenceKind::List, std::vector<std::string>{"Traditional", "Document", "Html"}, 1, 1046,
          PreferenceWrite::AtOnce, GV_FIELD(BoxReportStyle), Plain),
  };
}

// Indexing creates a control with default contents when the name is new, so a misspelled name adds
// an entry without any sign. Code that must tell a control that was never filled from one that
// was, such as SaveSettings and PreferenceValue, uses find instead.
GameSetupState::PreferenceControl& Control(const std::string& name) { return GameSetup.Preferences[name]; }

// A client plays by the host's rules: its play clock controls are disabled while loading, and rows
// marked HostRules are not written by SaveSettings.
bool InternetClient() { return Game.InternetClientActive == "Y"; }

// What follows a change of one control: its "at once" store and its interlocks.
void RunPreferenceHandling(const PreferenceRow& row, GameSetupState::PreferenceControl& c) {
  // Called by ChangePreference after the new value is in the control. The interlocks call
  // ChangePreference again for other controls, so handling can nest.
  const std::string& name = row.Control;
  // This list stores the text of its entry and not a position, because the files found can differ
  // from one showing to the next. Choosing entry 0 stores the word "None" itself. A position
  // outside the list leaves both the shown text and the stored name alone.
  if (row.Kind == PreferenceKind::List && name == "PreGameList") {
    if (c.Value >= 0 && c.Value < static_cast<int>(c.Items.size())) {
      c.Text = c.Items[static_cast<std::size_t>(c.Value)];
      ProgramSettings.PregameMusicFile = c.Text;
    }
    return;
  }
  // Only lists are tested against their current entries; checks and scroll bars pass straight
  // through. A list whose Items have not been filled yet counts as out of range, so a change that
  // reaches it early sets the control but not the field.
  const bool listInRange =
      row.Kind != PreferenceKind::List || (c.Value >= 0 && c.Value < static_cast<int>(c.Items.size()));
  // Covers AtOnce and AtOnceAndOk. The test of Set is needed because rows for text, music and the
  // pop-up list carry none.
  if (row.Written != PreferenceWrite::Ok && row.Set && listInRange) row.Set(c.Value);

  if (name == "ScreenLayoutList(0)" || name == "ScreenLayoutList(1)") {
    // Both layout lists show one setting, so each passes its value to the other. The second call
    // comes back here for the first list, finds the value already there and ends: choosing 2 in
    // list (0) sets list (1) to 2, whose request to set list (0) to 2 does nothing.
    Game.ExpandedFieldShown = 0;
    ChangePreference(name == "ScreenLayoutList(0)" ? "ScreenLayoutList(1)" : "ScreenLayoutList(0)", c.Value);
  } else if (name == "PregameCheck") {
    // The music list can be used only while pregame music is on. Control may add an entry at this
    // point while c is still used afterwards, so the container has to keep references valid when
    // it grows.
    Control("PreGameList").Enabled = c.Value == 1;
    // Music and anthem exclude each other, but only switching one on clears the other. Switching
    // one off leaves the other alone, so both may be off, and the call made for a value of 0 ends
    // the chain.
    if (c.Value == 1) ChangePreference("AnthemsCheck", 0);
  } else if (name == "AnthemsCheck") {
    if (c.Value == 1) ChangePreference("PregameCheck", 0);
  } else if (name == "PostPlayCommentsCheck") {
    // The two kinds of comments follow the same rule as music and anthem: at most one is left on
    // after a change, and both can be off.
    if (c.Value == 1) ChangePreference("CommentsDuringVideoCheck", 0);
  } else if (name == "CommentsDuringVideoCheck") {
    if (c.Value == 1) ChangePreference("PostPlayCommentsCheck", 0);
  } else if (name == "NarratorVolumnScroll") {
    // A narrator without volume has nothing to say, so both speaking options go off with it.
    // Raising the volume again does not bring them back; the user has to check them.
    if (c.Value == 0) {
      ChangePreference("NarratorCheck", 0);
      ChangePreference("NarratorFullPbPCheck", 0);
    }
  } else if (name == "RefereeAnnouncementsScroll") {
    if (c.Value == 0) ChangePreference("RefereeAnnouncementsCheck", 0);
  }
}

// The control's list entries for this showing: fixed entries, or the ones listed now.
std::vector<std::string> EntriesNow(const PreferenceRow& row) {
  // The voices come from a callback that may not be set. The list is then empty, and loading
  // leaves the control's value as it stands.
  if (row.Control == "VoiceList") return GameSetup.ListVoices ? GameSetup.ListVoices() : std::vector<std::string>{};
  if (row.Control == "PreGameList") {
    std::vector<std::string> items{"None"};
    std::vector<std::string> files;
    // A listing callback replaces the folder search completely. Without one, all .wav files come
    // before all .mp3 files. "None" is entry 0 in either case, so the first file has position 1.
    if (GameSetup.ListMusicFiles) {
      files = GameSetup.ListMusicFiles();
    } else {
      for (std::string& f : ListFiles(Folders.SoundFolder, "*.wav")) files.push_back(std::move(f));
      for (std::string& f : ListFiles(Folders.SoundFolder, "*.mp3")) files.push_back(std::move(f));
    }
    items.insert(items.end(), files.begin(), files.end());
    return items;
  }
  return row.Entries;
}

// Sets one control from its field, as code does: through ChangePreference, so the handling
// runs when the value changes. A value that does not fit the control leaves it as it was.
void LoadOneControl(const PreferenceRow& row) {
  // Depending on the kind of row, the value goes through ChangePreference or straight into the
  // control. Text, the pop-up entries and the music name are set directly, so no handling runs for
  // them.
  GameSetupState::PreferenceControl& c = Control(row.Control);
  switch (row.Kind) {
    case PreferenceKind::Text:
      c.Text = Trim(row.GetText());
      // Red marks a screen name that is still MYNAME, whatever its case or the spaces around it.
      // ChangePreferenceText repeats the test while the user types, so the two lines must agree.
      GameSetup.ScreenNameBackColor = UCase(Trim(c.Text)) == "MYNAME" ? "red" : "white";
      return;
    case PreferenceKind::MultiList: {
      c.Items = row.Entries;
      // Pop-up entries are numbered from 1 in the settings and from 0 in the control: entry 1,
      // "Ballcarrier", goes into Chosen[0]. The assign first gives the vector its full length,
      // which the indexed writes below rely on.
      c.Chosen.assign(ChalkboardPopUpEntries, false);
      for (int k = 1; k <= ChalkboardPopUpEntries; ++k) c.Chosen[static_cast<std::size_t>(k - 1)] = ChalkboardPopUpOn(k);
      return;
    }
    case PreferenceKind::List: {
      // The entries must be in place before the value is changed, because RunPreferenceHandling
      // measures the new value against Items before it stores anything at once.
      c.Items = EntriesNow(row);
      if (row.Control == "PreGameList") {
        // No entry is marked; the stored name is shown as text instead, even when its file is no
        // longer in the folder. With -1 as the value, picking any entry counts as a change,
        // including the one that has the same name as the text.
        c.Value = -1;
        c.Text = Trim(ProgramSettings.PregameMusicFile);
        return;
      }
      if (row.Control == "VoiceList") {
        // The voices present may be fewer than when the setting was stored. With two voices, a
        // stored 3 becomes 0 in the field itself, so it then passes the range test below as the
        // first voice. With no voices the field also becomes 0, and the control is not touched.
        if (ProgramSettings.NarratorVoice < 0 || ProgramSettings.NarratorVoice >= static_cast<int>(c.Items.size()))
          ProgramSettings.NarratorVoice = 0;
        if (c.Items.empty()) return;
      }
      const int v = row.Get();
      if (v < 0 || v >= static_cast<int>(c.Items.size())) return;
      ChangePreference(row.Control, v);
      return;
    }
    case PreferenceKind::Check:
    case PreferenceKind::Scroll: {
      const int v = row.Get();
      // A check accepts 0 and 1 whatever the row says, and a scroll bar runs from 0 up to and
      // including its Maximum. HScroll1, for example, takes 50 but not 51.
      const int last = row.Kind == PreferenceKind::Check ? 1 : row.Maximum;
      if (v < 0 || v > last) return;
      ChangePreference(row.Control, v);
      return;
    }
  }
}

}  // namespace

// Nineteen entries in steps of five tenths, where the stored position counts half seconds: 0 is
// "None", 1 is ".5 Sec", 3 is "1.5 Sec" and 18 is "9 Sec".
std::vector<std::string> HalfSecondPauseEntries() {
  std::vector<std::string> entries{"None"};
  for (int n = 1; n <= 18; ++n) entries.push_back(Tenths(n * 5) + " Sec");
  return entries;
}

// The list begins at 5 seconds and has no entry for none, so the position is the number of seconds
// less 5. Position 0 means 5 seconds, 25 means 30 seconds, and 175 is the last with 180 seconds.
std::vector<std::string> PlayClockEntries() {
  std::vector<std::string> entries;
  for (int n = 5; n <= 180; ++n) entries.push_back(std::to_string(n) + " seconds");
  return entries;
}

// Here position and minutes agree from 1 to 15, with "Never" at 0 and "Always" at 16. Inserting an
// entry in the middle would change the meaning of values already stored.
std::vector<std::string> FieldGoalRangeEntries() {
  std::vector<std::string> entries{"Never", "1 Minute"};
  for (int n = 2; n <= 15; ++n) entries.push_back(std::to_string(n) + " Minutes");
  entries.push_back("Always");
  return entries;
}

// Counts downwards, so a higher position means a lower limit. Position n stands for 101 - n: 1 is
// "Player Below 100", 31 is "Player Below 70" and 100 is "Player Below 1".
std::vector<std::string> FatigueChartEntries() {
  std::vector<std::string> entries{"Never"};
  for (int n = 100; n >= 1; --n) entries.push_back("Player Below " + std::to_string(n));
  return entries;
}

// The position is the pause in tenths of a second, from 0 to 20. Only n == 10, exactly one second,
// takes the singular; 5 reads "Pause .5 seconds" and 20 reads "Pause 2 seconds".
std::vector<std::string> ExpandedVideoPauseEntries() {
  std::vector<std::string> entries{"No Pause"};
  for (int n = 1; n <= 20; ++n) entries.push_back("Pause " + Tenths(n) + (n == 10 ? " second" : " seconds"));
  return entries;
}

// Steps of half a second up to 5 seconds, so the singular falls on n == 2, where 2 * 5 makes ten
// tenths. Position 3 reads "Pause 1.5 seconds".
std::vector<std::string> PopUpPauseEntries() {
  std::vector<std::string> entries{"No Pause"};
  for (int n = 1; n <= 10; ++n) entries.push_back("Pause " + Tenths(n * 5) + (n == 2 ? " second" : " seconds"));
  return entries;
}

std::span<const PreferenceRow> PreferenceTable() {
  // Built once, at the first call, and kept until the program ends. The span returned here and the
  // row pointers from FindPreference stay valid for that reason. The list entries inside the rows
  // are fixed from then on; lists that vary are made by EntriesNow.
  static const std::vector<PreferenceRow> table = BuildTable();
  return table;
}

// Searches from the top and compares the full name, including a suffix such as "(1)". Callers have
// to test for null, which means that the table has no such control.
const PreferenceRow* FindPreference(const std::string& control) {
  for (const PreferenceRow& row : PreferenceTable())
    if (row.Control == control) return &row;
  return nullptr;
}

void LoadPreferenceControls() {
  ProgramSettingsRecord& s = ProgramSettings;
  // These repairs come before the controls are loaded, because LoadOneControl would skip a value
  // that its control cannot show, and the control would keep what it held before. A client's play
  // clock value is left alone, as it belongs to the host's rules.
  if (!InternetClient() && s.UsePlayClock > 1) s.UsePlayClock = 0;
  // The scroll bar ends at 100, so a larger delay could not be shown; it becomes 10, not the
  // nearest end.
  if (s.VideoFrameDelay > 100) s.VideoFrameDelay = 10;
  const std::string layout = Trim(s.BoxScoreLayout);
  // The second and third texts are kept as they are; anything else, including the first text with
  // spaces around it, is stored again as exactly the first one.
  if (layout != LayoutTexts[1] && layout != LayoutTexts[2]) s.BoxScoreLayout = LayoutTexts[0];
  for (const PreferenceRow& row : PreferenceTable()) LoadOneControl(row);
  for (const char* frame : {"OffenseList", "DefenseList", "PlayClockCheck"}) Control(frame).Enabled = !InternetClient();
  // Set once more after the loop, because the handling of PregameCheck runs only when its value
  // changes. If the check already held the loaded value, nothing else would have brought the music
  // list's state up to date.
  Control("PreGameList").Enabled = Control("PregameCheck").Value == 1;
}

// Copies every control that waits for "Ok" into its field. Changing a control and leaving without
// this call loses the change for Ok rows, while AtOnce and AtOnceAndOk rows have already stored
// theirs. It fills the settings record in memory and calls nothing that writes a file.
void SaveSettings() {
  ProgramSettingsRecord& s = ProgramSettings;
  for (const PreferenceRow& row : PreferenceTable()) {
    // An AtOnce field already has its value from the time of the change. Skipping it also protects
    // the music name, whose row has no Set to call.
    if (row.Written == PreferenceWrite::AtOnce) continue;
    if (row.HostRules && InternetClient()) continue;
    const auto found = GameSetup.Preferences.find(row.Control);
    // A control that was never filled has no entry here, and its field keeps the stored value.
    // Going through Control would create one with default contents and write those over the
    // setting.
    if (found == GameSetup.Preferences.end()) continue;
    const GameSetupState::PreferenceControl& c = found->second;
    switch (row.Kind) {
      case PreferenceKind::Text:
        row.SetText(Trim(c.Text));
        break;
      case PreferenceKind::MultiList:
        for (int k = 1; k <= ChalkboardPopUpEntries; ++k) {
          // Entries beyond the end of Chosen count as not chosen, so a short or empty vector
          // clears the remaining bytes without reading past its end.
          const bool chosen = static_cast<std::size_t>(k - 1) < c.Chosen.size() && c.Chosen[static_cast<std::size_t>(k - 1)];
          // An entry left chosen keeps the byte that showed it chosen.
          uint8_t& stored = s.PopUpSelections[k];
          if (!chosen) stored = 0;
          else if (stored == 0) stored = ChalkboardPopUpChosen;
        }
        break;
      case PreferenceKind::List:
        // A list without a valid selection leaves its field as it is. The box score layout is the
        // exception: its Set is called with 0, which stores the first of LayoutTexts.
        if (c.Value < 0 || c.Value >= static_cast<int>(c.Items.size())) {
          if (row.OnlyWhenChosen) break;
          if (row.Control == "BoxScoreLayoutOption") row.Set(0);
          break;
        }
        row.Set(c.Value);
        break;
      case PreferenceKind::Check:
      case PreferenceKind::Scroll:
        // A negative value means that nothing is set, so the field is kept. No upper limit is
        // tested here; LoadOneControl tests it on the way in, and later changes must stay within
        // the control's range.
        if (c.Value >= 0) row.Set(c.Value);
        break;
    }
  }
  // Must follow the loop, which has just stored the user's choice in UsePlayClock. It also acts on
  // the game in progress, not only on the settings. A client is left out, since its play clock is
  // a matter for the host.
  if (s.UsePlayClock == 1 && !InternetClient()) Game.PlayClockInUse = "Y";
  // Bytes of controls that no longer exist (RetiredSetupBytes).
  s.RetiredFieldDisplayOption = 0;
  s.RetiredDisplayToggle = 0;
  s.Byte(73) = 0;
  s.Byte(669) = 0;
}

// The single way to change a numbered control, for the user and for code alike. Handling runs only
// on a real change, so setting the same value twice has no further effect.
void ChangePreference(const std::string& control, int value) {
  const PreferenceRow* row = FindPreference(control);
  // Leaving before Control is called keeps an unknown name from adding an entry to
  // GameSetup.Preferences.
  if (row == nullptr) return;
  GameSetupState::PreferenceControl& c = Control(control);
  if (c.Value == value) return;
  // The value has to be stored before the handling runs. Linked controls call back into this
  // function, and the comparison above stops them only if the new value is already there; in the
  // other order the two layout lists would call each other without end.
  c.Value = value;
  RunPreferenceHandling(*row, c);
}

// Changes the control's text only; for the screen name the setting follows in SaveSettings,
// trimmed. The name is not looked up in the table, so any name is accepted and gets an entry. The
// comparison is exact, so an added space counts as a change.
void ChangePreferenceText(const std::string& control, const std::string& text) {
  GameSetupState::PreferenceControl& c = Control(control);
  if (c.Text == text) return;
  c.Text = text;
  if (control == "ScreenNameText") GameSetup.ScreenNameBackColor = UCase(Trim(text)) == "MYNAME" ? "red" : "white";
}

// The entry is counted from 0, unlike the numbers from 1 that the settings use: 0 is "Ballcarrier"
// and 4 is "Special Teams". An entry outside 0 to 4 changes no choice. The choice reaches
// PopUpSelections only with SaveSettings.
void ChoosePopUpEntry(int entry, bool chosen) {
  GameSetupState::PreferenceControl& c = Control("PopUpList");
  // The vector is still short if the control has not been loaded; the added entries start as not
  // chosen, and the write below then stays inside it.
  if (c.Chosen.size() < 5) c.Chosen.resize(5, false);
  if (entry < 0 || entry >= 5) return;
  c.Chosen[static_cast<std::size_t>(entry)] = chosen;
}

// Works directly on the setting, without a table row or a control, so a chosen color applies at
// once and does not wait for "Ok". The current color is handed to the chooser. If no chooser is
// set, or it returns no color, the stored one stays.
void ChoosePbpColor(bool foreground) {
  int32_t& stored = foreground ? ProgramSettings.PbpForeColor : ProgramSettings.PbpBackColor;
  if (!GameSetup.ChooseColor) return;
  const std::optional<int32_t> chosen = GameSetup.ChooseColor(stored);
  if (chosen) stored = *chosen;
}

// Translates an option's name into the position used by LayoutRow. Any name other than "Expanded"
// and "Traditional" selects 0, side by side. Like a choice in a list, it waits in the control
// until SaveSettings stores the text.
void ChooseBoxScoreLayout(const std::string& option) {
  int entry = 0;
  if (option == "Expanded") entry = 1;
  if (option == "Traditional") entry = 2;
  ChangePreference("BoxScoreLayoutOption", entry);
}

// Reads without creating an entry, so asking for a control has no effect on a later SaveSettings.
// The answer -1 means that the control has not been filled, but PreGameList also holds -1 after
// loading, until an entry is picked.
int PreferenceValue(const std::string& control) {
  const auto found = GameSetup.Preferences.find(control);
  return found == GameSetup.Preferences.end() ? -1 : found->second.Value;
}

}  // namespace gv

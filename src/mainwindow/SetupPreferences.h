#pragma once
// The preference controls of the set-up window's tabs "Game Display", "Field Display",
// "Sound" and "Misc": one table that says, for every control, its tab, caption, kind,
// entries, the settings field it edits (with its offset in the settings record) and when it
// writes the field. Activation walks the table to set every control from its field;
// SaveSettings walks it to copy the controls back. The values live in
// GameSetup.Preferences, so the whole window runs and is tested without a display.
//
// A change made from code runs the same handling (the interlocks, an "at once" store) as the
// user's, and only when the value changes.
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace gv {

enum class PreferenceKind { Check, List, Scroll, Text, MultiList };
// When a control writes its field: by SaveSettings ("Ok"), the moment it changes, or both.
enum class PreferenceWrite { Ok, AtOnce, AtOnceAndOk };

struct PreferenceRow {
  std::string Control;  // "PBPFontList", "FieldGoalRangeZoneList(4)"
  const char* Tab;      // "Game Display", "Field Display", "Sound", "Misc"
  const char* Caption;
  PreferenceKind Kind;
  std::vector<std::string> Entries;  // a list's entries; empty for a list filled at activation
  int Maximum = 1;                   // a scroll bar's last position
  int Offset = 0;                    // the field's first byte in the settings record
  PreferenceWrite Written = PreferenceWrite::Ok;
  // The field as a whole number (Text rows use the text accessors instead).
  std::function<int()> Get;
  std::function<void(int)> Set;
  std::function<std::string()> GetText;
  std::function<void(const std::string&)> SetText;
  // Stored only when an entry is chosen; otherwise the field keeps its value.
  bool OnlyWhenChosen = false;
  // Not stored by an internet client: the host's rules apply.
  bool HostRules = false;
};

// Every preference control, in the order activation sets them (a later check's interlock
// wins over an earlier one's).
std::span<const PreferenceRow> PreferenceTable();
const PreferenceRow* FindPreference(const std::string& control);

// The list texts of the numbered choices.
std::vector<std::string> HalfSecondPauseEntries();   // "None", ".5 Sec" .. "9 Sec"
std::vector<std::string> PlayClockEntries();         // "5 seconds" .. "180 seconds"
std::vector<std::string> FieldGoalRangeEntries();    // "Never", "1 Minute" .. "15 Minutes", "Always"
std::vector<std::string> FatigueChartEntries();      // "Never", "Player Below 100" .. "Player Below 1"
std::vector<std::string> ExpandedVideoPauseEntries();  // "No Pause", "Pause .1 seconds" .. "Pause 2 seconds"
std::vector<std::string> PopUpPauseEntries();          // "No Pause", "Pause .5 seconds" .. "Pause 5 seconds"

// Sets every preference control from its field (after the settings file was read again).
void LoadPreferenceControls();
// Copies every "Ok" control into ProgramSettings in memory; writes no file. The bytes of
// controls that no longer exist are written as 0.
void SaveSettings();
inline constexpr int RetiredSetupBytes[] = {64, 73, 162, 669};

// The user's (or the code's) change of a control: a check 0/1, a list entry, a scroll
// position. Does nothing when the value does not change.
void ChangePreference(const std::string& control, int value);
// A typed text (the screen name, the music list's text).
void ChangePreferenceText(const std::string& control, const std::string& text);
// Chooses or clears one entry of the chalkboard pop-up list.
void ChoosePopUpEntry(int entry, bool chosen);
// "Background Color" (foreground false) or "Foreground Color": the colour dialog from the
// stored colour; a chosen colour is stored at once.
void ChoosePbpColor(bool foreground);
// The box-score layout options: "Side-By-Side", "Expanded", "Traditional".
void ChooseBoxScoreLayout(const std::string& option);

// A control's current value (-1 when it does not exist).
int PreferenceValue(const std::string& control);

}  // namespace gv

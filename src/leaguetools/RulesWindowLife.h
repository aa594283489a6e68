#pragma once
// The league rules window's life: loading once per run, filling every control at each
// showing, Save in three stages with the checks between them, Cancel, the tabs, the help
// texts and the league logo. The window (RULESMENU) calls these and paints RulesForm.
#include <string>

namespace gv {

// Once per run, at the first showing: the fixed lists, the formation checks, the penalty
// lists, the captions and places of every control, the first tab.
void LoadRulesWindow();
// Each showing: fills every control from the rules (some from the rules in memory, then the
// rest after reloading them from "FbRules"), shows the current tab and locks the tabs and
// the pre-play analysis check during an internet game.
void ActivateRulesWindow();
// "Save Changes": checks the typed numbers, stores stage one, checks the formations, stores
// stage two, checks the year, stores stage three, writes "FbRules", reloads it and hides the
// window. Returns whether the window was hidden; on a refusal the stages before it stay
// stored in memory and the file is unchanged.
bool SaveRulesWindow();
// "Cancel": reloads the rules from the file and hides the window.
void CancelRulesWindow();
// A click on tab `page` (0 to 9): only that page's frame is shown.
void RulesTabClicked(int page);
// Whether the tabs may be used now: not while an internet game (either role) is on.
bool InternetRulesLock();

// What the window's controls call, by control name and index: a button of an option group,
// a check's new tick, a list's chosen row, a typed text (the rules year applies its
// defaults as it is typed) and the command buttons. RulesCommandClicked returns true when
// the window is to hide (a Save that went through, or Cancel).
void RulesOptionClicked(const std::string& name, int index);
void RulesCheckClicked(const std::string& name, int index, bool on);
void RulesListChosen(const std::string& name, int index, int row);
void RulesTextTyped(const std::string& name, int index, const std::string& text);
bool RulesCommandClicked(const std::string& name);

// The help labels: the overtime, hashmark and coverage notes, and the alternate-reality
// panel ("Label49" shows it, "Label39" hides it).
void RulesHelpClicked(const std::string& name);
std::string OvertimeRulesText();
std::string HashmarkRulesText();
std::string CoverageRulesText();

// ---- League logo ----
// Lists the team-logo folder's files in "File1".
void ShowLogoFolder();
// A click on a file of "File1": previews it in "Image1" (its Caption holds the picture's
// path) when it is a ".JPG", ".BMP" or ".GIF" of at least 20 bytes; other files clear the
// preview. A picture that cannot be read (a ".WMF" has no reader) leaves the preview as it
// was and makes the program folder current again.
void LogoFileClicked(int row);
// The window could not read the picture it was given: handled as a failed load.
void LogoPreviewFailed();
// "Assign Logo" and "Delete Logo": change the logo name in memory and in the file's record
// (only that field; other changes in memory stay out of the file).
void AssignLogoCommand();
void DeleteLogoCommand();

}  // namespace gv

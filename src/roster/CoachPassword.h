#pragma once
// The computer-coach password of a team: twelve bytes of the coach record (CoachPassword)
// and the lock byte (PasswordProtected). Every way into a team's plan or coach data passes
// one gate; the gate asks through the "Enter Password" window (PASSWORDCHECK) when that is
// registered, else through answers a test scripts. The stored text never goes into a
// message, a caption or a log.
#include <deque>
#include <functional>
#include <string>

namespace gv {

struct CoachPasswordState {
  std::string CoachPasswordOk = "N";  // the answer of the last check, "Y" or "N"
  // Answers typed into the check when no window is registered (headless runs and tests);
  // an empty queue answers nothing, which refuses.
  std::deque<std::string> ScriptedAnswers;
  // The team whose gate was passed by the opening in progress (0 none): a window opened
  // from inside it (the quick defences from the editor) does not ask again.
  int GrantedTeam = 0;
};
extern CoachPasswordState CoachPassword;

// The team number of CurrentTeamSlot (0 when the slot holds none).
int CoachPasswordTeam();
// Whether the team's coach is locked (its lock byte is 1).
bool CoachPasswordInUse(int team);

// Whether `typed`, its outer blanks removed, equals the stored password without its blanks,
// letter case distinct. Takes the same time whatever the texts hold; a text longer than 12
// characters never matches.
bool CoachPasswordMatches(int team, const std::string& typed);

// The "Ok" of the check window: sets CoachPasswordOk and, when the text is wrong, shows
// "Access Denied!" titled "Wrong Password!".
void CoachPasswordCheckOk(const std::string& typed);

// Runs `open` when the coach of CurrentTeamSlot's team may be reached: without a lock, from
// inside an opening that passed for the same team, or after the right password. Returns
// whether `open` ran.
bool CoachPasswordGate(const std::function<void()>& open);

// Registers a window with the opener so that every opening passes the gate first: the
// editor, the quick defences, from the roster window and from the game window alike.
void RegisterCoachLockedWindow(const std::string& name, std::function<void()> showModal,
                               std::function<bool()> visible);

// The roster window's ways in: "Game Plan" (button and Coach item) and "Quick Defense" open
// their window for the team in CurrentTeamSlot, then save the team when the roster shows it.
void RosterGamePlanCommand();
void RosterQuickDefenseCommand();

// ---- The "Computer Coach Password" window (PASSWORDCHANGE) ----
// "&Save": a text that is not blank becomes the password (after the lock's check and the
// question); a blank text asks whether to keep the old one, and on No drops it. Returns
// whether the window hides.
bool CoachPasswordSave(const std::string& text);
// "Delete Password": after the lock's check and the question, blanks the password and
// clears the lock. Returns whether the window hides (No keeps it open).
bool CoachPasswordDelete();
// The roster's "Password" item: refused during a game session, else the window opens.
void CoachPasswordMenu();

}  // namespace gv

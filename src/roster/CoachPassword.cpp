/*
 * Stores, checks and drops a team's coach password, and puts registered windows behind one check.
 * An opening runs through CoachPasswordGate, which asks when the team is locked and marks that
 * team as granted while the opening runs. The answer travels through the shared CoachPassword
 * state: the check handler sets CoachPasswordOk, and the asking code reads it back. Saving or
 * deleting asks a locked team for its current password before the record changes.
 */
#include "roster/CoachPassword.h"

#include <algorithm>

#include "engine/GameState.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "roster/RosterWindow.h"

namespace gv {

CoachPasswordState CoachPassword;

namespace {

constexpr size_t PasswordLength = 12;

CoachRecord* CoachOf(int team) {
  return team >= 1 && team <= MaxTeamNumber ? &League.CoachRecords[team] : nullptr;
}

// Asks for the team's password, through the window or the scripted answers.
bool AskCoachPassword() {
  // Reset before asking, so a check window that closes without an answer, or an empty script,
  // counts as a refusal rather than repeating the last "Y".
  CoachPassword.CoachPasswordOk = "N";
  if (WindowRegistered("PASSWORDCHECK")) {
    OpenWindowByName("PASSWORDCHECK");
  } else if (!CoachPassword.ScriptedAnswers.empty()) {
    const std::string typed = CoachPassword.ScriptedAnswers.front();
    CoachPassword.ScriptedAnswers.pop_front();
    CoachPasswordCheckOk(typed);
  }
  return CoachPassword.CoachPasswordOk == "Y";
}

// A locked coach asks for the current password before its password changes.
bool CurrentPasswordGiven(int team) { return !CoachPasswordInUse(team) || AskCoachPassword(); }

// Blanks fill the whole field first, so nothing of a longer old password remains behind a shorter
// new one: "abc" leaves nine blanks. An empty text blanks all twelve bytes.
void StorePassword(CoachRecord& coach, const std::string& text) {
  coach.CoachPassword.fill(' ');
  for (size_t i = 0; i < text.size() && i < PasswordLength; ++i) coach.CoachPassword[i] = static_cast<uint8_t>(text[i]);
}

}  // namespace

int CoachPasswordTeam() {
  const int s = League.CurrentTeamSlot;
  return s >= 1 && s <= TeamSlotCount ? League.SlotTeamNumber[s] : 0;
}

bool CoachPasswordInUse(int team) {
  const CoachRecord* coach = CoachOf(team);
  return coach != nullptr && coach->PasswordProtected == 1;
}

bool CoachPasswordMatches(int team, const std::string& typed) {
  const CoachRecord* coach = CoachOf(team);
  if (coach == nullptr) return false;
  // An internet client holds the host's teams with their passwords blanked: no typed text
  // opens a protected plan there.
  if (Game.InternetClientActive == "Y") return false;
  // The stored text without its padding (and without blanks typed before it).
  std::string stored(coach->CoachPassword.begin(), coach->CoachPassword.end());
  stored = Trim(stored);
  const std::string given = Trim(typed);
  // Both padded to one width and compared byte by byte without stopping early.
  unsigned difference = given.size() == stored.size() ? 0u : 1u;
  if (given.size() > PasswordLength) difference = 1;
  for (size_t i = 0; i < PasswordLength; ++i) {
    const unsigned char a = i < given.size() ? static_cast<unsigned char>(given[i]) : ' ';
    const unsigned char b = i < stored.size() ? static_cast<unsigned char>(stored[i]) : ' ';
    // Equal bytes give 0, and the OR keeps any difference found earlier: 'a' against 'A' leaves
    // 32, which no later match can clear.
    difference |= static_cast<unsigned>(a ^ b);
  }
  return difference == 0;
}

void CoachPasswordCheckOk(const std::string& typed) {
  if (CoachPasswordMatches(CoachPasswordTeam(), typed)) {
    CoachPassword.CoachPasswordOk = "Y";
  } else {
    CoachPassword.CoachPasswordOk = "N";
    ShowMessage("Access Denied!", "Wrong Password!");
  }
}

bool CoachPasswordGate(const std::function<void()>& open) {
  const int team = CoachPasswordTeam();
  // Team 0 never counts as granted, since 0 also marks that no opening is in progress. It has no
  // coach record and so no lock, and passes without a question.
  const bool inside = team > 0 && CoachPassword.GrantedTeam == team;
  if (!inside && CoachPasswordInUse(team) && !AskCoachPassword()) return false;
  // The earlier grant is put back rather than cleared, so when a nested opening ends, the outer
  // one still holds its own.
  const int before = CoachPassword.GrantedTeam;
  CoachPassword.GrantedTeam = team;
  open();
  CoachPassword.GrantedTeam = before;
  return true;
}

void RegisterCoachLockedWindow(const std::string& name, std::function<void()> showModal,
                               std::function<bool()> visible) {
  // The gate's result is dropped here: after a refusal the window simply does not show, and the
  // opener is not told.
  RegisterWindow(name, RegisteredWindow{[show = std::move(showModal)] { CoachPasswordGate(show); }, std::move(visible)});
}

void RosterGamePlanCommand() {
  OpenWindowByName("RARuvur2007");
  SaveTeamIfRosterShown();
}

void RosterQuickDefenseCommand() {
  OpenWindowByName("FbCustomQuickDefense");
  SaveTeamIfRosterShown();
}

bool CoachPasswordSave(const std::string& text) {
  const int team = CoachPasswordTeam();
  CoachRecord* coach = CoachOf(team);
  if (coach == nullptr) return true;
  // Cut to twelve characters first and trimmed afterwards, so a text of blanks alone counts as
  // empty and takes the branch that may drop the password.
  const std::string password = Trim(Left(text, PasswordLength));
  if (!password.empty()) {
    // A failed check returns true as well: the window hides and the stored password stays.
    if (!CurrentPasswordGiven(team)) return true;
    if (ShowMessage("Change password? Original password will be lost!", "WARNING:Changing Password!",
                    MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::Yes)
      return true;
    StorePassword(*coach, password);
    coach->PasswordProtected = 1;
    return true;
  }
  if (ShowMessage("Save original password?", "Save original password?", MsgButtons::YesNo) == MsgAnswer::Yes)
    return true;
  if (!CurrentPasswordGiven(team)) return true;
  ShowMessage("This team will not use a password", "Password not in use!", MsgButtons::Ok, MsgIcon::Information);
  StorePassword(*coach, "");
  coach->PasswordProtected = 0;
  return true;
}

bool CoachPasswordDelete() {
  const int team = CoachPasswordTeam();
  CoachRecord* coach = CoachOf(team);
  if (coach == nullptr) return true;
  // Here the question comes before the password check. No keeps the window open, while a wrong
  // password after Yes closes it with nothing changed.
  if (ShowMessage("Delete password?", "Delete password?", MsgButtons::YesNo) != MsgAnswer::Yes) return false;
  if (!CurrentPasswordGiven(team)) return true;
  // The text goes with the lock: a dropped password is not left readable in the file.
  StorePassword(*coach, "");
  coach->PasswordProtected = 0;
  return true;
}

void CoachPasswordMenu() {
  if (Session.GameSessionActive == "Y") {
    ShowMessage("Not available during a game!", "Not available during a game!");
    return;
  }
  OpenWindowByName("PASSWORDCHANGE");
}

}  // namespace gv

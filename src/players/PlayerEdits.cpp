// The values the user changes in place in the player window, its commands (original team,
// base year, ratings help, photo, web search) and the history page's three lists.
#include <cmath>
#include <cstdio>
#include <string>

#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "platform/WindowOpener.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/WebPages.h"
#include "platform/Texts.h"
#include "players/PlayerWindowInternal.h"
#include "roster/RosterWindow.h"

namespace gv {

namespace {

// Ties a number box to its control (name and index) and to the inclusive range it accepts.
// NeedsEditCondition makes the box obey PlayerEditAllowed.
struct BoxRule {
  const char* Name;
  int Index;
  int Low, High;
  bool NeedsEditCondition;
};

// The upper limits also protect the storage: 99 fits the single bytes and 999 the 16-bit fields
// that Store casts to. Raising a limit means checking the field's type there.
BoxRule Rule(PlayerNumberBox box) {
  switch (box) {
    case PlayerNumberBox::CurrentInjury: return {"CurrentInjuryText", 0, 0, 99, true};
    case PlayerNumberBox::FirstGame: return {"FirstGameText", 0, 1, 99, true};
    case PlayerNumberBox::LastGame: return {"LastGameText", 0, 1, 99, true};
    case PlayerNumberBox::SeasonRush: return {"RushText", 2, 0, 999, true};
    case PlayerNumberBox::GameRush: return {"RushText", 3, 0, 99, true};
    case PlayerNumberBox::SeasonReception: return {"RecText", 2, 0, 199, true};
    case PlayerNumberBox::GameReception: return {"RecText", 3, 0, 99, true};
    case PlayerNumberBox::SeasonPass: return {"PassText", 0, 0, 999, true};
  }
  // A value outside the enum gets an unnamed control and a range that accepts nothing but 0.
  return {"", 0, 0, 0, true};
}

// Used to put the old number back into the box when an edit is refused.
int Stored(const PlayerRef& pl, PlayerNumberBox box) {
  switch (box) {
    case PlayerNumberBox::CurrentInjury: return pl.Id.CurrentInjury;
    case PlayerNumberBox::FirstGame: return pl.Usage.FirstGameAvailable;
    case PlayerNumberBox::LastGame: return pl.Usage.LastGameAvailable;
    case PlayerNumberBox::SeasonRush: return pl.Ratings.RushAttemptsBase;
    case PlayerNumberBox::GameRush: return pl.Ratings.RushAttemptsPerGame;
    case PlayerNumberBox::SeasonReception: return pl.Ratings.ReceptionsBase;
    case PlayerNumberBox::GameReception: return pl.Ratings.ReceptionsPerGame;
    case PlayerNumberBox::SeasonPass: return pl.Ratings.PassAttemptsBase;
  }
  return 0;
}

// Casts without checking; the caller must already have held v to the range given by Rule.
void Store(PlayerRef& pl, PlayerNumberBox box, int v) {
  switch (box) {
    case PlayerNumberBox::CurrentInjury: pl.Id.CurrentInjury = static_cast<uint8_t>(v); break;
    case PlayerNumberBox::FirstGame: pl.Usage.FirstGameAvailable = static_cast<uint8_t>(v); break;
    case PlayerNumberBox::LastGame: pl.Usage.LastGameAvailable = static_cast<uint8_t>(v); break;
    case PlayerNumberBox::SeasonRush: pl.Ratings.RushAttemptsBase = static_cast<int16_t>(v); break;
    case PlayerNumberBox::GameRush: pl.Ratings.RushAttemptsPerGame = static_cast<int16_t>(v); break;
    case PlayerNumberBox::SeasonReception: pl.Ratings.ReceptionsBase = static_cast<int16_t>(v); break;
    case PlayerNumberBox::GameReception: pl.Ratings.ReceptionsPerGame = static_cast<int16_t>(v); break;
    case PlayerNumberBox::SeasonPass: pl.Ratings.PassAttemptsBase = static_cast<int16_t>(v); break;
  }
}

// Looks at the low four bits only, so a caller can pass a whole byte to get its second digit.
char Hex(int v) { return "0123456789ABCDEF"[v & 15]; }

}  // namespace

// Must be true before CurrentPlayer is called, which looks up the same slot and index without a
// check of its own here.
bool CurrentPlayerValid() { return PlayerInRange(League.CurrentTeamSlot, League.CurrentPlayerIndex); }
PlayerRef CurrentPlayer() { return PlayerAt(League.CurrentTeamSlot, League.CurrentPlayerIndex); }

// Edits need the roster window to be shown and no game in progress.
bool PlayerEditAllowed() { return RosterWindow.Shown && Session.GameSessionActive != "Y"; }

// Takes an edit through three gates: a valid player, permission to edit, and the range. After
// either of the last two fails, the box is set back to the stored number, so it never keeps a
// value the record doesn't have. Returns true only if the number was stored.
bool PlayerNumberBoxEdited(PlayerNumberBox box, const std::string& text) {
  if (!CurrentPlayerValid()) return false;
  const BoxRule rule = Rule(box);
  PlayerRef pl = CurrentPlayer();
  FormControl& c = PlayerControl(rule.Name, rule.Index);
  if (rule.NeedsEditCondition && !PlayerEditAllowed()) {
    // Refused without a message, unlike a number out of range.
    c.Caption = std::to_string(Stored(pl, box));
    return false;
  }
  const double value = Val(text);
  // Halves go to the even neighbour before the range is tested. With a limit of 99, an entry of
  // 98.5 becomes 98 and is accepted, while 99.5 becomes 100 and is refused.
  const long long v = RoundEven(value);
  if (!std::isfinite(value) || v < rule.Low || v > rule.High) {
    c.Caption = std::to_string(Stored(pl, box));
    ShowMessage("Please enter a number from " + std::to_string(rule.Low) + " to " + std::to_string(rule.High) + ".",
                "Player Stats", MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
  }
  Store(pl, box, static_cast<int>(v));
  // Shows the rounded number that was stored, not the text as typed.
  c.Caption = std::to_string(v);
  return true;
}

void ContractTextEdited(const std::string& text) {
  if (!CurrentPlayerValid()) return;
  PlayerRef pl = CurrentPlayer();
  if (!PlayerEditAllowed()) {
    PlayerControl("ContractText").Caption = Trim(pl.Ratings.Contract);
    return;
  }
  // The field is kept padded to 6 characters. The box is then filled from the stored field, so it
  // shows what the record really holds.
  pl.Ratings.Contract = PadField(Trim(text), 6);
  PlayerControl("ContractText").Caption = Trim(pl.Ratings.Contract);
}

void ActiveCheckClick(bool ticked) {
  if (!CurrentPlayerValid()) return;
  PlayerRef pl = CurrentPlayer();
  FormControl& check = PlayerControl("ActiveCheck");
  if (!PlayerEditAllowed()) {
    // The click may already have changed the box, so a refused one is set back from the record.
    check.Checked = pl.Id.Active == 0;
    return;
  }
  // The tick is stored inverted: 0 for active, 99 for inactive. DisplayCoachTab reads it back with
  // the same test against 0.
  pl.Id.Active = ticked ? 0 : 99;
  check.Checked = ticked;
  check.ForeColor = ticked && pl.Id.CurrentInjury == 0 ? 0 : 0x0000FF;
}

void OriginalTeamLabelClick() {
  const int s = League.CurrentTeamSlot, p = League.CurrentPlayerIndex;
  if (!PlayerInRange(s, p) || !RosterIndex(p)) return;
  PlayerRef pl = PlayerAt(s, p);
  // If his original team is the one he is on now, there is nothing worth deleting and no question
  // is asked. Case and surrounding spaces don't count.
  if (UCase(Trim(pl.Ratings.OriginalTeam)) == UCase(Trim(League.SlotTeam[s].Abbreviation))) return;
  const std::string q = "Would you like to delete the reference to his original team?";
  if (ShowMessage(q, q, MsgButtons::YesNo, MsgIcon::Critical) != MsgAnswer::Yes) return;
  pl.Ratings.OriginalTeam.clear();
  DisplayPlayer();
}

void YearLabelClick() {
  OpenWindowByName("FBPLAYERBASEYEAR");
  // Redraws after the open call returns, so the page reflects what the records hold by then.
  DisplayPlayer();
}

void RatingsHelpLabelClick() { OpenWindowByName("FbRatingsHelpForm"); }

void PlayerImageClick() {
  // A visible draft window blocks the photo window even if one of the two conditions below holds.
  if (WindowVisible("FBdraft")) return;
  if (RosterWindow.Shown || WindowVisible("GAMEFORM")) OpenWindowByName("FbPlayerPhotoAssignment");
}

// Encodes the query byte by byte after conversion to UTF-8. Letters, digits and - _ . ~ pass
// unchanged, and other bytes become % and two hex digits: a space gives %20, and an é, two bytes
// in UTF-8, gives %C3%A9.
std::string WebSearchAddress(const std::string& query) {
  std::string encoded;
  for (const unsigned char ch : Cp1252ToUtf8(query)) {
    if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-' || ch == '_' ||
        ch == '.' || ch == '~') {
      encoded += static_cast<char>(ch);
    } else {
      encoded += '%';
      encoded += Hex(ch >> 4);
      encoded += Hex(ch);
    }
  }
  return "https://www.bing.com/search?q=" + encoded;
}

// The two names of the web search: a roster player's from the slot's name tables, another's
// split from "Last,First".
static void SearchNames(const PlayerRef& pl, int index, std::string& first, std::string& last) {
  if (RosterIndex(index)) {
    first = Trim(pl.FirstName);
    last = Trim(pl.LastName);
    return;
  }
  const std::string full = RTrim(pl.Id.FullName);
  const std::size_t comma = full.find(',');
  // A name without a comma counts entirely as the last name and leaves the first name empty.
  if (comma == std::string::npos) {
    last = Trim(full);
    first.clear();
  } else {
    last = Trim(full.substr(0, comma));
    first = Trim(full.substr(comma + 1));
  }
}

std::string InternetCaption() {
  if (!CurrentPlayerValid()) return "Internet";
  std::string first, last;
  SearchNames(CurrentPlayer(), League.CurrentPlayerIndex, first, last);
  return first + " " + last + " on the Web";
}

// Returns the address even if it could not be opened; an empty result means there was no valid
// player. The address and the outcome, 1 or 0, are also kept in the window state.
std::string InternetCommandClick() {
  if (!CurrentPlayerValid()) return "";
  BusyPointerScope busy;
  PlayerRef pl = CurrentPlayer();
  std::string first, last;
  SearchNames(pl, League.CurrentPlayerIndex, first, last);
  // The season is stored as years since 1850, so an offset of 150 searches for 2000.
  const std::string query =
      " football statistics " + std::to_string(pl.Real.SeasonYearOffset + 1850) + " " + first + " " + last;
  PlayerWindowState& w = PlayerWindow;
  w.ShellOpenTarget = WebSearchAddress(query);
  const bool opened = Services().desktop->Open(w.ShellOpenTarget);
  w.ShellOpenResult = opened ? 1 : 0;
  if (!opened)
    ShowMessage(WebAddressToOpenText("Unable To Find Find Page!", w.ShellOpenTarget), "Unable To Find Find Page!");
  return w.ShellOpenTarget;
}

void HistorySeasonsClick(int index) {
  PlayerControl("HistorySeasons").ListIndex = index;
  // A negative index is saved as 0, because the setting is a byte and -1 would wrap to 255. The
  // setting must be in place before DisplayHistory redraws the page.
  ProgramSettings.PlayerWindowHistorySeasons = static_cast<uint8_t>(index < 0 ? 0 : index);
  SaveProgramSettings();
  DisplayHistory();
}

void EncyclopediaZlistClick(int index) {
  PlayerControl("EncyclopediaZlist").ListIndex = index;
  ProgramSettings.PlayerWindowEncyclopedia = static_cast<uint8_t>(index < 0 ? 0 : index);
  SaveProgramSettings();
  // The redraw waits until the history page, tab 3, is the open one; the setting is saved in
  // either case.
  if (PlayerWindow.TabIndex == 3) DisplayHistory();
}

void EncyclopediaListClick(int index) {
  PlayerControl("EncyclopediaList").ListIndex = index;
  // Cleared before the redraw so that an index loaded for the previously chosen encyclopedia isn't
  // taken for the new one.
  PlayerWindow.EncyclopediaIndexLoaded = 0;
  // List rows count from 0 and the setting from 1, so row 0 is saved as 1. Without a selection the
  // setting stays as it was.
  if (index >= 0) ProgramSettings.CurrentEncyclopedia = static_cast<uint8_t>(index + 1);
  SaveProgramSettings();
  if (PlayerWindow.TabIndex == 3) DisplayHistory();
}

}  // namespace gv

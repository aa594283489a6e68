/*
 * Picks the players for the photo places, draws each place and opens the player window on a click.
 * DisplayPlayerPhotos walks the lineup or grid rows and gives each accepted player the next place.
 * It passes him to LoadPlayerPhoto through League.CurrentPlayerIndex and PhotosShown, so both must
 * be set before that call. PhotoSlotPlayer remembers who stands in which place, and
 * RosterPhotoClick depends on it.
 */
#include "roster/RosterPhotoRow.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "display/SkillPlayerImages.h"
#include "engine/GameState.h"
#include "league/CoachFiles.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/PasserRating.h"
#include "league/RulesHooks.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "players/PlayerWindowState.h"
#include "roster/RosterWindow.h"
#include "roster/TeamBoardState.h"

namespace gv {

namespace {

FormControl& C(const char* name, int index = 0) { return RosterWindow.Controls.At(name, index); }

bool InGame() { return Session.GameSessionActive == "Y"; }

// The comparison is exact, so the caller trims and uppercases the tab caption first.
bool OneOf(const std::string& tab, std::initializer_list<const char*> tabs) {
  for (const char* t : tabs)
    if (tab == t) return true;
  return false;
}

// The formation whose lineup a starter row reads: 1, or the game's current one for the side
// on the ball in a resumed game.
int StarterFormation(bool offense) {
  const int s = League.CurrentTeamSlot;
  // An active session is not enough: until the game counts as resumed, formation 1 is used.
  if (InGame() && Game.ResumedGame == "Y") {
    if (offense && Game.PlayboxState == "OFFENSE" && Game.OffenseSide == s) return Game.OffenseFormation;
    if (!offense && Game.PlayboxState == "DEFENSE" && Game.DefenseSide == s) return Game.DefenseFormation;
  }
  return 1;
}

// Returns the player in lineup slot `row`, or 0 when the row or formation lies outside the tables.
// The caller takes 0 as a sign to read the grid instead.
int StarterAt(int row, bool offense) {
  const int s = League.CurrentTeamSlot;
  const int f = StarterFormation(offense);
  if (row < 1 || row > LineupSlotCount) return 0;
  if (offense) return f >= 1 && f <= OffenseFormationCount ? League.OffenseLineups[s][f][row] : 0;
  return f >= 1 && f <= DefenseFormationCount ? League.DefenseLineups[s][f][row] : 0;
}

}  // namespace

void LoadPlayerPhoto() {
  RosterWindowState& w = RosterWindow;
  const int k = w.PhotosShown;
  const int s = League.CurrentTeamSlot;
  const int p = League.CurrentPlayerIndex;
  FormControl& picture = C("PlayerImage", k);
  FormControl& icon = C("IconShape", k);
  FormControl& iconLabel = C("IconLabel", k);
  picture.Picture.clear();
  // Slot and player are checked before they index the ratings. Out of range they give an empty
  // path, which leads to the stock picture like a photo that can't be used.
  const std::string photo =
      s >= 1 && s <= TeamSlotCount && p >= 1 && p <= RosterSize ? UsablePlayerPhotoPath(League.SlotPlayerRatings[s][p].PhotoFile)
                                                                : std::string();
  if (!photo.empty()) {
    picture.Picture = photo;
    icon.Visible = iconLabel.Visible = false;
  } else {
    // The classification has to come first, because the stock picture is chosen from the
    // PlayerRoleClass it leaves behind.
    ClassifyPlayerRole();
    picture.Picture = SkillPlayerStockPicture(PlayerSummary.PlayerRoleClass);
    icon.Left = picture.Left + picture.Width / 2 - iconLabel.Width / 2;
    icon.Top = picture.Top + picture.Height / 2 - icon.Height / 2;
    // The number is placed relative to the icon, so the icon must already have been moved. A label
    // 40 high starts 10 above the icon's middle.
    iconLabel.Left = icon.Left + icon.Width / 2 - iconLabel.Width / 2;
    iconLabel.Top = icon.Top + icon.Height / 2 - iconLabel.Height / 4;
    icon.ZOrder = iconLabel.ZOrder = 2;
    icon.Visible = iconLabel.Visible = true;
  }
  picture.Visible = true;
}

void DisplayPlayerPhotos() {
  RosterWindowState& w = RosterWindow;
  if (!w.Shown) return;
  const int s = League.CurrentTeamSlot;
  if (s < 1 || s > TeamSlotCount) return;
  // The rules give the photo folder and the photos' shape. Their first load in a league folder
  // reads team 1 through slot 1: the team on show is kept there.
  const SlotOneWork work = KeepSlotOneWork();
  LoadLeagueRules();
  PutBackSlotOneWork(work);
  // Entries 0 to 20 match the limit of 20 places below, with 0 unused because places count from 1.
  // Zero marks a place without a player, and the reset drops the assignments of the former tab.
  w.PhotoSlotPlayer.assign(21, 0);
  w.PhotosShown = 0;
  // The shape is height divided by width. Without a usable value 1.4 applies, so a picture 1400
  // high becomes 1000 wide.
  const double shape = RulesDerived.PhotoHeightToWidth > 0 ? RulesDerived.PhotoHeightToWidth : 1.4;
  const int places = std::min(w.PhotosPerRow, 20);
  for (int k = 1; k <= places; ++k) {
    FormControl& picture = C("PlayerImage", k);
    const FormControl& label = C("PlayerImageLabel", k);
    picture.Width = picture.Height / shape;
    picture.Left = label.Left + label.Width / 2 - picture.Width / 2;
    // Everything is hidden first and only filled places are shown again, so a shorter list leaves
    // no old photos behind.
    for (const char* name : {"PlayerImage", "PlayerImageLabel", "IconShape", "IconLabel", "PlayerImageShape"})
      C(name, k).Visible = false;
  }
  const std::string tab = UCase(Trim(RosterTabCaption()));
  const GridData& grid = w.Grid;
  const bool game = InGame();
  const bool offenseTabs = OneOf(tab, {"OFF", "QB", "OL", "SKILL", "RB", "WR/TE"});
  const bool defenseTabs = OneOf(tab, {"DEF", "DL", "LB", "DB"});
  int rows = grid.Rows() - 1;
  // These tabs can follow the lineup, so eleven rows are walked however many the grid holds.
  if (tab == "OFF" || tab == "DEF" || (game && (offenseTabs || defenseTabs))) rows = 11;
  const bool starters = C("STStarterCheck").Checked;
  // When all grid rows fit into the places there is nothing to choose between, and the position
  // test further down is waived.
  const bool fewRows = grid.Rows() - 1 <= places;
  const TeamGamePlan* plan =
      League.CurrentTeamNumber >= 1 && League.CurrentTeamNumber <= MaxTeamNumber ? &League.GamePlans[League.CurrentTeamNumber]
                                                                                 : nullptr;
  const FormControl& team = C("TeamButton");
  for (int i = 1; i <= rows && w.PhotosShown < places; ++i) {
    int p = 0;
    // The later assignments win: during a game the lineup is used on offensive and defensive tabs
    // whether or not the starter box is checked.
    if (starters && tab == "OFF") p = StarterAt(i, true);
    if (starters && tab == "DEF") p = StarterAt(i, false);
    if (game && offenseTabs) p = StarterAt(i, true);
    if (game && defenseTabs) p = StarterAt(i, false);
    // Outside a resumed game a row past the end of the grid is skipped even if a starter was found
    // for it. In a resumed game lineup slot 8 can get a place although the grid has fewer rows.
    if (!game || Game.ResumedGame != "Y") {
      if (i >= grid.Rows()) continue;
    }
    // Column 0 of the grid holds the player index as text. It is read only when the lineup gave
    // nobody, and a value outside the roster drops the row.
    if (p == 0 && grid.Rows() >= 2 && i < grid.Rows()) p = static_cast<int>(Val(grid.Text(i, 0)));
    if (p < 1 || p > RosterSize) continue;
    const PlayerIdentity& id = League.SlotPlayerIds[s][p];
    bool place = true;
    if (tab == "OFF") place = !Trim(id.OffensePosition).empty();
    else if (tab == "DEF") place = !Trim(id.DefensePosition).empty();
    else if (tab == "SPE") place = !Trim(id.SpecialTeamsPosition).empty();
    else if (tab == "QB") place = id.OffensePosition.rfind("QB", 0) == 0;
    // The two waivers must follow the position tests, since they overrule their result.
    if (game && (offenseTabs || defenseTabs)) place = true;
    if (fewRows) place = true;
    if (!place) continue;
    // The count goes up before LoadPlayerPhoto runs, because that function takes PhotosShown as
    // the place to fill.
    const int k = ++w.PhotosShown;
    w.PhotoSlotPlayer[static_cast<std::size_t>(k)] = p;
    std::string position;
    if (offenseTabs) position = Trim(id.OffensePosition);
    else if (defenseTabs) position = Trim(id.DefensePosition);
    else position = Trim(id.SpecialTeamsPosition);
    League.CurrentPlayerIndex = p;
    LoadPlayerPhoto();
    FormControl& label = C("PlayerImageLabel", k);
    label.ForeColor = team.ForeColor;
    label.BackColor = team.BackColor;
    label.Caption = League.PlayerLastNames[s][p] + "\r" + position;
    label.Visible = true;
    FormControl& icon = C("IconShape", k);
    // Without a valid team number there is no plan, and the border color falls back to 0.
    icon.BorderColor = plan != nullptr ? plan->TeamColorsCopy[2] : 0;
    icon.BackColor = label.BackColor;
    FormControl& iconLabel = C("IconLabel", k);
    iconLabel.ForeColor = label.ForeColor;
    iconLabel.BackColor = label.BackColor;
    const int number = id.UniformNumber;
    // Number 0 prints as "00", 1 to 99 as they are, and a larger number gives way to the position
    // text.
    iconLabel.Caption = number == 0 ? std::string("00") : number <= 99 ? std::to_string(number) : position;
    FormControl& frame = C("PlayerImageShape", k);
    const FormControl& picture = C("PlayerImage", k);
    frame.BorderColor = label.BackColor;
    // The frame copies the picture's final position and size, so it comes after the resizing and
    // loading.
    frame.Left = picture.Left;
    frame.Top = picture.Top;
    frame.Width = picture.Width;
    frame.Height = picture.Height;
    frame.ZOrder = 3;
    frame.Visible = true;
  }
}

bool RosterPhotoClick(int place) {
  RosterWindowState& w = RosterWindow;
  // The list's size is checked as well, so a click before the first fill, when the list may be
  // empty, does nothing.
  if (place < 1 || place >= static_cast<int>(w.PhotoSlotPlayer.size())) return false;
  const int p = w.PhotoSlotPlayer[static_cast<std::size_t>(place)];
  if (p < 1 || p > RosterSize) return false;
  // The selection is written to both windows' state before the player window opens, so that the
  // window and the roster refer to the same player.
  League.CurrentPlayerIndex = p;
  w.SelectedPlayerSlot = p;
  TeamBoard.SelectedPlayerSlot = p;
  PlayerWindow.PlayerFormSinglePlayer = 0;
  OpenWindowByName("PLAYERFORM");
  // The player window's edits changed the slot in memory; they are stored here.
  SaveTeamIfRosterShown();
  return true;
}

}  // namespace gv

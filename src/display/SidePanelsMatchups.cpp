/*
 * Pairs up to five players of the offence's lineup with the defenders covering them and shows the
 * pairs in a small box. DisplayManMatchupBox checks the setting, sides, formations and play-box
 * state first, then sizes the box, writes title, lines and border into the form's shared labels,
 * and calls PlaceMatchupBox, which needs the finished width and height. In view 0 the place also
 * depends on whether the player statistics box, LiveGameStatsPicture(0), is visible at that
 * moment, so that box has to be settled first for the two to keep apart.
 */
#include "display/SidePanelsMatchups.h"

#include <cmath>

#include "display/DisplayHelpers.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "platform/Texts.h"

namespace gv {

namespace {

constexpr int32_t Black = 0x000000;
constexpr size_t MatchupLineLength = 27;

// A rating of 10 still prints as "10"; from 11 up it is "10+", so a high rating never takes more
// than three characters.
std::string RatingText(int rating) { return rating > 10 ? "10+" : Digits(rating); }

void HideBoxes() {
  GameForm.At("LiveGameStatsPicture", 0).Visible = false;
  GameForm.At("LiveGameStatsPicture", 1).Visible = false;
}

// The box's place beside the field for each view, clear of the ball and the other box.
void PlaceMatchupBox(FormControl& box) {
  const int view = ProgramSettings.FieldOrientation;
  if (view == 0) {
    const FormControl image = GameForm.At("FieldImage");
    const FormControl ball = GameForm.At("Fball");
    // The statistics box starts at 5% of the image height, so when it is showing this one is
    // measured from the bottom. With an image 1000 high at top 0 and a box 200 high, Top is 750,
    // otherwise 50.
    box.Top = GameForm.At("LiveGameStatsPicture", 0).Visible ? image.Top + 0.95 * image.Height - box.Height
                                                              : image.Top + 0.05 * image.Height;
    box.Left = image.Left + 0.06 * image.Height;
    // A ball whose middle lies left of the image's middle sends the box to the right; at the exact
    // middle it stays left.
    if (ball.Left + ball.Width / 2 < image.Left + image.Width / 2) {
      box.Left = image.Left + image.Width - box.Width - 0.06 * image.Height;
    }
  } else if (view == 1) {
    const FormControl image = GameForm.At("FieldImage");
    const FormControl strip = GameForm.At("Picture1");
    const double windowHeight = GameWindow.GameFormHeightTwips;
    box.Left = image.Left + 0.97 * image.Width - box.Width;
    box.Top = strip.Top + 1.6 * strip.Height;
    // With OLab(9) in the upper half of the window the box goes to the bottom: a window 10000 high
    // and a box 2000 high give 10000 - 2000 - 400 = 7600.
    if (windowHeight / 2 > GameForm.At("OLab", 9).Top) box.Top = windowHeight - box.Height - 0.04 * windowHeight;
  } else {
    const FormControl accent = GameForm.At("AccentShape", 0);
    box.Left = accent.Left + accent.Width - box.Width;
    box.Top = accent.Top;
  }
  box.Left = std::round(box.Left);
  box.Top = std::round(box.Top);
}

}  // namespace

std::string ManMatchupLine(const std::string& receiver, int receivingRating, const std::string& defender,
                           int passDefense) {
  std::string text = receiver + "(" + RatingText(receivingRating) + ") vs ";
  text += defender.empty() ? "N/A" : defender + "(" + RatingText(passDefense) + ")";
  // "Okafor(8) vs Lindqvist(10+)" is exactly 27 characters. The cut takes from the end, so with
  // longer names the defender's rating is lost first.
  if (text.size() > MatchupLineLength) text.resize(MatchupLineLength);
  return text;
}

void DisplayManMatchupBox() {
  FormControl& box = GameForm.At("LiveGameStatsPicture", 1);
  if (ProgramSettings.ManMatchupBox != 1) {
    box.Visible = false;
    return;
  }
  const int offense = Game.OffenseSide, defense = Game.DefenseSide;
  // These values index the lineup tables below, so they are checked before the first lookup.
  if (!ValidSide(offense) || !ValidSide(defense) || Game.OffenseFormation < 1 ||
      Game.OffenseFormation > OffenseFormationCount || Game.DefenseFormation < 1 ||
      Game.DefenseFormation > DefenseFormationCount) {
    HideBoxes();
    return;
  }
  if (!IsOneOf(Right(Game.PlayboxState, 7), {"OFFENSE", "DEFENSE"})) {
    HideBoxes();
    return;
  }
  // While zoomed, the box is neither hidden nor refreshed; it stays as an earlier call left it.
  if (Game.ZoomTarget != "N") return;
  const int view = ProgramSettings.FieldOrientation;
  GameForm.At("InsetLineupGrid", 1).Visible = view == 0;
  GameForm.At("InsetLineupGrid", 2).Visible = view == 0;
  const double fieldWidth = GameForm.At("FieldPicture").Width;
  if (view == 1) {
    box.Height = 6.1 * GameForm.At("LiveGameStatsLabel", 0).Height;
    box.Width = 0.26 * fieldWidth;
  } else {
    box.Height = 6.1 * GameForm.At("LiveManCoverageLabel", 0).Height;
    box.Width = 0.16 * fieldWidth;
  }
  const double lineHeight = GameForm.At("LiveManCoverageLabel", 1).Height;
  // Ten labels are reset though five at most are filled, so a skipped slot leaves a blank row and
  // not an earlier pairing.
  for (int i = 1; i <= 10; ++i) {
    FormControl& line = GameForm.At("LiveManCoverageLabel", i);
    line.Caption.clear();
    line.Visible = false;
    line.Width = box.Width;
    line.Alignment = 2;
    line.Transparent = true;
  }
  const TeamMisc& colours = SideTeamMisc(defense);
  FormControl& title = GameForm.At("LiveManCoverageLabel", 0);
  title.Caption = "Man Match-Ups";
  title.FontBold = true;
  // Taken from label 2, whose size is not changed here; adding 1 to the title's own size would
  // make it grow with each call.
  title.FontSize = GameForm.At("LiveManCoverageLabel", 2).FontSize + 1;
  title.Width = box.Width;
  title.Left = 0;
  title.Top = 0;
  title.Alignment = 2;
  title.Transparent = false;
  title.ForeColor = colours.HomeTextColor;
  title.BackColor = colours.HomeBackColor;
  title.Visible = true;
  for (int i = 1; i <= 5; ++i) {
    const int receiver = League.OffenseLineups[offense][Game.OffenseFormation][i];
    if (receiver < 1 || receiver > RosterSize) continue;
    const int covering = Game.CoveringDefender[receiver];
    std::string defender;
    int passDefense = 0;
    // The covering player must also stand in the current defensive formation. With no valid
    // number, or one absent from the lineup, `defender` stays empty and the line reads "N/A".
    if (covering >= 1 && covering <= RosterSize) {
      for (int slot = 1; slot <= LineupSlotCount; ++slot) {
        if (League.DefenseLineups[defense][Game.DefenseFormation][slot] != covering) continue;
        defender = Trim(League.PlayerLastNames[defense][covering]);
        passDefense = League.SlotPlayerRatings[defense][covering].PassDefense;
        break;
      }
    }
    FormControl& line = GameForm.At("LiveManCoverageLabel", i);
    line.Caption = ManMatchupLine(Trim(League.PlayerLastNames[offense][receiver]),
                                  League.SlotPlayerRatings[offense][receiver].ReceivingRating, defender, passDefense);
    line.Left = 0;
    line.Top = i * lineHeight;
    line.Visible = true;
  }
  FormControl& border = GameForm.At("LiveGameStatsShape", 1);
  border.BorderColor = Black;
  border.Left = 0;
  border.Top = 0;
  border.Width = box.Width;
  border.Height = box.Height;
  GameForm.BringToFront("LiveGameStatsShape", 1);
  PlaceMatchupBox(box);
  box.Visible = true;
  GameForm.BringToFront("LiveGameStatsPicture", 1);
}

}  // namespace gv

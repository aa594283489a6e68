/*
 * Picks, sizes and places the six skill-player pictures on the horizontal or the vertical field.
 * DisplaySkillPlayerImages clears and hides every picture, hands over to LayOutHorizontal or
 * LayOutVertical, and writes the tooltips last. Both layouts size the pictures first, then work
 * from the formation counts and the marker controls, so the markers must already stand in their
 * places. ChoosePicture relies on the hiding at the start: a picture still hidden after the photo
 * test is what lets the stock picture in.
 */
#include "display/SkillPlayerImages.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "display/BorrowedWorkingValues.h"
#include "session/DisplayState.h"
#include "display/FieldPictures.h"
#include "engine/GameState.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "league/DataTree.h"
#include "league/Formations.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/PasserRating.h"
#include "league/ProgramSettings.h"
#include "platform/Paths.h"
#include "platform/Texts.h"

namespace gv {

namespace {

constexpr int SkillSlots = 6;
constexpr int64_t SmallestPhoto = 51;  // bytes: a file of 50 or fewer is no picture

FormControl& Picture(int slot) { return GameForm.At("SkillImage", slot); }
FormControl& Marker(int slot) { return GameForm.At("OLab", slot); }
double RightOf(const FormControl& c) { return c.Left + c.Width; }

// Every value other than 2 counts as side 1, so the result can index the per-side tables even
// before a side is set.
int Side() { return Game.OffenseSide == 2 ? 2 : 1; }

// Returns 0 for an unknown formation or a roster number out of range; callers treat 0 as an empty
// slot.
int LineupPlayer(int slot) {
  const int formation = Game.OffenseFormation;
  if (formation < 1 || formation > OffenseFormationCount) return 0;
  const int p = League.OffenseLineups[Side()][formation][slot];
  return p >= 1 && p <= RosterSize ? p : 0;
}

// The formation table the counts and slot labels are looked up in: the called formation, or
// for formations 1 and 2 the offence's game-plan choice for it.
int FormationTable() {
  return std::clamp(PlannedFormation(Game.OffenseFormation, Game.OffenseSide, true), 0, FormationTableCount);
}

std::string SlotLabel(int slot, int table) { return Trim(Formations.OffenseSlotPositions[slot][table]); }

// A photo name that stands for no photo: one ending in "_" and a three- or four-letter
// extension, or one that names a folder.
bool NoPhotoName(const std::string& name) {
  // The length tests keep the indexes inside the name. "Smith_.jpg" has 10 characters, with the
  // dot at 6 and the "_" at 5, so the second test catches it; "Smith_.jpeg" is caught by the
  // first.
  const size_t n = name.size();
  if (n >= 6 && name[n - 5] == '.' && name[n - 6] == '_') return true;
  if (n >= 5 && name[n - 4] == '.' && name[n - 5] == '_') return true;
  return name.find_first_of("\\/:") != std::string::npos || name.find("..") != std::string::npos;
}

// Chooses the picture of `slot` (player `p`): the uniform, the photo or the stock picture.
void ChoosePicture(int slot, int p) {
  FormControl& picture = Picture(slot);
  const HiddenPicture& uniform = Display.HiddenUniform[Side()];
  // The uniform wins over photo and stock picture, and the early return keeps both from replacing
  // it.
  if (ProgramSettings.DisplayUniform != 0 && uniform.Visible) {
    picture.Picture = uniform.Picture;
    picture.Visible = true;
    return;
  }
  if (p >= 1) {
    const std::string name = Trim(League.SlotPlayerRatings[Side()][p].PhotoFile);
    if (!NoPhotoName(name)) {
      // The last four characters of ".jpeg" no longer include the dot, hence "JPEG" without one.
      if (IsOneOf(UCase(Right(name, 4)), {".BMP", ".GIF", ".JPG", "JPEG"})) {
        const std::string path = InFolder(Folders.PlayerPhotoFolder, name);
        // A missing or tiny file leaves the picture hidden, so the stock picture below can still
        // take its place.
        if (FileLength(path) >= SmallestPhoto) {
          picture.Picture = path;
          picture.Visible = true;
        }
      } else {
        picture.Picture.clear();
        picture.Visible = false;
      }
    }
  }
  if (!picture.Visible && ProgramSettings.DisplayGeneric != 0) {
    // ClassifyPlayerRole takes no arguments: team and player go in through these working values,
    // and the role comes back in PlayerSummary. The caller's BorrowedWorkingValues puts the
    // working values back.
    League.CurrentTeamSlot = Side();
    League.CurrentPlayerIndex = p;
    ClassifyPlayerRole();
    picture.Picture = SkillPlayerStockPicture(PlayerSummary.PlayerRoleClass);
    picture.Visible = true;
  }
}

void DropDoubledBackslash(std::string& folder) {
  if (EndsWith(folder, "\\\\")) folder.pop_back();
}

// ---- The horizontal field ----
struct HorizontalPlacer {
  const FormControl& field = GameForm.At("FieldImage");
  const FormControl& ball = GameForm.At("Fball");
  // Marker width and height (mw, mh), picture height and width (ph, pw), and pw1, the width read
  // back from picture 1. LayOutHorizontal must fill these and the counts below before the first
  // call of Place.
  double mw = 0, mh = 0, ph = 0, pw = 0, pw1 = 0, mid = 0, ballLine = 0;
  int table = 0, backs = 0, receivers = 0, tightEnds = 0;
  int sign = 1;  // backwards: -1 (to the left) for side 1, +1 for side 2

  double Clamped(double left) const {
    // The right limit is applied last, so it wins if the field is too narrow for both.
    left = std::max(left, field.Left + 20);
    return std::min(left, field.Left + field.Width - pw1 - 20);
  }
  bool BallBeyond(const FormControl& marker) const { return ball.Left > marker.Left; }
  // Six marker widths from the ball's centre, on the marker's side, clamped.
  double SnapTakerLeft(const FormControl& marker) const {
    return Clamped(BallBeyond(marker) ? ball.Left - 6 * mw - pw : ball.Left + ball.Width / 2 + 6 * mw);
  }
  double CentredOnMarker(const FormControl& marker) const { return marker.Top + marker.Height / 2 - ph / 2; }
  double BottomAligned(const FormControl& marker) const { return marker.Top + marker.Height - ph; }

  // Starts from a general position beside the ball and lets each later step override it for a role
  // or formation, so the order of the steps decides which rule wins.
  void Place(int s) {
    FormControl& picture = Picture(s);
    const FormControl& marker = Marker(s);
    const FormControl& six = Picture(6);
    const std::string label = SlotLabel(s, table);
    // 1-2.
    double left = BallBeyond(marker) ? ball.Left - 4 * mw - pw : ball.Left + ball.Width / 2 + 4 * mw;
    double top = 0;
    left = Clamped(left);
    // 3.
    if (s <= 5) {
      left += BallBeyond(marker) ? -(pw1 + 30) : pw1 + 30;
      top = CentredOnMarker(marker);
    }
    // 4. The backs, placed from the quarterback's picture.
    if (s <= 5 && s <= backs) {
      // Side 1 lines up to the left of the ball, so its backs go left of the quarterback and side
      // 2's go right. The factor 1.1 leaves a gap of a tenth of a picture.
      left = Side() == 1 ? six.Left - 1.1 * six.Width : six.Left + 1.1 * six.Width;
      // Slot 1 is the upper back for side 1 and the lower one for side 2, as the sides mirror each
      // other. The two tops end up ph + 40 apart, which leaves 40 between the pictures.
      const bool upper = (s == 1) == (Side() == 1);
      if (s <= 2) top = upper ? six.Top - ph / 2 - 20 : six.Top + ph / 2 + 20;
      // With three backs, slot 3 is level with the quarterback and the other two stand 1.1 heights
      // above and below him, replacing the two-back positions just set.
      if (backs == 3) {
        const bool first = (s == 1) == (Side() == 1);
        if (s == 3) top = six.Top;
        else top = first ? six.Top + 1.1 * six.Height : six.Top - 1.1 * six.Height;
      }
      if (backs == 1) top = six.Top;
      if (Game.RbWideFlags[std::min(s, 3)] == 1) top = CentredOnMarker(marker);
      if (Game.BackfieldSet == 1 && backs == 2) left += sign * 1.3 * marker.Width;
      if (Game.DirectSnapSlot > 0) {
        if (s == Game.DirectSnapSlot) {
          top = ballLine + mh / 2 - ph / 2;
          left = SnapTakerLeft(marker);
        } else {
          top = marker.Top < mid ? marker.Top + marker.Height - 1.15 * ph : marker.Top + 0.15 * ph;
        }
      }
    }
    // 5. Receivers.
    if (s <= 5 && label == "WR") PlaceReceiver(s, left, top);
    // 6.
    if (s == backs + 1 && label == "WR" && Game.BackfieldSet == 6) {
      top = ballLine + mh / 2 - ph / 2;
      left = SnapTakerLeft(marker);
    }
    // 7. Tight ends.
    if (s <= 5 && (label == "TE" || label == "T/W")) {
      left = Side() == 1 ? ball.Left - 3.4 * mw : ball.Left + 2.5 * mw;
      top = marker.Top < mid ? marker.Top : BottomAligned(marker);
      if (tightEnds == 3) {
        if (s == 3) top = marker.Top >= mid ? BottomAligned(marker) : marker.Top;
        if (s == 5) top = marker.Top < mid ? BottomAligned(marker) : marker.Top;
      }
      // The later tests override the earlier ones: three backs replace the three-tight-end rule,
      // and backfield set 4 replaces both.
      if (backs == 3) top = marker.Top <= mid ? BottomAligned(marker) : marker.Top;
      if (Game.BackfieldSet == 4) {
        top = marker.Top <= mid ? marker.Top + marker.Height - 1.5 * ph : marker.Top + 0.5 * ph;
      }
    }
    // 8. The quarterback.
    if (s == 6) {
      top = ball.Top + ball.Height / 2 - ph / 2;
      left += sign * 0.3 * marker.Width;
      const bool underCentre = Game.ShotgunFormation == "N" && Game.BackfieldSet == 1;
      const bool shotgunThreeBacks = backs == 3 && Game.ShotgunFormation == "Y";
      // Adds to the 0.3 above, so the quarterback then stands 1.65 marker widths further from the
      // ball than the starting position.
      if (underCentre || shotgunThreeBacks) left += sign * 1.35 * marker.Width;
    }
    // 9.
    const bool anyWide = Game.RbWideFlags[1] == 1 || Game.RbWideFlags[2] == 1 || Game.RbWideFlags[3] == 1 ||
                         Game.TeWideFlags[1] == 1 || Game.TeWideFlags[2] == 1;
    if (anyWide && IsOneOf(label, {"TE", "T/W", "WR"})) left += sign * 0.5 * mw;
    // 10-11.
    ChoosePicture(s, LineupPlayer(s));
    top = std::max(top, field.Top + 200);
    if (top + ph + 200 > field.Top + field.Height - ph + 100) top = field.Top + field.Height - ph - 200;
    picture.Left = left;
    picture.Top = top;
  }

  void PlaceReceiver(int s, double& left, double& top) {
    const FormControl& marker = Marker(s);
    // The range reaches one slot past backs plus receivers because another position can sit among
    // the receivers; the label test skips it.
    const int last = std::min(5, backs + receivers + 1);
    double highest = marker.Top, lowest = marker.Top;
    int n = 0;
    const bool above = marker.Top < ballLine;
    for (int k = backs + 1; k <= last; ++k) {
      if (SlotLabel(k, table) != "WR") continue;
      const FormControl& m = Marker(k);
      highest = std::min(highest, m.Top);
      lowest = std::max(lowest, m.Top);
      // n is this receiver's rank among those on his side of the ball line, counted in slot order
      // and including himself.
      if (k <= s && (m.Top < ballLine) == above) ++n;
    }
    // Receivers on one side share a height: the top of the highest marker, or picture bottoms
    // level with the bottom of the lowest.
    top = above ? highest : lowest + mh - ph;
    // Each further rank moves 1.1 pictures away from the ball. For side 1 with mw 100 and pw1 300,
    // rank 1 is at ball.Left - 390 and rank 2 at ball.Left - 720.
    left = Side() == 1 ? ball.Left - 3.9 * mw - (n - 1) * 1.1 * pw1 : ball.Left + 2.4 * mw + (n - 1) * 1.1 * pw1;
    if (receivers == 5) left += sign * 0.3 * mw;
    if (!EndsWith(Game.BallHash, "+")) {
      if (receivers <= 2) top = CentredOnMarker(marker);
      if (receivers == 3 && s == backs + 4 && marker.Top > ballLine) top = CentredOnMarker(marker);
    }
    if (Game.TeWideFlags[1] == 1 || Game.TeWideFlags[2] == 1) top += marker.Top < ballLine ? -0.5 * mh : 0.5 * mh;
  }
};

void LayOutHorizontal(int table) {
  HorizontalPlacer h;
  h.table = table;
  h.backs = Formations.OffenseFormationBacks[table];
  h.receivers = Formations.OffenseFormationReceivers[table];
  h.tightEnds = Formations.OffenseFormationTightEnds[table];
  h.sign = Side() == 1 ? -1 : 1;
  h.mw = Marker(1).Width;
  h.mh = Marker(1).Height;
  h.ph = h.field.Height / 9.5;
  // The ratio falls back to 1.4 when the rules give none, which also avoids dividing by zero. A
  // field height of 9500 gives ph 1000 and pw about 714.
  const double shape = RulesDerived.PhotoHeightToWidth > 0 ? RulesDerived.PhotoHeightToWidth : 1.4;
  h.pw = h.ph / shape;
  h.mid = h.field.Top + h.field.Height / 2;
  h.ballLine = Display.BallLanePosition;
  for (int s = 1; s <= SkillSlots; ++s) {
    Picture(s).Width = h.pw;
    Picture(s).Height = h.ph;
  }
  h.pw1 = Picture(1).Width;
  // The quarterback goes first because the backs are placed from his picture.
  for (int s : {6, 1, 2, 3, 4, 5}) h.Place(s);
  FormControl& six = Picture(6);
  const FormControl& fifth = Marker(5);
  // Done after the loop, so the backs have already been placed from the quarterback's normal
  // position when he is moved aside.
  if (Game.DirectSnapSlot > 0) {
    six.Top = h.field.Top + 0.17 * h.field.Height;
    six.Left = h.SnapTakerLeft(fifth) + (h.BallBeyond(fifth) ? -(2 * h.pw1 + 60) : 2 * h.pw1 + 60);
  }
  if (Trim(Game.OffensePlayCall) == "QBKNEEL") {
    // The same slot choice as in KneelFormation, which moves that slot's marker behind the centre.
    const int first = std::min(h.backs + 1, 5);
    FormControl& p = Picture(first);
    p.Top = six.Top;
    p.Left = h.BallBeyond(fifth) ? six.Left - (2 * six.Width + 20) : six.Left + 2 * six.Width + 20;
  }
}

// ---- The vertical field ----
void LayOutVertical(int table) {
  const FormControl& field = GameForm.At("FieldImage");
  const double pw = field.Width / 40 + 0.002 * GameWindow.GameFormWidthTwips;
  const double ph = 1.1 * pw;
  const int backs = Formations.OffenseFormationBacks[table];
  const int receivers = Formations.OffenseFormationReceivers[table];
  const bool shotgun = Game.ShotgunFormation == "Y";
  const double centre = field.Left + field.Width / 2;
  const double margin = GameWindow.GameFormWidthTwips / 28960 * 350;
  // Three receiver columns on each side, used by index 1 to 3; index 0 stays unused.
  std::array<bool, 4> leftTaken{}, rightTaken{};
  for (int s = 1; s <= SkillSlots; ++s) {
    FormControl& picture = Picture(s);
    picture.Width = pw;
    picture.Height = ph;
  }
  const double pw1 = Picture(1).Width;
  // Slots run upwards: receivers claim columns in that order, and slots 4 and 5 may read the
  // finished pictures of slots 3 and 2.
  for (int s = 1; s <= SkillSlots; ++s) {
    FormControl& picture = Picture(s);
    const FormControl& marker = Marker(s);
    ChoosePicture(s, LineupPlayer(s));
    const std::string label = SlotLabel(s, table);
    const double centred = marker.Left + marker.Width / 2 - pw / 2;
    const double below = marker.Top + 2 * marker.Height;
    const double aboveTop = marker.Top - 1.01 * ph;
    double left = centred, top = marker.Top;
    if (!IsOneOf(label, {"QB", "RB", "WR"})) {
      top = below;
      if (backs == 3) left += left < centre ? -0.2 * marker.Width : 0.2 * marker.Width;
    } else if (label == "WR") {
      top = Marker(9).Top + (receivers == 5 ? 7.5 : 6.5) * Marker(9).Height;
      std::array<bool, 4>& taken = marker.Left + marker.Width / 2 < centre ? leftTaken : rightTaken;
      const bool fromLeft = &taken == &leftTaken;
      // Stays at minus infinity when all three columns on the side are taken; the limit at the end
      // of the loop then brings the picture to the left edge of the field.
      left = -std::numeric_limits<double>::infinity();
      for (int k = 1; k <= 3; ++k) {
        if (taken[k]) continue;
        taken[k] = true;
        // Columns fill from the sideline inwards. The right side counts k whole steps because Left
        // is the picture's near edge, not its outer one.
        left = fromLeft ? field.Left + margin + (k - 1) * 1.1 * pw1
                        : field.Left + field.Width - margin - k * 1.1 * pw1 - 20;
        break;
      }
      if (s == Game.DirectSnapSlot) top = marker.Top;
    } else if (label == "RB") {
      if (backs <= 2) {
        left = marker.Left + marker.Width / 2 > centre ? RightOf(marker) + 20 : marker.Left - 20 - pw;
        top = marker.Top;
        if (shotgun) left = centred, top = aboveTop;
      } else {
        left = centred;
        top = below;
        if (Game.BackfieldSet == 1) {
          if (s == 2) left = marker.Left - 20 - pw;
          if (s == 3) left = RightOf(marker) + 20;
        }
        if (shotgun && s <= 2) top = aboveTop;
      }
      // Overrides the positions above, shotgun included, for every backfield set but 1.
      if (Game.BackfieldSet != 1) left = centred, top = below;
    } else {  // "QB"
      left = RightOf(Marker(6)) + 20;
      top = Marker(7).Top + Marker(7).Height + 20;
      if (shotgun) left = centred, top = aboveTop;
    }
    if (Game.BackfieldSet == 17) {
      left = centred;
      top = below;
      if (Game.StrongSide != "L" && s == 4) top = Picture(3).Top + Picture(3).Height + 10;
      if (Game.StrongSide == "L" && s == 5) top = Picture(2).Top + Picture(2).Height + 10;
    }
    picture.Left = std::max(left, field.Left + 0.03 * field.Width);
    picture.Top = top;
  }
  if (Game.DirectSnapSlot >= 1 && Game.DirectSnapSlot <= SkillSlots) {
    FormControl& taker = Picture(Game.DirectSnapSlot);
    taker.Left = Marker(Game.DirectSnapSlot).Left - pw1 - 20;
    taker.Top = Marker(1).Top;
    FormControl& six = Picture(6);
    six.Left = Marker(6).Left - six.Width - 20;
    six.Top = Marker(6).Top;
  }
}

}  // namespace

std::string UsablePlayerPhotoPath(const std::string& storedName) {
  const std::string name = Trim(storedName);
  if (name.empty() || NoPhotoName(name)) return std::string();
  if (!IsOneOf(UCase(Right(name, 4)), {".BMP", ".GIF", ".JPG", "JPEG"})) return std::string();
  // Works on a copy, so the shared folder setting stays as it is.
  std::string folder = Folders.PlayerPhotoFolder;
  DropDoubledBackslash(folder);
  const std::string path = InFolder(folder, name);
  // The size is judged before any decoding: a file of 50 bytes or fewer is no picture.
  return FileLength(path) >= SmallestPhoto ? path : std::string();
}

std::string SkillPlayerStockPicture(const std::string& role) {
  return StockPicturePrefix + std::string(StockRoleImageName(role)) + ".png";
}

void DisplaySkillPlayerImages() {
  // 1-3.
  if (Game.InstantGame == "Y") return;
  // The role lookups borrow the current team and player; the next play reads them as they were.
  const BorrowedWorkingValues borrowed;
  // Changes the shared folders themselves; a path ending in two backslashes loses one.
  DropDoubledBackslash(Folders.PlayerPhotoFolder);
  DropDoubledBackslash(Folders.TeamLogoFolder);
  const int table = FormationTable();
  // 4.
  for (int s = 1; s <= SkillSlots; ++s) {
    FormControl& picture = Picture(s);
    picture.Picture.clear();
    picture.Visible = false;
  }
  // 5-7.
  if (ProgramSettings.DisplaySkillPlayerPhotos == 0) return;
  const int view = ProgramSettings.FieldOrientation;
  // Close to the side's own goal the vertical view shows no pictures; they stay hidden from the
  // loop above.
  if (view == 1 && Game.YardsToGoal >= 95) return;
  // Any other orientation gets no layout: the pictures stay hidden and only their tooltips are
  // written.
  if (view == 0) LayOutHorizontal(table);
  if (view == 1) LayOutVertical(table);
  // 8.
  for (int s = 1; s <= SkillSlots; ++s) {
    const int p = LineupPlayer(s);
    std::string tip;
    if (p >= 1) tip = " " + Trim(League.PlayerFirstNames[Side()][p]) + " " + Trim(League.PlayerLastNames[Side()][p]) + " ";
    Picture(s).ToolTip = tip;
  }
}

}  // namespace gv

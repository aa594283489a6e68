/*
 * Shows the narration one line at a time in a model of the box, made of labels, markers and field
 * markers, and tells a replaceable view about each change. LayoutNarrationBox has to run first,
 * because DisplayNarrationLine builds on the label positions and heights it sets. Each display
 * call takes the line at Game.NarrationLineIndex, places and colours it, pauses, speaks it and
 * then handles players hurt on that line. The index is read here but not advanced, so the caller
 * steps through the lines. Settings, league rules and the game state decide which of these steps
 * happen.
 */
#include "narration/NarrationDisplay.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/GameState.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/SessionFlags.h"
#include "narration/NarrationLines.h"
#include "narration/Speech.h"
#include "platform/Dice.h"
#include "platform/Numbers.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "session/GameWindowState.h"

namespace gv {

NarrationDisplayState NarrationDisplay;

// An estimate, not a true measurement: 20 characters at size 11 give 2200, or 2420 in bold.
// LayoutNarrationBox uses it to decide which labels need more height.
double NarrationBoxView::MeasureTextWidth(const std::string& text) {
  // About half the font's height a character, in twips (20 twips a point).
  return static_cast<double>(text.size()) * Measure.FontSize * 10.0 * (Measure.Bold ? 1.1 : 1.0);
}
// The empty bodies let everything below run with no window attached; a real view overrides what it
// wants to draw.
void NarrationBoxView::LabelChanged(int, bool) {}
void NarrationBoxView::MarkerChanged(int, bool) {}
void NarrationBoxView::BoxChanged() {}
void NarrationBoxView::PrintOnCover(const std::string& line) { CoverText += line + "\r\n"; }
void NarrationBoxView::WindowStateChanged() {}
void NarrationBoxView::FieldMarkerChanged(int, int, bool) {}

// Creates a plain view on first use, so callers never meet a null one. The reference lasts only as
// long as that view stays installed, so do not keep it across SetNarrationBoxView.
NarrationBoxView& NarrationBox() {
  if (!NarrationDisplay.View) NarrationDisplay.View = std::make_shared<NarrationBoxView>();
  return *NarrationDisplay.View;
}

// Passing null drops the current view, and the next NarrationBox call makes a fresh plain one.
void SetNarrationBoxView(std::shared_ptr<NarrationBoxView> view) { NarrationDisplay.View = std::move(view); }

namespace {

// Colours hold red in the lowest byte, so 0x00FFFF is red plus green, which is yellow.
constexpr int32_t kBlack = 0x000000;
constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kYellow = 0x00FFFF;
constexpr int32_t kLightGrey = 0xE0E0E0;

bool Reviewing() { return Game.ReviewingPastPlay == "Y"; }
bool Instant() { return Game.InstantGame == "Y"; }
bool HumanCoaching() { return RTrim(Session.CoachType[1]) == "H" || RTrim(Session.CoachType[2]) == "H"; }
bool InternetGame() { return Game.InternetHostTeamSide + Game.InternetClientTeamSide > 0; }
bool NarratorAllowed() { return !InternetGame() || LeagueRules.InternetAllowNarratorFull != 0; }

// Lines become visible at once when a human coaches either side, or when two computer coaches play
// at REGULAR speed. Otherwise the label is filled in but not made visible here.
bool RefreshNow() {
  return HumanCoaching() || (Trim(ProgramSettings.ComputerGameSpeed) == "REGULAR" && RTrim(Session.CoachType[1]) == "C" &&
                             RTrim(Session.CoachType[2]) == "C");
}

double FontBase(int font) {
  switch (font) {
    case 0: return 8;
    case 1: return 10;
    case 2: return 11;
    case 3: return 11.5;
    case 4: return 13;
    default: return 11;
  }
}

std::string LineText(int line) {
  return line >= 1 && line <= NarrationLineCapacity ? Narration.NarrationLines[line] : "";
}

struct Colours {
  int32_t fore;
  int32_t back;
};

// A side's text on background colours, home or road by the TeamColorPbp setting.
Colours SideColours(int side) {
  // An unknown side or team falls back to the plain play-by-play colours, which also keeps the
  // lookups below in range.
  if (side != 1 && side != 2) return {ProgramSettings.PbpForeColor, ProgramSettings.PbpBackColor};
  const int team = League.SlotTeamNumber[side];
  if (team < 1 || team > MaxTeamNumber) return {ProgramSettings.PbpForeColor, ProgramSettings.PbpBackColor};
  const TeamMisc& misc = League.TeamMiscRecords[team];
  // By default side 2 wears its home colours and side 1 its road colours. Setting 1 puts both
  // sides in road colours, setting 2 both in home colours.
  bool home = side == 2;
  if (ProgramSettings.TeamColorPbp == 1) home = false;
  if (ProgramSettings.TeamColorPbp == 2) home = true;
  return home ? Colours{misc.HomeTextColor, misc.HomeBackColor} : Colours{misc.RoadTextColor, misc.RoadBackColor};
}

void ColourLine(NarrationBoxView::Label& l, int line) {
  if (ProgramSettings.PbpInTeamColors == 0) {
    l.ForeColor = ProgramSettings.PbpForeColor;
    l.BackColor = ProgramSettings.PbpBackColor;
    return;
  }
  // Any setting other than 0 or 1 leaves the label's colours as they were.
  if (ProgramSettings.PbpInTeamColors != 1) return;
  const int code = line >= 1 && line <= NarrationLineCapacity ? Narration.NarrationLineCodes[line] : 0;
  Colours c{};
  // Codes 101 and 102 name a fixed side, while 1 and the default follow the play's defence and
  // offence. A line without a code, 0, therefore gets the offence's colours.
  switch (code) {
    case 1: c = SideColours(Game.NarrationDefenseSide); break;
    case 101: c = SideColours(1); break;
    case 102: c = SideColours(2); break;
    case 99: c = {kWhite, kBlack}; break;
    case 123: c = {kBlack, kYellow}; break;
    default: c = SideColours(Game.NarrationOffenseSide); break;
  }
  l.ForeColor = c.fore;
  l.BackColor = c.back;
}

int MarkerLine(int kind) {
  switch (kind) {
    case NarrationBoxView::FlagMarker: return Narration.FlagNarrationLine;
    case NarrationBoxView::AudibleMarker: return Narration.AudibleNarrationLine;
    case NarrationBoxView::FirstDownMarker: return Narration.FirstDownNarrationLine;
    case NarrationBoxView::FumbleMarker: return Narration.FumbleNarrationLine;
    default: return Narration.TouchdownNarrationLine;
  }
}

// Labels count from 0 and lines from 1, so Labels[d] is the label below line d. Its Top must
// already be set, because the marker hangs from it: with Top 2000 and a marker height of 200 the
// marker goes to 1780, beside line d.
void PlaceMarkers(NarrationBoxView& box, int d) {
  const NarrationBoxView::Label& next = box.Labels[d];
  for (int kind = 0; kind < 5; ++kind) {
    const int line = MarkerLine(kind);
    if (line < 1 || line > 50 || line != d) continue;
    NarrationBoxView::Marker& m = box.Markers[static_cast<std::size_t>(kind)];
    m.Top = next.Top - m.Height - 20;
    m.Left = next.Left + box.BoxWidth - m.Width - 70;
    m.Visible = true;
    box.MarkerChanged(kind, HumanCoaching());
  }
}

// Sleeps while the window is disabled; the owner of the presentation enables it again.
void PauseLine(NarrationBoxView& box) {
  int p = 1;
  if (ProgramSettings.FieldOrientation == 0) {
    // In field orientation 0 an active chalkboard cancels the pause, unless this is an internet
    // game whose league rules forbid the chalkboard.
    p = ProgramSettings.ChalkboardActive == 0 || (InternetGame() && LeagueRules.InternetAllowChalkboard == 0) ? 1 : 0;
  }
  // With the full narrator on and allowed there is no timed pause either.
  if (ProgramSettings.FullPlayByPlayNarration == 1 && NarratorAllowed()) p = 0;
  if (p != 1 || ManualEntryOn()) return;
  box.WindowEnabled = false;
  box.Hourglass = true;
  box.WindowStateChanged();
  double x = 0;
  if (ProgramSettings.GameActionSoundOn == 1 && !(InternetGame() && LeagueRules.InternetAllowSound == 0) &&
      ProgramSettings.ChalkboardActive != 1)
    x = 0.1;
  // The delay setting counts fourteenths of a second, plus a tenth when action sound applies: a
  // setting of 7 with sound gives (0.5 + 0.1) * 1000 = 600 ms.
  const int ms = static_cast<int>(RoundEven((ProgramSettings.PbpLineDelay / 14.0 + x) * 1000));
  NarrationDisplay.LastLinePauseMs = ms;
  Pause(ms);
  if (HumanCoaching()) RunPendingEvents();
}

void SpeakLine(const std::string& line) {
  if (ProgramSettings.FullPlayByPlayNarration != 1 || ProgramSettings.NarratorVolume == 0) return;
  if (!(ProgramSettings.ChalkboardActive == 0 || ProgramSettings.FieldOrientation == 1)) return;
  if (Instant() || Reviewing()) return;
  std::string text = Trim(line);
  if (text == "..") return;
  // Lines before the play's first narration line are shown but not spoken.
  if (Game.NarrationLineIndex < Narration.NarrationFirstLine) return;
  if (!NarratorAllowed()) return;
  if (HumanCoaching()) RunPendingEvents();
  Speech.SpeechFlags = SpeakPurgeAndWait;
  SpeakText(text);
}

// The field marker of (side, slot) as the box's [1 offence, 2 defence] index, 0 none.
int MarkerSideOf(int side, int slot) {
  if ((side != 1 && side != 2) || slot < 1 || slot > 11) return 0;
  if (side == Game.OffenseSide) return 1;
  if (side == Game.DefenseSide) return 2;
  return 0;
}

// Four rounds of shown and hidden at 250 ms each take about two seconds. View 2 waits just as long
// without blinking. The last step of the loop hides the marker, so it has to be shown again at the
// end.
void BlinkInjuredPlayer(NarrationBoxView& box, int markerSide, int slot) {
  const int view = ProgramSettings.FieldOrientation;
  NarrationBoxView::FieldMarker& m = box.FieldLabels[markerSide][slot];
  if (view == 1) {
    m.Caption = NarrationDisplay.MarkerTexts[markerSide][slot];
    m.Visible = false;
    box.FieldMarkerChanged(markerSide, slot, false);
  }
  const bool blink = view != 2;
  for (int i = 0; i < 4; ++i) {
    for (bool show : {true, false}) {
      Pause(250);
      RunPendingEvents();
      if (blink) {
        m.Visible = show;
        box.FieldMarkerChanged(markerSide, slot, false);
      }
    }
  }
  if (blink) {
    m.Visible = true;
    box.FieldMarkerChanged(markerSide, slot, false);
  }
}

void WalkOffInjuredPlayer(NarrationBoxView& box, int side, int markerSide, int slot) {
  const int view = ProgramSettings.FieldOrientation;
  NarrationBoxView::FieldMarker& label = box.FieldLabels[markerSide][slot];
  NarrationBoxView::FieldMarker& shape = box.FieldShapes[markerSide][slot];
  const NarrationBoxView::FieldMarker& shape1 = box.FieldShapes[markerSide][1];
  const double startLeft = label.Left, startTop = label.Top;
  double targetLeft = startLeft, targetTop = startTop;
  // View 0 walks the player to the top edge for side 1 or the bottom edge for side 2; view 1 walks
  // him to the left or right edge.
  if (view == 0) {
    targetTop = side == 1 ? box.FieldTop : box.FieldTop + box.FieldHeight - shape1.Height;
  } else {
    targetLeft = side == 1 ? box.FieldLeft : box.FieldLeft + box.FieldWidth - shape1.Width;
    targetTop = box.FieldTop + box.FieldHeight / 2 - label.Height / 2;
  }
  // One step for about each 150 units of distance: 3000 units make 20 steps in view 0 and 14 in
  // view 1, each lasting 50 ms. At least one step is kept, since the loop divides by n.
  long long n = 1;
  if (view == 0) n = RoundEven(std::abs(targetTop - startTop) / 150);
  if (view == 1) n = RoundEven(RoundEven(std::abs(targetLeft - startLeft) / 150) * 0.7);
  if (view == 2) n = 1;
  n = std::max<long long>(n, 1);
  box.Hourglass = true;
  box.WindowStateChanged();
  const double r = box.FieldHeight > 0 ? startTop / box.FieldHeight : 0;
  for (long long i = 1; i <= n; ++i) {
    const double f = static_cast<double>(i) / static_cast<double>(n);
    if (view == 0) {
      // The last step takes the target itself, so rounding cannot leave the marker short of the
      // edge.
      label.Top = i == n ? targetTop : startTop + f * (targetTop - startTop);
      shape.Top = label.Top + label.Height / 2 - shape.Height / 2 - 0.25 * box.BallHeight;
      for (int s = 1; s <= 2; ++s) {
        for (int p = 1; p <= 11; ++p) box.FieldLabels[s][p].Caption = NarrationDisplay.MarkerTexts[s][p];
      }
      box.FieldMarkerChanged(markerSide, slot, true);
    } else if (view == 1) {
      const double di = static_cast<double>(i);
      double top = startTop;
      // While moving sideways the marker also drifts towards the middle, 40 units a step from the
      // outer 30 percent of the height and 20 from nearer in.
      if (r > 0.7) top = startTop - 40 * di;
      else if (r > 0.5) top = startTop - 20 * di;
      else if (r < 0.3) top = startTop + 40 * di;
      else if (r < 0.5) top = startTop + 20 * di;
      label.Left = i == n ? targetLeft : startLeft + f * (targetLeft - startLeft);
      label.Top = top;
      shape.Left = label.Left + label.Width / 2 - shape.Width / 2;
      shape.Top = label.Top + label.Height / 2 - shape.Height / 2;
      box.FieldMarkerChanged(markerSide, slot, false);
    }
    RunPendingEvents();
    Pause(50);
  }
  Pause(250);
  box.Hourglass = false;
  box.WindowStateChanged();
}

// A hurt player blinks first; a serious injury on the same line then walks its player off. The
// line check keeps the index within the 60 entries per play that these arrays are read for.
void InjuredPlayersLeave(NarrationBoxView& box) {
  if (ProgramSettings.InjuredPlayersLeaveField == 0) return;
  const int line = Game.NarrationLineIndex;
  if (line < 1 || line > 60) return;
  const int hurtSide = Game.LineInjuredSide[line], hurtSlot = Game.LineInjuredSlot[line];
  if (hurtSide != 0 && hurtSlot != 0) {
    if (const int m = MarkerSideOf(hurtSide, hurtSlot)) BlinkInjuredPlayer(box, m, hurtSlot);
  }
  const int offSide = Game.LineSeriousInjurySide[line], offSlot = Game.LineSeriousInjurySlot[line];
  if (offSide != 0 && offSlot != 0) {
    if (const int m = MarkerSideOf(offSide, offSlot)) WalkOffInjuredPlayer(box, offSide, m, offSlot);
  }
}

}  // namespace

void LayoutNarrationBox() {
  NarrationBoxView& box = NarrationBox();
  // A window 11400 high gives a scale of 0.95, so font 2 becomes 11 * 0.95 = 10.45 and a plain
  // label 10.45 * 26 + 5 = 276.7 high.
  const double y = box.WindowHeight / 11400.0 * 0.95;
  NarrationDisplay.LayoutScaleY = y;
  const double s = FontBase(ProgramSettings.PbpFont) * y + (ManualEntryOn() ? 1 : 0);
  const double plainHeight = s * 26 + 5;
  box.Header.FontSize = s;
  box.Header.Height = plainHeight;
  for (int i = 0; i < NarrationBoxLabels; ++i) {
    NarrationBoxView::Label& l = box.Labels[i];
    l.FontSize = s;
    l.Height = plainHeight;
    l.Width = box.BoxWidth - 2;
    l.Bold = ManualEntryOn() || ProgramSettings.PbpFontBold != 0;
    box.Measure.Height = l.Height;
    box.Measure.FontSize = s;
    box.Measure.Bold = l.Bold;
    box.Measure.Caption = RTrim(LineText(i + 1));
    // Text wider than 95 percent of the box gets a label about twice as high, enough for a wrapped
    // second row. Label i holds line i + 1, so the lines must be written before the layout to be
    // measured.
    if (box.MeasureTextWidth(box.Measure.Caption) > 0.95 * box.BoxWidth) l.Height = s * 32 * 1.7;
    if (i == 0) {
      l.Top = box.Header.Top + box.Header.Height;
    } else {
      const NarrationBoxView::Label& prev = box.Labels[i - 1];
      // Neighbouring labels overlap by 8. DisplayNarrationLine subtracts the same 8 when it places
      // the next label, so change both together.
      l.Top = static_cast<double>(RoundEven(prev.Top + prev.Height - 8));
    }
    box.LabelChanged(i, false);
  }
  // While a past play is reviewed the markers, hourglass and box colours stay as they are.
  if (!Reviewing()) {
    for (int kind = 0; kind < 5; ++kind) {
      box.Markers[static_cast<std::size_t>(kind)].Visible = false;
      box.MarkerChanged(kind, false);
    }
    box.Hourglass = true;
    box.WindowStateChanged();
    ColourNarrationBox();
  }
  box.BoxChanged();
}

void ColourNarrationBox() {
  NarrationBoxView& box = NarrationBox();
  // Lines in team colours sit on a neutral grey box; otherwise the box matches the plain line
  // colours.
  if (ProgramSettings.PbpInTeamColors != 0) {
    box.BoxForeColor = kBlack;
    box.BoxBackColor = kLightGrey;
  } else {
    box.BoxForeColor = ProgramSettings.PbpForeColor;
    box.BoxBackColor = ProgramSettings.PbpBackColor;
  }
}

void DisplayNarrationLine() {
  NarrationBoxView& box = NarrationBox();
  NarrationDisplay.LastLinePauseMs = 0;
  const int index = Game.NarrationLineIndex;
  // The clamp keeps both this label and the one after it in range, so lines past 50 reuse the last
  // place. The text is still fetched with the unclamped index.
  const int d = std::clamp(index, 1, 50);
  NarrationBoxView::Label& l = box.Labels[d - 1];
  NarrationBoxView::Label& n = box.Labels[d];
  // The next line starts under this one, however many lines of text this one takes (a long
  // line's tall label is not covered by the next line's). When the next line would run past
  // the box's foot, the lines move up by whole lines until it fits.
  const double plain = box.Labels[1].Height;
  const double step = l.Height - 8;
  const double overflow = l.Top + step + n.Height - 8 - box.BoxHeight;
  if (overflow > 0 && plain > 0) {
    // Rounds the overflow up to whole plain lines: with a plain height of 277, an overflow of 100
    // moves the labels 277 and one of 300 moves them 554.
    const double shift = std::ceil(overflow / plain) * plain;
    for (int i = 0; i <= d; ++i) {
      box.Labels[i].Top -= shift;
      box.LabelChanged(i, false);
    }
  }
  // Has to follow the shift, because it starts from this label's moved Top, and to come before
  // PlaceMarkers, which reads it.
  n.Top = l.Top + step;
  l.Opaque = true;
  box.Measure.Opaque = true;
  const std::string line = LineText(index);
  // Location 0 writes only to the box and 1 only to the cover, except in a review, which fills the
  // label too; other values write to both.
  if (ProgramSettings.PbpDisplayLocation != 0) box.PrintOnCover("  " + Trim(line));
  ColourLine(l, index);

  if (ProgramSettings.PbpDisplayLocation != 1 || Reviewing()) {
    if (ProgramSettings.PbpDisplayLocation != 1) l.Caption = " " + Trim(line);
    const bool show = RefreshNow();
    if (show) l.Visible = true;
    box.LabelChanged(d - 1, show);
    if (Reviewing()) {
      const int historyLine = std::clamp(index, 1, 50);
      // In a review the stored line replaces the caption set above, and without a history callback
      // the label is blank.
      l.Caption = NarrationDisplay.NarrationHistory ? NarrationDisplay.NarrationHistory(historyLine, Game.ReviewedPlay) : "";
      if (show) l.Visible = true;
      box.LabelChanged(d - 1, show);
    }
    if (!Reviewing() && !ManualEntryOn()) PlaceMarkers(box, d);
  }
  box.LabelChanged(d, false);

  // The pause comes before the speech and the injuries, so the line has been up for its delay when
  // they start.
  if (!Reviewing() && !Instant()) PauseLine(box);
  SpeakLine(line);
  InjuredPlayersLeave(box);
}

void SpeakPenaltyFlag() {
  if (ProgramSettings.FullPlayByPlayNarration == 0 || ProgramSettings.NarratorVolume == 0 || !NarratorAllowed()) return;
  // Uses the display's dice, so speaking does not disturb the game's own draws. Rolls 1 to 2 and 3
  // to 4 pick the first two phrases, 5 the third, and 6 to 10, half of all rolls, the last.
  const int roll = PresentationRoll(10);
  std::string words;
  if (roll <= 2) words = "flag on the play";
  else if (roll <= 4) words = "flag on the field";
  else if (roll == 5) words = "penalty flag";
  else words = "penalty on the play";
  Speech.SpeechFlags = SpeakPurgeAndWait;
  SpeakText(words);
}

int DebugNarrationSwitch() {
  // The null test must come first, since a std::string cannot be built from a null pointer. Only
  // the exact value "1" turns the switch on.
  const char* v = std::getenv("GRIDVANE_DEVELOPER");
  return v != nullptr && std::string(v) == "1" ? 1 : 0;
}

void DebugShowNarrationLines() {
  std::string text;
  // The count is capped at the array's capacity before indexing, and a ball carrier outside the
  // roster simply leaves the title without a name.
  for (int i = 1; i <= std::min<int>(Narration.NarrationLineCount, NarrationLineCapacity); ++i)
    text += Narration.NarrationLines[i] + "\r";
  const int side = Game.OffenseSide;
  std::string carrier;
  if ((side == 1 || side == 2) && Game.BallCarrier >= 1 && Game.BallCarrier <= RosterSize)
    carrier = League.PlayerLastNames[side][Game.BallCarrier];
  // Only closes the box: a developer's "No" must not end the program.
  NarrationDisplay.MessageBoxAnswer =
      static_cast<int>(ShowMessage(text, Game.OffensePlayCall + " " + carrier, MsgButtons::YesNo));
}

}  // namespace gv

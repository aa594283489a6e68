#pragma once
// The play-by-play box of the game window: its line labels (label i shows line i + 1), the five
// line markers, the printing over the play-calling panel, and the field markers an injured
// player's blink and walk-off move. The core lays out and fills the box through
// NarrationBoxView; the game window implements the view's hooks to draw what the view holds,
// and without a window the view just keeps the last state (tests read it).
//
// Positions and sizes are in twips. Colours are the program's colour numbers (blue, green,
// red bytes from high to low: red is 0x0000FF).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/OneBased.h"

namespace gv {

inline constexpr int NarrationBoxLabels = 51;  // labels 0..50

class NarrationBoxView {
 public:
  struct Label {
    std::string Caption;
    int32_t ForeColor = 0;
    int32_t BackColor = 0xFFFFFF;
    double Left = 0, Top = 0, Width = 0, Height = 0;
    double FontSize = 8;
    bool Bold = false;
    bool Opaque = false;
    bool Visible = false;
  };
  struct Marker {
    double Left = 0, Top = 0, Width = 200, Height = 200;
    bool Visible = false;
  };
  // A player's marker on the field (its label) and the shape under it.
  struct FieldMarker {
    std::string Caption;
    double Left = 0, Top = 0, Width = 300, Height = 300;
    bool Visible = true;
  };
  enum MarkerKind { FlagMarker, AudibleMarker, FirstDownMarker, FumbleMarker, TouchdownMarker };

  virtual ~NarrationBoxView() = default;

  // ---- What the view holds (the window reads it in the hooks below) ----
  Indexed<Label, 0, NarrationBoxLabels - 1> Labels;
  Label Header;          // the box header above label 0
  Label Measure;         // the auto-sizing label that measures a line
  std::array<Marker, 5> Markers{};  // "X", "?", "Fd", "F", "TD"
  double WindowHeight = 11400;
  double BoxWidth = 6000, BoxHeight = 4000;
  int32_t BoxForeColor = 0, BoxBackColor = 0xFFFFFF;
  std::string CoverText;  // what was printed over the play-calling panel, one line each
  bool WindowEnabled = true;
  bool Hourglass = false;
  // Field markers [side: 1 offence, 2 defence][player 1..11] and their shapes.
  OneBased<OneBased<FieldMarker, 11>, 2> FieldLabels, FieldShapes;
  double FieldLeft = 0, FieldTop = 0, FieldWidth = 12000, FieldHeight = 6000;
  double BallHeight = 120;

  // ---- Hooks ----
  // The width of `text` in the measuring label's font (headless: an estimate).
  virtual double MeasureTextWidth(const std::string& text);
  // Label `i` changed; `now`: draw it at once rather than at the next repaint.
  virtual void LabelChanged(int i, bool now);
  virtual void MarkerChanged(int kind, bool now);
  virtual void BoxChanged();
  // Prints one line on the cover of the play-calling panel.
  virtual void PrintOnCover(const std::string& line);
  virtual void WindowStateChanged();
  // A field marker (and its shape) moved or changed; `toFront` brings both to the front.
  virtual void FieldMarkerChanged(int markerSide, int player, bool toFront);
};

// The program's box view (the headless one until the game window installs its own).
NarrationBoxView& NarrationBox();
void SetNarrationBoxView(std::shared_ptr<NarrationBoxView> view);

// Line `line` of play `play` as the presentation kept it.
std::string ReviewedHistoryLine(int line, int play);

struct NarrationDisplayState {
  std::shared_ptr<NarrationBoxView> View;
  double LayoutScaleY = 0;
  int32_t LastLinePauseMs = 0;  // the pause of the last line shown (0 none)
  int MessageBoxAnswer = 0;     // the answer to the diagnostic listing
  // The lines of a past play while it is reviewed: (line, play) -> text. Default: the
  // presentation's narration history (NarrationHistoryLine).
  std::function<std::string(int line, int play)> NarrationHistory = ReviewedHistoryLine;
  // The field markers' own captions [side 1 offence, 2 defence][player].
  OneBased<OneBased<std::string, 11>, 2> MarkerTexts;
};
extern NarrationDisplayState NarrationDisplay;

// Sizes the box's labels for the play about to be shown.
void LayoutNarrationBox();
// Gives the box the colours the user's play-by-play settings choose, as every play's box has
// them (its view is told at its next change).
void ColourNarrationBox();
// Shows line Game.NarrationLineIndex: colours, caption, markers, its pause or its speech,
// and an injured player's blink or walk-off.
void DisplayNarrationLine();
// Says a penalty-flag call after the play (full play-by-play speech on).
void SpeakPenaltyFlag();
// Diagnostic listing of the play's lines in a Yes/No box (a developer's tool).
void DebugShowNarrationLines();
// 1 while the environment variable GRIDVANE_DEVELOPER is 1, else 0.
int DebugNarrationSwitch();

}  // namespace gv

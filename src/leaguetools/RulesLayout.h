#pragma once
// What each control of the league rules window is, where it stands and what it says: the
// window draws every control from this table and RulesForm, and the layout is checked
// without a screen.
#include <string>
#include <vector>

namespace gv {

enum class RulesControlKind {
  Check,      // a check box
  Option,     // one button of a group
  List,       // a list with one chosen entry (Caption: its label)
  MultiList,  // a list where several rows may be selected (Caption: its label)
  Text,       // a typed text (Caption: the text; Label: its label)
  Label,      // a fixed text
  Help,       // a "?" or "X" that is clicked
  Button,
  Image,
};

struct RulesControlInfo {
  std::string Name;
  int Index = 0;
  int Page = 0;  // the tab page 0 to 9
  RulesControlKind Kind = RulesControlKind::Label;
  std::string Caption;  // caption, or a list's label
  std::string Frame;    // the frame whose switch also enables it ("SeasonUsageFrame"), or ""
  int Rows = 1;         // lines a label or a multi-row list takes
};

// Every control of the ten pages, page by page in display order.
const std::vector<RulesControlInfo>& RulesControls();

// The window's design size and the page frames' place, in twips.
inline constexpr int RulesDesignWidth = 13500;
inline constexpr int RulesDesignHeight = 9600;
inline constexpr int RulesFrameLeft = 120;
inline constexpr int RulesFrameTop = 480;
inline constexpr int RulesFrameWidth = 13260;
inline constexpr int RulesFrameHeight = 8160;
inline constexpr double RulesDesignFontPoints = 8;

// The ten page names in tab order.
const std::vector<std::string>& RulesTabCaptions();

// Captions every control and places it in its page frame (twips from the frame's corner),
// page by page in columns. Also places the frames, the Save and Cancel buttons and the
// alternate-reality panel (twips of the window).
void LayoutRulesWindow();

}  // namespace gv

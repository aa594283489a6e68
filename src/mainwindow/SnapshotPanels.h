#pragma once
// The main page's snapshot panel as data: every panel (player leaders, team tables, the
// league snapshot, one team's page) is built here without a window into a model of labels,
// frames and pictures in twips, which the main window then draws. The shared drawing state
// (label count, row number, picture and frame counters, the label links) lives in
// MainScreenState; the figures come from the news page's league load.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace gv {

struct PlayerIdentity;
struct PlayerSeasonStats;

inline constexpr int SnapshotLabelPool = 1000;   // Llab 1..1000
inline constexpr int SnapshotFramePool = 30;     // LeaderBorder 1..30
inline constexpr int SnapshotPictureLast = 16;   // LeaderImage 0..16

// Colours as the league files store them (red in the low byte).
inline constexpr uint32_t SnapshotWhite = 0xFFFFFF;
inline constexpr uint32_t SnapshotBlack = 0x000000;
inline constexpr uint32_t SnapshotRed = 0x0000FF;

enum SnapshotAlignment { SnapshotLeft = 0, SnapshotRight = 1, SnapshotCentre = 2 };

struct SnapshotLabel {
  std::string Caption;  // Windows-1252 bytes
  double Left = 0, Top = 0, Width = 0, Height = 0;
  int Alignment = SnapshotLeft;
  uint32_t BackColor = SnapshotWhite;
  uint32_t ForeColor = SnapshotBlack;
  bool Bold = false;
  bool Visible = false;
  int Section = 0;  // the section the label belongs to (1, 2, ...); 0 for none
};

struct SnapshotFrame {
  double Left = -99, Top = -99, Width = 5, Height = 5;
  bool Visible = false;
};

// A picture: a file of the data tree (accepted by name and size) or a stock picture.
struct SnapshotPicture {
  double Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = false;
  std::string File;       // data-tree path of the photo or logo to load; empty: none
  std::string StockName;  // the stock role figure ("QbImage" ...); empty: none
  // Shown when the file is missing or cannot be read: the stock figure (players with
  // "Generic Photo If Photo N/A" on); otherwise the picture stays hidden.
  bool StockWhenFileFails = false;
  std::string ToolTip;
};

struct SnapshotLine {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  uint32_t Color = SnapshotBlack;
  bool Visible = false;
};

// The sizes the panels measure, in twips.
struct SnapshotGeometry {
  double Width = 0, Height = 0;                  // Picture2
  double StandingsWidth = 0, StandingsHeight = 0;  // Picture1
  double FirstLeft = 0, FirstTop = 0;            // Slab(1): the panel's top-left margin
  double LabelHeight = 0;                        // every panel label's height
  double ListLeft = 0, ListTop = 0, ListHeight = 0;  // LeaderPictureList
  double TeamLabelHeight = 0;                    // the one-team title
  double PlayoffLabelHeight = 0;                 // PlayoffModuleLabel
  double AccentBorderWidth = 1;                  // TeamAccentLine's border width
};

// The geometry of a window whose drawing area is `windowWidth` x `windowHeight` twips laid out
// by the main window's layout, with the label height of the standings labels (29 x the page's
// font size, from OpeningFont).
SnapshotGeometry SnapshotGeometryFor(double windowWidth, double windowHeight);
// The same from the main window's last layout, without laying it out again (`laidOut` false:
// from the window's size alone).
SnapshotGeometry SnapshotGeometryOfLayout(double windowWidth, double windowHeight, bool laidOut = true);

struct SnapshotPanelModel {
  std::vector<SnapshotLabel> Labels = std::vector<SnapshotLabel>(SnapshotLabelPool + 1);  // entry 0 unused
  std::array<SnapshotFrame, SnapshotFramePool + 1> Frames{};                              // entry 0 unused
  std::array<SnapshotPicture, SnapshotPictureLast + 1> Pictures{};
  SnapshotLabel TeamLabel;
  SnapshotLabel PlayoffModuleLabel;
  SnapshotPicture TeamImage;
  SnapshotPicture QbImage;
  SnapshotLine TeamAccentLine;
  int LabelCount = 0;  // labels 1..LabelCount are shown
  bool PoolFull = false;  // a placement past the pools' end was refused; drawing stopped there
};

extern SnapshotPanelModel SnapshotPanel;

// The fixed entries of LeaderPictureList, in list order (indexes 0 to 6).
extern const std::array<const char*, 7> SnapshotFixedPanels;

// Resets the panel and the shared drawing state as a paint does before it draws a panel.
void ResetSnapshotPanel(const SnapshotGeometry& g);

// Builds the panel named `name` ("Snapshot", "Passing", ... "Team Special") into
// SnapshotPanel. Returns false for a name that is no panel (a team entry).
bool BuildSnapshotPanelByName(const std::string& name, const SnapshotGeometry& g);
// Builds the panel of list entry `index` of LeaderPictureList: a fixed panel, or from index 7
// a team's page (the team is loaded into slot 1 first). False for an index outside the list.
bool BuildSnapshotPanelForListIndex(int index, const SnapshotGeometry& g);

// The panels themselves (the panel state must have been reset; CurrentStatSet set).
void DisplayOpeningPassing(const SnapshotGeometry& g);
void DisplayOpeningRushing(const SnapshotGeometry& g);
void DisplayOpeningReceiving(const SnapshotGeometry& g);
void DisplayOpeningDefense(const SnapshotGeometry& g);
void DisplayOpeningSpecial(const SnapshotGeometry& g);
void DisplayOpeningSnapshot(const SnapshotGeometry& g);
void DisplayOpeningTeamStatistics(const SnapshotGeometry& g);
void DisplayOpeningTeamOffense(const SnapshotGeometry& g);
void DisplayOpeningTeamDefense(const SnapshotGeometry& g);
void DisplayOpeningTeamSpecial(const SnapshotGeometry& g);
// One team's page for League.CurrentTeamNumber loaded in League.CurrentTeamSlot.
void DisplaySnapShotFavoriteTeam(const SnapshotGeometry& g);
// The one-team panel's logo (TeamImage) and quarterback picture box (QbImage).
void DisplayLogo(const SnapshotGeometry& g);
void DisplaySnapShotQuarterback();

// ---- Pictures ----
// Which photo and logo names are tried: SnapshotPictureNameAccepted (league/SharedScreenState.h).
// The data-tree path of `name` inside `folder` when the file is a regular file of at least
// `minimumBytes` bytes; empty otherwise. Never creates a file.
std::string SnapshotPictureFile(const std::string& folder, const std::string& name, long long minimumBytes);

// The role class of the generic picture from a player's positions and real-life line:
// "QB", "QB-RUN", "RB", "WR", "OL", "DL", "LB", "DB", "K", "P", "QB-WR" or "GENERIC".
std::string SnapshotRoleClass(const PlayerIdentity& id, const PlayerSeasonStats& real);

}  // namespace gv

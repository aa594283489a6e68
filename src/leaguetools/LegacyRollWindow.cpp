/*
 * Fills a plain-data form from a table of designed controls and copies the user's choices from it
 * into LegacyRoll, where the roll finds them. The load lays the controls out and sets the
 * defaults, activation corrects the rookie options to what ActivateLegacyRoll reports, and a click
 * carries the new state of one control over. The form and LegacyRoll are both global, so a choice
 * set in one has to be set in the other as well.
 */
#include "leaguetools/LegacyRollWindow.h"

#include "league/LeagueRules.h"
#include "leaguetools/LegacyRoll.h"
#include "leaguetools/WindowFit.h"
#include "platform/Paths.h"

namespace gv {

LegacyRollWindowState LegacyRollWindow;

namespace {

constexpr double DesignWidth = 9000;
constexpr double DesignHeight = 6600;
constexpr double FitFactor = 0.75;
constexpr double DesignFontPoints = 8.25;
constexpr int DefaultDraftRounds = 15;

struct Design {
  const char* Name;
  const char* Kind;
  const char* Caption;
  double Left, Top, Width, Height;
};

// The names are the keys the functions below pass to Form.At, so a renamed entry has to be renamed
// there too. Positions and sizes are in the units of DesignWidth and DesignHeight.
const Design Designs[] = {
    {"Frame1", "Frame", "Legacy Roll Preferences", 240, 1500, 8520, 1500},
    {"Label4", "Label", "Rookie Free Agent Draft Rounds:", 480, 1860, 3000, 300},
    {"DraftRoundsList", "List", "", 3600, 1820, 1500, 315},
    {"RetirePlayersCheck", "Check", "Retire Aging Rostered Players (Older free agents retire by default).", 480,
     2400, 7800, 315},
    {"Frame2", "Frame", "Rookie Free Agents", 240, 3120, 8520, 1500},
    {"RookieOption1", "Option", "Add Real Rookies From", 480, 3480, 5000, 315},
    {"RookieOption0", "Option", "Create Fictional Rookies", 480, 3900, 5000, 315},
    {"RookieEstimateLabel", "Label", "Estimated Rookies:", 5700, 3480, 2800, 315},
    {"DescriptionLabel", "Label",
     "The Legacy Roll Tool creates a new league folder for the next season. Existing players are aged one year "
     "forward, players are removed based on your preferences, rookies are created, a new draft order is set up, "
     "and a new schedule is generated. After rolling to a new league, click Reports\\Legacy from the opening "
     "screen or GM Dashboard to view new rookies and retired players.",
     240, 120, 8520, 1260},
    {"SeasonNotFinishedLabel", "Label", "Current Season Not Complete!", 240, 4800, 4200, 315},
    {"RollCommand", "Button", "Roll To New Year!", 4560, 5640, 2000, 495},
    {"ExitCommand", "Button", "Cancel", 6760, 5640, 2000, 495},
};

// Whole entries are counted by integer division: 101 entries need 50500 bytes, and a file of 50499
// counts as 100 and does not pass. Unlike LegacyCatalogUsable, this test shows no message.
bool CatalogPasses() { return FileLength(LegacyCatalogPath()) / LegacyCatalogEntryBytes >= LegacyCatalogLeastEntries; }

}  // namespace

const std::vector<LegacyRollControlInfo>& LegacyRollControls() {
  static const std::vector<LegacyRollControlInfo> controls = [] {
    std::vector<LegacyRollControlInfo> all;
    for (const Design& d : Designs) all.push_back({d.Name, d.Kind});
    return all;
  }();
  return controls;
}

void LoadLegacyRollWindow() {
  LegacyRollWindowState& W = LegacyRollWindow;
  W.Form.Clear();
  W.Hidden = false;
  W.Fitted = false;
  for (const Design& d : Designs) {
    FormControl& c = W.Form.At(d.Name);
    c.Caption = d.Caption;
    c.Left = d.Left;
    c.Top = d.Top;
    c.Width = d.Width;
    c.Height = d.Height;
  }
  W.Form.At("SeasonNotFinishedLabel").Visible = false;
  W.Form.At("RookieOption0").Checked = true;
  W.Size.Width = DesignWidth;
  W.Size.Height = DesignHeight;
  W.Size.ScaleX = 1;
  W.Size.ScaleY = 1;
  // Every user gets the rookie draft's rounds and the retirement choice; the real-rookie
  // option is chosen here and kept only where activation finds real rookies.
  W.Form.At("RetirePlayersCheck").Checked = true;
  // Setting the form runs no click, so the default is written to LegacyRoll here as well. The
  // rookie choice is not, because activation sets FictionalRookies.
  LegacyRoll.RetirePlayers = true;
  W.Form.At("RookieOption1").Checked = true;
  W.Form.At("RookieOption0").Checked = false;
  std::vector<std::string> items = {"---------"};
  for (int n = 1; n <= 50; ++n) items.push_back(std::to_string(n));
  W.Form.At("DraftRoundsList").Items = items;
  // Item 0 is the dashes, so a list index equals its number of rounds and the constant serves as
  // both: index 15 is the item "15".
  W.Form.At("DraftRoundsList").ListIndex = DefaultDraftRounds;
  LegacyRoll.DraftRounds = DefaultDraftRounds;
  // The program's own catalog is written first when there is none.
  EnsureLegacyCatalog();
  // Without a usable catalog the window stays at its design size, with both scales 1 and Fitted
  // false.
  if (!CatalogPasses()) return;
  W.Size = FitWindowToScreen(DesignWidth, DesignHeight, FitFactor);
  ScaleControls(W.Form, W.Size, DesignFontPoints);
  W.Fitted = true;
}

void ActivateLegacyRollWindow() {
  LegacyRollWindowState& W = LegacyRollWindow;
  bool available = false;
  std::string tip;
  // Read before activation touches the options, so that a choice of fictional rookies survives
  // when the window is shown again.
  const bool keepFictional = W.Form.At("RookieOption0").Checked;
  // In a playoff folder the window goes away once activation has run.
  W.Hidden = LeagueRules.PlayoffModule != 0;
  const bool passed = ActivateLegacyRoll(available, tip);
  FormControl& real = W.Form.At("RookieOption1");
  FormControl& fiction = W.Form.At("RookieOption0");
  real.ToolTip = tip;
  real.Enabled = available;
  if (!available) {
    fiction.Checked = true;
    real.Checked = false;
  } else if (!keepFictional) {
    real.Checked = true;
    fiction.Checked = false;
  }
  // Taken from the form before the early return, so LegacyRoll agrees with the options even when
  // the catalog test failed.
  LegacyRoll.FictionalRookies = fiction.Checked;
  if (!passed) return;
  real.Caption = "Add Real Rookies From " + std::to_string(LegacyRoll.LegacyNewSeasonYear) + ".";
  W.Form.At("SeasonNotFinishedLabel").Visible = LegacyRoll.SeasonNotFinished;
}

void LegacyRollClicked(const std::string& name) {
  LegacyRollWindowState& W = LegacyRollWindow;
  if (name == "DraftRoundsList") {
    const int index = W.Form.At(name).ListIndex;
    // The dashes (index 0) and a list without a selection both give 0, which means no draft.
    LegacyRoll.DraftRounds = index >= 1 && index <= 50 ? index : 0;
  } else if (name == "RetirePlayersCheck") {
    LegacyRoll.RetirePlayers = W.Form.At(name).Checked;
  } else if (name == "RookieOption0" || name == "RookieOption1") {
    const bool fictional = name == "RookieOption0";
    W.Form.At("RookieOption0").Checked = fictional;
    W.Form.At("RookieOption1").Checked = !fictional;
    LegacyRoll.FictionalRookies = fictional;
  } else if (name == "ExitCommand") {
    W.Hidden = true;
  } else if (name == "RollCommand") {
    // A refused or stopped roll leaves the window open with its choices intact.
    if (RollToNewYear()) W.Hidden = true;
  }
}

}  // namespace gv

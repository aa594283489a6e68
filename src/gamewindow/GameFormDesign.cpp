// The game window's design data, in one place.
#include "gamewindow/GameFormDesign.h"

#include <string>

#include "session/GameFormModel.h"

namespace gv {

namespace {

// A control of the design; one the model does not have yet is made hidden.
FormControl& Designed(const std::string& name, int index = 0) {
  const bool known = GameForm.Has(name, index);
  FormControl& c = GameForm.At(name, index);
  if (!known) c.Visible = false;
  return c;
}

// The play labels stand in five columns of thirteen rows, clear of the bottom row of the
// combination-pass, specials and extra labels.
constexpr int OffLabelColumns = 5;
constexpr double OffLabelLeft = 33, OffLabelTop = 60;
constexpr double OffLabelWidth = 740, OffLabelHeight = 300;
constexpr double OffLabelColumnStep = 770, OffLabelRowStep = 325;
constexpr double OffLabelFontSize = 8;

struct KeptSize {
  const char* name;
  int first, last;
  double width, height;  // 0: not part of the design
};

// Sizes the layout keeps as designed.
constexpr KeptSize KeptSizes[] = {
    {"PlayerNameLabel", 0, 0, 2150, 0},
    {"PlayerPositionLabel", 0, 0, 780, 0},
    {"PlayerStatLabel", 0, 3, 1000, 257},
    {"HideImage", 0, 0, 2400, 1450},
    {"HideLabel", 0, 0, 6000, 0},
    {"SpecialFormationsList", 0, 0, 0, 450},
    {"AnalysisVsFrame", 0, 0, 3900, 0},
    {"AnalysisVsList", 0, 2, 1200, 300},
    {"KeyedOffenseList", 0, 0, 0, 300},
    {"DoubledPassList", 0, 0, 0, 300},
    {"CoverPrefList", 1, 5, 0, 315},
    {"CustomDepthList", 1, 5, 0, 315},
    {"FreeSafetySlotList", 0, 0, 0, 315},
    {"QBspyList", 0, 0, 0, 315},
    {"MiscLabel", 7, 7, 700, 0},
    {"CbMatchLabel", 0, 0, 1500, 0},
    {"CbMatchList", 0, 0, 0, 315},
};

// Places the layout keeps as designed (left, top), in the control's own container.
struct KeptPlace {
  const char* name;
  int first, last;
  double left, top, step;  // element k at top + (k - first) x step
};
constexpr KeptPlace KeptPlaces[] = {
    {"PlayerStatLabel", 0, 3, 45, 1990, 260},
    {"AnalysisVsFrame", 0, 0, 90, 2400, 0},
    {"AnalysisVsList", 0, 2, 90, 260, 0},
    {"Label1", 0, 0, 60, 2100, 0},
    {"OffenseMatchUpLabel", 1, 5, 150, 2400, 270},
};

}  // namespace

void ApplyGameFormDesign() {
  for (int i = 0; i <= 64; ++i) {
    FormControl& l = Designed("OffLabel", i);
    l.Left = OffLabelLeft + i % OffLabelColumns * OffLabelColumnStep;
    l.Top = OffLabelTop + i / OffLabelColumns * OffLabelRowStep;
    l.Width = OffLabelWidth;
    l.Height = OffLabelHeight;
    l.FontSize = OffLabelFontSize;
  }
  FormControl& panel = Designed("OffLabelPicture");
  panel.Width = OffLabelPictureDesignWidth;
  panel.Height = OffLabelPictureDesignHeight;
  for (const KeptSize& k : KeptSizes) {
    for (int i = k.first; i <= k.last; ++i) {
      FormControl& c = Designed(k.name, i);
      if (k.width > 0) c.Width = k.width;
      if (k.height > 0) c.Height = k.height;
    }
  }
  for (const KeptPlace& k : KeptPlaces) {
    for (int i = k.first; i <= k.last; ++i) {
      FormControl& c = Designed(k.name, i);
      c.Left = k.left;
      c.Top = k.top + (i - k.first) * k.step;
    }
  }
  // The analysis panel's vs frame is the designed width for its three lists side by side.
  FormControl& vs = Designed("AnalysisVsList", 1);
  vs.Left = 1350;
  FormControl& vs2 = Designed("AnalysisVsList", 2);
  vs2.Left = 2610;
}

}  // namespace gv

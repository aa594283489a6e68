#pragma once
// The league tools window: five frames of check boxes and lists, each frame with its button.
// It draws LeagueToolsWindow.Form (leaguetools/LeagueToolsWindow.h) and hands every click to
// LeagueToolsClicked, which asks, runs the ticked tools and reports; then it draws again.
#include "leaguetools/windows/ModelFormDialog.h"

namespace gv {

class FBLEAGUETOOLS : public ModelFormDialog {
  Q_OBJECT

 public:
  explicit FBLEAGUETOOLS(QWidget* parent = nullptr);
  // Each showing: clears the checks, refreshes the captions and draws.
  void Activate();

 protected:
  ControlModel& Form() override;
  void Clicked(const std::string& name) override;
};

void RegisterLeagueToolsWindow();

}  // namespace gv

#pragma once
// The legacy roll window: draws LegacyRollWindow.Form (leaguetools/LegacyRollWindow.h) and
// hands every click to LegacyRollClicked; then it draws again and hides when told.
#include "leaguetools/windows/ModelFormDialog.h"

namespace gv {

class FbLegacyLeague : public ModelFormDialog {
  Q_OBJECT

 public:
  explicit FbLegacyLeague(QWidget* parent = nullptr);
  void Activate();

 protected:
  ControlModel& Form() override;
  void Clicked(const std::string& name) override;
};

void RegisterLegacyRollWindow();

}  // namespace gv

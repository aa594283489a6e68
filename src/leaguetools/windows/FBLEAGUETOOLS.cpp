/*
 * Binds the shared LeagueToolsWindow state to real widgets. The constructor loads the state and
 * builds a widget for each listed control; activation and clicks change the state first and paint
 * it afterwards.
 */
#include "leaguetools/windows/FBLEAGUETOOLS.h"

#include "leaguetools/LeagueToolsWindow.h"
#include "leaguetools/windows/RULESMENU.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/Texts.h"

namespace gv {

FBLEAGUETOOLS::FBLEAGUETOOLS(QWidget* parent) : ModelFormDialog(parent, false) {
  setObjectName(QStringLiteral("FBLEAGUETOOLS"));
  setWindowTitle(QString::fromStdString(Cp1252ToUtf8(LeagueToolsCaption)));
  setModal(true);
  DressLeagueToolWindow(*this);
  // Must come before Build, which takes the dialog's size from LeagueToolsWindow.
  LoadLeagueToolsWindow();
  std::vector<ControlKind> controls;
  for (const LeagueToolsControlInfo& info : LeagueToolsControls()) controls.push_back({info.Name, info.Kind});
  Build(controls, LeagueToolsWindow.Size.Width, LeagueToolsWindow.Size.Height);
}

ControlModel& FBLEAGUETOOLS::Form() { return LeagueToolsWindow.Form; }

void FBLEAGUETOOLS::Activate() {
  ActivateLeagueToolsWindow();
  Paint();
}

void FBLEAGUETOOLS::Clicked(const std::string& name) {
  LeagueToolsClicked(name);
  Paint();
  // Read after the click is handled, so a close decided there takes effect at once.
  if (LeagueToolsWindow.Hidden) hide();
}

void RegisterLeagueToolsWindow() { RegisterModalDialog<FBLEAGUETOOLS>("FBLEAGUETOOLS"); }

}  // namespace gv

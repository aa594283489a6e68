/*
 * Shows the shared LegacyRollWindow state as widgets with wrapping labels. Activation and clicks
 * update the state before it is painted, and its Hidden flag closes the dialog.
 */
#include "leaguetools/windows/FbLegacyLeague.h"

#include <QTimer>

#include "leaguetools/LegacyRollWindow.h"
#include "leaguetools/windows/RULESMENU.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/Texts.h"

namespace gv {

FbLegacyLeague::FbLegacyLeague(QWidget* parent) : ModelFormDialog(parent, true) {
  setObjectName(QStringLiteral("FbLegacyLeague"));
  setWindowTitle(QString::fromStdString(Cp1252ToUtf8(LegacyRollCaption)));
  setModal(true);
  DressLeagueToolWindow(*this);
  LoadLegacyRollWindow();
  std::vector<ControlKind> controls;
  for (const LegacyRollControlInfo& info : LegacyRollControls()) controls.push_back({info.Name, info.Kind});
  Build(controls, LegacyRollWindow.Size.Width, LegacyRollWindow.Size.Height);
  Paint();
}

ControlModel& FbLegacyLeague::Form() { return LegacyRollWindow.Form; }

void FbLegacyLeague::Activate() {
  ActivateLegacyRollWindow();
  Paint();
  // Activation itself may end with Hidden set. The zero timer hides the dialog on a later turn of
  // the event loop, after a show that follows Activate directly; with `this` as context, the call
  // is dropped if the dialog is destroyed first.
  if (LegacyRollWindow.Hidden) QTimer::singleShot(0, this, [this] { hide(); });
}

void FbLegacyLeague::Clicked(const std::string& name) {
  LegacyRollClicked(name);
  Paint();
  if (LegacyRollWindow.Hidden) hide();
}

void RegisterLegacyRollWindow() { RegisterModalDialog<FbLegacyLeague>("FbLegacyLeague"); }

}  // namespace gv

/*
 * Shows the game-over dialogs modally, each built on first use, reused after and refreshed by
 * Activate before exec.
 */
#include "stats/windows/QtGameDoneWindows.h"

#include "stats/windows/FBGameDoneQuickBox.h"
#include "stats/windows/GAMEDONEFORM.h"

namespace gv {

// Defined here, where both dialog types are complete, as deleting through unique_ptr needs.
QtGameDoneWindows::QtGameDoneWindows() = default;
QtGameDoneWindows::~QtGameDoneWindows() = default;

void QtGameDoneWindows::ShowGameDoneForm() {
  if (!form_) form_ = std::make_unique<GAMEDONEFORM>();
  form_->Activate();
  form_->exec();
}

void QtGameDoneWindows::ShowQuickBox() {
  if (!quickBox_) quickBox_ = std::make_unique<FBGameDoneQuickBox>();
  quickBox_->Activate();
  quickBox_->exec();
}

void InstallGameDoneWindows() { SetGameDoneWindows(std::make_shared<QtGameDoneWindows>()); }

}  // namespace gv

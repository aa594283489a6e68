#pragma once
// The game-over windows of the program, installed at start-up in place of the headless ones.
#include <memory>

#include "stats/GameDone.h"

namespace gv {

class GAMEDONEFORM;
class FBGameDoneQuickBox;

class QtGameDoneWindows final : public GameDoneWindows {
 public:
  QtGameDoneWindows();
  ~QtGameDoneWindows() override;
  // The one game-over window of the run: hidden after a game, never closed.
  void ShowGameDoneForm() override;
  void ShowQuickBox() override;

 private:
  std::unique_ptr<GAMEDONEFORM> form_;
  std::unique_ptr<FBGameDoneQuickBox> quickBox_;
};

// Installs the windows above for the rest of the run.
void InstallGameDoneWindows();

}  // namespace gv

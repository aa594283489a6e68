#include "engine/GameUi.h"

namespace gv {

namespace {
std::shared_ptr<GameUi>& Installed() {
  static std::shared_ptr<GameUi> ui = std::make_shared<HeadlessGameUi>();
  return ui;
}
}  // namespace

GameUi& CurrentGameUi() { return *Installed(); }

void SetGameUi(std::shared_ptr<GameUi> ui) {
  Installed() = ui ? std::move(ui) : std::make_shared<HeadlessGameUi>();
}

HeadlessGameUi* HeadlessUi() { return dynamic_cast<HeadlessGameUi*>(Installed().get()); }

}  // namespace gv

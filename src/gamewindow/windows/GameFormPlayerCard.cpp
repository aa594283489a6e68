/*
 * Keeps one panel on the window's canvas in step with the card model: installing it hooks
 * CardBox.Changed, and each change then shows, redraws or hides the panel.
 */
#include "gamewindow/windows/GameFormPlayerCard.h"

#include <QLabel>
#include <QPointer>

#include "session/GameFormModel.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "platform/ControlModel.h"
#include "players/PlayerCardBox.h"
#include "players/windows/PlayerCardPanel.h"

namespace gv {
namespace {

// Becomes null when the window is destroyed, so the callback left behind in CardBox.Changed then
// does nothing.
QPointer<GAMEFORM> g_cardWindow;

PlayerCardPanel* PanelOf(GAMEFORM& form) {
  QWidget* canvas = form.Canvas();
  if (canvas == nullptr) return nullptr;
  auto* panel = canvas->findChild<PlayerCardPanel*>(QStringLiteral("PlayerCardPanel"), Qt::FindDirectChildrenOnly);
  if (panel == nullptr) panel = new PlayerCardPanel(canvas);
  return panel;
}

}  // namespace

void InstallGameFormPlayerCard(GAMEFORM& form) {
  g_cardWindow = &form;
  PanelOf(form);
  CardBox.Changed = [] {
    if (g_cardWindow) PaintGameFormPlayerCard(*g_cardWindow);
  };
}

void PaintGameFormPlayerCard(GAMEFORM& form) {
  PlayerCardPanel* panel = PanelOf(form);
  if (panel == nullptr) return;
  const PlayerCardModel& card = CardBox.Card;
  const FormControl* box = GameForm.Find("PlayerPictureBox", 0);
  const bool shown = card.Visible && (box == nullptr || box->Visible);
  if (!shown) {
    panel->hide();
    // The usage warning goes with the box.
    return;
  }
  // Scaling a long span keeps the fraction that whole pixels lose: 100000 units giving 6667 pixels
  // make a factor of 0.06667.
  constexpr double Span = 100000.0;
  const double across = form.PixelsAcross(Span) / Span, down = form.PixelsDown(Span) / Span;
  // Stays null when the team's slot holds no label; logoPicture is declared out here so that the
  // pointer is still valid in SetCard.
  const QPixmap* logo = nullptr;
  QPixmap logoPicture;
  if (auto* team = qobject_cast<QLabel*>(form.Control("TeamImage", card.ShownTeamSlot))) {
    logoPicture = team->pixmap();
    logo = &logoPicture;
  }
  panel->SetCard(card, across, down, logo);
  panel->show();
  panel->raise();
}

}  // namespace gv

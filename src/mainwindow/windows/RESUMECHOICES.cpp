/*
 * Lists the saved games and lets the user choose one, delete one or clear them all. The work on
 * the files goes to the core's functions, and Refresh reads both lists again after a deletion that
 * succeeded and at every Activate. The text of an item doubles as the file name handed back to the
 * core. Leaving hides the window, since its registration keeps it for the next opening.
 */
#include "mainwindow/windows/RESUMECHOICES.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

#include "mainwindow/GameResume.h"
#include "mainwindow/windows/DesignLayout.h"
#include "mainwindow/windows/DialogParts.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// The window's design, in twips.
constexpr int DesignWidth = 6000;
constexpr int DesignHeight = 5400;
constexpr double DesignFontPoints = 8.0;
constexpr double SizeFactor = 0.7;
constexpr double SizeCap = 0.7;

constexpr DesignRect Design[] = {
    {"Label1", 240, 120, 5520, 300},
    {"File1", 240, 480, 5520, 3960},
    {"File2", 240, 480, 5520, 3960},
    {"ClearCommand", 240, 4620, 3000, 540},
    {"CancelCommand", 3480, 4620, 2280, 540},
};

QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

void Fill(QListWidget* list, const std::vector<std::string>& names) {
  list->clear();
  for (const std::string& name : names) list->addItem(Text(name));
}

// Reverses the conversion done by Text, so an item must show exactly the file name and nothing
// more. A null item gives an empty name.
std::string ItemName(const QListWidgetItem* item) { return item ? Utf8ToCp1252(item->text().toStdString()) : ""; }

}  // namespace

QSize RESUMECHOICES::SizeForScreen(int screenPixelWidth, int screenPixelHeight) {
  const double designShape = static_cast<double>(DesignWidth) / DesignHeight;
  const double aspect = screenPixelHeight > 0 ? static_cast<double>(screenPixelWidth) / screenPixelHeight : designShape;
  // On a 1920 by 1080 screen the aspect is 1.78 and the design shape 1.11, so the factor is about
  // 0.44 and the window about 840 by 756, which is 0.7 of the screen height. On a screen narrower
  // than the design shape the cap holds the width to 0.7 of the screen's.
  const double width = screenPixelWidth * std::min(SizeCap, designShape / aspect * SizeFactor);
  return {static_cast<int>(width), static_cast<int>(width / designShape)};
}

RESUMECHOICES::RESUMECHOICES(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("RESUMECHOICES"));
  setWindowTitle(QStringLiteral("Available Games"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());

  Named(new QLabel(QStringLiteral("Available Games:"), this), "Label1");
  games_ = Named(new QListWidget(this), "File1");
  games_->setToolTip(QStringLiteral("Double click to select game"));
  // Mouse presses reach the list's viewport and not the list itself, so the filter has to sit
  // there.
  games_->viewport()->installEventFilter(this);
  // The film list only serves "Clear All Saved Games".
  films_ = Named(new QListWidget(this), "File2");
  films_->hide();
  auto* clear = NamedButton(this, "ClearCommand", "Clear All Saved Games");
  auto* cancel = NamedButton(this, "CancelCommand", "Cancel");

  connect(games_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    ChooseSavedGame(ItemName(item));
    hide();
  });
  connect(clear, &QPushButton::clicked, this, [this] {
    // A false answer leaves the window open with its lists as they were.
    if (!ClearAllSavedGames()) return;
    Refresh();
    hide();
  });
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });

  SizeAndPlaceDesignControls(*this, Design, DesignWidth, DesignHeight, SizeFactor, SizeCap, DesignFontPoints);
}

void RESUMECHOICES::Activate() { Refresh(); }

void RESUMECHOICES::Refresh() {
  Fill(games_, SavedGameFiles());
  Fill(films_, SavedFilmFiles());
}

bool RESUMECHOICES::eventFilter(QObject* watched, QEvent* event) {
  if (watched == games_->viewport() && event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton) {
      // The button acts on the snapshot chosen in the list, as a left click leaves it.
      if (QListWidgetItem* item = games_->currentItem(); item && item->isSelected()) {
        // The name is copied out before the call, and `item` must not be used after Refresh,
        // because clearing the list deletes its items.
        if (DeleteSavedGame(ItemName(item))) Refresh();
        // Swallows the press whether or not anything was deleted, so the list does not move its
        // selection to the row under the pointer.
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Esc and the close box leave as "Cancel" does: no snapshot chosen.
void RESUMECHOICES::reject() { hide(); }

void RegisterResumeChoices() { RegisterModalDialog<RESUMECHOICES>("RESUMECHOICES"); }

}  // namespace gv

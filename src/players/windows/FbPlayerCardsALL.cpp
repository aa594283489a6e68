/*
 * Shows the state held in CardScreen as a dialog of player cards and sends the user's clicks on to
 * the CardScreen routines. The widgets are made once in the constructor; after that Redraw only
 * refills, moves, shows or hides them. Activate puts the dialog in g_window and hangs
 * RepaintOpenWindow on CardScreen.Changed, so a change in the model comes back here as a full
 * Redraw. Panels, badge shapes and badges share one box number, which is also the index into
 * CardScreen.Cards. Leaving by reject passes through done, which tells the model before the dialog
 * goes.
 */
#include "players/windows/FbPlayerCardsALL.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

#include <cmath>

#include "league/DataTree.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "platform/qt/StockPictures.h"
#include "players/PlayerCardScreen.h"
#include "players/windows/PlayerCardPanel.h"

namespace gv {
namespace {

// The model measures in twips, fifteen to a pixel here: a width of 1500 becomes 100 pixels.
constexpr double TwipsPerPixel = 15;

// A QPointer turns null when the dialog is destroyed, so a late call of the Changed hook finds
// nothing to draw instead of a dangling address.
QPointer<FbPlayerCardsALL> g_window;

QString Shown(const std::string& text) { return QString::fromStdString(Cp1252ToUtf8(text)); }
// Red sits in the lowest byte, then green, then blue: 0x0000FF is pure red, and 0x004700 gives
// green 71 with no red or blue.
QColor Stored(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// A picture of the program ("stock:<name>" or a program path), or a null picture.
QPixmap LoadPicture(const std::string& picture) {
  if (picture.rfind("stock:", 0) == 0) return StockPicture(picture.substr(6));
  // An empty name, a path that does not map and a file that fails to load all end the same way,
  // with a null QPixmap that callers can test with isNull.
  const auto path = picture.empty() ? std::nullopt : MapPath(picture);
  QPixmap out;
  if (path) out.load(QString::fromStdString(path->string()));
  return out;
}

// The hook carries no object of its own, so it reaches the dialog through g_window.
void RepaintOpenWindow() {
  if (g_window) g_window->Redraw();
}

}  // namespace

FbPlayerCardsALL::FbPlayerCardsALL(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbPlayerCardsALL"));
  setWindowTitle(QStringLiteral("Player Cards"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  // Dark green, or the program's texture when it can be read.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(0, 71, 0));
  const QPixmap texture = LoadPicture(Folders.ProgramFolder + "\\" + BackgroundTextureFile);
  if (!texture.isNull()) palette.setBrush(QPalette::Window, QBrush(texture));
  setPalette(palette);
  setAutoFillBackground(true);

  for (int box = 0; box < CardScreenCardCount; ++box) {
    auto* card = new PlayerCardPanel(this);
    card->setObjectName(QStringLiteral("PlayerPictureBox%1").arg(box));
    // A press on the name is caught by eventFilter, which looks the label up again under this same
    // element name.
    if (QLabel* name = card->Element("PlayerNameLabel")) {
      name->setCursor(Qt::PointingHandCursor);
      name->installEventFilter(this);
    }
    cards_[static_cast<std::size_t>(box)] = card;
    // Shape and badge are children of the card, so their places count from the card's corner and
    // they vanish with it when the card is hidden.
    auto* shape = new QFrame(card);
    shape->setObjectName(QStringLiteral("IconShape"));
    shape->hide();
    badgeShapes_[static_cast<std::size_t>(box)] = shape;
    auto* badge = new QLabel(card);
    badge->setObjectName(QStringLiteral("IconLabel"));
    badge->setAlignment(Qt::AlignCenter);
    badge->hide();
    badges_[static_cast<std::size_t>(box)] = badge;
  }

  platoonList_ = new QComboBox(this);
  platoonList_->setObjectName(QStringLiteral("PlatoonList"));
  // Only the user's choice runs the handler; the screen's own filling sets it quietly.
  connect(platoonList_, &QComboBox::activated, this, [](int index) { CardScreenPlatoonClick(index); });
  offense_ = new QPushButton(this);
  offense_->setObjectName(QStringLiteral("TeamCommand1"));
  connect(offense_, &QPushButton::clicked, this, [] { CardScreenTeamClick(1); });
  defense_ = new QPushButton(this);
  defense_->setObjectName(QStringLiteral("TeamCommand2"));
  connect(defense_, &QPushButton::clicked, this, [] { CardScreenTeamClick(2); });
  close_ = new QPushButton(QStringLiteral("Close"), this);
  close_->setObjectName(QStringLiteral("CloseCommand"));
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
  // one; all three are switched off here.
  close_->setAutoDefault(false);
  connect(close_, &QPushButton::clicked, this, [this] { reject(); });
  offense_->setAutoDefault(false);
  defense_->setAutoDefault(false);

  // The layout comes last because it places the four controls made just above.
  ResizeFbPlayerCardsAll();
}

// Rounds to the nearest pixel: 22 twips give 1, 23 give 2.
int FbPlayerCardsALL::Px(double twips) const { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }

void FbPlayerCardsALL::ResizeFbPlayerCardsAll() {
  // The model must work out the fit first; the reference taken next reads what that call left in
  // CardScreen.Fit.
  FitPlayerCardScreen();
  const CardScreenFit& fit = CardScreen.Fit;
  setFixedSize(std::max(1, Px(fit.Width)), std::max(1, Px(fit.Height)));
  auto place = [this](QWidget* w, const CardScreenControl& c) {
    w->setGeometry(Px(c.Left), Px(c.Top), std::max(1, Px(c.Width)), std::max(1, Px(c.Height)));
    QFont font = w->font();
    // A font size of zero or less in the fit leaves the control's own size alone.
    if (c.FontSize > 0) font.setPointSizeF(c.FontSize);
    w->setFont(font);
  };
  place(close_, fit.Close);
  place(offense_, fit.Offense);
  place(defense_, fit.Defense);
  place(platoonList_, fit.List);
}

void FbPlayerCardsALL::Activate() {
  g_window = this;
  // The hook is set before the model's routines run, so a Changed call made while opening already
  // reaches this window. Activate does not call Redraw itself.
  CardScreen.Changed = &RepaintOpenWindow;
  if (!CardScreen.Open) CardScreenOpening();
  ActivatePlayerCardScreen();
}

void FbPlayerCardsALL::Redraw() {
  const PlayerCardScreenState& screen = CardScreen;
  // An empty caption keeps the title the window already has.
  if (!screen.Caption.empty()) setWindowTitle(Shown(screen.Caption));
  offense_->setText(Shown(screen.OffenseButton));
  defense_->setText(Shown(screen.DefenseButton));
  {
    // Clearing, filling and selecting all change the current index; the blocker keeps those
    // signals from leaving the box while it is refilled.
    const QSignalBlocker quiet(platoonList_);
    platoonList_->clear();
    for (const std::string& item : screen.PlatoonItems) platoonList_->addItem(Shown(item));
    platoonList_->setCurrentIndex(screen.PlatoonIndex);
  }
  constexpr double across = 1 / TwipsPerPixel;
  for (int box = 0; box < CardScreenCardCount; ++box) {
    const CardScreenCard& c = screen.Cards[static_cast<std::size_t>(box)];
    PlayerCardPanel* panel = cards_[static_cast<std::size_t>(box)];
    // A box without a player is only hidden. Its panel keeps its old contents, which the next
    // filled Redraw overwrites.
    if (!c.Filled) {
      panel->hide();
      continue;
    }
    // The picture lives for this turn of the loop only, so the pointer handed to SetCard is good
    // just for that call.
    const QPixmap logo = c.Card.LogoVisible ? LoadPicture(c.LogoFile) : QPixmap();
    panel->SetCard(c.Card, across, across, c.Card.LogoVisible ? &logo : nullptr);
    panel->SetLook(c.BackColor, c.PhotoFrameColor, c.PhotoFrameVisible);
    QFrame* shape = badgeShapes_[static_cast<std::size_t>(box)];
    QLabel* badge = badges_[static_cast<std::size_t>(box)];
    if (c.IconVisible) {
      shape->setGeometry(Px(c.IconShape.Left), Px(c.IconShape.Top), std::max(1, Px(c.IconShape.Width)),
                         std::max(1, Px(c.IconShape.Height)));
      shape->setStyleSheet(QStringLiteral("background: %1; border: %2px solid %3;")
                               .arg(Stored(c.IconFill).name())
                               .arg(std::max(1, c.IconBorder))
                               .arg(Stored(c.PhotoFrameColor).name()));
      const CardRect& r = c.IconLabel.Rect;
      badge->setGeometry(Px(r.Left), Px(r.Top), std::max(1, Px(r.Width)), std::max(1, Px(r.Height)));
      QFont font = badge->font();
      font.setBold(true);
      // The letters take six tenths of the badge's height, at least 6 pixels: a label 300 twips
      // high is 20 pixels, so its font is 12.
      font.setPixelSize(std::max(6, static_cast<int>(r.Height / TwipsPerPixel * 0.6)));
      badge->setFont(font);
      badge->setStyleSheet(QStringLiteral("color: %1; background: %2;")
                               .arg(Stored(c.IconLabel.ForeColor).name(), Stored(c.IconLabel.BackColor).name()));
      badge->setText(Shown(c.IconLabel.Text));
      shape->show();
      badge->show();
      // The order matters: raising the badge after the shape leaves the text on top of its
      // coloured ground.
      shape->raise();
      badge->raise();
    } else {
      shape->hide();
      badge->hide();
    }
    // A card can be marked visible yet be placed at or beyond the off-window mark on the left;
    // such a card is hidden as well.
    panel->setVisible(c.Card.Visible && c.Card.Box.Left > CardScreenOffWindow);
  }
}

// The Close button, a click on the ground and Esc all come through reject to here, so this one
// place tells the model.
void FbPlayerCardsALL::done(int result) {
  CardScreenClosing();
  QDialog::done(result);
}

// Presses that a child widget ignores are handed up to here too, so the point is looked up again;
// only a spot with no visible child counts as ground.
void FbPlayerCardsALL::mousePressEvent(QMouseEvent* event) {
  // A click on the ground between the cards closes the window.
  if (childAt(event->position().toPoint()) == nullptr) {
    reject();
    return;
  }
  QDialog::mousePressEvent(event);
}

// Returning true swallows the press, so the label does not handle it and it cannot travel on to
// mousePressEvent. A card without a name label never matches, since the watched object is not
// null.
bool FbPlayerCardsALL::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    for (int box = 0; box < CardScreenCardCount; ++box) {
      if (watched == cards_[static_cast<std::size_t>(box)]->Element("PlayerNameLabel")) {
        CardScreenNameClick(box);
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

void RegisterFbPlayerCardsALL() { RegisterModalDialog<FbPlayerCardsALL>("FbPlayerCardsALL"); }

}  // namespace gv

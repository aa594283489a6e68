// The main window's news page: the paint in its order, the header from the core's view, the
// league logos, and the clicks of the snapshot panel's labels and of its panel list.
#include <QApplication>
#include <QAbstractButton>
#include <QAction>
#include <QMenuBar>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <exception>
#include <functional>

#include "platform/qt/GridTable.h"
#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/SettingsHooks.h"
#include "league/SharedScreenState.h"
#include "mainwindow/LeaderPanelEvents.h"
#include "mainwindow/MainPaint.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/StandingsPanel.h"
#include "mainwindow/windows/MAINMENU.h"
#include "platform/qt/TextFit.h"
#include "mainwindow/windows/MainSnapshotPanel.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// Passes a left-button press on a watched label to a click routine.
class LabelClicks : public QObject {
 public:
  LabelClicks(QObject* parent, std::function<void(QObject*)> click) : QObject(parent), click_(std::move(click)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      click_(watched);
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void(QObject*)> click_;
};

template <class W>
W* MakeNamed(QWidget* parent, const QString& name) {
  if (auto* found = parent->findChild<W*>(name, Qt::FindDirectChildrenOnly)) return found;
  auto* made = new W(parent);
  made->setObjectName(name);
  made->hide();
  return made;
}

// A picture of the data tree, or none.
QPixmap DataTreePicture(const std::string& file) {
  if (file.empty()) return {};
  const auto host = MapPath(file);
  if (!host) return {};
  QPixmap picture;
  if (!picture.load(QString::fromStdString(host->string()))) return {};
  return picture;
}

}  // namespace

void MAINMENU::PaintNews() {
  ResizeMainMenu();
  SetPlayerPhotoFolder();
  for (int i = 0; i < MainCommandCount; ++i)
    if (QAbstractButton* button = MainCommand(i)) button->show();
  ConnectPanelClicks();
  // The frames are put away on every paint: one that stops early keeps only the labels.
  for (QFrame* frame : centralWidget()->findChildren<QFrame*>()) {
    const QString name = frame->objectName();
    if (name.startsWith("LeaderBorder_") || name.startsWith("StandingsBorder_")) frame->hide();
  }
  // The menus and buttons as the program stands, also when the page itself is kept: an
  // internet session holds them while the page stays as it was.
  ApplyMenuStates();
  if (!MainPaintMayContinue()) return;
  try {
    if (auto* recent = findChild<QListWidget*>("RecentList")) {
      recent->clear();
      for (const std::string& entry : RecentListEntries())
        recent->addItem(QString::fromStdString(Cp1252ToUtf8(entry)));
      if (recent->count() > 0) recent->setCurrentRow(0);
      // A long league name takes a smaller font than the list's own, never a cut.
      recent->setFont(FontBeforeFitting(*recent));
      FitListItems(*recent);
      NoteFittedFont(*recent);
      recent->show();
    }
    if (auto* recentLabel = findChild<QWidget*>("RecentLeaguesLabel")) recentLabel->show();
    MainPaintPrepare(centralWidget()->width() * TwipsPerPixel, Folders.LeagueFolder);
    ResizeMainMenu();
    DisplayLeagueLogo();
    ApplyPaintView();
    if (!MainPaintMayDrawStandings()) return;
    PaintStandingsArea();
    const int panel = MainPaintChoosePanel();
    ShowSnapshotPanel(panel, true);
  } catch (const std::exception&) {
    // A failed step leaves the rest of the page as it is; the title and the opening window
    // still come.
  }
  FinishPaint();
}

void MAINMENU::ApplyPaintView() {
  const MainPaintView& v = MainPaint;
  QWidget* central = centralWidget();
  auto* current = findChild<QLabel*>("CurrentLabel");
  if (current) {
    current->setText(QString::fromStdString(Cp1252ToUtf8(SharedScreen.LeagueCaption)));
    current->setToolTip(QString::fromStdString(Cp1252ToUtf8(v.LeagueCaptionToolTip)));
    // The caption stands on the window's picture: it takes the colour that reads there.
    if (const QColor under = ShownBackground(*central); under.isValid()) {
      QPalette palette = current->palette();
      SetTextColour(palette, QPalette::WindowText,
                    ReadableOn(QApplication::palette(current).color(QPalette::Active, QPalette::WindowText), under), under);
      if (current->palette() != palette) current->setPalette(palette);
    }
    const int width = current->fontMetrics().horizontalAdvance(current->text()) + 8;
    current->setGeometry((central->width() - width) / 2, current->y(), width, current->height());
    auto* shape = MakeNamed<QFrame>(central, "CurrentLabelShape");
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    shape->setStyleSheet("QFrame#CurrentLabelShape { border: 1px solid #ffffff; background: transparent; }");
    const QRect r = current->geometry();
    const int w = static_cast<int>(1.1 * r.width()), h = static_cast<int>(1.07 * r.height());
    shape->setGeometry(r.center().x() - w / 2, r.center().y() - h / 2, w, h);
    shape->show();
    current->show();
    current->raise();
  }
  // The legacy marks beside the league caption.
  for (int k = 0; k <= 1; ++k) {
    auto* mark = MakeNamed<QLabel>(central, QString("LegacyLeagueLabel_%1").arg(k));
    mark->setText(" Legacy League ");
    mark->setAlignment(Qt::AlignCenter);
    if (!current || !v.LegacyMarksShown) {
      mark->hide();
      continue;
    }
    QFont font = current->font();
    font.setPointSizeF(std::max(1.0, 1.1 * current->font().pointSizeF()));
    mark->setFont(font);
    const int width = static_cast<int>(0.08 * central->width());
    const QRect r = current->geometry();
    mark->setGeometry(k == 0 ? r.right() + 1 : r.left() - width, r.top(), width, r.height());
    mark->show();
  }
  if (auto* hideReal = findChild<QLabel*>("HideRealStatsLabel")) hideReal->setVisible(v.HideRealStatsShown);
  if (auto* alternate = findChild<QLabel*>("AlternateRealityModeLabel")) alternate->setVisible(v.AlternateRealityShown);
  if (auto* message = findChild<QLabel*>("MessageLabel")) message->setVisible(v.MessageShown);
  if (auto* mode = findChild<QLabel*>("SeasonModeLabel")) {
    mode->setText(QString::fromStdString(v.SeasonModeCaption));
    mode->setStyleSheet(QString("QLabel { color: white; background-color: %1; }").arg(v.PlayoffModule ? "red" : "black"));
  }
  if (auto* brackets = findChild<QWidget*>("PlayoffBracketsCommand")) brackets->setVisible(v.PlayoffBracketsShown);
  if (auto* toggle = menuBar()->findChild<QAction*>("PlayoffRegularSeasonToggleMenu"))
    toggle->setText(QString::fromStdString(v.PlayoffToggleCaption));
  for (const char* name : {"Picture1", "Picture2"})
    if (auto* picture = findChild<QWidget*>(name)) picture->show();
  ApplyMenuStates();
}

void MAINMENU::DisplayLeagueLogo() {
  QWidget* central = centralWidget();
  auto* frame = findChild<QWidget*>("GridvaneImageShape");
  std::array<QLabel*, 2> logos{};
  for (int k = 0; k <= 1; ++k) {
    logos[static_cast<std::size_t>(k)] = MakeNamed<QLabel>(central, QString("LeagueLogoImage_%1").arg(k));
    logos[static_cast<std::size_t>(k)]->setScaledContents(true);
    logos[static_cast<std::size_t>(k)]->setPixmap(QPixmap());
  }
  if (frame) {
    const QRect f = frame->geometry();
    const int side = f.height();
    const int gap = static_cast<int>(0.05 * side);
    logos[0]->setGeometry(f.left() - gap - side, f.top(), side, side);
    logos[1]->setGeometry(f.right() + 1 + gap, f.top(), side, side);
  }
  // A missing, unnamed or unreadable logo (a Windows metafile among them) hides both.
  const QPixmap logo = DataTreePicture(MainPaint.LeagueLogoFile);
  for (QLabel* image : logos) {
    if (logo.isNull()) {
      image->hide();
      continue;
    }
    image->setPixmap(logo);
    image->show();
    image->raise();
  }
}

void MAINMENU::ConnectPanelClicks() {
  auto* picture2 = findChild<QWidget*>("Picture2");
  auto* list = findChild<QComboBox*>("LeaderPictureList");
  if (!picture2 || !list || list->property("panelClicksConnected").toBool()) return;
  list->setProperty("panelClicksConnected", true);
  // Only the user's choice: the paint's own selection of the stored entry is no choice.
  connect(list, &QComboBox::activated, this, [](int index) { LeaderPictureListClick(index); });
  // The panel's labels are made the first time a panel is drawn.
  if (!picture2->findChild<QLabel*>("Llab_1", Qt::FindDirectChildrenOnly)) MakeSnapshotPanelPools(picture2);
  auto* clicks = new LabelClicks(this, [this, list](QObject* watched) {
    const QString name = watched->objectName();
    if (name == "TeamLabel") {
      StandingsTeamLabelClick(list->currentIndex());
    } else {
      bool ok = false;
      const int index = name.mid(5).toInt(&ok);
      if (!ok) return;
      LlabClick(index);
    }
    Activate();
  });
  for (QLabel* label : picture2->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
    const QString name = label->objectName();
    if (name == "TeamLabel" || name.startsWith("Llab_")) label->installEventFilter(clicks);
  }
}

namespace {
// How long after the first full paint of the news page the window activates again for the
// first-start offers: time for the desktop to put the drawn window on the screen.
constexpr int FirstStartOfferDelayMs = 400;
// On a busy machine the delay can run out before the page is painted: it is checked again
// this often, this many times, before the offers come regardless.
constexpr int FirstStartOfferRetryMs = 50;
constexpr int FirstStartOfferTries = 100;
}  // namespace

void MAINMENU::ActivateOnceNewsDrawn(int triesLeft) {
  if (newsPaintsSeen_ > 0 || triesLeft <= 0) {
    // A window the user opened meanwhile is up: the offers wait until he is back.
    if (AnotherWindowShown()) {
      QTimer::singleShot(FirstStartOfferRetryMs, this, [this] { ActivateOnceNewsDrawn(0); });
      return;
    }
    Activate();
    return;
  }
  QTimer::singleShot(FirstStartOfferRetryMs, this, [this, triesLeft] { ActivateOnceNewsDrawn(triesLeft - 1); });
}

void MAINMENU::FinishPaint() {
  // The first full paint of the shown window: a layout pass before it is none.
  if (isVisible() && activatedOnce_ && TakeFirstFullPaint()) {
    HideSplashPanel();
    OpenStartupWindow();
    // The first-start offers wait until the main screen is on the screen: the next activation
    // makes them, over a main window the user has seen.
    QTimer::singleShot(FirstStartOfferDelayMs, this, [this] { ActivateOnceNewsDrawn(FirstStartOfferTries); });
  }
  setWindowTitle(QString::fromUtf8(ProductName));
  auto* year = findChild<QLabel*>("YearLabel");
  auto* mode = findChild<QLabel*>("SeasonModeLabel");
  // The edition stands on the window's picture inside its frame, as the league caption does: it
  // takes the colour that reads there.
  if (const QColor under = year != nullptr ? ShownBackground(*centralWidget()) : QColor(); under.isValid()) {
    QPalette palette = year->palette();
    SetTextColour(palette, QPalette::WindowText,
                  ReadableOn(QApplication::palette(year).color(QPalette::Active, QPalette::WindowText), under), under);
    if (year->palette() != palette) year->setPalette(palette);
  }
  if (year && mode) {
    mode->setFont(year->font());
    mode->resize(year->size());
    mode->show();
  }
}

}  // namespace gv

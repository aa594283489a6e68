/*
 * Shows the RatingsAnalysis state as two sides, each with a bar of formation tabs and a grid, of
 * which one side is visible at a time. The constructor loads the state and takes the window's size
 * from it; Activate recomputes it and Paint copies it into the controls. Clicks on tabs and grid
 * cells go to the ratingsanalysis functions first and are then painted from the state they leave.
 * Both sides are always filled, so switching sides needs only ShowSide.
 */
#include "reports/windows/FBTeamRatingsAnalysis.h"

#include <QApplication>
#include <QCursor>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mainwindow/windows/DialogParts.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/Texts.h"
#include "platform/qt/GridTable.h"
#include "reports/RatingsAnalysis.h"

namespace gv {

namespace {

QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
int Px(double twips) { return static_cast<int>(std::lround(twips / GridTwipsPerPixel)); }

// A place in twips as pixels, taken from its edges so controls that meet do not overlap.
QRect Rect(const FormControl& c) {
  // A width or height that rounds to nothing is raised to 1 pixel.
  const int l = Px(c.Left), t = Px(c.Top);
  return QRect(l, t, std::max(Px(c.Left + c.Width) - l, 1), std::max(Px(c.Top + c.Height) - t, 1));
}

const FormControl& Place(const char* name) { return RatingsAnalysis.Form.At(name); }

// Makes the bar match the captions while reusing its tabs: with five tabs and three captions the
// last two go, with two tabs and three captions one is added. Removing or adding tabs can change
// the current one, so the caller must block the bar's signals.
void SetCaptions(QTabBar& bar, const std::vector<std::string>& captions) {
  while (bar.count() > static_cast<int>(captions.size())) bar.removeTab(bar.count() - 1);
  for (std::size_t t = 0; t < captions.size(); ++t) {
    const int i = static_cast<int>(t);
    if (i < bar.count()) bar.setTabText(i, Text(captions[t]));
    else bar.addTab(Text(captions[t]));
  }
}

QTabBar* FormationTabs(QWidget* parent, const char* name) {
  auto* bar = Named(new QTabBar(parent), name);
  bar->setExpanding(false);
  bar->setUsesScrollButtons(true);
  // A formation's name is shown whole: the bar scrolls rather than cutting its captions.
  bar->setElideMode(Qt::ElideNone);
  bar->setDrawBase(false);
  return bar;
}

}  // namespace

FBTeamRatingsAnalysis::FBTeamRatingsAnalysis(QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromLatin1(ratingsanalysis::WindowName));
  setWindowTitle(QString::fromLatin1(ratingsanalysis::WindowCaption));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());

  // The side tabs frame the formation tabs and grid of the side chosen; those stand over it.
  sides_ = Named(new QTabWidget(this), "OffenseDefenseTab");
  // The pages are empty. The bars and grids are children of the dialog, not of these pages, which
  // is why ShowSide has to show, hide and raise them itself.
  sides_->addTab(new QWidget, QStringLiteral("Offense"));
  sides_->addTab(new QWidget, QStringLiteral("Defense"));
  offTabs_ = FormationTabs(this, "OFFtab");
  defTabs_ = FormationTabs(this, "DEFtab");
  offGrid_ = MakeGridTable(this);
  offGrid_->setObjectName(QStringLiteral("OFFgrid"));
  defGrid_ = MakeGridTable(this);
  defGrid_->setObjectName(QStringLiteral("DEFgrid"));
  for (QTableWidget* grid : {offGrid_, defGrid_}) grid->setWordWrap(false);
  ok_ = NamedDefaultButton(this, "Command1", "Ok");

  // Only the user's actions are connected; the painting blocks the controls' own signals.
  connect(sides_, &QTabWidget::currentChanged, this, [this](int index) {
    if (painting_) return;
    ratingsanalysis::ClickOffenseDefenseTab(index);
    ShowSide();
  });
  connect(offTabs_, &QTabBar::currentChanged, this, [this](int index) {
    // A tab bar reports -1 when it has no current tab, which is no choice to pass on.
    if (painting_ || index < 0) return;
    ratingsanalysis::ClickOffTab(index);
    Paint();
  });
  connect(defTabs_, &QTabBar::currentChanged, this, [this](int index) {
    if (painting_ || index < 0) return;
    ratingsanalysis::ClickDefTab(index);
    Paint();
  });
  // cellClicked comes only from the mouse, so it needs no painting_ test. The row is ignored: a
  // click anywhere in a column counts for that column.
  connect(offGrid_, &QTableWidget::cellClicked, this, [this](int, int col) {
    ratingsanalysis::ClickOffGrid(col);
    Paint();
  });
  connect(defGrid_, &QTableWidget::cellClicked, this, [this](int, int col) {
    ratingsanalysis::ClickDefGrid(col);
    Paint();
  });
  connect(ok_, &QPushButton::clicked, this, [this] { reject(); });

  // Load must come before the window's size is read from the state below.
  ratingsanalysis::Load();
  const RatingsAnalysisState& a = RatingsAnalysis;
  setFixedSize(Px(a.WindowWidth), Px(a.WindowHeight));
}

void FBTeamRatingsAnalysis::Activate() {
  // The wait cursor covers only the computing. Override cursors are stacked, so each one set needs
  // its own restore.
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  ratingsanalysis::Activate();
  QApplication::restoreOverrideCursor();
  Paint();
}

void FBTeamRatingsAnalysis::Paint() {
  painting_ = true;
  const RatingsAnalysisState& a = RatingsAnalysis;
  {
    // The signals stay blocked until the tabs, choices and grids all agree with the state;
    // otherwise SetCaptions or setCurrentIndex could send a half-painted choice back to it.
    const QSignalBlocker b1(offTabs_), b2(defTabs_), b3(sides_);
    sides_->setGeometry(Rect(Place("OffenseDefenseTab")));
    offTabs_->setGeometry(Rect(Place("OFFtab")));
    defTabs_->setGeometry(Rect(Place("DEFtab")));
    offGrid_->setGeometry(Rect(Place("OFFgrid")));
    defGrid_->setGeometry(Rect(Place("DEFgrid")));
    const FormControl& ok = Place("Command1");
    ok_->setGeometry(Rect(ok));
    QFont font = ok_->font();
    // The button's text is never drawn smaller than 5 points.
    font.setPointSizeF(std::max(ok.FontSize, 5.0));
    ok_->setFont(font);
    SetCaptions(*offTabs_, a.OffTabCaptions);
    SetCaptions(*defTabs_, a.DefTabCaptions);
    // An index beyond the last tab is skipped and the bar keeps its current tab. The captions are
    // therefore set first, so that the count is the new one.
    if (a.OffTabIndex < offTabs_->count()) offTabs_->setCurrentIndex(a.OffTabIndex);
    if (a.DefTabIndex < defTabs_->count()) defTabs_->setCurrentIndex(a.DefTabIndex);
    sides_->setCurrentIndex(a.OffenseDefenseTabIndex);
    ShowGridData(*offGrid_, a.OFFgrid);
    ShowGridData(*defGrid_, a.DEFgrid);
  }
  ShowSide();
  painting_ = false;
}

// Index 0 is the offense; any other value shows the defense. The raise puts the bar and grid above
// the side tabs, which cover the same area and would otherwise be able to hide them.
void FBTeamRatingsAnalysis::ShowSide() {
  const bool offense = RatingsAnalysis.OffenseDefenseTabIndex == 0;
  for (QWidget* w : {static_cast<QWidget*>(offTabs_), static_cast<QWidget*>(offGrid_)}) {
    w->setVisible(offense);
    w->raise();
  }
  for (QWidget* w : {static_cast<QWidget*>(defTabs_), static_cast<QWidget*>(defGrid_)}) {
    w->setVisible(!offense);
    w->raise();
  }
}

// Ok, Esc and the close box all end here with the result Rejected, as there is nothing to confirm.
void FBTeamRatingsAnalysis::reject() {
  done(QDialog::Rejected);
  hide();
}

void RegisterTeamRatingsAnalysisWindow() { RegisterModalDialog<FBTeamRatingsAnalysis>(ratingsanalysis::WindowName); }

}  // namespace gv

/*
 * Builds three modal Qt dialogs, a symbol key, a choice of award divisions and the league leaders
 * window, and registers them for opening by name. The dialogs hold little of their own: what they
 * show comes from shared state such as SymbolKey, ProgramSettings, ClassicLeaders and LeaderView,
 * and clicks are passed to functions that work on that state. The leaders window is the busiest: a
 * click handler typically calls the state function first and then Redraw, which copies the state
 * back into the widgets. Constructors make the widgets once, and the Activate methods of the other
 * two dialogs bring them up to date again. Sizes kept in twips are turned into pixels on the way
 * in.
 */
#include "reports/windows/LeaderWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <string>
#include <vector>

#include "league/LeagueLoad.h"
#include "league/ProgramSettings.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/ReadableColours.h"
#include "platform/Numbers.h"
#include "platform/Texts.h"
#include "reports/LeagueAwards.h"
#include "reports/ReportPage.h"
#include "reports/SymbolKey.h"
#include "reports/leaders/ClassicLeaders.h"
#include "season/Standings.h"

namespace gv {

namespace {

// The program's strings are Windows-1252 bytes, so they are converted to UTF-8 before Qt sees
// them; passing them straight to fromStdString would garble accented letters.
QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
// Takes 15 twips to the pixel (96 dpi), so 30 twips give 2 pixels and 150 give 10.
int Px(double twips) { return static_cast<int>(RoundEven(twips / 15.0)); }
// Position and size are rounded separately, so the right edge can lie a pixel away from the
// rounded sum of left and width.
QRect PxRect(const TwipRect& r) { return QRect(Px(r.Left), Px(r.Top), Px(r.Width), Px(r.Height)); }
// The colour has red in its lowest byte, then green, then blue, the reverse of the order in a
// style sheet. So 255 (0x0000FF) becomes "#ff0000", pure red. Two padded digits per part keep the
// text at six digits.
QString Rgb(int32_t colour) {
  return QStringLiteral("#%1%2%3")
      .arg(colour & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((colour >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((colour >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

// Replaces the items and the choice without raising index signals. The index is set last because
// clearing the box drops the choice and the first item added to an empty box becomes current; -1
// leaves nothing chosen.
void Fill(QComboBox* box, const std::vector<std::string>& items, int selected) {
  const QSignalBlocker block(box);
  box->clear();
  for (const std::string& item : items) box->addItem(Text(item));
  box->setCurrentIndex(selected);
}

QComboBox* Combo(QWidget* parent, const char* name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

// ---- FbAboutKEY ----

FbAboutKEY::FbAboutKEY(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbAboutKEY"));
  setWindowTitle(QString::fromLatin1(SymbolKeyCaption));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  setStyleSheet(QStringLiteral("QDialog { background-color: rgb(0, 64, 0); }"));
  auto* layout = new QVBoxLayout(this);
  auto* menus = new QMenuBar(this);
  QMenu* file = menus->addMenu(QStringLiteral("File"));
  file->setObjectName(QStringLiteral("FileMenu"));
  QAction* print = file->addAction(QStringLiteral("Print"));
  print->setObjectName(QStringLiteral("PrintMenu"));
  connect(print, &QAction::triggered, this, &FbAboutKEY::Print);
  layout->setMenuBar(menus);
  grid_ = new QTableWidget(this);
  grid_->setObjectName(QStringLiteral("Grid"));
  grid_->setColumnCount(2);
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  layout->addWidget(grid_);
  auto* exit = Button(this, "ExitCommand", "Exit");
  // Exit only hides the dialog, so the object and its filled grid stay as they are for another
  // showing.
  connect(exit, &QPushButton::clicked, this, &QDialog::hide);
  layout->addWidget(exit);
  resize(640, 480);

  // The grid is filled once per window object.
  UnloadSymbolKey();
  LoadSymbolKeyGrid();
  const GridData& data = SymbolKey.Grid;
  grid_->setRowCount(data.Rows());
  for (int r = 0; r < data.Rows(); ++r)
    for (int c = 0; c < 2; ++c) {
      // The table takes ownership of the item in setItem, so nothing here deletes it.
      auto* item = new QTableWidgetItem(Text(data.Text(r, c)));
      if (c == 0) item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      grid_->setItem(r, c, item);
    }
  // The two columns share 620 of the dialog's 640 pixels: the first gets a tenth, 62, and the
  // second the remaining 558. Taking the second from the real width of the first keeps the sum at
  // 620.
  const int width = 620;
  grid_->setColumnWidth(0, static_cast<int>(RoundEven(width / 10.0)));
  grid_->setColumnWidth(1, width - grid_->columnWidth(0));
}

FbAboutKEY::~FbAboutKEY() = default;

// Nothing to bring up to date at a showing, since the constructor has already filled the grid.
void FbAboutKEY::Activate() {}

void FbAboutKEY::Print() { PrintSymbolKey(); }

// ---- FbValidAwards ----

FbValidAwards::FbValidAwards(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbValidAwards"));
  setWindowTitle(QString::fromLatin1(AwardsWindowCaption));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  auto* frame = new QGroupBox(this);
  frame->setObjectName(QStringLiteral("Frame1"));
  // Element 1 as designed; the others under it, 30 twips apart.
  const QRect first(12, 12, 300, 20);
  // Boxes are stored from 0 but named from 1, so division d is boxes_[d - 1]. With a height of 20
  // and a gap of 2 pixels the step is 22: the first box is at y = 12 and the eighteenth at 386.
  for (int i = 0; i < 18; ++i) {
    auto* box = new QCheckBox(frame);
    box->setObjectName(QStringLiteral("DivisionCheck(%1)").arg(i + 1));
    box->setGeometry(first.left(), first.top() + i * (first.height() + Px(30)), first.width(), first.height());
    boxes_[static_cast<std::size_t>(i)] = box;
  }
  // The first free y below the eighteen places: 12 + 18 * 22 = 408. The buttons, the frame and the
  // window height (508) all hang on it.
  const int bottom = first.top() + 18 * (first.height() + Px(30));
  frame->setGeometry(8, 8, 330, bottom + 44);
  auto* all = Button(frame, "SelectAllCommand", "Select All");
  all->setGeometry(12, bottom + 6, 100, 28);
  auto* clear = Button(frame, "ClearCommand", "Clear All");
  clear->setGeometry(120, bottom + 6, 100, 28);
  auto* go = Button(this, "ContinueCommand", "Continue");
  go->setGeometry(8, bottom + 60, 120, 30);
  setFixedSize(346, bottom + 100);
  // Sets the stored choice and the boxes alike, so the two agree without another Activate. Hidden
  // boxes are ticked as well.
  connect(all, &QPushButton::clicked, this, [this] {
    SetAllAwardDivisions(1);
    for (QCheckBox* box : boxes_) box->setChecked(true);
  });
  connect(clear, &QPushButton::clicked, this, [this] {
    SetAllAwardDivisions(0);
    for (QCheckBox* box : boxes_) box->setChecked(false);
  });
  // Reads all eighteen boxes, hidden ones included; a division without a name therefore hands back
  // the tick that Activate or the two buttons gave it.
  connect(go, &QPushButton::clicked, this, [this] {
    std::array<int, 18> ticked{};
    for (std::size_t i = 0; i < 18; ++i) ticked[i] = boxes_[i]->isChecked() ? 1 : 0;
    ContinueAwardDivisions(ticked);
    hide();
  });
}

void FbValidAwards::Activate() {
  ActivateAwardDivisions();
  // Only the divisions with a name are offered, one under the other from the first place.
  const QRect first = boxes_[0]->geometry();
  // The same step as in the constructor. The place of box 0 was copied before the loop, as the
  // loop may move that box.
  const int step = first.height() + Px(30);
  int row = 0;
  for (int d = 1; d <= 18; ++d) {
    QCheckBox* box = boxes_[static_cast<std::size_t>(d - 1)];
    box->setText(Text(AwardDivisionCaption(d)));
    // The flags are numbered from 1 like the divisions, while the boxes start at 0. The tick is
    // set even when the box is about to be hidden, because Continue reads it back.
    box->setChecked(ProgramSettings.AwardDivisionFlags[d] == 1);
    box->setVisible(DivisionNamed(d));
    // The row counter moves on only for named divisions, so no gaps are left. If only divisions 1
    // and 3 have names, they stand at y = 12 and y = 34. The 12 must match the top of the first
    // box in the constructor.
    if (DivisionNamed(d)) box->move(first.left(), 12 + row++ * step);
  }
}

// ---- LEADERFORM ----

LEADERFORM::LEADERFORM(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("LEADERFORM"));
  setWindowTitle(QStringLiteral("Gridvane! ZO Daredizo League Leaders"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());

  // The load step (once, whether shown or only loaded for the website).
  LoadLeaderWindow();
  // Without a primary screen a 1024 by 768 area is assumed, so the layout below still has a size
  // to work from.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
  // Passes the screen width in twips and its width-to-height ratio: 1920 by 1080 gives 28800 and
  // about 1.78. A height of 0 gives a ratio of 0 instead of a division by zero. This must come
  // before the reads of LeaderView's sizes below.
  LayOutLeaderWindow(area.width() * 15.0, area.height() > 0 ? static_cast<double>(area.width()) / area.height() : 0);
  const LeaderWindowView& v = LeaderView;
  resize(Px(v.Width), Px(v.Height));

  tabs_ = new QTabBar(this);
  tabs_->setObjectName(QStringLiteral("SSTab1"));
  for (const char* caption : LeaderTabCaptions()) tabs_->addTab(QString::fromLatin1(caption));
  tabs_->setGeometry(0, 0, Px(v.Width), 24);
  tabs_->setCurrentIndex(ClassicLeaders.LeaderTab);
  // Connected only after the tabs are added and the stored tab is chosen, since both can raise
  // currentChanged and would otherwise run LeaderTabClick while the window is half built.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) {
    LeaderTabClick(tab);
    Redraw();
  });

  picture_ = new QWidget(this);
  picture_->setObjectName(QStringLiteral("LeaderPicture"));
  picture_->setGeometry(0, 26, Px(v.Width), Px(v.Height * 0.72));
  // These labels get no place here; Redraw sets their geometry, text and colours once there is
  // something to display.
  for (int i = 0; i < MainLeaderLabelCount; ++i) {
    auto* label = new QLabel(picture_);
    label->setObjectName(QStringLiteral("MainLeaderLabel(%1)").arg(i));
    label->setFont(QFont(QStringLiteral("Courier New"), 7));
    mainLabels_[static_cast<std::size_t>(i)] = label;
  }
  for (int i = 0; i < SecLabelCount; ++i) {
    auto* label = new QLabel(picture_);
    label->setObjectName(QStringLiteral("SecLabel(%1)").arg(i));
    label->setFont(QFont(QStringLiteral("Courier New"), 7));
    // The secondary labels are placed once, here, and Redraw changes only their text, look and
    // visibility.
    label->setGeometry(PxRect(v.SecLabel[static_cast<std::size_t>(i)]));
    label->setVisible(i == 0);
    secLabels_[static_cast<std::size_t>(i)] = label;
  }

  // The picture starts at y = 26 and takes 72 percent of the height, so starting at 30 leaves a
  // gap of 4 pixels above the two group boxes.
  const int frameTop = 30 + Px(v.Height * 0.72);
  auto* custom = new QGroupBox(QStringLiteral("Custom Report"), this);
  custom->setObjectName(QStringLiteral("Frame1"));
  custom->setGeometry(4, frameTop, Px(v.Width) / 2 - 8, Px(v.Height) - frameTop - 4);
  // Names, captions, checks_ and CategoryChecks share one index, so a category must keep the same
  // place in all four.
  const char* checkNames[14] = {"RUSHINGCHECK",     "RECEIVINGCheck", "PASSINGCheck", "INTERCEPTIONSCheck",
                                "SACKSCheck",       "TACKLESCheck",   "KICKRETURNSCheck", "PUNTRETURNSCHECK",
                                "KICKINGCheck",     "PUNTINGCheck",   "FUMBLESCheck", "ScoringCheck",
                                "PenaltyCheck",     "BlockingCheck"};
  const char* checkCaptions[14] = {"Rushing", "Receiving", "Passing", "Interceptions", "Sacks", "Tackles", "Kick Returns",
                                   "Punt Returns", "Kicking", "Punting", "Fumbles", "Scoring", "Penalties", "Blocking"};
  for (int c = 0; c < 14; ++c) {
    auto* box = new QCheckBox(QString::fromLatin1(checkCaptions[c]), custom);
    box->setObjectName(QString::fromLatin1(checkNames[c]));
    // Four boxes to a row: box 5 (Tackles) is in column 1 of row 1, at x = 108, y = 38.
    box->setGeometry(8 + (c % 4) * 100, 18 + (c / 4) * 20, 100, 20);
    // The clicked signal comes from the user and not from setChecked, so the ticks Redraw sets do
    // not run ReadChecks halfway through its loop.
    connect(box, &QCheckBox::clicked, this, [this] { ReadChecks(); });
    checks_[static_cast<std::size_t>(c)] = box;
  }
  auto* top = new QLabel(QStringLiteral("Top"), custom);
  top->setObjectName(QStringLiteral("Label5"));
  top->setGeometry(8, 100, 60, 20);
  primary_ = Combo(custom, "PrimaryList");
  primary_->setGeometry(70, 100, 70, 22);
  auto* second = new QLabel(QStringLiteral("Secondary"), custom);
  second->setObjectName(QStringLiteral("Label6"));
  second->setGeometry(150, 100, 70, 20);
  secondary_ = Combo(custom, "SecondaryList");
  secondary_->setGeometry(222, 100, 70, 22);
  auto* view = Button(custom, "VIEWCommand", "Build/View Report");
  view->setGeometry(300, 96, 130, 26);
  auto* all = Button(custom, "Command4", "Select &All Categories");
  all->setGeometry(8, 126, 170, 26);
  auto* clear = Button(custom, "Command5", "&Clear Choices");
  clear->setGeometry(186, 126, 120, 26);

  auto* choices = new QGroupBox(QStringLiteral("Conference"), this);
  choices->setObjectName(QStringLiteral("Frame4"));
  choices->setGeometry(Px(v.Width) / 2, frameTop, Px(v.Width) / 2 - 4, Px(v.Height) - frameTop - 4);
  conference_ = Combo(choices, "ConferenceList");
  conference_->setGeometry(8, 18, 180, 22);
  statKind_ = Combo(choices, "LeaderZlist");
  statKind_->setGeometry(196, 18, 80, 22);
  auto* viewTop = new QLabel(QStringLiteral("Top"), choices);
  viewTop->setObjectName(QStringLiteral("Label9"));
  viewTop->setGeometry(8, 46, 40, 20);
  viewPrimary_ = Combo(choices, "ViewPrimaryList");
  viewPrimary_->setGeometry(50, 46, 70, 22);
  auto* viewSecond = new QLabel(QStringLiteral("Secondary"), choices);
  viewSecond->setObjectName(QStringLiteral("Label8"));
  viewSecond->setGeometry(128, 46, 70, 20);
  viewSecondary_ = Combo(choices, "ViewSecondaryList");
  viewSecondary_->setGeometry(200, 46, 70, 22);
  auto* highlight = new QLabel(QStringLiteral("Highlight Team"), choices);
  highlight->setObjectName(QStringLiteral("Label7"));
  highlight->setGeometry(8, 74, 100, 20);
  highlightList_ = Combo(choices, "HighlightList");
  highlightList_->setToolTip(QStringLiteral("Click to change highlighted team."));
  highlightList_->setGeometry(110, 74, 80, 22);
  highlightText_ = new QLineEdit(choices);
  highlightText_->setObjectName(QStringLiteral("HighlightText"));
  highlightText_->setGeometry(196, 74, 60, 22);
  auto* refresh = Button(choices, "Command6", "Refresh");
  refresh->setGeometry(8, 102, 90, 26);
  auto* exit = Button(choices, "Command2", "E&xit ");
  exit->setGeometry(106, 102, 90, 26);

  // The user's choices (a choice made from code raises nothing).
  connect(conference_, &QComboBox::activated, this, [this](int i) {
    ConferenceListClick(i);
    Redraw();
  });
  connect(statKind_, &QComboBox::activated, this, [this](int i) {
    LeaderZlistClick(i);
    Redraw();
  });
  connect(viewPrimary_, &QComboBox::activated, this, [this](int i) {
    ViewPrimaryListClick(i);
    Redraw();
  });
  connect(viewSecondary_, &QComboBox::activated, this, [this](int i) {
    ViewSecondaryListClick(i);
    Redraw();
  });
  connect(primary_, &QComboBox::activated, this, [](int i) { PrimaryListClick(i); });
  connect(secondary_, &QComboBox::activated, this, [](int i) { SecondaryListClick(i); });
  connect(highlightList_, &QComboBox::activated, this, [this](int i) {
    HighlightListClick(i);
    Redraw();
  });
  // textEdited is raised by typing but not by setText, so Redraw can fill the field without
  // reporting a change. The text goes back to Windows-1252, the form the state keeps.
  connect(highlightText_, &QLineEdit::textEdited, this,
          [](const QString& text) { HighlightTextChange(Utf8ToCp1252(text.toStdString())); });
  connect(all, &QPushButton::clicked, this, [this] {
    SelectAllLeaderCategories();
    Redraw();
  });
  connect(clear, &QPushButton::clicked, this, [this] {
    ClearLeaderCategories();
    Redraw();
  });
  connect(refresh, &QPushButton::clicked, this, [] { RefreshLeaderChoices(); });
  connect(view, &QPushButton::clicked, this, [this] {
    // The ticks are copied into the state before the report is built, and before the redraws that
    // would set the boxes from the state.
    ReadChecks();
    BuildViewLeaderReport();
    Activate();  // the window has its focus back
    Redraw();
  });
  // Goes through the overridden reject, as Escape and the title bar's close button do, so every
  // one of these ways out stores the ticks first.
  connect(exit, &QPushButton::clicked, this, [this] { reject(); });

  // The lists need their items before Redraw, which sets the choices by index.
  FillLists();
  Redraw();
}

// Stores the ticks before the exit step runs; the base class then hides the dialog without
// destroying it.
void LEADERFORM::reject() {
  ReadChecks();
  ExitLeaderWindow();
  QDialog::reject();
}

// Reloads the items of the seven lists from the state. It runs in the constructor and again at
// each Activate, so changed conference or highlight entries are picked up.
void LEADERFORM::FillLists() {
  const ClassicLeadersState& s = ClassicLeaders;
  Fill(primary_, LeaderPrimaryListItems(), s.PrimaryListIndex);
  Fill(secondary_, LeaderSecondaryListItems(), s.SecondaryListIndex);
  Fill(viewPrimary_, LeaderViewPrimaryListItems(), s.ViewPrimaryListIndex);
  Fill(viewSecondary_, LeaderSecondaryListItems(), s.ViewSecondaryListIndex);
  // Division d stands at place d + 2: division 1 at 3 and division 18 at 20, while places 0 to 2
  // are never hidden. The loop below also stops at the end of a shorter list.
  Fill(conference_, s.ConferenceListItems, s.ConferenceListIndex);
  // The entries of divisions without a name keep their places (the choice is stored by place)
  // but are not offered.
  if (auto* rows = qobject_cast<QListView*>(conference_->view()))
    for (int d = 1; d <= 18 && d + 2 < conference_->count(); ++d) rows->setRowHidden(d + 2, !DivisionNamed(d));
  Fill(statKind_, {"Real", "Replay"}, s.LeaderZlistIndex);
  // No entry is preselected; the highlighted team is shown in the text field beside the list.
  Fill(highlightList_, s.HighlightList, -1);
}

// Copies the boxes into the state, the opposite way to Redraw. A tick that has not been read here
// is lost at the next Redraw.
void LEADERFORM::ReadChecks() {
  for (std::size_t c = 0; c < checks_.size(); ++c) ClassicLeaders.CategoryChecks[c] = checks_[c]->isChecked() ? 1 : 0;
}

// The state is refreshed first, then the lists, then the widgets that depend on both. The window
// keeps its x and is put 10 pixels from the top.
void LEADERFORM::Activate() {
  ActivateLeaderWindow();
  FillLists();
  Redraw();
  move(x(), Px(150));
}

void LEADERFORM::Redraw() {
  const ClassicLeadersState& s = ClassicLeaders;
  LeaderWindowView& v = LeaderView;
  {
    // Without the blocker a changed tab would raise currentChanged, whose handler runs
    // LeaderTabClick and calls Redraw again from inside this one.
    const QSignalBlocker block(tabs_);
    tabs_->setCurrentIndex(s.LeaderTab);
  }
  for (std::size_t c = 0; c < checks_.size(); ++c) checks_[c]->setChecked(s.CategoryChecks[c] == 1);
  {
    const QSignalBlocker block(highlightText_);
    // An equal text is left alone because setText would move the cursor to the end and drop the
    // selection.
    if (highlightText_->text() != Text(s.HighlightText)) highlightText_->setText(Text(s.HighlightText));
  }
  for (QComboBox* box : {primary_, secondary_, viewPrimary_, viewSecondary_, conference_, statKind_}) {
    const QSignalBlocker block(box);
    // Picks the stored index that belongs to the box; the last branch serves statKind_, so a box
    // added to the loop needs its own branch before it.
    const int index = box == primary_         ? s.PrimaryListIndex
                      : box == secondary_     ? s.SecondaryListIndex
                      : box == viewPrimary_   ? s.ViewPrimaryListIndex
                      : box == viewSecondary_ ? s.ViewSecondaryListIndex
                      : box == conference_    ? s.ConferenceListIndex
                                              : s.LeaderZlistIndex;
    box->setCurrentIndex(index);
  }
  // The tab, the ticks and the lists above are still brought up to date in that case; only the
  // labels are left as they were.
  if (v.Displays == 0) return;  // nothing drawn before the first tab display
  // Runs before the loop because the loop takes each row's rectangle from the view.
  StackMainLeaderRows(v.MainLeaderLabel[0].Height);
  for (int i = 0; i < MainLeaderLabelCount; ++i) {
    QLabel* label = mainLabels_[static_cast<std::size_t>(i)];
    const auto k = static_cast<std::size_t>(i);
    label->setGeometry(PxRect(v.MainLeaderLabel[k]));
    label->setText(Text(v.MainText[k]));
    QFont font = label->font();
    // The top two rows are bold, and only row 0 gets a border as well.
    font.setBold(i <= 1);
    label->setFont(font);
    // The text colour is chosen together with the background it stands on, and is not simply the
    // stored foreground.
    label->setStyleSheet(QStringLiteral("background-color: %1; color: %2;%3")
                             .arg(Rgb(v.MainBack[k]), Rgb(ReadableOn(v.MainFore[k], v.MainBack[k])),
                                  i == 0 ? QStringLiteral(" border: 1px solid black;") : QString()));
    label->setVisible(true);
  }
  for (int i = 0; i < SecLabelCount; ++i) {
    QLabel* label = secLabels_[static_cast<std::size_t>(i)];
    const auto k = static_cast<std::size_t>(i);
    label->setText(Text(v.SecText[k]));
    QFont font = label->font();
    // Headings are marked per label in the view, so bold type and border can fall on any of them,
    // unlike the fixed rows of the main list.
    font.setBold(v.SecHeading[k]);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("background-color: %1; color: %2;%3")
                             .arg(Rgb(v.SecBack[k]), Rgb(ReadableOn(v.SecFore[k], v.SecBack[k])),
                                  v.SecHeading[k] ? QStringLiteral(" border: 1px solid black;") : QString()));
    label->setVisible(v.SecVisible[k]);
  }
}

// Ties each dialog type to the name it is opened by. The last two names equal the dialogs' object
// names; the symbol key uses a shared constant.
void RegisterLeaderWindows() {
  RegisterModalDialog<FbAboutKEY>(SymbolKeyWindowName);
  RegisterModalDialog<FbValidAwards>("FbValidAwards");
  RegisterModalDialog<LEADERFORM>("LEADERFORM");
}

}  // namespace gv

/*
 * Shows the league's leader boards: a row of tabs, a frame of grids with pictures of the leaders,
 * and a strip of filters and report choices below. The contents live in the shared LeaderBoard
 * state; the handlers pass a choice to a boards function and, where the boards may change, call
 * Paint to redraw from the state. The grids and picture slots are made once by BuildFrame and then
 * shown, hidden and filled again for whichever tab is chosen. The state counts tabs, positions,
 * grids and slots from 1, while the widgets and vectors here count from 0, so indexes shift by one
 * at the border. Activate fits the window, refreshes the state and paints.
 */
#include "reports/windows/FbLeaders2023.h"
#include "platform/ReadableColours.h"
#include "platform/qt/TextFit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mainwindow/windows/DesignLayout.h"
#include "mainwindow/windows/DialogParts.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "mainwindow/windows/ProgramTexture.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "reports/leaders/LeaderBoardDisplay.h"
#include "reports/leaders/LeaderBoardState.h"
#include "season/Standings.h"
#include "league/SettingsHooks.h"

namespace gv {

namespace {

constexpr double DesignFontPoints = 8.0;

// The strip of lists and buttons under the leader frame, in design twips.
constexpr DesignRect Design[] = {
    {"SSTab1", 120, 60, 16560, 360},
    {"StatLabel", 120, 9200, 900, 240},
    {"LeaderZlist", 120, 9450, 1500, 315},
    {"ConferenceLabel", 120, 9850, 1500, 240},
    // Wide enough for the longest "Division:" choice a league's division names make; the
    // positions' list keeps room for three rows of its codes.
    {"ConferenceList", 120, 10100, 3400, 315},
    {"PositionsLabel", 3700, 9200, 1500, 240},
    {"PositionList", 3700, 9450, 3600, 1450},
    {"PosCommand(0)", 7400, 9450, 1400, 400},
    {"PosCommand(1)", 7400, 9950, 1400, 400},
    {"Frame2", 9000, 9150, 6000, 1900},
    {"CustomReportList", 9100, 9450, 2400, 1450},
    {"Command4", 11600, 9450, 1800, 400},
    {"Command5", 11600, 9950, 1800, 400},
    {"TopLabel", 13500, 9450, 1000, 240},
    {"PrimaryList", 14550, 9420, 1300, 315},
    {"SecondaryLabel", 13500, 9850, 1000, 240},
    {"SecondaryList", 14550, 9820, 1300, 315},
    {"VIEWCommand", 11600, 10450, 3300, 450},
    {"Command2", 15300, 10450, 1300, 450},
};

QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
// Rounds to the nearest pixel; the scaled sizes passed in need not be whole twips.
int Px(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }

// A control's rectangle in pixels from its edges, so controls that meet in twips meet in pixels.
QRect Rect(const FormControl& c) {
  const int left = Px(c.Left), top = Px(c.Top);
  return QRect(left, top, Px(c.Left + c.Width) - left, Px(c.Top + c.Height) - top);
}

// The red part is in the lowest byte and the blue in the third, the reverse of the usual hex
// notation. For example 0x004000 gives 0, 64, 0, the same green as the window's background.
QColor Colour(int32_t bgr) {
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QLabel* WhiteLabel(QWidget* parent, const char* name, const char* text) {
  auto* label = Named(new QLabel(QString::fromLatin1(text), parent), name);
  label->setStyleSheet(QStringLiteral("color: white;"));
  return label;
}

// Clearing drops the current choice, so it is set again afterwards; -1 leaves the box without one.
// Signals need no blocking here, as the window listens to activated, which only the user causes.
void FillCombo(QComboBox* box, const std::vector<std::string>& items, int chosen) {
  box->clear();
  for (const std::string& item : items) box->addItem(Text(item));
  box->setCurrentIndex(chosen);
}

}  // namespace

FbLeaders2023::FbLeaders2023(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbLeaders2023"));
  setWindowTitle(QString::fromLatin1(boards::LeaderBoardsCaption));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  DressWithProgramTexture(*this, true);
  QPalette green = palette();
  green.setColor(QPalette::Window, QColor(0, 64, 0));
  setPalette(green);
  setAutoFillBackground(true);

  // The board data is loaded before the captions, entries and sizes below are asked for.
  boards::Load();

  // A bare tab bar without pages: all tabs share the one LeaderFrame, and Paint changes what
  // stands in it.
  tabs_ = Named(new QTabBar(this), "SSTab1");
  for (const std::string& caption : boards::TabCaptionList()) tabs_->addTab(Text(caption));
  frame_ = Named(new QWidget(this), "LeaderFrame");
  WhiteLabel(this, "StatLabel", "Stat");
  statList_ = Named(new QComboBox(this), "LeaderZlist");
  WhiteLabel(this, "ConferenceLabel", "Conference");
  conferenceList_ = Named(new QComboBox(this), "ConferenceList");
  WhiteLabel(this, "PositionsLabel", "Positions");
  positionList_ = Named(new QListWidget(this), "PositionList");
  // In this mode a click switches one entry and leaves the others, so isSelected already tells the
  // new state when itemClicked arrives.
  positionList_->setSelectionMode(QAbstractItemView::MultiSelection);
  // The entries run from left to right and wrap into rows.
  positionList_->setFlow(QListView::LeftToRight);
  positionList_->setWrapping(true);
  auto* allPositions = NamedButton(this, "PosCommand(0)", "All Positions");
  auto* clearPositions = NamedButton(this, "PosCommand(1)", "Clear");
  auto* customFrame = Named(new QFrame(this), "Frame2");
  customFrame->setFrameShape(QFrame::Box);
  customFrame->setToolTip(QStringLiteral("Custom Report"));
  customReportList_ = Named(new QListWidget(this), "CustomReportList");
  customReportList_->setSelectionMode(QAbstractItemView::MultiSelection);
  auto* selectAll = NamedButton(this, "Command4", "Select &All Categories");
  auto* clearChoices = NamedButton(this, "Command5", "&Clear Choices");
  WhiteLabel(this, "TopLabel", "Top");
  primaryList_ = Named(new QComboBox(this), "PrimaryList");
  WhiteLabel(this, "SecondaryLabel", "Secondary");
  secondaryList_ = Named(new QComboBox(this), "SecondaryList");
  auto* view = NamedButton(this, "VIEWCommand", "Build/View Report");
  auto* exit = NamedButton(this, "Command2", "E&xit ");

  // The order matters: the row, 0 or 1, is what SelectStatKind receives and what StatKindIndex
  // sets again in Paint.
  statList_->addItems({QStringLiteral("Real"), QStringLiteral("Replay")});
  for (const std::string& e : boards::PositionEntries()) positionList_->addItem(Text(e));
  for (const std::string& c : boards::TabCaptionList()) customReportList_->addItem(Text(c));
  for (const std::string& e : boards::PrimaryEntries()) primaryList_->addItem(Text(e));
  for (const std::string& e : boards::SecondaryEntries()) secondaryList_->addItem(Text(e));
  BuildFrame();

  const boards::LeaderWindowSize size = boards::FitLeaderWindow();
  resize(Px(size.Width), Px(size.Height));
  PlaceDesignControls(*this, Design, size.ScaleX, size.ScaleY, DesignFontPoints);
  // The frame's position is scaled with the window, while its size is taken from LeaderBoard as it
  // stands.
  frame_->setGeometry(Px(boards::LeaderFrameDesignLeft * size.ScaleX), Px(boards::LeaderFrameDesignTop * size.ScaleY),
                      Px(LeaderBoard.FrameWidth), Px(LeaderBoard.FrameHeight));

  // Only the user's actions are connected; the window's own repaints change nothing.
  connect(tabs_, &QTabBar::tabBarClicked, this, [this](int index) {
    if (drawing_ || index < 0) return;
    boards::SelectTab(index);
    Paint();
  });
  connect(statList_, &QComboBox::activated, this, [this](int index) {
    if (drawing_) return;
    boards::SelectStatKind(index);
    Paint();
  });
  connect(conferenceList_, &QComboBox::activated, this, [this](int index) {
    if (drawing_) return;
    boards::SelectConference(index);
    Paint();
  });
  connect(positionList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (drawing_ || item == nullptr) return;
    // The first row, 0, is entry 1 in the state.
    boards::SetPositionSelected(positionList_->row(item) + 1, item->isSelected());
    Paint();
  });
  connect(allPositions, &QPushButton::clicked, this, [this] {
    boards::SelectAllPositions();
    Paint();
  });
  connect(clearPositions, &QPushButton::clicked, this, [this] {
    boards::ClearPositions();
    Paint();
  });
  connect(customReportList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (drawing_ || item == nullptr) return;
    // The list already shows the click, and nothing else on the window is redrawn for it; the
    // choice is only stored. The same goes for the Top and Secondary boxes below.
    boards::SetCustomReportSelected(customReportList_->row(item) + 1, item->isSelected());
  });
  connect(selectAll, &QPushButton::clicked, this, [this] {
    boards::SelectAllCategories();
    Paint();
  });
  connect(clearChoices, &QPushButton::clicked, this, [this] {
    boards::ClearChoices();
    Paint();
  });
  connect(primaryList_, &QComboBox::activated, this, [this](int index) {
    if (!drawing_) boards::SelectPrimary(index);
  });
  connect(secondaryList_, &QComboBox::activated, this, [this](int index) {
    if (!drawing_) boards::SelectSecondary(index);
  });
  connect(view, &QPushButton::clicked, this, [this] {
    // "Building report.." over the tabs while the report is written.
    pleaseWait_->adjustSize();
    // Centred across the window, with a third of the free height above it.
    pleaseWait_->move((width() - pleaseWait_->width()) / 2, (height() - pleaseWait_->height()) / 3);
    pleaseWait_->show();
    pleaseWait_->raise();
    // The frame is hidden while the report is built, leaving the message in its place.
    frame_->hide();
    // repaint draws at once. An ordinary update would wait for the event loop, which this handler
    // holds up, and the message could appear too late.
    repaint();
    boards::PrintMainBuildLeaderBoardReport();
    frame_->show();
    // Besides refreshing the boards, Paint takes the message away again, unless the state's
    // PleaseWaitFrame is visible.
    Paint();
  });
  connect(exit, &QPushButton::clicked, this, [this] { reject(); });
}

FbLeaders2023::~FbLeaders2023() = default;

// Makes every grid and picture slot the frame can need, all hidden, so that painting only fills
// and shows them. The order of creation counts: grid g is at g - 1 in grids_, and the four slot
// vectors hold the parts of slot s at the same index s - 1.
void FbLeaders2023::BuildFrame() {
  for (int g = 1; g <= LeaderTabGridCount; ++g) {
    auto* grid = new QTableWidget(frame_);
    grid->setObjectName(QStringLiteral("Grid(%1)").arg(g));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setFrameShape(QFrame::NoFrame);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->hide();
    // g is captured by value, so each grid reports its own number. The column does not matter: a
    // double click anywhere in the row counts.
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this, g](int row, int) { DoubleClickRow(g, row); });
    grids_.push_back(grid);
  }
  for (int s = 1; s <= LeaderPictureSlots; ++s) {
    auto* image = new QLabel(frame_);
    image->setObjectName(QStringLiteral("GridLeaderImage(%1)").arg(s));
    // The photo is stretched to the label's size, whatever its own proportions.
    image->setScaledContents(true);
    auto* name = new QLabel(frame_);
    name->setObjectName(QStringLiteral("LeaderLabel(%1)").arg(s));
    name->setAlignment(Qt::AlignCenter);
    name->setAutoFillBackground(true);
    auto* team = new QLabel(frame_);
    team->setObjectName(QStringLiteral("TeamLabel(%1)").arg(s));
    team->setAlignment(Qt::AlignCenter);
    team->setAutoFillBackground(true);
    auto* shape = new QFrame(frame_);
    shape->setObjectName(QStringLiteral("LeaderShape(%1)").arg(s));
    shape->setFrameShape(QFrame::Box);
    // The shape is raised above the slot's other parts when painted. Letting the mouse through
    // keeps the picture's tooltip working underneath.
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QWidget* w : std::initializer_list<QWidget*>{image, name, team, shape}) w->hide();
    images_.push_back(image);
    names_.push_back(name);
    teams_.push_back(team);
    shapes_.push_back(shape);
  }
  noGames_ = Named(new QLabel(QStringLiteral("No Games Played"), frame_), "NoGamesPlayedLabel");
  noGames_->setStyleSheet(QStringLiteral("color: white; font-size: 20pt;"));
  noGames_->hide();
  mainLeaderLabel_ = Named(new QLabel(frame_), "MainLeaderLabel");
  mainLeaderLabel_->setStyleSheet(QStringLiteral("color: white;"));
  mainLeaderLabel_->setAlignment(Qt::AlignCenter);
  mainLeaderLabel_->hide();
  pleaseWait_ = Named(new QLabel(QStringLiteral("Building report.."), this), "BuildingReportLabel");
  pleaseWait_->setStyleSheet(QStringLiteral("color: white; background: rgb(0, 64, 0); font-size: 16pt;"));
  pleaseWait_->hide();
}

void FbLeaders2023::Activate() {
  // The size is worked out afresh at every showing. Only the window and the frame follow it here;
  // the strip's controls keep the places the constructor gave them.
  const boards::LeaderWindowSize size = boards::FitLeaderWindow();
  resize(Px(size.Width), Px(size.Height));
  frame_->resize(Px(LeaderBoard.FrameWidth), Px(LeaderBoard.FrameHeight));
  // The state is refreshed before Paint, which reads it and computes no boards itself.
  boards::Activate();
  Paint();
}

void FbLeaders2023::Paint() {
  // While this is set, the handlers that test it ignore changes to the controls.
  drawing_ = true;
  const LeaderBoardState& b = LeaderBoard;
  tabs_->setCurrentIndex(b.ShownTab);
  statList_->setCurrentIndex(b.StatKindIndex);
  // When the state has no conference items yet, the standard entries stand in. Division d is at
  // row d + 2, so the loop below covers rows 3 to 20 and stops early when the list is shorter.
  FillCombo(conferenceList_, b.ConferenceItems.empty() ? boards::ConferenceEntries() : b.ConferenceItems,
            b.ConferenceIndex);
  // The entries of divisions without a name keep their places but are not offered.
  if (auto* rows = qobject_cast<QListView*>(conferenceList_->view()))
    for (int d = 1; d <= 18 && d + 2 < conferenceList_->count(); ++d) rows->setRowHidden(d + 2, !DivisionNamed(d));
  // item gives null past the end, so the list must hold at least LeaderPositionEntries rows, and
  // the custom report list at least LeaderTabCount.
  for (int e = 1; e <= LeaderPositionEntries; ++e) positionList_->item(e - 1)->setSelected(b.PositionSelected[e]);
  for (int e = 1; e <= LeaderTabCount; ++e) customReportList_->item(e - 1)->setSelected(b.CustomReportSelected[e]);
  primaryList_->setCurrentIndex(b.PrimaryIndex);
  secondaryList_->setCurrentIndex(b.SecondaryIndex);
  for (int g = 1; g <= LeaderTabGridCount; ++g) PaintGrid(g);
  PaintPictures();
  // A control the form does not have is treated as hidden, here and for the other labels.
  const FormControl* none = b.Form.Find("NoGamesPlayedLabel");
  noGames_->setVisible(none != nullptr && none->Visible);
  // The label takes the size of its text first, because the centring below uses its width.
  noGames_->adjustSize();
  noGames_->move((frame_->width() - noGames_->width()) / 2, frame_->height() / 3);
  if (const FormControl* main = b.Form.Find("MainLeaderLabel"); main != nullptr && main->Visible) {
    mainLeaderLabel_->setText(Text(main->Caption));
    mainLeaderLabel_->setGeometry(Rect(*main));
    mainLeaderLabel_->show();
  } else {
    mainLeaderLabel_->hide();
  }
  // The form's PleaseWaitFrame decides whether the "Building report.." label shows.
  const FormControl* wait = b.Form.Find("PleaseWaitFrame");
  pleaseWait_->setVisible(wait != nullptr && wait->Visible);
  drawing_ = false;
}

// Rebuilds grid g, counted from 1, from the state. A grid that is missing from the form or not
// visible there is only hidden; its old contents stay until it is next shown.
void FbLeaders2023::PaintGrid(int g) {
  QTableWidget* table = grids_[static_cast<std::size_t>(g - 1)];
  const LeaderBoardState& b = LeaderBoard;
  const FormControl* place = b.Form.Find("Grid", g);
  if (place == nullptr || !place->Visible) {
    table->hide();
    return;
  }
  const GridData& data = b.Grid[g];
  // The old items are deleted here, before the table takes its new size. setItem below hands each
  // new item over to the table, which then owns it.
  table->clearContents();
  table->setRowCount(data.Rows());
  table->setColumnCount(data.Cols());
  QFont font = table->font();
  font.setPointSizeF(std::max(b.GridFontSize, 6.0));
  table->setFont(font);
  // At least 10 pixels, so a strongly shrunk window still shows its rows.
  const int rowHeight = std::max(Px(boards::LeaderRowHeight()), 10);
  for (int r = 0; r < data.Rows(); ++r) {
    table->setRowHeight(r, rowHeight);
    for (int c = 0; c < data.Cols(); ++c) {
      auto* item = new QTableWidgetItem(Text(data.Text(r, c)));
      // Row 0 holds the headings and is set in bold.
      if (r == 0) {
        QFont bold = font;
        bold.setBold(true);
        item->setFont(bold);
      }
      // Column 1 keeps the usual left alignment; the others are set to the right.
      if (c != 1) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table->setItem(r, c, item);
    }
  }
  // A stored width of zero or less sets nothing, and the column keeps the width the table gives
  // it.
  for (int c = 0; c < data.Cols(); ++c)
    if (data.ColWidth(c) > 0) table->setColumnWidth(c, Px(data.ColWidth(c)));
  table->setGeometry(Rect(*place));
  table->show();
}

// Works in two passes. The first fills each visible slot from its four form controls and fits each
// label by itself; the second gives the names of one board a common face and size. The second
// needs the places and fonts set by the first, so they cannot be joined.
void FbLeaders2023::PaintPictures() {
  const LeaderBoardState& b = LeaderBoard;
  for (int s = 1; s <= LeaderPictureSlots; ++s) {
    const auto i = static_cast<std::size_t>(s - 1);
    const FormControl* pic = b.Form.Find("GridLeaderImage", s);
    const bool shown = pic != nullptr && pic->Visible;
    // The four parts of a slot follow the picture control alone; the visibility of the other three
    // in the form is not asked.
    for (QWidget* w : std::initializer_list<QWidget*>{images_[i], names_[i], teams_[i], shapes_[i]}) w->setVisible(shown);
    if (!shown) continue;
    const FormControl* name = b.Form.Find("LeaderLabel", s);
    const FormControl* team = b.Form.Find("TeamLabel", s);
    const FormControl* shape = b.Form.Find("LeaderShape", s);
    // The pixmap stays empty when there is no picture name, the path cannot be mapped or loading
    // fails. Setting it all the same clears the photo of the leader shown there before.
    QPixmap photo;
    if (!pic->Picture.empty())
      if (const auto host = MapPath(pic->Picture)) photo.load(QString::fromStdString(host->string()));
    images_[i]->setPixmap(photo);
    images_[i]->setToolTip(Text(pic->ToolTip));
    images_[i]->setGeometry(Rect(*pic));
    auto paintLabel = [](QLabel* label, const FormControl* c) {
      if (c == nullptr) return;
      label->setText(Text(c->Caption));
      // Fitted below from the label's first font at every showing: a long name takes a smaller
      // one, never a cut.
      QFont font = FontBeforeFitting(*label);
      if (!c->FontName.empty()) font.setFamily(QString::fromStdString(c->FontName));
      label->setFont(font);
      QPalette pal = label->palette();
      // A negative colour means none was set: white is used for the background and black for the
      // text. The text colour then goes through ReadableOn together with the background it will
      // stand on.
      const int32_t back = c->BackColor < 0 ? 0xFFFFFF : c->BackColor;
      pal.setColor(QPalette::WindowText, Colour(ReadableOn(c->ForeColor < 0 ? 0 : c->ForeColor, back)));
      pal.setColor(QPalette::Window, Colour(back));
      label->setPalette(pal);
      label->setGeometry(Rect(*c));
      // Fitting needs the final text, face and size of the label, so it follows all three. The
      // result is noted afterwards so that the next showing can start from the label's first font
      // and not from a shrunken one.
      FitLabelText(*label);
      NoteFittedFont(*label);
    };
    paintLabel(names_[i], name);
    paintLabel(teams_[i], team);
    if (shape != nullptr) {
      shapes_[i]->setGeometry(Rect(*shape));
      shapes_[i]->setStyleSheet(QStringLiteral("border: 1px solid %1;").arg(Colour(shape->BorderColor).name()));
      shapes_[i]->raise();
    }
  }
  // The names over one board's photos (a row of them side by side) are drawn alike: in the face
  // its longest name takes (a narrow one for a long name) and at the size every name of the
  // board fits at.
  std::vector<QLabel*> shown;
  // isHidden looks at the label's own flag. isVisible would also be false while the window itself
  // is not yet on screen, and a first painting would then find no names at all.
  for (QLabel* label : names_)
    if (!label->isHidden() && !label->text().isEmpty()) shown.push_back(label);
  // Ordered by row and then from left to right, so that the names of one board stand next to each
  // other in the vector.
  std::sort(shown.begin(), shown.end(), [](const QLabel* a, const QLabel* b) {
    return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
  });
  for (std::size_t first = 0; first < shown.size();) {
    std::size_t next = first + 1;
    // A name joins the board when it is in the same row and the gap before it is at most half the
    // previous label's width. With labels 100 wide at 0, 120 and 300, the first gap is 20 and
    // joins, while the second is 300 - 220 = 80, more than 50, and starts a new board.
    while (next < shown.size() && shown[next]->y() == shown[next - 1]->y() &&
           shown[next]->x() - (shown[next - 1]->x() + shown[next - 1]->width()) <= shown[next - 1]->width() / 2)
      ++next;
    std::vector<QLabel*> board(shown.begin() + static_cast<std::ptrdiff_t>(first), shown.begin() + static_cast<std::ptrdiff_t>(next));
    // Longest by number of characters, not by drawn width; among equals the first one counts.
    const QLabel* longest = *std::max_element(board.begin(), board.end(), [](const QLabel* a, const QLabel* b) {
      return a->text().size() < b->text().size();
    });
    const QString face = longest->font().family();
    for (QLabel* label : board)
      if (label->font().family() != face) {
        // Only the family changes here; the common size is settled by FitLabelGroup.
        QFont font = label->font();
        font.setFamily(face);
        label->setFont(font);
      }
    FitLabelGroup(board);
    // The fonts have changed since the first pass noted them, so they are noted again.
    for (QLabel* label : board) NoteFittedFont(*label);
    // next is always past first, so a name standing alone forms a board of one and the loop moves
    // on.
    first = next;
  }
}

void FbLeaders2023::DoubleClickRow(int grid, int row) {
  // The row is passed as the table counts it, with the headings as row 0.
  boards::OpenPlayerAt(grid, row);
  // The player window has closed: the boards regain the focus.
  if (isVisible()) Activate();
}

// Both Exit and Esc come here. The window is only hidden, so its widgets are there for the next
// Activate.
void FbLeaders2023::reject() {
  done(QDialog::Rejected);
  hide();
}

void RegisterFbLeaders2023() { RegisterModalDialog<FbLeaders2023>(boards::LeaderBoardsWindowName); }

}  // namespace gv

#include "roster/windows/ROSTERFORM.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>

#include "mainwindow/MainLayout.h"
#include "platform/ReadableColours.h"
#include "platform/WindowOpener.h"
#include "mainwindow/windows/DialogParts.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "mainwindow/windows/ProgramTexture.h"
#include "platform/Texts.h"
#include "platform/qt/GridTable.h"
#include "platform/qt/ListItems.h"
#include "platform/qt/TextFit.h"
#include "roster/PlayerNames.h"
#include "roster/RosterTeamTab.h"
#include "roster/CoachPassword.h"
#include "roster/RosterWindow.h"
#include "roster/RosterToolCommands.h"
#include "roster/windows/RosterStatDrawing.h"

namespace gv {

namespace {

// A label that runs an action when clicked.
class ClickLabel : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> onClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    QLabel::mousePressEvent(event);
    if (onClick) onClick();
  }
};

QString Q(const std::string& s) {
  // The model keeps the old toolkit's carriage returns; a label breaks its line at "\n".
  return QString::fromStdString(Cp1252ToUtf8(Replace(s, "\r", "\n")));
}

QColor StoredColor(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

int Px(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }
QRect PixelRect(const FormControl& c) { return QRect(Px(c.Left), Px(c.Top), Px(c.Width), Px(c.Height)); }

FormControl& M(const char* name, int index = 0) { return RosterWindow.Controls.At(name, index); }

// A control's colours; its text reads on what it is drawn on, its own back colour or else what
// its holder shows.
void Colour(QWidget& w, const FormControl& c) {
  // A button draws its own face, which the style paints from the palette (a style sheet's
  // background on a framed button is not drawn): its text reads on that face, in the team's
  // colour when the control has one, and it rests in the style's disabled colours.
  if (auto* button = qobject_cast<QAbstractButton*>(&w)) {
    QPalette palette = QApplication::palette(button);
    const QColor face = c.BackColor >= 0 ? StoredColor(c.BackColor) : palette.color(QPalette::Active, QPalette::Button);
    const QColor text = c.ForeColor >= 0 ? StoredColor(c.ForeColor) : palette.color(QPalette::Active, QPalette::ButtonText);
    if (c.BackColor >= 0) {
      palette.setColor(QPalette::Active, QPalette::Button, face);
      palette.setColor(QPalette::Inactive, QPalette::Button, face);
    }
    SetTextColour(palette, QPalette::ButtonText, ReadableOn(text, face), palette.color(QPalette::Disabled, QPalette::Button));
    if (!w.styleSheet().isEmpty()) w.setStyleSheet(QString());
    if (w.palette() != palette) w.setPalette(palette);
    return;
  }
  const QWidget* holder = w.parentWidget();
  const QColor drawnOn = c.BackColor >= 0 ? StoredColor(c.BackColor) : holder != nullptr ? ShownBackground(*holder) : QColor();
  const QColor text = c.ForeColor >= 0 ? StoredColor(c.ForeColor)
                      : holder != nullptr ? holder->palette().color(QPalette::WindowText)
                                          : QColor();
  const QColor readable = ReadableOn(text, drawnOn);
  QString style;
  if (c.ForeColor >= 0 || readable != text) style += QStringLiteral("color: %1;").arg(readable.name());
  if (c.BackColor >= 0) style += QStringLiteral("background-color: %1;").arg(StoredColor(c.BackColor).name());
  if (w.styleSheet() != style) w.setStyleSheet(style);
}

void ShowGrid(QTableWidget& table, const GridData& data, QColor fixedBack = QColor(), QColor fixedFore = QColor()) {
  const QSignalBlocker quiet(&table);
  table.setRowCount(data.Rows());
  table.setColumnCount(data.Cols());
  for (int c = 0; c < data.Cols(); ++c) {
    const int w = data.ColWidth(c);
    table.setColumnHidden(c, w == 0);
    if (w > 0) table.setColumnWidth(c, Px(w * RosterWindow.LayoutScaleX));
  }
  for (int r = 0; r < data.Rows(); ++r)
    for (int c = 0; c < data.Cols(); ++c) {
      auto* item = new QTableWidgetItem(Q(data.Text(r, c)));
      if ((r < data.FixedRows || c < data.FixedCols) && fixedBack.isValid()) {
        item->setBackground(fixedBack);
        item->setForeground(fixedFore);
      }
      table.setItem(r, c, item);
    }
}

QTableWidget* MakeGrid(QWidget* parent) {
  auto* g = new QTableWidget(parent);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->verticalHeader()->hide();
  g->horizontalHeader()->hide();
  g->setFont(QFont(QStringLiteral("Courier New")));
  return g;
}

void SetTabs(QTabBar& bar, const FormControl& c) {
  const QSignalBlocker quiet(&bar);
  if (bar.count() != static_cast<int>(c.Items.size())) {
    while (bar.count() > 0) bar.removeTab(0);
    for (const std::string& caption : c.Items) bar.addTab(Q(caption));
  }
  bar.setCurrentIndex(c.ListIndex);
}

// The least font size a caption is given to make it fit.
constexpr double RosterSmallestReadPoints = 6.5;

// The tab strips give each caption the room of one character beside it and a third of a line
// above and below it: the style's own padding is fixed pixels, which made the roster strip's 21
// tabs wider than the strip on a laptop's screen.
class RosterTabStripStyle final : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (widget != nullptr && (metric == PM_TabBarTabHSpace || metric == PM_TabBarTabVSpace)) {
      const QFontMetrics font(widget->font());
      return metric == PM_TabBarTabHSpace ? font.averageCharWidth() + 4 : std::max(4, font.height() / 3);
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

// The whole width the tabs of `bar` take side by side.
int RosterTabsWidth(const QTabBar& bar) {
  int width = 0;
  for (int i = 0; i < bar.count(); ++i) width += bar.tabRect(i).width();
  return width;
}

// Places a tab strip in the `width` it has: the window's font when every caption fits with its
// room, else the largest smaller font in which they do (down to a size still read), so no tab
// stands beyond the strip. The strip is as high as its tabs, never lower than `height`.
void PlaceRosterTabStrip(QTabBar& bar, int left, int top, int width, int height, bool fromBottom = false) {
  QFont font = bar.parentWidget() != nullptr ? bar.parentWidget()->font() : bar.font();
  for (;;) {
    if (bar.font() != font) bar.setFont(font);
    if (RosterTabsWidth(bar) <= width || font.pointSizeF() <= RosterSmallestReadPoints) break;
    font.setPointSizeF(std::max(RosterSmallestReadPoints, font.pointSizeF() - 0.5));
  }
  const int tall = std::max(height, bar.sizeHint().height());
  bar.setGeometry(left, fromBottom ? top + height - tall : top, width, tall);
}

// A label standing left of the list it names grows to its left, as far as its parent allows, to
// hold its text on one line rather than break it below its height.
void GrowRosterLabelLeft(QLabel& label) {
  const int needs = QFontMetrics(label.font()).horizontalAdvance(label.text()) + 2 * label.margin() +
                    2 * label.frameWidth() + 1;
  if (needs <= label.width()) return;
  QRect place = label.geometry();
  place.setLeft(std::max(0, place.right() + 1 - needs));
  label.setGeometry(place);
}

// Widens each shown column of `grids`, which show the same columns, to the widest text any of
// their shown rows holds there, measured in the font the cell is drawn in, with the room the
// item view leaves beside a cell's text. A column the layout made wider keeps its width; a grid
// whose columns then need more than its width scrolls sideways.
void FitRosterColumnsToTexts(std::initializer_list<QTableWidget*> grids) {
  QTableWidget& first = **grids.begin();
  const int margin = first.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &first) + 1;
  for (int c = 0; c < first.columnCount(); ++c) {
    if (first.isColumnHidden(c)) continue;
    int have = 0, needs = 0;
    for (QTableWidget* grid : grids) {
      if (c >= grid->columnCount()) continue;
      have = std::max(have, grid->columnWidth(c));
      const QFontMetricsF gridFont(grid->font());
      // The cell's rect leaves out the grid line at its right; a text a fraction of a pixel
      // wider than its room is drawn shortened, so the fractions count and a pixel is spare.
      const int line = grid->showGrid() ? 1 : 0;
      for (int r = 0; r < grid->rowCount(); ++r) {
        const QTableWidgetItem* item = grid->item(r, c);
        if (grid->isRowHidden(r) || item == nullptr) continue;
        QString text = item->text();
        while (!text.isEmpty() && text.back().isSpace()) text.chop(1);  // blanks after a text are not drawn
        if (text.isEmpty()) continue;
        const qreal advance = item->data(Qt::FontRole).isValid()
                                  ? QFontMetricsF(item->font()).horizontalAdvance(text)
                                  : gridFont.horizontalAdvance(text);
        needs = std::max(needs, static_cast<int>(std::ceil(advance)) + 2 * margin + line + 1);
      }
    }
    if (needs <= have) continue;
    for (QTableWidget* grid : grids)
      if (c < grid->columnCount()) grid->setColumnWidth(c, needs);
  }
}

// The roster grid's header row is a grid of its own above the grid: it shows as wide a stretch
// as the grid's own view (the grid's scroll bar takes room from it) and follows its scrolling.
class RosterHeaderFollower final : public QObject {
 public:
  RosterHeaderFollower(QTableWidget* grid, QTableWidget* header) : QObject(grid), grid_(grid), header_(header) {
    header->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->viewport()->installEventFilter(this);
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, header,
            [header](int x) { header->horizontalScrollBar()->setValue(x); });
    connect(grid->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { Follow(); });
  }
  void Follow() {
    const int width = grid_->viewport()->width() + 2 * header_->frameWidth();
    if (grid_->isVisible() && width > 2 * header_->frameWidth() && header_->width() != width)
      header_->resize(width, header_->height());
    header_->horizontalScrollBar()->setValue(grid_->horizontalScrollBar()->value());
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) Follow();
    return QObject::eventFilter(watched, event);
  }

 private:
  QTableWidget* grid_;
  QTableWidget* header_;
};

void ShowPicture(QLabel& label, const std::string& hostPath) {
  QPixmap picture;
  if (!hostPath.empty() && picture.load(QString::fromStdString(hostPath))) {
    label.setPixmap(picture.scaled(label.size(), Qt::KeepAspectRatio));
  } else {
    label.clear();
  }
}

// Which parent each control of the model stands in.
enum class Parent { Client, MasterTab, LineupPicture };

}  // namespace

template <class W>
W* ROSTERFORM::Add(W* widget, const char* name, int index) {
  widget->setObjectName(index == 0 ? QString::fromLatin1(name) : QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index));
  widgets_[{name, index}] = widget;
  return widget;
}

QWidget* ROSTERFORM::Find(const char* name, int index) const {
  const auto found = widgets_.find({name, index});
  return found == widgets_.end() ? nullptr : found->second;
}

ROSTERFORM::ROSTERFORM(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ROSTERFORM"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  // Its labels and boxes stand on the picture: their texts are white.
  DressWithProgramTexture(*this, true);
  menuBar_ = Named(new QMenuBar(this), "MenuBar");
  client_ = Named(new QWidget(this), "Client");
  BuildMenus();
  BuildControls();
  // "&Edit Names" stands outside the window; its access key still reaches it.
  auto* editNames = new QShortcut(QKeySequence(QStringLiteral("Alt+E")), this);
  editNames->setObjectName(QStringLiteral("EditNamesCommand"));
  connect(editNames, &QShortcut::activated, this, [this] { Act([] { RosterEditNamesCommand(); }); });
  statDrawing_ = std::make_unique<RosterStatDrawing>(client_, Find("PlayerPhotoBox"),
                                                     [this](const std::function<void()>& action) { Act(action); });
  // The tab strips stand on the window's dark texture, which they would take as their own
  // background under black captions: they keep the desktop's plain colours instead.
  auto* tabStyle = new RosterTabStripStyle;
  tabStyle->setParent(this);
  for (QTabBar* bar : findChildren<QTabBar*>()) {
    bar->setStyle(tabStyle);
    bar->setPalette(style()->standardPalette());
    bar->setAutoFillBackground(true);
    // A caption is shown whole or its tab scrolled into sight, never shortened.
    bar->setElideMode(Qt::ElideNone);
    bar->setUsesScrollButtons(true);
  }
  auto* grid = static_cast<QTableWidget*>(Find("Grid"));
  auto* header = static_cast<QTableWidget*>(Find("RosterGridHeader"));
  grid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  header->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  auto* follower = new RosterHeaderFollower(grid, header);
  followHeader_ = [follower] { follower->Follow(); };
}

ROSTERFORM::~ROSTERFORM() = default;

void ROSTERFORM::BuildMenus() {
  std::map<std::string, QMenu*> menus;
  for (const RosterMenuItem& item : RosterMenuItems()) {
    QMenu*& menu = menus[item.Menu];
    if (menu == nullptr) {
      // "Edit/Edit Roster": the submenu "Edit Roster" of the menu "Edit".
      const std::string path = item.Menu;
      const std::size_t cut = path.find('/');
      const std::string title = cut == std::string::npos ? path : path.substr(cut + 1);
      if (cut == std::string::npos) {
        menu = menuBar_->addMenu(QString::fromLatin1(title.c_str()));
      } else {
        QMenu*& parent = menus[path.substr(0, cut)];
        if (parent == nullptr) {
          parent = menuBar_->addMenu(QString::fromLatin1(path.substr(0, cut).c_str()));
          parent->setObjectName(QString::fromLatin1(path.substr(0, cut).c_str()));
        }
        menu = parent->addMenu(QString::fromLatin1(title.c_str()));
      }
      menu->setObjectName(QString::fromLatin1(title.c_str()));
    }
    const std::string name = item.Name;
    QAction* action = menu->addAction(QString::fromLatin1(item.Caption));
    action->setObjectName(QString::fromLatin1(item.Name));
    connect(action, &QAction::triggered, this, [this, name] {
      if (name == "EXITTEAMROSTER") return Leave();
      Act([name] { RunRosterMenuItem(name); });
    });
    menuItems_[name] = action;
  }
  playerMenu_ = menus["Player"];
}

void ROSTERFORM::BuildControls() {
  QWidget* client = client_;
  // The two tab strips and their panels.
  auto* master = Add(new QFrame(client), "MasterTab");
  static_cast<QFrame*>(master)->setFrameShape(QFrame::Box);
  auto* masterBar = Add(new QTabBar(master), "MasterTabBar");
  masterBar->setShape(QTabBar::RoundedSouth);
  connect(masterBar, &QTabBar::currentChanged, this, [this](int i) { Act([i] { MasterTabClick(i); }); });
  auto* rosterTabs = Add(new QTabBar(client), "ROSTERTAB");
  connect(rosterTabs, &QTabBar::currentChanged, this, [this](int i) { Act([i] { RosterTabClick(i); }); });
  auto* frame = Add(new QFrame(client), "RosterDisplayOptionsFrame");
  frame->setFrameShape(QFrame::Box);
  Add(new QFrame(client), "PlayerPhotoBox");
  Add(new QFrame(client), "TeamLabelShape");
  for (int i : {0, 1}) {
    auto* line = Add(new QFrame(client), "TeamAccentLine", i);
    line->setFrameShape(QFrame::HLine);
  }

  // The header.
  auto* teamButton = Add(new QPushButton(client), "TeamButton");
  teamButton->setAutoDefault(false);
  // The team's caption in its colours: a label to the user, which nothing presses.
  teamButton->setAttribute(Qt::WA_TransparentForMouseEvents);
  teamButton->setFocusPolicy(Qt::NoFocus);
  for (const char* name : {"StadiumLabel", "CoachLabel", "PlayoffModuleLabel", "PlayerCountLabel", "SALARYLabel"})
    Add(new QLabel(client), name);
  auto* gameDay = Add(new ClickLabel(client), "GameDayActiveLabel");
  gameDay->onClick = [this] { Act([] { RosterGameDayLabelClick(); }); };
  static_cast<QLabel*>(Find("GameDayActiveLabel"))->setText(QStringLiteral("Game Day Active List In Use"));
  for (const char* name : {"CoachImage", "LogoImage", "LogoImage2"}) Add(new QLabel(client), name);
  for (int n : {1, 2}) Add(new QLabel(client), "UniformImage", n);
  auto* teamList = Add(new QComboBox(client), "TeamList");
  connect(teamList, &QComboBox::activated, this, [this](int row) { Act([row] { TeamListClick(row); }); });

  // The roster grid and its header.
  auto* header = Add(MakeGrid(client), "RosterGridHeader");
  header->setSelectionMode(QAbstractItemView::NoSelection);
  connect(header, &QTableWidget::cellClicked, this, [this](int, int col) { Act([col] { RosterGridHeaderClick(col); }); });
  auto* grid = Add(MakeGrid(client), "Grid");
  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid, &QTableWidget::cellClicked, this, [this](int row, int) { Act([row] { RosterGridClick(row); }); });
  connect(grid, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
    if (!drawing_) RosterGridEnterCell(row);
  });
  connect(grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    Act([row] {
      RosterGridEnterCell(row);
      RosterGridDoubleClick();
    });
  });
  connect(grid, &QTableWidget::customContextMenuRequested, this, [this, grid](const QPoint& at) {
    const int row = grid->rowAt(at.y());
    RosterGridEnterCell(row);
    if (playerMenu_ != nullptr) playerMenu_->popup(grid->viewport()->mapToGlobal(at));
  });

  // The Team tab's schedule and ranking grids.
  auto* schedule = Add(MakeGrid(client), "ScheduleGrid");
  connect(schedule, &QTableWidget::cellClicked, this, [this](int row, int) { Act([row] { ScheduleGridClick(row); }); });
  auto* ranks = Add(MakeGrid(client), "RankGrid");
  ranks->setSelectionMode(QAbstractItemView::NoSelection);

  // The options.
  const std::pair<const char*, RosterOption> checks[] = {
      {"AgeCheck", RosterOption::Age},           {"DurabilityCheck", RosterOption::Durability},
      {"ValueCheck", RosterOption::Value},       {"PhotosCheck", RosterOption::Photos},
      {"STStarterCheck", RosterOption::StarterMark}, {"ViewAllPlayersCheck", RosterOption::ViewAllPlayers}};
  const char* const captions[] = {"Age", "Durability", "Value", "Photos", "S = Starter", "View All Players"};
  int k = 0;
  for (const auto& [name, option] : checks) {
    auto* box = Add(new QCheckBox(QString::fromLatin1(captions[k++]), client), name);
    const RosterOption o = option;
    connect(box, &QCheckBox::clicked, this, [this, o](bool on) { Act([o, on] { RosterOptionClick(o, on); }); });
  }
  for (int i : {1, 2}) {
    auto* option = Add(new QRadioButton(i == 1 ? QStringLiteral("Real") : QStringLiteral("Replay"), client), "StatsOption", i);
    connect(option, &QRadioButton::clicked, this, [this, i] { Act([i] { StatsOptionClick(i); }); });
  }
  const std::pair<const char*, const char*> clientButtons[] = {{"StatsCommand", "Stats"},
                                                               {"PlayAnalysisCommand", "Play Analysis"},
                                                               {"ModifyTeamCommand", "Modify Team"},
                                                               {"PLAYGAME", "Ok"}};
  for (const auto& [name, caption] : clientButtons) Add(NamedButton(client, name, caption), name);
  connect(static_cast<QPushButton*>(Find("PLAYGAME")), &QPushButton::clicked, this, [this] { Leave(); });
  for (const char* name : {"StatsCommand", "PlayAnalysisCommand", "ModifyTeamCommand"}) {
    const std::string command = name;
    connect(static_cast<QPushButton*>(Find(name)), &QPushButton::clicked, this,
            [this, command] { Act([command] { RunRosterMenuItem(command); }); });
  }

  // The lineup panel inside MasterTab.
  auto* ssTab = Add(new QTabBar(master), "SSTab1");
  connect(ssTab, &QTabBar::currentChanged, this, [this](int i) { Act([i] { SSTab1Click(i); }); });
  auto* picture = Add(new QFrame(master), "LineupPicture");
  for (const char* name : {"LineupLabel", "OffHelpLabel", "DefHelpLabel", "StCoverageHelpLabel", "OffenseBaseLabel",
                           "DefenseBaseLabel", "Label32", "SecondPuntReturnerAsterisk"}) {
    auto* label = Add(new QLabel(picture), name);
    label->setWordWrap(true);
  }
  static_cast<QLabel*>(Find("Label32"))->setText(QStringLiteral("Default 2-Rb"));
  static_cast<QLabel*>(Find("SecondPuntReturnerAsterisk"))->setText(QStringLiteral("* Deep returner"));
  for (const char* name : {"List9", "SpecialList", "OffenseList", "DefenseList"}) {
    auto* list = Add(new QListWidget(picture), name);
    list->setFont(QFont(QStringLiteral("Courier New")));
  }
  auto* list9 = static_cast<QListWidget*>(Find("List9"));
  connect(list9, &QListWidget::itemClicked, this, [this] { Act([] { RedoToolTips(); }); });
  connect(list9, &QListWidget::itemDoubleClicked, this,
          [this, list9](QListWidgetItem* item) { Act([row = list9->row(item)] { List9DoubleClick(row); }); });
  auto* special = static_cast<QListWidget*>(Find("SpecialList"));
  connect(special, &QListWidget::itemClicked, this,
          [this, special](QListWidgetItem* item) { Act([row = special->row(item)] { SpecialListClick(row); }); });
  connect(special, &QListWidget::itemDoubleClicked, this, [this] { Act([] { SpecialListDoubleClick(); }); });
  auto* offense = static_cast<QListWidget*>(Find("OffenseList"));
  connect(offense, &QListWidget::itemClicked, this,
          [this, offense](QListWidgetItem* item) { Act([row = offense->row(item)] { OffenseListClick(row); }); });
  auto* defense = static_cast<QListWidget*>(Find("DefenseList"));
  connect(defense, &QListWidget::itemClicked, this,
          [this, defense](QListWidgetItem* item) { Act([row = defense->row(item)] { DefenseListClick(row); }); });
  const std::pair<const char*, void (*)(int)> combos[] = {{"BasicOffenseList", &BasicOffenseListClick},
                                                          {"BasicDefenseList", &BasicDefenseListClick},
                                                          {"DefaultRbsetList", &DefaultRbsetListClick}};
  for (const auto& [name, handler] : combos) {
    auto* box = Add(new QComboBox(picture), name);
    auto* h = handler;
    connect(box, &QComboBox::activated, this, [this, h](int row) { Act([h, row] { h(row); }); });
  }
  static_cast<QComboBox*>(Find("DefaultRbsetList"))
      ->addItems({QStringLiteral("0 - none"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                  QStringLiteral("4"), QStringLiteral("5")});
  const std::tuple<const char*, const char*, void (*)()> panelButtons[] = {
      {"Command3", "Autofill Lineups", &AutofillTabCommand},
      {"Command4", "Clear Lineups", &ClearTabCommand},
      {"FlexCommand", "* Flexible Lineups(1-2)", &FlexLineupsCommand},
      {"GameplanCommand", "Game Plan", &RosterGamePlanCommand},
      {"BuildLineupsCommand", "Lineups", &BuildLineupsCommand},
      {"Command1", "Computer Depth", &ComputerDepthCommand},
      {"Command2", "Clear Depth", &ClearDepthCommand}};
  for (const auto& [name, caption, handler] : panelButtons) {
    auto* button = Add(NamedButton(master, name, caption), name);
    if (handler != nullptr) {
      auto* h = handler;
      connect(button, &QPushButton::clicked, this, [this, h] { Act(h); });
    }
  }
  const std::tuple<const char*, const char*, DepthGrid> depth[] = {{"SkillDepthTab", "SkillDepthGrid", DepthGrid::Skill},
                                                                   {"LineDepthTab", "LineDepthGrid", DepthGrid::Line},
                                                                   {"DefenseDepthTab", "DefenseDepthGrid", DepthGrid::Defense}};
  for (const auto& [tabName, gridName, which] : depth) {
    auto* bar = Add(new QTabBar(master), tabName);
    const std::string tab = tabName;
    connect(bar, &QTabBar::currentChanged, this, [this, tab](int i) {
      Act([tab, i] {
        RosterWindow.Controls.At(tab).ListIndex = i;
        DepthTabClick();
      });
    });
    auto* g = Add(MakeGrid(master), gridName);
    const DepthGrid w = which;
    connect(g, &QTableWidget::cellClicked, this, [this, w](int row, int col) { Act([w, row, col] { DepthGridClick(w, row, col); }); });
  }
}

void ROSTERFORM::Act(const std::function<void()>& action) {
  if (drawing_ || leaving_) return;
  const std::size_t opened = OpenedWindowRequests().size();
  action();
  if (!RosterWindow.Shown && isVisible()) {
    // The action left the window (the Exit item).
    leaving_ = true;
    accept();
    leaving_ = false;
    return;
  }
  if (OpenedWindowRequests().size() != opened) RosterWindowActivate();
  Redraw();
}

void ROSTERFORM::Activate() {
  RosterWindow.Shown = true;
  RosterWindowLoad();
  RosterWindowActivate();
  const int menuHeight = menuBar_->sizeHint().height();
  menuBar_->setGeometry(0, 0, Px(RosterWindow.WindowWidth), menuHeight);
  client_->setGeometry(0, menuHeight, Px(RosterWindow.WindowWidth), Px(RosterWindow.WindowHeight));
  setFixedSize(Px(RosterWindow.WindowWidth), Px(RosterWindow.WindowHeight) + menuHeight);
  Redraw();
}

void ROSTERFORM::Redraw() {
  drawing_ = true;
  const RosterWindowState& w = RosterWindow;
  setWindowTitle(Q(w.Caption));
  for (auto& [key, widget] : widgets_) {
    const FormControl* c = w.Controls.Find(key.first, key.second);
    if (c == nullptr) continue;
    if (key.first == "MasterTabBar") continue;
    widget->setGeometry(PixelRect(*c));
    widget->setVisible(c->Visible);
    widget->setEnabled(c->Enabled);
    if (!c->ToolTip.empty() || !widget->toolTip().isEmpty()) widget->setToolTip(Q(c->ToolTip));
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      if (key.first.find("Image") != std::string::npos) {
        ShowPicture(*label, c->Picture);
      } else if (key.first != "Label32" && key.first != "SecondPuntReturnerAsterisk" &&
                 key.first != "GameDayActiveLabel") {
        label->setText(Q(c->Caption));
      }
      Colour(*label, *c);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
      if (!c->Caption.empty()) button->setText(Q(c->Caption));
      Colour(*button, *c);
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
      const QSignalBlocker quiet(check);
      check->setChecked(c->Checked);
    } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
      const QSignalBlocker quiet(radio);
      radio->setChecked(c->Checked);
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
      SetListItems(*list, c->Items, c->ListIndex);
    } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
      if (key.first == "DefaultRbsetList") {
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(c->ListIndex);
      } else {
        SetListItems(*box, c->Items, c->ListIndex);
      }
    } else if (auto* bar = qobject_cast<QTabBar*>(widget)) {
      SetTabs(*bar, *c);
      // A strip's tabs stand on its top row.
      PlaceRosterTabStrip(*bar, Px(c->Left), Px(c->Top), Px(c->Width), Px(300 * RosterWindow.LayoutScaleY));
    }
  }
  // The design's room for a caption was measured in another desktop's font. Each fit starts
  // from the panel's font, so a caption shrunk in a small window grows again in a larger one.
  for (QAbstractButton* button : findChildren<QAbstractButton*>())
    if (button->parentWidget() == client_ || button->parentWidget() == Find("MasterTab")) {
      const QFont design = button->parentWidget()->font();
      FitButtonCaption(*button, RosterSmallestReadPoints, &design);
    }
  for (const char* name : {"OffenseBaseLabel", "DefenseBaseLabel", "Label32"})
    GrowRosterLabelLeft(*static_cast<QLabel*>(Find(name)));
  // The master tab's own strip stands at its bottom.
  if (auto* bar = static_cast<QTabBar*>(Find("MasterTabBar"))) {
    const FormControl& master = M("MasterTab");
    const QSignalBlocker quiet(bar);
    if (bar->count() == 0)
      for (const std::string& caption : master.Items) bar->addTab(Q(caption));
    bar->setCurrentIndex(master.ListIndex);
    const int h = Px(300 * RosterWindow.LayoutScaleY);
    PlaceRosterTabStrip(*bar, 0, Px(master.Height) - h, Px(master.Width), h, true);
  }
  // The grids.
  const FormControl& team = M("TeamButton");
  const QColor back = team.BackColor >= 0 ? StoredColor(team.BackColor) : QColor();
  const QColor fore = team.ForeColor >= 0 ? StoredColor(team.ForeColor) : QColor();
  // The roster grid's widths are the laid-out window's already; its own header row has height 0
  // and stands in the header grid above it.
  // The laid-out widths are the least a column gets: one too narrow for its header or a figure
  // in the grid's font is widened to it, in the grid and its header alike.
  auto* grid = static_cast<QTableWidget*>(Find("Grid"));
  auto* header = static_cast<QTableWidget*>(Find("RosterGridHeader"));
  ShowGridData(*grid, w.Grid);
  ShowGridData(*header, w.RosterGridHeader);
  // The headings' one row is as tall as the window lays out the header grid: a font whose
  // letters are taller takes a smaller size, so no heading loses its top or bottom.
  if (header->rowCount() > 0) {
    // The row is no taller than the grid shows, so its headings are centred in sight.
    const int shown = header->height() - 2 * header->frameWidth();
    if (shown > 4 && header->rowHeight(0) > shown) header->setRowHeight(0, shown);
    const int row = std::min(header->rowHeight(0), shown);
    QFont font = grid->font();
    while (row > 4 && CaptionLettersHeight(font) > row - 1 && font.pointSizeF() > 5) font.setPointSizeF(font.pointSizeF() - 0.25);
    if (header->font() != font) header->setFont(font);
  }
  FitRosterColumnsToTexts({grid, header});
  if (followHeader_) followHeader_();
  const std::pair<const char*, const GridData*> teamGrids[] = {{"ScheduleGrid", &w.ScheduleGrid},
                                                               {"RankGrid", &w.RankGrid}};
  for (const auto& [name, data] : teamGrids) {
    auto* table = static_cast<QTableWidget*>(Find(name));
    ShowGridData(*table, *data);
    FitRosterColumnsToTexts({table});
  }
  const std::pair<const char*, const GridData*> depthGrids[] = {{"SkillDepthGrid", &w.SkillDepthGrid},
                                                                {"LineDepthGrid", &w.LineDepthGrid},
                                                                {"DefenseDepthGrid", &w.DefenseDepthGrid}};
  for (const auto& [name, data] : depthGrids) {
    auto* table = static_cast<QTableWidget*>(Find(name));
    ShowGrid(*table, *data, back, fore);
    FitRosterColumnsToTexts({table});
  }
  // The menus.
  for (auto& [name, action] : menuItems_) {
    const FormControl* c = w.Controls.Find(name);
    if (c == nullptr) continue;
    action->setEnabled(c->Enabled);
    action->setVisible(c->Visible);
    action->setCheckable(c->Checked || action->isCheckable());
    action->setChecked(c->Checked);
    if (!c->Caption.empty()) action->setText(Q(c->Caption));
  }
  if (statDrawing_) statDrawing_->Draw();
  drawing_ = false;
}

void ROSTERFORM::Leave() {
  if (leaving_) return;
  leaving_ = true;
  LeaveRosterWindow();
  RosterWindow.Shown = false;
  accept();
  leaving_ = false;
}

void ROSTERFORM::reject() { Leave(); }

void ROSTERFORM::hideEvent(QHideEvent* event) {
  // However the window went, it is no longer shown: nothing saves through it now.
  RosterWindow.Shown = false;
  QDialog::hideEvent(event);
}

void RegisterRosterWindow() { RegisterModalDialog<ROSTERFORM>("ROSTERFORM"); }

}  // namespace gv

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

#include "platform/qt/GridTable.h"
#include "league/DataTree.h"
#include "mainwindow/LeagueFolderChoice.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/MainScreenState.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/windows/MAINMENU.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/qt/ScreenFit.h"
#include "season/PlayoffFolder.h"
#include "league/SettingsHooks.h"

namespace gv {
namespace {


QLabel* NamedLabel(QWidget* parent, const char* name, const char* caption = "") {
  auto* label = new QLabel(QString::fromUtf8(caption), parent);
  label->setObjectName(name);
  return label;
}

// A frame drawn around a label or picture (a shape of the window's design).
QFrame* NamedShape(QWidget* parent, const QString& name, const char* colour = "#ffffff") {
  auto* shape = new QFrame(parent);
  shape->setObjectName(name);
  shape->setAttribute(Qt::WA_TransparentForMouseEvents);
  shape->setStyleSheet(QString("QFrame#%1 { border: 1px solid %2; background: transparent; }").arg(name, colour));
  return shape;
}

QString ColourName(uint32_t rgb) { return QString("#%1").arg(rgb, 6, 16, QChar('0')); }

// Twips to whole pixels. Edges are converted, not sizes, so neighbours placed edge to edge
// in twips stay edge to edge in pixels.
int ToPixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }

// The control a layout name stands for: "MainCommand(3)" is the object "MainCommand_3".
QString ObjectNameOf(const std::string& layoutName) {
  QString name = QString::fromStdString(layoutName);
  const int open = name.indexOf('(');
  if (open < 0) return name;
  return name.left(open) + "_" + name.mid(open + 1, name.size() - open - 2);
}

// Sets what the layout sets of one control, converted once to pixels.
void ApplyBox(QWidget* widget, const ControlBox& box) {
  QRect r = widget->geometry();
  if (box.Left) r.moveLeft(ToPixels(*box.Left));
  if (box.Top) r.moveTop(ToPixels(*box.Top));
  if (box.Width) r.setWidth(std::max(0, ToPixels(box.Left.value_or(r.left() * TwipsPerPixel) + *box.Width) - r.left()));
  if (box.Height) r.setHeight(std::max(0, ToPixels(box.Top.value_or(r.top() * TwipsPerPixel) + *box.Height) - r.top()));
  widget->setGeometry(r);
  if (box.FontSize && !qobject_cast<QPushButton*>(widget)) {
    QFont font = widget->font();
    font.setPointSizeF(std::max(1.0, *box.FontSize));
    widget->setFont(font);
  }
  if (box.Visible) widget->setVisible(*box.Visible);
}

// A picture of the program folder, when the file is there.
QPixmap ProgramFolderPicture(const char* fileName) {
  const std::string folder = Folders.ProgramFolder.empty() ? DefaultProgramFolder() : Folders.ProgramFolder;
  const auto path = MapPath(folder + "\\" + fileName);
  if (!path || !QFile::exists(QString::fromStdString(path->string()))) return {};
  return QPixmap(QString::fromStdString(path->string()));
}

}  // namespace

// The main buttons, the labels, panels, lists and frames of the main screen and the splash
// panel, each named as the code refers to it.
void MAINMENU::CreateMainControls() {
  QWidget* central = centralWidget();
  central->setMouseTracking(true);
  central->installEventFilter(this);

  // The background texture, when the program folder has it.
  const QPixmap texture = ProgramFolderPicture("FootballTexture.jpg");
  if (!texture.isNull()) {
    QPalette palette = central->palette();
    palette.setBrush(QPalette::Window, QBrush(texture));
    central->setPalette(palette);
    central->setAutoFillBackground(true);
  }

  // Frames first, so the controls they surround draw over them.
  for (const char* name : {"YearLabelShape", "SeasonModeLabelShape", "GridvaneImageShape"})
    NamedShape(central, name, std::string(name) == "SeasonModeLabelShape" ? "#000000" : "#ffffff")->hide();

  for (int i = 0; i < MainCommandCount; ++i) {
    auto* button = new QPushButton(QString::fromUtf8(MainCommandCaptions[static_cast<size_t>(i)]), central);
    button->setObjectName(QString("MainCommand_%1").arg(i));
    button->setCheckable(true);
    button->setMouseTracking(true);
    button->installEventFilter(this);
    button->setGeometry(10 + i * 58, 10, 56, 28);
    connect(button, &QPushButton::clicked, this, [this, i] { OnMainCommand(i); });
    mainCommand_[static_cast<size_t>(i)] = button;
  }
  ApplyMainCommandLooks();

  for (const char* name : {"Picture1", "Picture2"}) {
    auto* panel = new QFrame(central);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::Box);
  }
  auto* picture1 = findChild<QWidget*>("Picture1");
  auto* picture2 = findChild<QWidget*>("Picture2");
  auto* scroll = new QScrollBar(Qt::Horizontal, picture1);
  scroll->setObjectName("StandingsScroll");
  auto* brackets = new QPushButton("Playoff Brackets", picture1);
  brackets->setObjectName("PlayoffBracketsCommand");
  brackets->hide();
  // The button does what the Playoffs menu's "Playoff Bracket" does: the brackets in a playoff
  // folder, the reason anywhere else.
  connect(brackets, &QPushButton::clicked, this, [this] { OnMenuCommand("ScheduledPlayoffGamesChartMenu"); });
  auto* chooser = new QComboBox(picture2);
  chooser->setObjectName("LeaderPictureList");

  for (const char* name : {"CurrentLabel", "LeagueFolderLabel", "YearLabel", "SeasonModeLabel", "MessageLabel",
                           "RecentLeaguesLabel"})
    NamedLabel(central, name);
  auto* current = findChild<QLabel*>("CurrentLabel");
  current->setAlignment(Qt::AlignCenter);
  current->installEventFilter(this);
  auto* folderLabel = findChild<QLabel*>("LeagueFolderLabel");
  folderLabel->setStyleSheet("QLabel { color: white; background: transparent; border: none; }");
  QFont plain = folderLabel->font();
  plain.setBold(false);
  folderLabel->setFont(plain);
  for (const char* name : {"YearLabel", "SeasonModeLabel"}) findChild<QLabel*>(name)->setAlignment(Qt::AlignCenter);
  findChild<QLabel*>("SeasonModeLabel")->installEventFilter(this);
  NamedLabel(central, "AlternateRealityModeLabel", " Alternate Reality Mode ")->hide();
  NamedLabel(central, "HideRealStatsLabel", "League Rules Set To Hide Real Stats")->hide();
  auto* recent = new QListWidget(central);
  recent->setObjectName("RecentList");
  // The chosen league opens after the click has finished: opening it fills the list again.
  connect(recent, &QListWidget::itemClicked, this, [this, recent](QListWidgetItem* item) {
    const int entry = RecentEntryAtRow(recent->row(item));
    QTimer::singleShot(0, this, [entry] { ClickMainRecentList(entry); });
  });

  // The product picture (shown by the activation once it has a picture).
  auto* product = NamedLabel(central, "GridvaneImage");
  product->setScaledContents(true);
  product->hide();

  // The opening-season picture with its season list, kept hidden.
  auto* opening = new QFrame(central);
  opening->setObjectName("OpeningPicture");
  NamedLabel(opening, "OpeningSeasonsLabel", "Seasons");
  auto* seasons = new QComboBox(opening);
  seasons->setObjectName("OpeningSeasonList");
  opening->hide();

  // The splash panel: its own frameless window over the main window, placed on the screen,
  // so it shows whole whatever the main window's size.
  auto* splash = new QFrame(this, Qt::Tool | Qt::FramelessWindowHint);
  splash->setObjectName("SplashPicture");
  splash->setStyleSheet("QFrame#SplashPicture { background-color: black; } QLabel { color: white; }");
  splash->setAutoFillBackground(true);
  splash->installEventFilter(this);
  auto* football = NamedLabel(splash, "SplashFootballImage");
  football->setScaledContents(true);
  auto* logo = NamedLabel(splash, "SplashTVMImage");
  logo->setScaledContents(true);
  NamedShape(splash, "MainMenuShape_0");
  NamedLabel(splash, "SplashLoadingLabel")->setAlignment(Qt::AlignRight | Qt::AlignTop);
  NamedLabel(splash, "Label1")->installEventFilter(this);
  splash->hide();
}

// The buttons draw their colours and font from the core's look of each.
void MAINMENU::ApplyMainCommandLooks() {
  for (int i = 0; i < MainCommandCount; ++i) {
    QAbstractButton* button = mainCommand_[static_cast<size_t>(i)];
    if (!button) continue;
    const MainButtonLook& look = MainLayout.MainCommandLook[static_cast<size_t>(i)];
    // A button that cannot act (while a game session holds the league) rests in faint text.
    QString more = QStringLiteral(" border: 1px solid #808080;");
    if (look.FontSize > 0) more += QString(" font-size: %1pt;").arg(look.FontSize);
    button->setStyleSheet(ControlColourRules(QStringLiteral("QPushButton"), QColor(ColourName(look.TextColor)),
                                             QColor(ColourName(look.BackColor)), more));
  }
}

void MAINMENU::ResizeMainMenu() {
  QWidget* central = centralWidget();
  if (!central) return;
  // The central area is the window's drawing area: lay it out before reading its size.
  if (layout()) layout()->activate();
  MainWindowFrame frame;
  frame.WidthTwips = central->width() * TwipsPerPixel;
  frame.HeightTwips = central->height() * TwipsPerPixel;
  frame.OuterWidthTwips = WindowFrame(*this).width() * TwipsPerPixel;
  frame.OuterHeightTwips = WindowFrame(*this).height() * TwipsPerPixel;
  frame.Maximised = isMaximized();
  frame.Minimised = isMinimized();
  if (!gv::ResizeMainMenu(frame)) return;

  for (int i = 0; i < MainCommandCount; ++i)
    if (QAbstractButton* button = mainCommand_[static_cast<size_t>(i)])
      button->setText(QString::fromUtf8(MainCommandCaptions[static_cast<size_t>(i)]));
  for (const auto& [name, box] : MainLayout.Controls) {
    QWidget* widget = nullptr;
    if (name.rfind("MainCommand(", 0) == 0)
      widget = MainCommand(std::stoi(name.substr(12)));
    else
      widget = findChild<QWidget*>(ObjectNameOf(name));
    if (widget) ApplyBox(widget, box);
  }
  ApplyMainCommandLooks();
  // A picture left out (no file yet) stays hidden with its frame.
  for (const char* picture : {"GridvaneImage"}) {
    auto* image = findChild<QLabel*>(picture);
    if (image && image->pixmap().isNull()) image->hide();
  }
}

void MAINMENU::LoadSplashScreen() {
  auto* splash = findChild<QWidget*>("SplashPicture");
  if (!splash) return;
  LayoutSplashPanel();
  // The panel is placed on the screen, from the screen's own corner.
  ControlBox onScreen = MainLayout.Splash.at("SplashPicture");
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    *onScreen.Left += screen->geometry().left() * TwipsPerPixel;
    *onScreen.Top += screen->geometry().top() * TwipsPerPixel;
  }
  ApplyBox(splash, onScreen);
  for (const auto& [name, box] : MainLayout.Splash)
    if (name != "SplashPicture")
      if (auto* widget = splash->findChild<QWidget*>(ObjectNameOf(name))) ApplyBox(widget, box);
  if (auto* loading = splash->findChild<QLabel*>("SplashLoadingLabel"))
    loading->setText(QString::fromStdString(MainLayout.SplashLoadingCaption));
  // The football picture lies behind the others; pictures not there yet are left out.
  for (const char* name : {"SplashFootballImage", "SplashTVMImage"}) {
    auto* image = splash->findChild<QLabel*>(name);
    if (image && image->pixmap().isNull()) image->hide();
  }
  if (auto* football = splash->findChild<QWidget*>("SplashFootballImage")) football->lower();
  // A tool window of the main window: it stays over it while shown.
  splash->show();
  Pause(1000);
}

void MAINMENU::HideSplashPanel() {
  if (auto* splash = findChild<QWidget*>("SplashPicture")) splash->hide();
}

QAbstractButton* MAINMENU::MainCommand(int index) const {
  if (index < 0 || index >= MainCommandCount) return nullptr;
  return mainCommand_[static_cast<size_t>(index)];
}

void MAINMENU::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  ResizeMainMenu();
  PaintNews();
}

bool MAINMENU::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Paint && watched == centralWidget()) {
    const QWidget* splash = findChild<QWidget*>("SplashPicture");
    if (splash == nullptr || splash->isHidden()) ++newsPaintsSeen_;
  }
  if (type == QEvent::MouseMove || type == QEvent::Enter) {
    for (int i = 0; i < MainCommandCount; ++i)
      if (watched == mainCommand_[static_cast<size_t>(i)]) {
        if (HoverMainCommand(i)) ApplyMainCommandLooks();
        return QMainWindow::eventFilter(watched, event);
      }
    // The background only: a move over a control that the control passed on is not one.
    if (watched == centralWidget() && type == QEvent::MouseMove &&
        !centralWidget()->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()) && HoverMainBackground())
      ApplyMainCommandLooks();
  } else if (type == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    const QString name = watched->objectName();
    if (name == "Label1") {
      ClickSplashHiddenLabel();
      return true;
    }
    if (name == "CurrentLabel") {
      ClickCurrentLeagueLabel();
      return true;
    }
    if (name == "SeasonModeLabel") {
      SeasonModeLabelClick();
      ApplyMenuStates();
      return true;
    }
    if (name == "SplashPicture") {
      HideSplashPanel();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace gv

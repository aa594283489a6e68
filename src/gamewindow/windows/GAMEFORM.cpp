#include "display/video/PlayVideo.h"
#include "gamewindow/windows/GAMEFORM.h"

#include "gamewindow/GameMenus.h"
#include "gamewindow/GameReports.h"
#include "gamewindow/windows/GameFormMenus.h"
#include "gamewindow/windows/GameFormPlayerCard.h"
#include "gamewindow/windows/GameOfficialsWindows.h"
#include "gamewindow/windows/GameTimeoutWindows.h"
#include "gamewindow/windows/GameFormSidePanels.h"
#include "gamewindow/DefensePanelEvents.h"
#include "gamewindow/DefensePanelForm.h"
#include "gamewindow/windows/GameFormDefenseFrame.h"
#include "league/CoachLoadServices.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QTableWidget>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <compare>
#include <limits>
#include <memory>
#include <vector>

#include "engine/GameState.h"
#include "display/GameScreenRefresh.h"
#include "session/DisplayState.h"
#include "display/scoreboard/Scoreboard.h"
#include "display/LineupGrids.h"
#include "session/SidePanels.h"
#include "engine/GameUi.h"
#include "gamewindow/GameWindowTimers.h"
#include "session/GameFormModel.h"
#include "gamewindow/InfoTabHandlers.h"
#include "gamewindow/GameWindowLifecycle.h"
#include "gamewindow/OffenseCallingEvents.h"
#include "session/GameWindowState.h"
#include "session/OffensePanelState.h"
#include "gamewindow/OffensePlayBoxEvents.h"
#include "gamewindow/manualentry/ManualEntryPanel.h"
#include "gamewindow/windows/FbManualEntryEdit.h"
#include "roster/LineupWindows.h"
#include "gamewindow/PlayCallingBox.h"
#include "league/SessionFlags.h"
#include "platform/WindowOpener.h"
#include "narration/GameSounds.h"
#include "narration/NarrationDisplay.h"
#include "narration/PlayAnalysisPanel.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Texts.h"
#include "platform/ReadableColours.h"
#include "platform/qt/FontFamilies.h"
#include "platform/qt/GridTable.h"
#include "platform/qt/InputBlock.h"
#include "platform/qt/ScreenFit.h"
#include "platform/qt/StockPictures.h"
#include "platform/qt/TextFit.h"

namespace gv {

namespace {

QPointer<GAMEFORM> g_window;

QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

// A scoreboard statistics line in its shorter forms, the least telling parts given up first:
// form 1 drops its padding and double blanks, form 2 shortens its heading ("Passing 38/59" to
// "Pass 38/59"), form 3 drops the yards' unit ("512 Yds" to "512"), form 4 the running and
// passing headings themselves (the line's place in the strip still tells which it is). Every
// form keeps all of the line's figures.
constexpr int StatisticsLineForms = 5;

QString StatisticsLineForm(const QString& line, int form) {
  QString text = line;
  if (form >= 1) text = text.simplified();
  if (form >= 2) {
    text.replace(QStringLiteral("Rushing "), QStringLiteral("Rush "));
    text.replace(QStringLiteral("Passing "), QStringLiteral("Pass "));
  }
  if (form >= 3) text.replace(QStringLiteral(" Yds"), QString());
  if (form >= 4 && (text.startsWith(QStringLiteral("Rush ")) || text.startsWith(QStringLiteral("Pass "))))
    text.remove(0, 5);
  return text;
}

// The first form of the line that fits `width` in `font` (the shortest when none does).
int FittingStatisticsLineForm(const QFont& font, const QString& line, int width) {
  const QFontMetrics metrics(font);
  int form = 0;
  while (form + 1 < StatisticsLineForms && metrics.horizontalAdvance(StatisticsLineForm(line, form)) > width) ++form;
  return form;
}

// A model colour (0xBBGGRR) as a Qt colour.
QColor ModelColour(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

bool HasWord(const std::string& name, const char* word) { return name.find(word) != std::string::npos; }

bool IsCombo(const std::string& name) {
  return IsOneOf(name, {"CoverPrefList", "CustomDepthList", "AnalysisVsList", "MECombo"});
}
bool IsList(const std::string& name) { return !IsCombo(name) && EndsWith(name, "List"); }
// The play analysis grids, drawn from the panel's cells (narration/PlayAnalysisPanel.h).
bool IsAnalysisGrid(const std::string& name) { return name == "Grid" || name == "ImpactGrid"; }
// The player markers' shapes, the field's drawn accents (the close-up's frame, yard ruler
// and ball locator) and the statistics boxes' borders.
bool IsMarkerShape(const std::string& name) {
  return name == "OShape" || name == "DShape" || name == "AccentShape" || name == "LiveGameStatsShape";
}
bool IsDisplayGrid(const std::string& name) {
  return IsOneOf(name, {"LineupGrid", "OutGrid", "InsetLineupGrid"}) || GameFormSidePanelIsGrid(name);
}

// A player marker's shape: a circle or a rectangle filled with the uniform colour and drawn
// round with the trim colour.
class MarkerShape final : public QWidget {
 public:
  explicit MarkerShape(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
  int32_t Shape = 0, Fill = -1, Outline = -1;
  double OutlineWidth = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int pen = std::max(1, static_cast<int>(OutlineWidth));
    painter.setPen(Outline >= 0 ? QPen(ModelColour(Outline), pen) : QPen(Qt::NoPen));
    painter.setBrush(Fill >= 0 ? QBrush(ModelColour(Fill)) : QBrush(Qt::NoBrush));
    const QRect r = rect().adjusted(pen / 2, pen / 2, -(pen + 1) / 2, -(pen + 1) / 2);
    if (Shape == 2 || Shape == 3) {
      painter.drawEllipse(r);
    } else {
      painter.drawRect(r);
    }
  }
};

// The cells and colours of a grid the display fills, nullptr for none.
const GridData* GridCells(const std::string& name, int index, const GridLook** look) {
  *look = nullptr;
  if (name == "ScoutGrid" && index == 0) {
    *look = &SidePanels.ScoutGrid.Look;
    return &SidePanels.ScoutGrid.Data;
  }
  if (index < 1) return nullptr;
  if (name == "InsetLineupGrid" && index >= 3 && index <= 4) return &Display.TiredPlayerLists[index - 2];
  if (index > 2) return nullptr;
  const DisplayGrid* grid = name == "LineupGrid"  ? &Display.LineupGrids[index]
                            : name == "OutGrid"   ? &Display.OutGrids[index]
                            : name == "InsetLineupGrid" ? &Display.InsetLineups[index]
                            : name == "UsageGrid" ? &SidePanels.UsageGrids[index]
                            : name == "YtdGrid"   ? &SidePanels.YtdGrids[index]
                                                  : nullptr;
  if (grid == nullptr) return nullptr;
  *look = &grid->Look;
  return &grid->Data;
}

}  // namespace

// ---- What the game shows on this window ----
class GameFormUi final : public GameUi {
 public:
  void SetFbPlayCallingBox() override {
    gv::SetFbPlayCallingBox();
    Paint();
  }
  void ShowCoinTossDisplay() override { Paint(); }
  void ShowPreGameWindow() override { OpenWindowByName("FbPreGame"); }
  bool PreGameWindowVisible() override { return WindowVisible("FbPreGame"); }
  void PlayNoticeSound(const std::string& fileName) override {
    Services().sound->PlayChannelFile(EffectPlayer, fileName);
  }
  // The try's continue button is not built yet: the game goes on at once, as for the computer.
  void WaitForExtraPointContinue() override {}
  void RefreshGameScreen() override {
    gv::RefreshGameScreen();
    Paint();
  }
  void RedrawField() override {
    gv::RedrawField();
    Paint();
  }
  void ScreenDrawn() override { Paint(); }
  void RestoreFieldAfterVideo() override {
    gv::RestoreFieldAfterVideo();
    Paint();
  }
  void ShowPlayCallFrames(bool offense, bool defense, bool specialTeams) override {
    GameForm.At("OffenseFrame").Visible = offense;
    GameForm.At("DefenseFrame").Visible = defense;
    GameForm.At("SpecialTeamsFrame").Visible = specialTeams;
    Paint();
  }
  void RaiseSpecialTeamsFrame() override {
    GameForm.BringToFront("SpecialTeamsFrame");
    Paint();
  }
  void CloseFinishedGame() override {
    for (const char* player : {EffectPlayer, CrowdPlayer, AmbiencePlayer0, AmbiencePlayer1}) {
      Services().sound->StopChannel(player);
    }
    GameSounds.AmbienceTimerEnabled = false;
    if (g_window) g_window->hide();
  }
  void DisplayLineupGrids() override {
    gv::DisplayLineupGrids();
    Paint();
  }
  void DisplayInsetLineups() override {
    gv::DisplayInsetLineups();
    Paint();
  }
  // The game-day decision windows (gamewindow/windows/GameOfficialsWindows.h).
  RefereeButton ShowRefereeWindow() override { return GameOfficialsShowReferee(); }
  ReplayVerdict ShowReplayChallenge() override { return GameOfficialsShowReplayChallenge(); }
  CoinTossButton ShowCoinToss() override { return GameOfficialsShowCoinToss(); }
  SecondHalfButton ShowSecondHalfChoice() override { return GameOfficialsShowSecondHalf(); }
  // The play clock's last seconds: the windows opened over the game close, each found by
  // its name among the program's windows.
  void CloseDefenseTimeoutQuestion() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* question = qobject_cast<FBDefenseTimeoutQuestion*>(w); question != nullptr && question->isVisible())
        question->CloseQuestion();
  }
  void CloseWindowOverGame(const std::string& name) override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->objectName().toStdString() == name) w->close();
  }
  void FollowPeerDecisions() override { FollowGameDecisionWindows(false); }
  void CloseDecisionWindows() override { FollowGameDecisionWindows(true); }
  void CloseWindowsOverGame() override {
    static const char* const names[] = {"STATREPORT", "GAMESETUP", "RARuvur2007",        "USAGEFORM",
                                        "PLAYERFORM", "FBScout",   "FbTranslationEditor"};
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible()) continue;
      const std::string name = w->objectName().toStdString();
      if (std::find(std::begin(names), std::end(names), name) != std::end(names)) w->close();
    }
  }

 private:
  static void Paint() {
    if (g_window) g_window->Repaint();
  }
};

// ---- The play-by-play lines on PbpLabel(0..50) ----
class GameFormNarrationView final : public NarrationBoxView {
 public:
  double MeasureTextWidth(const std::string& text) override {
    if (!g_window) return NarrationBoxView::MeasureTextWidth(text);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(std::max(1.0, Measure.FontSize));
    font.setBold(Measure.Bold);
    return QFontMetrics(font).horizontalAdvance(Text(text)) * TwipsPerPixel;
  }
  void LabelChanged(int i, bool /*now*/) override {
    const Label& l = Labels[i];
    FormControl& c = GameForm.At("PbpLabel", i);
    c.Caption = l.Caption;
    c.ForeColor = l.ForeColor;
    c.BackColor = l.Opaque ? l.BackColor : -1;
    c.Left = l.Left;
    // The lines start under the defence's heading as the window lays it out (its box may be
    // taller than the one the lines are laid out from): the first line never covers it.
    const FormControl& header = GameForm.At("PbpDefenseLabel");
    const double below = header.Visible ? header.Top + header.Height - Labels[0].Top : 0;
    c.Top = l.Top + std::max(0.0, below);
    c.Width = l.Width;
    c.Height = l.Height;
    c.FontSize = l.FontSize;
    c.FontBold = l.Bold;
    c.Visible = l.Visible;
    if (g_window) g_window->PaintControl("PbpLabel", i);
  }
  void MarkerChanged(int /*kind*/, bool /*now*/) override {}
  void BoxChanged() override {
    FormControl& box = GameForm.At("PbpPicture");
    box.ForeColor = BoxForeColor;
    box.BackColor = BoxBackColor;
    FormControl& header = GameForm.At("PbpDefenseLabel");
    header.Caption = Header.Caption;
    header.ForeColor = Header.ForeColor;
    header.BackColor = Header.BackColor;
    if (g_window) {
      g_window->PaintControl("PbpPicture", 0);
      g_window->PaintControl("PbpDefenseLabel", 0);
    }
  }
  void PrintOnCover(const std::string& line) override { CoverText += line + "\n"; }
  // The presentation holds the window from input while a play is shown, so no call arrives
  // meanwhile; the window keeps its colours. These are also the points where it waits, so what
  // it changed (cover, call labels, analysis panel) is drawn here.
  void WindowStateChanged() override {
    if (!g_window) return;
    g_window->SetTakesInput(WindowEnabled);
    if (Hourglass) g_window->setCursor(Qt::WaitCursor);
    else g_window->unsetCursor();
    g_window->Repaint();
  }
  void FieldMarkerChanged(int /*markerSide*/, int /*player*/, bool /*toFront*/) override {}
};

GAMEFORM::GAMEFORM(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("GAMEFORM"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  // Qt quietly substitutes a family it does not know, so the font list decides.
  if (FbGenericFootballImages.FontKnown == nullptr)
    FbGenericFootballImages.FontKnown = [](const std::string& family) {
      return FontFamilyKnown(QString::fromStdString(family));
    };
  inputBlock_ = new InputBlock(*this);
  canvas_ = new QWidget(this);
  canvas_->setObjectName(QStringLiteral("GameFormCanvas"));
  setCentralWidget(canvas_);
  canvas_->setMinimumSize(1, 1);
  const int width = static_cast<int>(GameFormDesignWidth / TwipsPerPixel);
  const int height = static_cast<int>(GameFormDesignHeight / TwipsPerPixel);
  // The design's proportions, as large as the free part of the screen allows: the layout
  // scales every control to the window's size.
  resize(ScaledToScreen(QSize(width, height + menuBar()->sizeHint().height())));
  GameWindow.GameFormWidthTwips = GameFormDesignWidth;
  GameWindow.GameFormHeightTwips = GameFormDesignHeight;
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
  g_window = this;
  // The field keeps its players' captions apart by the room their letters take as drawn here.
  GameForm.MeasureCaption = [this](const FormControl& c, double& width, double& height) {
    if (canvas_ == nullptr || canvas_->width() <= 0 || canvas_->height() <= 0) return false;
    QFont font = canvas_->font();
    if (!c.FontName.empty()) font.setFamily(Text(c.FontName));
    if (c.FontSize > 0) font.setPointSizeF(std::max(ReadableTextPoints(), c.FontSize));
    font.setBold(c.FontBold);
    const QFontMetrics metrics(font);
    const double outerW = GameWindow.GameFormWidthTwips > 0 ? GameWindow.GameFormWidthTwips : GameFormDesignWidth;
    const double outerH = GameWindow.GameFormHeightTwips > 0 ? GameWindow.GameFormHeightTwips : GameFormDesignHeight;
    width = metrics.horizontalAdvance(Text(Trim(c.Caption))) * outerW / canvas_->width();
    height = (metrics.ascent() + metrics.descent()) * outerH / canvas_->height();
    return true;
  };
  SetGameUi(std::make_shared<GameFormUi>());
  auto view = std::make_shared<GameFormNarrationView>();
  const FormControl* box = GameForm.Find("PbpPicture");
  view->WindowHeight = GameFormDesignHeight;
  if (box != nullptr) {
    view->BoxWidth = box->Width;
    view->BoxHeight = box->Height;
  }
  SetNarrationBoxView(view);
  // The play video lets events run after each step: the window shows the step, and takes no
  // clicks while the video holds it.
  VideoHooks.FrameShown = [view] {
    if (!g_window) return;
    g_window->SetTakesInput(view->WindowEnabled && !Video.GameFormDisabled);
    g_window->RepaintVideoControls();
  };
  GameWindowHooks.ActivateWindow = [] {
    if (g_window && g_window->isVisible()) g_window->Activate();
  };
  // The set-up window writes the spectator panel into the game window's controls before the
  // window is first shown, loading them then; what it wrote stays, and only the layout is
  // made again for the window's size.
  if (GameWindow.GameFormLoaded) GameWindowHooks.ResizeGameForm();
  else LoadGameForm();
  InstallGameFormPlayerCard(*this);
  Repaint();
  StartTimers();
}

void GAMEFORM::StartTimers() {
  auto every = [this](const char* name, int ms, auto tick) {
    auto* timer = new QTimer(this);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(ms);
    connect(timer, &QTimer::timeout, this, [timer, tick] { tick(timer); });
    timer->start();
  };
  every("Timer1", 1000, [](QTimer*) {
    PlayClockTick();
    if (g_window) g_window->PaintControl("PlayClockLabel", 0);
  });
  every("SpectatorTimer", 500, [](QTimer*) {
    SpectatorTick();
    if (g_window) g_window->Repaint();
  });
  // Switched on with the crowd ambience by the window's activation.
  every("AmbienceTimer", 5000, [](QTimer*) {
    if (GameSounds.AmbienceTimerEnabled) AmbienceTick();
  });
  every("ClockRunningTimer", 500, [](QTimer* timer) {
    const int next = ClockRunningTick();
    if (next > 0) timer->setInterval(next);
    if (g_window) {
      g_window->PaintControl("ClockRunningLabel", 0);
      g_window->PaintControl("DefenseClockRunningLabel", 0);
    }
  });
}

GAMEFORM::~GAMEFORM() {
  if (g_window == this) {
    g_window = nullptr;
    GameForm.MeasureCaption = nullptr;
  }
  SetGameUi(nullptr);
  SetNarrationBoxView(nullptr);
  VideoHooks.FrameShown = [] {};
  GameWindowHooks.ActivateWindow = [] {};
  GameWindow.GameFormShown = false;
  GameWindow.GameFormLoaded = false;
}

void GAMEFORM::Activate() {
  ActivateGameForm();
  Repaint();
}

bool GAMEFORM::TakesInput() const { return !inputBlock_->Blocked(); }

void GAMEFORM::SetTakesInput(bool takes) { inputBlock_->SetBlocked(!takes); }

int GAMEFORM::PixelsAcross(double twips) const {
  const double outer = GameWindow.GameFormWidthTwips > 0 ? GameWindow.GameFormWidthTwips : GameFormDesignWidth;
  return static_cast<int>(std::lround(twips * canvas_->width() / outer));
}

int GAMEFORM::PixelsDown(double twips) const {
  const double outer = GameWindow.GameFormHeightTwips > 0 ? GameWindow.GameFormHeightTwips : GameFormDesignHeight;
  return static_cast<int>(std::lround(twips * canvas_->height() / outer));
}

QWidget* GAMEFORM::Control(const std::string& name, int index) const {
  const auto found = controls_.find({name, index});
  return found == controls_.end() ? nullptr : found->second.widget;
}

void GAMEFORM::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    for (int k = 1; k <= 8; ++k) {
      auto* button = qobject_cast<QAbstractButton*>(Control("SpecialCommand", k));
      if (button != nullptr && button->isVisible() && button->isEnabled() && button->font().bold()) {
        button->click();
        return;
      }
    }
  }
  QMainWindow::keyPressEvent(event);
}

GAMEFORM::PaintedControl& GAMEFORM::Kept(const std::string& name, int index) {
  auto [found, made] = controls_.try_emplace({name, index});
  if (made) found->second.menu = GameFormIsMenu(name);
  return found->second;
}

GAMEFORM::WidgetLook GAMEFORM::LookOf(const QWidget& w) const {
  WidgetLook look;
  look.geometry = w.geometry();
  if (const QWidget* parent = w.parentWidget()) look.parentSize = parent->size();
  look.canvasSize = canvas_->size();
  look.outerWidth = GameWindow.GameFormWidthTwips;
  look.outerHeight = GameWindow.GameFormHeightTwips;
  look.font = w.font();
  look.palette = w.palette().cacheKey();
  look.hidden = w.isHidden();
  look.disabled = w.testAttribute(Qt::WA_ForceDisabled);
  look.autoFill = w.autoFillBackground();
  look.toolTip = w.toolTip();
  if (const auto* label = qobject_cast<const QLabel*>(&w)) {
    look.text = label->text();
    look.pixmap = label->pixmap().cacheKey();
    look.frameShape = label->frameShape();
    look.alignment = static_cast<int>(label->alignment());
  } else if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
    look.text = button->text();
    look.checked = button->isChecked();
  } else if (const auto* edit = qobject_cast<const QLineEdit*>(&w)) {
    look.text = edit->text();
  } else if (const auto* combo = qobject_cast<const QComboBox*>(&w)) {
    look.current = combo->currentIndex();
    look.count = combo->count();
    look.placeholder = combo->placeholderText();
  } else if (const auto* list = qobject_cast<const QListWidget*>(&w)) {
    look.current = list->currentRow();
    look.count = list->count();
    look.selection = list->selectionModel()->selection();
  }
  return look;
}

QMenu* GAMEFORM::Menu(const std::string& name) const {
  const auto found = menus_.find(name);
  if (found != menus_.end()) return found->second;
  // The menus of the quick, reports and help menus ("ZoomMenuTop" lies inside "Quick").
  return findChild<QMenu*>(QString::fromStdString(name));
}

QWidget* GAMEFORM::ParentWidget(const std::string& name, int index) {
  const std::string parent = GameFormParent(name, index);
  if (parent.empty()) return canvas_;
  const int element = GameFormSidePanelParentIndex(name, index);
  QWidget* w = Control(parent, element);
  if (w == nullptr) w = MakeWidget(parent, element);
  // The tabs' panels lie in the page under the tab strip, which they would otherwise cover.
  if (parent == "InfoTab")
    if (auto* page = w->findChild<QWidget*>(QStringLiteral("InfoTabPage"), Qt::FindDirectChildrenOnly)) return page;
  return w;
}

QWidget* GAMEFORM::MakeWidget(const std::string& name, int index) {
  QWidget* parent = ParentWidget(name, index);
  QWidget* w = nullptr;
  if (HasWord(name, "Command")) {
    auto* button = new QPushButton(parent);
    connect(button, &QPushButton::clicked, this, [name, index] {
      // The timeout, lineup and combination buttons, and a kicking-game button's choice.
      OffenseCallingButtonClick(name, index);
      if (name == "SpectatorPauseCommand") gv::SpectatorPauseCommand();
      if (name == "FgCommand") FgCommandClick();
      if (name == "PuntCommand") PuntCommandClick();
      if (name == "XPlayBoxCommand") XPlayBoxCommandClick();
      if (name == "MECommand") MECommand_Click(index);
      // The defence's "Man Match" is drawn as a button: it shows or hides the match-up box.
      if (name == "MatchCommandLabel") DefensePanelFormLabelClick(name, index);
      InfoTabHandlersClick(name, index);
      if (g_window) g_window->Repaint();
    });
    w = button;
  } else if (HasWord(name, "Check")) {
    auto* check = new QCheckBox(parent);
    // The manual-entry panel's checks: the core flips the model's mark and handles the click.
    if (name == "MECheck") {
      connect(check, &QCheckBox::clicked, this, [this, index] {
        ClickMECheck(index);
        Repaint();
      });
    } else {
      // The offence's tempo boxes and toggles: the new mark goes into the model first.
      connect(check, &QCheckBox::clicked, this, [this, name, index](bool ticked) {
        GameForm.At(name, index).Checked = ticked;
        OffenseCallingCheckClick(name, index);
        // The defence's checks (run support, rotation, automatic blitz).
        if (name == "RunSupportCheck") DefensePanelFormLabelClick(name, index);
        if (name == "RotateCoverageCheck") DefensePanelRotateCoverageClick(ticked);
        if (name == "AutoBlitzCheck") DefensePanelAutoBlitzClick(ticked);
        Repaint();
      });
    }
    w = check;
  } else if (name == "METext") {
    // The manual-entry panel's text boxes: every edit goes through the core's change handling.
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(3);
    edit->setAlignment(Qt::AlignCenter);
    connect(edit, &QLineEdit::textEdited, this, [this, index](const QString& text) {
      SetMEText(index, Utf8ToCp1252(text.toStdString()));
      Repaint();
    });
    w = edit;
  } else if (IsAnalysisGrid(name)) {
    auto* table = new QTableWidget(parent);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    // Rows and columns take the panel's sizes, however small the window.
    table->horizontalHeader()->setMinimumSectionSize(1);
    table->verticalHeader()->setMinimumSectionSize(1);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setShowGrid(false);
    table->setFrameShape(QFrame::NoFrame);
    w = table;
  } else if (IsMarkerShape(name)) {
    w = new MarkerShape(parent);
  } else if (IsDisplayGrid(name)) {
    auto* table = new QTableWidget(parent);
    // A lineup row, an inset lineup row or an "Out" row opens the player's window.
    connect(table, &QTableWidget::cellDoubleClicked, this, [this, name, index](int row, int) {
      OffenseCallingDoubleClick(name, index, row);
      Repaint();
    });
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    // Rows take the layout's height however small the window: a row the style makes taller
    // would push the last lineup rows out of sight behind scroll bars.
    table->verticalHeader()->setMinimumSectionSize(1);
    table->horizontalHeader()->setMinimumSectionSize(1);
    // The lineups' columns share the grid's width: no scroll bar across to take a row's room.
    if (name == "LineupGrid" || name == "InsetLineupGrid") {
      table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      table->setFrameShape(QFrame::NoFrame);
    }
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    w = table;
  } else if (IsCombo(name)) {
    auto* combo = new QComboBox(parent);
    // The manual-entry panel's combos: the pick goes to the core, which raises the handler.
    if (name == "AnalysisVsList") {
      connect(combo, qOverload<int>(&QComboBox::activated), this, [this, name, index](int row) {
        GameForm.At(name, index).ListIndex = row;
        OffenseCallingListClick(name, index);
        Repaint();
      });
    }
    // The match-up box's drop-downs (a receiver's cover preference and custom depth): the
    // pick goes to the defence's panel, which handles it as it does its lists' clicks.
    if (name == "CoverPrefList" || name == "CustomDepthList") {
      connect(combo, qOverload<int>(&QComboBox::activated), this, [this, name, index](int row) {
        if (DefensePanelFormListClick(name, index, row)) Repaint();
      });
    }
    if (name == "MECombo") {
      connect(combo, qOverload<int>(&QComboBox::activated), this, [this, index](int row) {
        if (MECombo(index).ListIndex == row) {
          MECombo_Click(index);
        } else {
          SetMEComboIndex(index, row);
        }
        Repaint();
      });
    }
    w = combo;
  } else if (IsList(name)) {
    auto* list = new QListWidget(parent);
    // The play lists: the row the user clicked goes into the model, then the core handles it.
    if (name == "MEList") {
      connect(list, &QListWidget::itemClicked, this, [this, index](QListWidgetItem* item) {
        const int row = item == nullptr ? -1 : item->listWidget()->row(item);
        if (MEList(index).ListIndex == row) {
          MEList_Click(index);
        } else {
          SetMEListIndex(index, row);
        }
        Repaint();
      });
    }
    if (IsOneOf(name, {"OffensePlatoonList", "SpecialFormationsList", "KeyedOffenseList"})) {
      connect(list, &QListWidget::itemClicked, this, [this, name, index](QListWidgetItem* item) {
        GameForm.At(name, index).ListIndex = item == nullptr ? -1 : item->listWidget()->row(item);
        OffenseCallingListClick(name, index);
        Repaint();
      });
    }
    // The defence's lists: the row goes to the defence's panel, which handles the click.
    connect(list, &QListWidget::itemClicked, this, [this, name, index](QListWidgetItem* item) {
      const int row = item == nullptr ? -1 : item->listWidget()->row(item);
      if (DefensePanelFormListClick(name, index, row)) Repaint();
    });
    if (name == "DefenseList") {
      connect(list, &QListWidget::itemDoubleClicked, this, [this, name, index](QListWidgetItem* item) {
        const int row = item == nullptr ? -1 : item->listWidget()->row(item);
        if (DefensePanelFormListClick(name, index, row, true)) Repaint();
      });
    }
    if (name == "PlayCallList" || name == "PlayList") {
      const auto picked = [name, index](QListWidgetItem* item) {
        FormControl& c = GameForm.At(name, index);
        c.ListIndex = item == nullptr ? -1 : item->listWidget()->row(item);
      };
      connect(list, &QListWidget::itemClicked, this, [this, name, index, picked](QListWidgetItem* item) {
        picked(item);
        if (name == "PlayCallList") PlayCallListClick(index);
        else PlayListClick();
        Repaint();
      });
      if (name == "PlayList") {
        connect(list, &QListWidget::itemDoubleClicked, this, [this, picked](QListWidgetItem* item) {
          picked(item);
          PlayListDoubleClick();
          Repaint();
        });
      }
    }
    w = list;
  } else if (name == "InfoTab") {
    // The information tabs: a frame holding the tabs' panels, its tab bar along the top.
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Box);
    auto* bar = new QTabBar(frame);
    bar->setObjectName(QStringLiteral("InfoTabBar"));
    bar->setExpanding(false);
    auto* page = new QWidget(frame);
    page->setObjectName(QStringLiteral("InfoTabPage"));
    // A user's click on a tab: the model takes the tab and the tab handling runs.
    connect(bar, &QTabBar::currentChanged, this, [this](int tab) {
      if (tab < 0) return;
      SelectInfoTab(tab);
      Repaint();
    });
    w = frame;
  } else if (HasWord(name, "Frame") || HasWord(name, "Picture") || name == "PlayListBox") {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Box);
    w = frame;
  } else {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    w = label;
  }
  w->setObjectName(QString::fromStdString(index == 0 ? name : name + "(" + std::to_string(index) + ")"));
  PaintedControl& kept = Kept(name, index);
  kept.widget = w;
  kept.depth = 0;
  for (const QWidget* up = parent; up != nullptr && up != canvas_; up = up->parentWidget()) ++kept.depth;
  // The grids and the photos are drawn from the game's grids and photo files as well as from
  // their entries: what they were drawn from is kept beside the entry. The printed panels are
  // drawn from the game's panels, the tabs' bar from the tab the user clicked.
  kept.drawnFrom = qobject_cast<QTableWidget*>(w) != nullptr || IsOneOf(name, {"PlayCallOpImage", "TeamAnalysisPlayerImage"});
  kept.settleable = !IsOneOf(name, {"GameStatsPicture", "HidePicture", "InfoTab"});
  if (qobject_cast<QLabel*>(w) != nullptr || qobject_cast<QFrame*>(w) != nullptr) {
    // Labels and pictures answer presses through the offence's calling controls.
    w->setProperty("gvName", QString::fromStdString(name));
    w->setProperty("gvIndex", index);
    w->installEventFilter(this);
  }
  return w;
}

bool GAMEFORM::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && watched->property("gvName").isValid()) {
    const std::string name = watched->property("gvName").toString().toStdString();
    const int index = watched->property("gvIndex").toInt();
    const bool left = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    if (OffenseCallingLabelClick(name, index, left)) {
      Repaint();
      return true;
    }
    if (left && DefensePanelFormLabelClick(name, index)) {
      Repaint();
      return true;
    }
    // A team's scoreboard name or logo pops up that team's menu at the mouse.
    GameReportHooks.PopUpTeamMenu = [](int side) {
      GAMEFORM* shown = LoadedGameForm();
      QMenu* menu = shown != nullptr ? shown->Menu(side == 1 ? "MainMenuVisitor" : "MainMenuHome") : nullptr;
      if (menu != nullptr) menu->popup(QCursor::pos());
    };
    if (left && InfoTabHandlersClick(name, index)) {
      Repaint();
      return true;
    }
    if (name == "FieldImage") {
      // The field pressed: the quick menu at the mouse, or the cards of the side clicked.
      const QPoint at = static_cast<QMouseEvent*>(event)->pos();
      const double across = PixelsAcross(1000) / 1000.0, down = PixelsDown(1000) / 1000.0;
      GameReportHooks.PopUpQuickMenu = [] {
        if (GAMEFORM* shown = LoadedGameForm()) PopUpGameFormQuickMenu(*shown);
      };
      FieldImageMouseDown(left ? 1 : 2, across > 0 ? at.x() / across : 0, down > 0 ? at.y() / down : 0);
      Repaint();
      return true;
    }
  }
  if (event->type() == QEvent::Enter && watched->property("gvName").isValid()) {
    const std::string name = watched->property("gvName").toString().toStdString();
    if (OffenseCallingMouseMove(name, watched->property("gvIndex").toInt())) Repaint();
    // The scoreboard's clock and the play-by-play box; the player card beside a marker, and the
    // field taking the card and box score away.
    if (InfoTabHandlersMouseMove(name, watched->property("gvIndex").toInt())) {
      Repaint();
    } else if (name == "OLab" || name == "DLab") {
      MarkerMouseOver(name == "OLab", watched->property("gvIndex").toInt());
      Repaint();
    } else if (name == "FieldPicture" || name == "FieldImage" || name == "Ostat") {
      FieldMouseOver(name);
      Repaint();
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void GAMEFORM::PaintControl(const std::string& name, int index) {
  const FormControl* c = GameForm.Find(name, index);
  if (c == nullptr) return;
  PaintControl(name, index, *c, Kept(name, index));
}

void GAMEFORM::PaintControl(const std::string& name, int index, const FormControl& entry, PaintedControl& kept) {
  if (kept.menu) return;
  QWidget* w = kept.widget;
  if (w == nullptr) w = MakeWidget(name, index);
  // A settled control whose entry, look (and grid or photo) are as its last painting left
  // them would be painted the same again.
  bool same = false;
  const SourceView source = kept.drawnFrom ? SourceOf(name, index) : SourceView{};
  if (kept.settleable) {
    same = kept.model == entry && (!kept.drawnFrom || kept.source.Same(source)) && kept.look == LookOf(*w);
    if (same && kept.settled) return;
  }
  const FormControl* c = &entry;
  QRect rect(PixelsAcross(c->Left), PixelsDown(c->Top), std::max(0, PixelsAcross(c->Width)),
             std::max(0, PixelsDown(c->Height)));
  // The window's units stretch a little differently across and down; a marker's circle or
  // square keeps its shape, centred where the model puts it.
  if (IsMarkerShape(name) && c->Width == c->Height) {
    const QPoint centre = rect.center();
    const int side = std::min(rect.width(), rect.height());
    rect.setSize(QSize(side, side));
    rect.moveCenter(centre);
  }
  if (w->geometry() != rect) w->setGeometry(rect);
  QFont font = w->font();
  if (!c->FontName.empty()) font.setFamily(Text(c->FontName));
  // Font sizes are points as the layout scaled them, never below the readable size (a small
  // screen scales the design's smallest texts past reading).
  if (c->FontSize > 0) font.setPointSizeF(std::max(ReadableTextPoints(), c->FontSize));
  font.setBold(c->FontBold);
  // A lineup grid keeps the smaller size its texts asked for while the design's size stays.
  if (qobject_cast<QTableWidget*>(w) != nullptr && c->FontSize > 0) {
    if (w->property("designPoints").toDouble() != font.pointSizeF()) {
      w->setProperty("designPoints", font.pointSizeF());
      w->setProperty("fittedPoints", QVariant());
    } else if (w->property("fittedPoints").toDouble() > 0) {
      font.setPointSizeF(w->property("fittedPoints").toDouble());
    }
  }
  // A button the layout gives no size of its own starts from the font it was made with, so a
  // caption shrunk to fit once does not leave the button small for good.
  if (qobject_cast<QAbstractButton*>(w) != nullptr && c->FontSize <= 0) {
    if (w->property("captionDesignPoints").toDouble() > 0) font.setPointSizeF(w->property("captionDesignPoints").toDouble());
    else w->setProperty("captionDesignPoints", font.pointSizeF());
  }
  w->setFont(font);
  QPalette palette = w->palette();
  // A label's text stands on its own background when the label fills it, else on its
  // holder's; one without a colour of its own takes the holder's text colour.
  // A button stands on the face its style draws, in its own back colour or the style's.
  const bool filled = c->BackColor >= 0 && !c->Transparent;
  // A player's caption stands on his marker's uniform colour, not on the grass around it.
  const FormControl* marker = name == "OLab" || name == "DLab" ? GameForm.Find(name == "OLab" ? "OShape" : "DShape", index)
                                                                : nullptr;
  const bool onMarker = !filled && marker != nullptr && marker->Visible && !marker->Transparent && marker->BackColor >= 0;
  const bool button = qobject_cast<QAbstractButton*>(w) != nullptr;
  const QColor drawnOn = c->BackColor >= 0 && (filled || button) ? ModelColour(c->BackColor)
                         : button                               ? palette.color(QPalette::Active, QPalette::Button)
                         : onMarker                             ? ModelColour(marker->BackColor)
                         : w->parentWidget() != nullptr         ? ShownBackground(*w->parentWidget())
                                                                : QColor();
  const QColor ownText = c->ForeColor >= 0 ? ModelColour(c->ForeColor)
                         : w->parentWidget() != nullptr ? w->parentWidget()->palette().color(QPalette::WindowText)
                                                        : QColor();
  const QColor fore = ReadableOn(ownText, drawnOn);
  if (c->ForeColor >= 0 || qobject_cast<QLabel*>(w) != nullptr) {
    // A control that cannot act (a toss button while the other side decides) rests faint.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
      SetTextColour(palette, role, fore, drawnOn);
  }
  if (c->BackColor >= 0) {
    palette.setColor(QPalette::Window, ModelColour(c->BackColor));
    palette.setColor(QPalette::Base, ModelColour(c->BackColor));
    palette.setColor(QPalette::Button, ModelColour(c->BackColor));
  }
  w->setAutoFillBackground(c->BackColor >= 0 && !c->Transparent);
  if (c->FixedPitch) {
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(font.pointSizeF());
    fixed.setBold(c->FontBold);
    w->setFont(fixed);
  }
  w->setPalette(palette);
  w->setEnabled(c->Enabled);
  if (const QString tip = Text(c->ToolTip); w->toolTip() != tip) w->setToolTip(tip);
  const QString caption = Text(c->Caption);
  if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && name == "PlayCallOpImage") {
    // The play box's photo: errors while loading leave the image empty. It is read from its
    // file only when the player shown changes: the window repaints often.
    const QVariant shown = QString::fromStdString(OffensePanel.PhotoPath);
    if (label->property("photo") != shown) {
      label->setProperty("photo", shown);
      QPixmap photo;
      if (const auto host = MapPath(OffensePanel.PhotoPath); host && !OffensePanel.PhotoPath.empty())
        photo.load(QString::fromStdString(host->string()));
      label->setScaledContents(true);
      label->setPixmap(photo);
    }
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    if (const QFrame::Shape frame = c->Border ? QFrame::Box : QFrame::NoFrame; label->frameShape() != frame)
      label->setFrameShape(frame);
    const Qt::Alignment across = c->Alignment == 2 ? Qt::AlignHCenter : c->Alignment == 1 ? Qt::AlignRight : Qt::AlignLeft;
    label->setAlignment(across | Qt::AlignVCenter);
    // A picture is read from its file only when it changes: the window repaints often.
    const QString picture = QString::fromStdString(c->Picture);
    const std::string stock = StockPicturePrefix;
    if (label->property("picture").toString() != picture) {
      label->setProperty("picture", picture);
      label->clear();
      if (c->Picture.rfind(stock, 0) == 0) {
        // A stock picture the program may not have: none shows then.
        label->setScaledContents(true);
        label->setPixmap(StockPicture(c->Picture.substr(stock.size())));
      } else if (!c->Picture.empty()) {
        const auto host = MapPath(c->Picture);
        label->setScaledContents(true);
        label->setPixmap(QPixmap(host ? QString::fromStdString(host->string()) : QString()));
      }
    }
    if (c->Picture.empty() && label->text() != caption) label->setText(caption);
    // The strip's small labels (wind, ticker, clock) are sized for the design's font: at
    // another window size a text keeps whole by taking a smaller font.
    // The grades grow to their lines instead (their text reaches the label broken into lines
    // only below, and fitting the unbroken text would shrink them to a speck).
    // A label wider than its panel (the play-by-play's defence line) keeps whole within it.
    if (c->Picture.empty() && name != "TeamRatingLabel") FitLabelTextInParent(*label);
    // The two teams' statistics lines of one kind (rushing, passing, net) are drawn alike: the
    // size one of them fits at is the other's too.
    if (name == "ScoreboardLabel" && index >= 12 && index <= 17) {
      const int otherIndex = index <= 14 ? index + 3 : index - 3;
      auto* other = qobject_cast<QLabel*>(Control(name, otherIndex));
      if (other != nullptr && other != label && other->font().pointSizeF() > 0 && label->font().pointSizeF() > 0) {
        QLabel* larger = other->font().pointSizeF() > label->font().pointSizeF() ? other : label;
        QFont alike = larger->font();
        alike.setPointSizeF(std::min(other->font().pointSizeF(), label->font().pointSizeF()));
        if (larger->font() != alike) larger->setFont(alike);
      }
      // On a crowded strip a line may not fit its box even at the smallest readable size: it
      // gives up its less telling parts in turn, never its last figures (which would be cut at
      // the box's end, beside the logo). The two teams' lines of one kind take the same form.
      if (!caption.trimmed().isEmpty()) {
        int form = FittingStatisticsLineForm(label->font(), caption, label->contentsRect().width());
        if (other != nullptr && other != label && other->isVisible())
          if (const QString line = Text(GameForm.At(name, otherIndex).Caption); !line.trimmed().isEmpty())
            form = std::max(form, FittingStatisticsLineForm(other->font(), line, other->contentsRect().width()));
        if (form > 0) {
          label->setText(StatisticsLineForm(caption, form));
          FitLabelTextInParent(*label);
        }
      }
    }
  } else if (auto* shape = dynamic_cast<MarkerShape*>(w)) {
    shape->Shape = c->Shape;
    shape->Fill = c->Transparent ? -1 : c->BackColor;
    shape->Outline = c->BorderColor;
    shape->OutlineWidth = c->BorderWidth;
    shape->setAutoFillBackground(false);
    shape->update();
  } else if (auto* table = qobject_cast<QTableWidget*>(w); table && IsAnalysisGrid(name)) {
    PaintAnalysisGrid(table, name == "Grid");
  } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
    PaintGrid(*table, name, index);
  } else if (auto* button = qobject_cast<QPushButton*>(w)) {
    button->setText(caption);
    // A caption wider than its button at this window's size ("No Play", "FG(99%)") takes a
    // smaller font rather than lose its ends.
    FitButtonCaption(*button);
  } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
    check->setText(caption);
    check->setChecked(c->Checked);
    FitButtonCaption(*check);
  } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
    QStringList items;
    for (const std::string& item : c->Items) items << Text(item);
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
    if (shown != items) {
      combo->clear();
      combo->addItems(items);
    }
    combo->setCurrentIndex(c->ListIndex);
    // A combo with no item chosen shows its own text ("None", "Any Player" ...).
    if (c->ListIndex < 0) combo->setPlaceholderText(caption);
    // The play box's small drop-downs ("4-3 Basic", "Basic" beside their arrows) take a smaller
    // font at this window's size rather than lose their ends.
    FitComboItems(*combo);
  } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    if (edit->text() != caption) edit->setText(caption);
  } else if (auto* list = qobject_cast<QListWidget*>(w)) {
    QStringList items;
    for (const std::string& item : c->Items) items << Text(item);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
    if (shown != items) {
      list->clear();
      list->addItems(items);
    }
    list->setCurrentRow(c->ListIndex);
    // A play or call wider than its list at this window's size takes a smaller font rather
    // than lose its end (a fixed-pitch list of columns keeps its size and scrolls).
    if (!c->FixedPitch) FitListItems(*list);
  }
  if (name == "InfoTab") PaintInfoTabBar(w, *c);
  PaintGameFormSidePanel(*this, name, index, w);
  bool visible = c->Visible;
  if (name == "TeamAnalysisPlayerImage" && visible) visible = PaintPhoto(static_cast<QLabel*>(w), index);
  w->setVisible(visible);
  if (kept.settleable) {
    WidgetLook after = LookOf(*w);
    kept.settled = same && after == kept.look;
    kept.look = std::move(after);
    if (!same) {
      kept.model = entry;
      if (kept.drawnFrom) kept.source.Keep(source);
    }
  }
}

void GAMEFORM::PaintAnalysisGrid(QTableWidget* table, bool analysis) {
  const PlayAnalysisPanelState& panel = PlayAnalysisPanel;
  const GridData& grid = analysis ? panel.Grid : panel.ImpactGrid;
  const double rowHeight = analysis ? panel.GridRowHeight : panel.ImpactRowHeight;
  table->setRowCount(grid.Rows());
  table->setColumnCount(grid.Cols());
  for (int col = 0; col < grid.Cols(); ++col)
    if (grid.ColWidth(col) >= 0) table->setColumnWidth(col, PixelsAcross(grid.ColWidth(col)));
  for (int row = 0; row < grid.Rows(); ++row) {
    if (rowHeight > 0) table->setRowHeight(row, std::max(1, PixelsDown(rowHeight)));
    for (int col = 0; col < grid.Cols(); ++col) {
      QString text = Text(grid.Text(row, col));
      QTableWidgetItem* item = table->item(row, col);
      if (item == nullptr) {
        item = new QTableWidgetItem;
        table->setItem(row, col, item);
      }
      // The labels are blank-padded to line up on their right ("    Kick", "  Fumble"): they
      // are drawn right-aligned without the blanks, which would take room as letters do and
      // cut a label in a narrow column.
      if (col == 0) {
        qsizetype lead = 0;
        while (lead < text.size() && text[lead] == QLatin1Char(' ')) ++lead;
        text.remove(0, lead);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      }
      if (item->text() != text) item->setText(text);
    }
  }
  QFont font = table->font();
  font.setFamily(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::Monospace);
  table->setFont(font);
  QPalette palette = table->palette();
  palette.setColor(QPalette::Window, Qt::black);  // the background outside the cells
  table->setPalette(palette);
  table->setAutoFillBackground(true);
}

bool GAMEFORM::PaintPhoto(QLabel* label, int index) {
  const std::string& path = index >= 1 && index <= 2 ? PlayAnalysisPanel.PhotoPaths[index] : std::string();
  if (path.empty()) return false;
  // Read from its file only when the player shown changes: the window repaints often.
  const QVariant shown = QString::fromStdString(path);
  if (label->property("photo") != shown) {
    label->setProperty("photo", shown);
    const std::optional<std::filesystem::path> host = MapPath(path);
    QPixmap photo;
    // A photo that cannot be read is skipped: its image stays hidden.
    const bool read = host && photo.load(QString::fromStdString(host->string()));
    label->setProperty("photoRead", read);
    if (!read) return false;
    label->setScaledContents(true);
    label->setPixmap(photo);
  }
  return label->property("photoRead").toBool();
}

GAMEFORM::SourceView GAMEFORM::SourceOf(const std::string& name, int index) {
  SourceView source;
  if (IsAnalysisGrid(name)) {
    const bool analysis = name == "Grid";
    source.grid = analysis ? &PlayAnalysisPanel.Grid : &PlayAnalysisPanel.ImpactGrid;
    source.rowHeight = analysis ? PlayAnalysisPanel.GridRowHeight : PlayAnalysisPanel.ImpactRowHeight;
  } else if (name == "PlayCallOpImage") {
    source.photo = &OffensePanel.PhotoPath;
  } else if (name == "TeamAnalysisPlayerImage") {
    if (index >= 1 && index <= 2) source.photo = &PlayAnalysisPanel.PhotoPaths[index];
  } else {
    source.grid = GridCells(name, index, &source.gridLook);
  }
  return source;
}

bool GAMEFORM::DrawnSource::Same(const SourceView& now) const {
  if (grid.has_value() != (now.grid != nullptr) || (now.grid != nullptr && !(*grid == *now.grid))) return false;
  if (!(gridLook == (now.gridLook != nullptr ? *now.gridLook : GridLook{}))) return false;
  return rowHeight == now.rowHeight && photo == (now.photo != nullptr ? *now.photo : std::string());
}

void GAMEFORM::DrawnSource::Keep(const SourceView& now) {
  if (now.grid != nullptr) grid = *now.grid;
  else grid.reset();
  gridLook = now.gridLook != nullptr ? *now.gridLook : GridLook{};
  rowHeight = now.rowHeight;
  photo = now.photo != nullptr ? *now.photo : std::string();
}

void GAMEFORM::PaintInfoTabBar(QWidget* frame, const FormControl& c) {
  auto* bar = frame->findChild<QTabBar*>(QStringLiteral("InfoTabBar"));
  if (bar == nullptr) return;
  // Only a user's click on a tab runs the tab handling, not the repaint's own changes.
  const QSignalBlocker quiet(bar);
  QStringList captions;
  for (const std::string& item : c.Items) captions << Text(item);
  QStringList shown;
  for (int i = 0; i < bar->count(); ++i) shown << bar->tabText(i);
  if (shown != captions) {
    while (bar->count() > 0) bar->removeTab(0);
    for (const QString& caption : captions) bar->addTab(caption);
  }
  // The tab the game chose.
  bar->setCurrentIndex(c.ListIndex >= 0 && c.ListIndex < bar->count() ? c.ListIndex : -1);
  PlanInfoTabWidths(*bar, frame->width());
  const int strip = bar->sizeHint().height();
  bar->setGeometry(0, 0, frame->width(), strip);
  bar->raise();
  if (auto* page = frame->findChild<QWidget*>(QStringLiteral("InfoTabPage"), Qt::FindDirectChildrenOnly))
    page->setGeometry(0, strip, frame->width(), std::max(0, frame->height() - strip));
}

void GAMEFORM::PlanInfoTabWidths(QTabBar& bar, int room) {
  // The plan holds while the panel's width, the font and the captions stay as they are.
  QStringList captions;
  for (int i = 0; i < bar.count(); ++i) captions << bar.tabText(i);
  // The panel's font is the design's; the bar's own may be a planned smaller one.
  const QFont design = bar.parentWidget() != nullptr ? bar.parentWidget()->font() : bar.font();
  const QString key = QStringLiteral("%1|%2|%3").arg(room).arg(design.toString(), captions.join('|'));
  if (bar.property("tabPlan").toString() == key) return;
  // A tab shows its whole caption or none: never an elided stub.
  bar.setElideMode(Qt::ElideNone);
  bar.setUsesScrollButtons(true);
  // All the tabs share the panel's width: the captions in the font's own sizes, with as much
  // room around each as the width leaves (at least a little); a panel too narrow even for
  // that takes a smaller font, and past the least readable size the strip scrolls. The style
  // closes each tab with its frame lines a few pixels inside the tab's box on the right, over
  // the right padding, and the first tab's left edge a little inside too: those sides get the
  // pixels more, or a caption that fits its text room ("Sct") runs into its tab's frame.
  constexpr int FrameInsideRight = 3;
  constexpr int FirstFrameInsideLeft = 2;
  const double designPoints = design.pointSizeF() > 0 ? design.pointSizeF() : 8;
  bool fits = false;
  for (double points = designPoints; !fits && points >= std::max(5.0, 0.7 * designPoints) - 0.01; points -= 0.5) {
    for (int pad = 12; pad >= 2; --pad) {
      const QString sheet = QStringLiteral(
                                "QTabBar { font-size: %1pt; } QTabBar::tab { padding: 2px %2px 2px %3px; } "
                                "QTabBar::tab:first { padding-left: %4px; }")
                                .arg(points)
                                .arg(pad + FrameInsideRight)
                                .arg(pad)
                                .arg(pad + FirstFrameInsideLeft);
      if (bar.styleSheet() != sheet) bar.setStyleSheet(sheet);
      bar.ensurePolished();
      if (bar.sizeHint().width() <= room) {
        fits = true;
        break;
      }
    }
  }
  bar.setProperty("tabPlan", key);
}

void GAMEFORM::RepaintEverything() {
  for (auto& [key, kept] : controls_) kept.settled = false;
  Repaint();
}

void GAMEFORM::RaiseInStackingOrder(const std::vector<std::pair<int32_t, QWidget*>>& stacking, StackingPlan& plan) {
  // The same stacking of the same widgets in the same holders as last time: the same order.
  bool asked = plan.asked.size() == stacking.size();
  for (std::size_t i = 0; asked && i < stacking.size(); ++i) {
    const auto& [z, w, parent] = plan.asked[i];
    asked = z == stacking[i].first && w == stacking[i].second && parent == stacking[i].second->parentWidget();
  }
  if (!asked) {
    plan.asked.clear();
    for (const auto& [z, w] : stacking) plan.asked.emplace_back(z, w, w->parentWidget());
    std::vector<std::pair<int32_t, QWidget*>> sorted = stacking;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    plan.byParent.clear();
    for (const auto& [z, w] : sorted) {
      QWidget* parent = w->parentWidget();
      auto group = std::find_if(plan.byParent.begin(), plan.byParent.end(), [parent](const auto& g) { return g.first == parent; });
      if (group == plan.byParent.end()) group = plan.byParent.insert(plan.byParent.end(), {parent, {}});
      group->second.push_back(w);
    }
  }
  // Raising puts a widget last among its parent's children, so raising a parent's widgets in
  // turn leaves them last in that order. Where they stand so already (and are made), the
  // raising would move nothing: that parent's widgets are left as they are.
  for (const auto& [parent, widgets] : plan.byParent) {
    bool inOrder = parent != nullptr;
    if (inOrder) {
      const QObjectList& children = parent->children();
      const qsizetype first = children.size() - static_cast<qsizetype>(widgets.size());
      inOrder = first >= 0;
      const bool parentMade = parent->testAttribute(Qt::WA_WState_Created);
      for (std::size_t i = 0; inOrder && i < widgets.size(); ++i) {
        inOrder = children[first + static_cast<qsizetype>(i)] == widgets[i] &&
                  (widgets[i]->testAttribute(Qt::WA_WState_Created) || !parentMade);
      }
    }
    if (inOrder) continue;
    for (QWidget* w : widgets) w->raise();
  }
}

void GAMEFORM::Repaint() {
  if (painting_) return;
  painting_ = true;
  GameFormDefenseFrameBeforePaint();
  // Each control beside what the window keeps of it, found by walking the model and the kept
  // records together (both in the same order) rather than by looking each name up.
  struct Painting {
    const ControlKey* key;
    const FormControl* control;
    PaintedControl* kept;
  };
  const auto& controls = GameForm.Controls();
  std::vector<Painting> order;
  order.reserve(controls.size());
  auto kept = controls_.begin();
  for (const auto& [key, control] : controls) {
    std::weak_ordering place = std::weak_ordering::less;
    while (kept != controls_.end() && (place = kept->first <=> key) < 0) ++kept;
    if (kept == controls_.end() || place != 0) {
      kept = controls_.emplace_hint(kept, key, PaintedControl{});
      kept->second.menu = GameFormIsMenu(key.first);
    }
    order.push_back({&kept->first, &control, &kept->second});
  }
  // Every widget is made first (each inside what holds it), so that the painting can go from
  // the holders down to what they hold: a control's painting reads its holder's size (a label's
  // font fits the part of it the holder shows), which must already be what this painting leaves.
  // Painted the other way round, a label fits its text to its holder's old size, and nothing
  // paints it again once the holder has changed.
  int deepest = 0;
  for (const Painting& p : order) {
    if (p.kept->menu) continue;
    if (p.kept->widget == nullptr) MakeWidget(p.key->first, p.key->second);
    deepest = std::max(deepest, p.kept->depth);
  }
  for (int depth = 0; depth <= deepest; ++depth)
    for (const Painting& p : order)
      if (p.kept->depth == depth) PaintControl(p.key->first, p.key->second, *p.control, *p.kept);
  // Then the stacking order.
  std::vector<std::pair<int32_t, QWidget*>> stacking;
  stacking.reserve(order.size());
  if (controls.size() == order.size()) {
    for (const Painting& p : order)
      if (p.kept->widget != nullptr) stacking.emplace_back(p.control->ZOrder, p.kept->widget);
  } else {
    // The painting added controls to the model: they stack too.
    for (const auto& [key, control] : controls)
      if (QWidget* w = Control(key.first, key.second)) stacking.emplace_back(control.ZOrder, w);
  }
  // The scoreboard strip stands over everything else of the window: the upright field scrolls
  // up under it, and no marker or caption of the field is drawn over the score.
  if (QWidget* strip = Control("Picture1"))
    for (auto& [z, w] : stacking)
      if (w == strip) z = std::numeric_limits<int32_t>::max();
  // The man coverage box the user opens on the field stands over the field's markers and
  // names, which the field brings to the front as the players move, and under the strip.
  if (QWidget* box = Control("MatchupPicture"))
    for (auto& [z, w] : stacking)
      if (w == box) z = std::numeric_limits<int32_t>::max() - 1;
  RaiseInStackingOrder(stacking, stacking_);
  GameFormDefenseFrameAfterPaint(*this);
  PaintGameFormPlayerCard(*this);
  PaintMenus();
  MarkSpectatorWait();
  // The scoreboard's title, once the strip has been drawn.
  if (!ScoreboardView.WindowTitle.empty()) setWindowTitle(Text(ScoreboardView.WindowTitle));
  painting_ = false;
}

void GAMEFORM::MarkSpectatorWait() {
  auto* button = qobject_cast<QPushButton*>(Control("SpectatorPauseCommand", 0));
  if (button == nullptr) return;
  const bool waits = SpectatorWaitsForUser() && button->isVisible();
  if (button->isDefault() != waits) button->setDefault(waits);
  if (!waits) {
    spectatorWaitMarked_ = false;
    return;
  }
  if (spectatorWaitMarked_) return;
  spectatorWaitMarked_ = true;
  button->setFocus(Qt::OtherFocusReason);
}

void GAMEFORM::PaintMenus() {
  // The play clock starts and stops, and the play moves on, between paints: the items that
  // can act only at some points of the game follow it here.
  UpdateStateMenus();
  struct TopMenu {
    const char* name;
    const char* items;
    int first, last;
  };
  static const TopMenu tops[] = {
      {"GameMenuOptions", "GameMenuOptionsSUB", 1, 7},   {"MainMenuVisitor", "MainMenuVisitorSUB", 1, 5},
      {"MainMenuHome", "MainMenuHomeSUB", 1, 5},         {"InternetGameMenu", "GameMenuInternetSUB", 1, 6},
  };
  for (const TopMenu& top : tops) {
    const FormControl* title = GameForm.Find(top.name);
    if (title == nullptr) continue;
    QMenu*& menu = menus_[top.name];
    if (menu == nullptr) {
      menu = menuBar()->addMenu(QString());
      menu->setObjectName(QString::fromLatin1(top.name));
    }
    menu->setTitle(Text(title->Caption));
    menu->menuAction()->setEnabled(title->Enabled);
    menu->menuAction()->setVisible(title->Visible);
    const auto actions = menu->actions();
    int position = 0;
    for (int i = top.first; i <= top.last; ++i) {
      const FormControl* item = GameForm.Find(top.items, i);
      if (item == nullptr) continue;
      QAction* action = position < actions.size() ? actions[position] : nullptr;
      if (action == nullptr) {
        action = menu->addAction(QString());
        const std::string items = top.items;
        connect(action, &QAction::triggered, this, [this, items, i] { MenuChoice(items, i); });
      }
      ++position;
      action->setText(Text(item->Caption));
      action->setEnabled(item->Enabled);
      action->setVisible(item->Visible && !item->Caption.empty());
    }
  }
  // "Reports", "Quick" (with the field views and the zoom) and "Help".
  PaintGameFormExtraMenus(*this, [this](const std::string& menu, int index) { MenuChoice(menu, index); });
}

void GAMEFORM::MenuChoice(const std::string& menu, int index) {
  GameMenuChoice(menu, index);
  Repaint();
}

void GAMEFORM::closeEvent(QCloseEvent* event) {
  if (!GameFormQueryUnload()) {
    event->ignore();
    return;
  }
  event->accept();
  // Hidden, then unloaded: the next game loads the window afresh.
  hide();
  deleteLater();
}

void GAMEFORM::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // The layout works in twips of the window's outer size.
  const QSize outer = WindowFrame(*this).size();
  GameWindow.GameFormWidthTwips = outer.width() * TwipsPerPixel;
  GameWindow.GameFormHeightTwips = isMinimized() ? 0 : outer.height() * TwipsPerPixel;
  if (!GameWindow.GameFormLoaded) return;
  GameWindowHooks.ResizeGameForm();
  CurrentGameUi().RefreshGameScreen();
  Repaint();
}

void GAMEFORM::paintEvent(QPaintEvent* event) {
  Game.GameFormPainted = 1;
  QMainWindow::paintEvent(event);
}

void GAMEFORM::showEvent(QShowEvent* event) {
  GameWindow.GameFormShown = true;
  QMainWindow::showEvent(event);
}

void GAMEFORM::hideEvent(QHideEvent* event) {
  GameWindow.GameFormShown = false;
  QMainWindow::hideEvent(event);
}

void GAMEFORM::PaintGrid(QTableWidget& table, const std::string& name, int index) {
  const GridLook* look = nullptr;
  const GridData* cells = GridCells(name, index, &look);
  if (cells == nullptr) return;
  table.setRowCount(cells->Rows());
  table.setColumnCount(cells->Cols());
  std::vector<int> planned;
  for (int col = 0; col < cells->Cols(); ++col) {
    const int width = cells->ColWidth(col);
    if (width >= 0) table.setColumnWidth(col, PixelsAcross(width));
    planned.push_back(table.columnWidth(col));
  }
  const int rowHeight = look != nullptr && look->RowHeight > 0 ? PixelsDown(look->RowHeight) : 0;
  for (int row = 0; row < cells->Rows(); ++row) {
    if (rowHeight > 0) table.setRowHeight(row, rowHeight);
    const bool fixed = row < cells->FixedRows;
    for (int col = 0; col < cells->Cols(); ++col) {
      QTableWidgetItem* item = table.item(row, col);
      if (item == nullptr) {
        item = new QTableWidgetItem;
        table.setItem(row, col, item);
      }
      item->setText(Text(cells->Text(row, col)));
      if (look == nullptr) continue;
      const int32_t fore = fixed ? look->ForeColorFixed : look->ForeColor;
      const int32_t back = fixed ? look->BackColorFixed : look->BackColor;
      if (back >= 0) item->setBackground(ModelColour(back));
      // A cell without a back colour of its own is drawn on the grid's backdrop.
      const int32_t drawnOn = back >= 0 ? back : look->BackColorBkg;
      if (fore >= 0 || drawnOn >= 0) {
        const QColor text = fore >= 0 ? ModelColour(fore) : table.palette().color(QPalette::Text);
        item->setForeground(drawnOn >= 0 ? ReadableOn(text, ModelColour(drawnOn)) : text);
      }
    }
  }
  // Every grid's shares are the design's; the names, positions and figures shown decide what
  // each column needs in the font's real sizes, and a grid too narrow for them all takes a
  // smaller font rather than cutting (or wrapping) them. The scouting grid's " 100.0" is
  // wider than its value column's share on a small screen.
  if (IsOneOf(name, {"LineupGrid", "InsetLineupGrid", "OutGrid", "UsageGrid", "YtdGrid", "ScoutGrid"}) &&
      GameForm.At(name, index).Visible) {
    // The window repaints often: the widths found hold while the texts, the room and the font do.
    const auto fitKey = [&table, &planned] {
      QString key = QString::number(table.contentsRect().width()) + '|' + table.font().toString();
      for (int width : planned) key += '|' + QString::number(width);
      for (int row = 0; row < table.rowCount(); ++row)
        for (int col = 0; col < table.columnCount(); ++col)
          if (const QTableWidgetItem* item = table.item(row, col)) key += QChar(0x1f) + item->text();
      return key;
    };
    const QVariantList kept = table.property("fitWidths").toList();
    if (table.property("fitKey").toString() == fitKey() && kept.size() == table.columnCount()) {
      for (int col = 0; col < table.columnCount(); ++col) table.setColumnWidth(col, kept[col].toInt());
    } else {
      const double design = table.property("designPoints").toDouble() > 0 ? table.property("designPoints").toDouble()
                                                                           : table.font().pointSizeF();
      FitGridColumns(table, planned, table.contentsRect().width(), std::max(5.0, 0.6 * design));
      // The next repaint starts from the size found, not from the design's again.
      if (table.font().pointSizeF() < design) table.setProperty("fittedPoints", table.font().pointSizeF());
      QVariantList widths;
      for (int col = 0; col < table.columnCount(); ++col) widths << table.columnWidth(col);
      table.setProperty("fitWidths", widths);
      table.setProperty("fitKey", fitKey());
    }
  }
  if (look != nullptr && look->BackColorBkg >= 0) {
    QPalette palette = table.palette();
    palette.setColor(QPalette::Base, ModelColour(look->BackColorBkg));
    table.setPalette(palette);
  }
}

GAMEFORM* LoadedGameForm() { return g_window; }

void RegisterGameForm() {
  // The situation edit window opened by the manual-entry panel's "E".
  RegisterFbManualEntryEdit();
  RegisterWindow("GAMEFORM", RegisteredWindow{
                                 [] {
                                   if (!g_window) new GAMEFORM;
                                   GAMEFORM* window = g_window;
                                   window->show();
                                   window->raise();
                                   window->Activate();
                                 },
                                 [] { return g_window && g_window->isVisible(); },
                             });
}

}  // namespace gv

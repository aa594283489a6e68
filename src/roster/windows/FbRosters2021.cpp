/*
 * Shows the league's teams as coloured labels in division columns and starts the program's other
 * parts from its menus and buttons. What is painted comes from the controls kept in TeamBoard:
 * handlers pass the user's action to a model function, and Redraw then copies the model to the
 * widgets. PlaceControls hands the fitted sizes to the model, which places labels and boxes in
 * twips. Activate is the way back to the board after a command or menu has run. Play, Exhibition
 * and Exit close the window before their command starts.
 */
#include "roster/windows/FbRosters2021.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

#include "league/DataTree.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/windows/DesignLayout.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "mainwindow/windows/ProgramTexture.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "roster/TeamBoard.h"
#include "roster/TeamBoardState.h"
#include "league/SettingsHooks.h"

namespace gv {

namespace {

// The window's design, in twips.
constexpr int DesignWidth = 15360;
constexpr int DesignHeight = 10800;
constexpr double DesignFontPoints = 8.0;
constexpr double SizeFactor = 0.95;
constexpr double SizeCap = 0.95;

// The team frame and, inside it, the league name box and a division box.
constexpr int FrameLeft = 120, FrameTop = 360, FrameWidth = 14880, FrameHeight = 8040;
[[maybe_unused]] constexpr int NameLeft = 5040, NameTop = 120, NameWidth = 4800, NameHeight = 360;
constexpr int DivisionBoxHeight = 285;

// Controls of the window itself. What lies inside LeagueFrame is missing here: PlaceControls sets
// the league name box, and Redraw places the labels, division boxes and logos from the model.
constexpr DesignRect Design[] = {
    {"MenuBar", 0, 0, 15360, 330},
    {"LeagueFrame", FrameLeft, FrameTop, FrameWidth, FrameHeight},
    {"DivisionFrame", 120, 8520, 1800, 960},
    {"OpeningCheck", 2160, 8580, 2400, 300},
    {"DisplayOpenSlotsCheck", 2160, 9000, 2400, 300},
    {"RecentLabel", 10560, 8520, 4440, 285},
    {"RecentList", 10560, 8820, 4440, 330},
    {"ExhibitionCommand", 120, 9840, 1800, 480},
    {"PlayCommand", 2300, 9840, 1800, 480},
    {"ScheduleCommand", 4480, 9840, 1800, 480},
    {"LeagueResetCommand", 6660, 9840, 1800, 480},
    {"RulesCommand", 8840, 9840, 1800, 480},
    {"FreeAgentsCommand", 11020, 9840, 1800, 480},
    {"Command4", 13200, 9840, 1800, 480},
};

// The model holds Windows-1252 bytes and Qt holds Unicode, so text passes through Text on its way
// to a widget and through Cp on its way back.
QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
std::string Cp(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

// A colour number of the league files (red + 256 green + 65536 blue) as a style-sheet colour.
QString StyleColour(int32_t colour) {
  // Unsigned, so that the shifts are plain bit moves for a negative number too; the top byte is
  // ignored. 255 gives #ff0000 and 16711680 gives #0000ff.
  const auto c = static_cast<uint32_t>(colour);
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF))
      .name();
}

// Model positions are in twips; the cast drops the fraction of a pixel.
QRect PixelRect(const FormControl& c) {
  return QRect(static_cast<int>(c.Left / TwipsPerPixel), static_cast<int>(c.Top / TwipsPerPixel),
               static_cast<int>(c.Width / TwipsPerPixel), static_cast<int>(c.Height / TwipsPerPixel));
}

template <class W>
W* Named(W* w, const QString& name) {
  w->setObjectName(name);
  return w;
}

// Gives names such as TeamLabel(7).
QString IndexedName(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

}  // namespace

TeamBoardLabel::TeamBoardLabel(int index, QWidget* parent) : QLabel(parent), index_(index) {
  setObjectName(IndexedName("TeamLabel", index));
  setAlignment(Qt::AlignCenter);
}

// Reports at the press, not the release, and for every mouse button. The position is global
// because a popup menu is placed in screen coordinates. Accepting the event keeps it from going on
// to the frame behind the label.
void TeamBoardLabel::mousePressEvent(QMouseEvent* event) {
  emit pressed(index_, event->button(), event->globalPosition().toPoint());
  event->accept();
}

FbRosters2021::FbRosters2021(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbRosters2021"));
  setWindowTitle(QStringLiteral("Team Rosters"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());

  // Dark green, under the program's background picture when it is there.
  DressWithProgramTexture(*this);

  // The menus.
  menuBar_ = Named(new QMenuBar(this), QStringLiteral("MenuBar"));
  for (const BoardMenu& menu : TeamBoardMenus()) {
    QMenu* m = menuBar_->addMenu(Text(menu.Caption));
    m->setObjectName(Text(menu.Caption));
    for (const std::string& item : menu.Items) {
      // The action outlives the loop, so it keeps its own copies of both captions. RunMenu gets
      // them in the model's encoding, not as the converted text on the menu.
      const std::string caption = menu.Caption;
      m->addAction(Text(item), this, [this, caption, item] { RunMenu(caption, item); });
    }
    // Press opens this menu without testing the pointer, so the menu table has to hold one with
    // exactly this caption.
    if (menu.Caption == "Single Teams") singleTeams_ = m;
  }

  frame_ = Named(new QFrame(this), QStringLiteral("LeagueFrame"));
  frame_->setFrameShape(QFrame::Box);
  leagueName_ = Named(new QLineEdit(frame_), QStringLiteral("MainLeagueNameText"));
  leagueName_->setMaxLength(50);
  leagueName_->setAlignment(Qt::AlignCenter);
  // textEdited fires for typing but not for setText, so Redraw does not send the name back to the
  // model. The division boxes below rely on the same.
  connect(leagueName_, &QLineEdit::textEdited, this, [](const QString& text) { ChangeBoardLeagueName(Cp(text)); });
  for (int i : {0, 1}) {
    logos_[i] = Named(new QLabel(frame_), IndexedName("LeagueLogoImage", i));
    logos_[i]->setScaledContents(true);
    logos_[i]->hide();
  }
  // Columns and teams count from 1 in the model and in the control names; the vectors hold them at
  // the number minus one. All start hidden until Redraw finds a visible control for them.
  for (int c = 1; c <= BoardColumnCount; ++c) {
    auto* box = Named(new QLineEdit(frame_), IndexedName("DivLabel", c));
    box->setAlignment(Qt::AlignCenter);
    box->hide();
    connect(box, &QLineEdit::textEdited, this, [c](const QString& text) { ChangeDivisionName(c, Cp(text)); });
    divisionBoxes_.push_back(box);
  }
  for (int k = 1; k <= BoardTeamCount; ++k) {
    auto* label = new TeamBoardLabel(k, frame_);
    label->hide();
    connect(label, &TeamBoardLabel::pressed, this, &FbRosters2021::Press);
    labels_.push_back(label);
  }

  auto* divisions = Named(new QGroupBox(QStringLiteral("Divisions"), this), QStringLiteral("DivisionFrame"));
  // The frame's title reads white on the picture; its buttons keep their dark captions on their
  // light faces, and rest grey while they cannot act.
  divisions->setStyleSheet(QStringLiteral("QGroupBox { color: white; }"
                                          " QPushButton { color: black; } QPushButton:disabled { color: #A0A0A0; }"));
  for (int page : {1, 2}) {
    auto* button = Named(new QPushButton(page == 1 ? QStringLiteral("<") : QStringLiteral(">"), divisions),
                         IndexedName("DivisionCommand", page));
    button->setAutoDefault(false);
    // Pixels inside the group box, which the scaling of the window does not touch.
    button->setGeometry(page == 1 ? 8 : 64, 22, 48, 30);
    connect(button, &QPushButton::clicked, this, [this, page] {
      ShowDivisionPage(page);
      Redraw();
    });
  }

  openingCheck_ = Named(new QCheckBox(QStringLiteral("Opening Screen"), this), QStringLiteral("OpeningCheck"));
  openSlotsCheck_ =
      Named(new QCheckBox(QStringLiteral("Display Open Slots"), this), QStringLiteral("DisplayOpenSlotsCheck"));
  for (QCheckBox* check : {openingCheck_, openSlotsCheck_}) check->setStyleSheet(QStringLiteral("color: white;"));
  // This setting changes nothing on the board, so no Redraw follows; showing open slots does.
  // clicked, unlike toggled, stays quiet when Redraw sets the boxes.
  connect(openingCheck_, &QCheckBox::clicked, this, [](bool checked) { SetBoardOpeningCheck(checked); });
  connect(openSlotsCheck_, &QCheckBox::clicked, this, [this](bool checked) {
    SetDisplayOpenSlots(checked);
    Redraw();
  });

  auto* recentLabel =
      Named(new QLabel(QStringLiteral(" Recent League Folders "), this), QStringLiteral("RecentLabel"));
  recentLabel->setStyleSheet(QStringLiteral("color: white;"));
  recentList_ = Named(new QComboBox(this), QStringLiteral("RecentList"));
  // activated fires when the user picks an entry, even the current one, and not when Redraw fills
  // the list.
  connect(recentList_, &QComboBox::activated, this, [this](int index) {
    if (drawing_) return;
    ClickBoardRecentList(index);
    Redraw();
  });

  const std::pair<const char*, const char*> buttons[] = {
      {"ExhibitionCommand", "Exhibition"}, {"PlayCommand", "Play"},      {"ScheduleCommand", "Schedule"},
      {"LeagueResetCommand", "Tools"},     {"RulesCommand", "Rules"},    {"FreeAgentsCommand", "Free Agents"},
      {"Command4", "Exit"}};
  for (const auto& [name, caption] : buttons) {
    auto* button = Named(new QPushButton(QString::fromLatin1(caption), this), QString::fromLatin1(name));
    button->setAutoDefault(false);
    const std::string which = name;
    // The first three commands leave the board, and their return skips Activate, which would
    // otherwise work on a window already closed. The other four run with the board still open, and
    // Activate then picks up whatever they changed.
    connect(button, &QPushButton::clicked, this, [this, which] {
      if (which == "ExhibitionCommand") return HideThen(BoardExhibitionCommand);
      if (which == "PlayCommand") return HideThen(BoardPlayCommand);
      if (which == "Command4") return HideThen(BoardExitCommand);
      if (which == "ScheduleCommand") BoardScheduleCommand();
      if (which == "LeagueResetCommand") BoardToolsCommand();
      if (which == "RulesCommand") BoardRulesCommand();
      if (which == "FreeAgentsCommand") BoardFreeAgentsCommand();
      Activate();
    });
  }

  // The order matters: the fitted sizes are written to TeamBoard before the board is loaded.
  PlaceControls();
  LoadTeamBoard();
}

FbRosters2021::~FbRosters2021() = default;

void FbRosters2021::PlaceControls() {
  SizeAndPlaceDesignControls(*this, Design, DesignWidth, DesignHeight, SizeFactor, SizeCap, DesignFontPoints);
  // Takes the same arguments as the call above, so the scales match the size the window was just
  // given.
  const WindowSizing sizing = SizeWindowAtLoad(DesignWidth, DesignHeight, SizeFactor, SizeCap);
  scaleX_ = sizing.ScaleX;
  scaleY_ = sizing.ScaleY;
  // The layout works in twips of the window as fitted.
  auto& b = TeamBoard;
  // At scale 1 the name box comes to (14880 - 4800) / 2 = 5040, which is NameLeft; computing it
  // keeps the box centred at other scales.
  b.FrameWidth = FrameWidth * scaleX_;
  b.LeagueNameWidth = NameWidth * scaleX_;
  b.LeagueNameHeight = NameHeight * scaleY_;
  b.LeagueNameTop = NameTop * scaleY_;
  b.LeagueNameLeft = (b.FrameWidth - b.LeagueNameWidth) / 2;  // centred in the frame
  b.DivisionBoxHeight = DivisionBoxHeight * scaleY_;
  leagueName_->setGeometry(static_cast<int>(b.LeagueNameLeft / TwipsPerPixel),
                           static_cast<int>(b.LeagueNameTop / TwipsPerPixel),
                           static_cast<int>(b.LeagueNameWidth / TwipsPerPixel),
                           static_cast<int>(b.LeagueNameHeight / TwipsPerPixel));
  QFont font = this->font();
  font.setPointSizeF(DesignFontPoints * scaleY_);
  // The widgets in the frame are not in the Design table, so their font is scaled here. They have
  // to exist already, which is why the constructor places controls last.
  for (QWidget* w : frame_->findChildren<QWidget*>()) w->setFont(font);
}

void FbRosters2021::Activate() {
  // On false the board is left as it was last painted.
  if (!ActivateTeamBoard()) return;
  Redraw();
}

// Copies the model to the widgets. A control the model lacks or marks invisible hides its label or
// box, so the number of teams and columns can change between calls without making or deleting
// widgets.
void FbRosters2021::Redraw() {
  drawing_ = true;
  const auto& b = TeamBoard;
  const ControlModel& model = b.Controls;
  for (int k = 1; k <= BoardTeamCount; ++k) {
    TeamBoardLabel* label = labels_[static_cast<std::size_t>(k - 1)];
    // One label shows two model controls: TeamLabel gives the text and its colour, TeamLabelShape
    // the rectangle, the background and the border colour.
    const FormControl* text = model.Find("TeamLabel", k);
    const FormControl* shape = model.Find("TeamLabelShape", k);
    if (text == nullptr || shape == nullptr || !text->Visible) {
      label->hide();
      continue;
    }
    label->setGeometry(PixelRect(*shape));
    label->setText(Text(text->Caption));
    label->setStyleSheet(QStringLiteral("QLabel { color: %1; background-color: %2; border: 1px solid %3; }")
                             .arg(StyleColour(text->ForeColor), StyleColour(shape->BackColor),
                                  StyleColour(shape->ForeColor)));
    label->show();
  }
  for (int c = 1; c <= BoardColumnCount; ++c) {
    QLineEdit* box = divisionBoxes_[static_cast<std::size_t>(c - 1)];
    const FormControl* d = model.Find("DivLabel", c);
    if (d == nullptr || !d->Visible) {
      box->hide();
      continue;
    }
    box->setGeometry(PixelRect(*d));
    box->setText(Text(d->Caption));
    box->show();
  }
  // Set only when it differs, because setText moves the cursor to the end and drops the selection.
  if (const FormControl* name = model.Find("MainLeagueNameText"))
    if (leagueName_->text() != Text(name->Caption)) leagueName_->setText(Text(name->Caption));
  QPixmap logo;
  // No path, or a file that will not load, hides both logos; otherwise the two show the same
  // picture.
  const bool logoShown = !b.LeagueLogoPicture.empty() && logo.load(QString::fromStdString(b.LeagueLogoPicture));
  for (int i : {0, 1}) {
    const FormControl* image = model.Find("LeagueLogoImage", i);
    if (image != nullptr) logos_[i]->setGeometry(PixelRect(*image));
    logos_[i]->setPixmap(logoShown ? logo : QPixmap());
    logos_[i]->setVisible(logoShown);
  }
  if (const FormControl* check = model.Find("OpeningCheck")) openingCheck_->setChecked(check->Checked);
  if (const FormControl* check = model.Find("DisplayOpenSlotsCheck")) openSlotsCheck_->setChecked(check->Checked);
  // Emptied first, so without a RecentList in the model the box stays empty.
  recentList_->clear();
  if (const FormControl* recent = model.Find("RecentList")) {
    for (const std::string& item : recent->Items) recentList_->addItem(Text(item));
    recentList_->setCurrentIndex(recent->ListIndex);
  }
  drawing_ = false;
}

void FbRosters2021::Press(int index, Qt::MouseButton button, QPoint globalPos) {
  const bool right = button == Qt::RightButton;
  // True asks for the popup. popup returns at once, so nothing is rebuilt here; the chosen item
  // goes through RunMenu, which runs Activate itself.
  if (PressTeamLabel(index, right)) {
    singleTeams_->popup(globalPos);
    return;
  }
  // The roster window has closed: the board is built again.
  Activate();
}

void FbRosters2021::RunMenu(const std::string& menu, const std::string& item) {
  RunTeamBoardMenu(menu, item);
  Activate();
}

// The window closes before the command runs, so whatever the command opens does not appear over
// the board. When the window was opened with exec, that call returns after the command has
// finished, because the command still runs inside its event loop.
void FbRosters2021::HideThen(void (*command)()) {
  done(QDialog::Accepted);
  hide();
  command();
}

// Escape and the close button act as the Exit button.
void FbRosters2021::reject() { HideThen(BoardExitCommand); }

void RegisterFbRosters2021() { RegisterModalDialog<FbRosters2021>("FbRosters2021"); }

}  // namespace gv

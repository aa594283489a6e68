/*
 * Lets the user pick a folder and a team for each of two sides and then start or cancel a game.
 * The choices live in the shared GameSetup state, not in the widgets: a pick calls the core
 * (ChangeTeamFolder or ClickGameTeam), and Redraw then brings the widgets in line with that state.
 * Filling widgets from code fires the same signals as a user's pick, so drawing_ is set during
 * such updates and the handlers return at once. Activate must run at a showing before the controls
 * have anything to offer.
 */
#include "mainwindow/windows/FbGameTeams.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

#include "league/DataTree.h"
#include "league/LeagueState.h"
#include "league/SessionFlags.h"
#include "mainwindow/GameLaunch.h"
#include "engine/GameSetupState.h"
#include "mainwindow/windows/DialogParts.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "platform/qt/StockPictures.h"

namespace gv {

namespace {

// Only the ratio of width to height matters here, about 1.26; the window's real size comes from
// the screen.
constexpr double DesignWidth = 12840;
constexpr double DesignHeight = 10170;
constexpr double SizeFactor = 0.95;
constexpr double SizeCap = 0.95;

QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
// Red sits in the low byte and blue in the third: 0xFF8000 gives red 0, green 128, blue 255.
QColor Rgb(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The folder above a folder path ("C:\a\b" -> "C:\a").
std::string ParentOf(const std::string& folder) {
  const auto cut = folder.find_last_of('\\');
  // A last backslash before index 3 is the drive's own, so "C:\a" comes back unchanged, as does a
  // name with no backslash.
  return cut == std::string::npos || cut < 3 ? folder : folder.substr(0, cut);
}

}  // namespace

// Takes the width from the screen's shape, then the height as width / 1.26, and shrinks both if
// the height passes 95% of the screen. For 1280 x 720 the width is first about 863 and the height
// 685; that is over 684, so the result is 861 x 684. On a 1000 x 1000 screen the width cap applies
// instead: 950 x 753.
QSize FbGameTeams::SizeForScreen(int screenPixelWidth, int screenPixelHeight) {
  const double aspect = static_cast<double>(screenPixelWidth) / std::max(1, screenPixelHeight);
  double width = screenPixelWidth * std::min(SizeCap, DesignWidth / DesignHeight / aspect * SizeFactor);
  double height = width / 1.26;
  if (height > screenPixelHeight * 0.95) {
    height = screenPixelHeight * 0.95;
    width = height * 1.26;
  }
  return {static_cast<int>(width), static_cast<int>(height)};
}

FbGameTeams::FbGameTeams(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbGameTeams"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  auto* layout = new QVBoxLayout(this);
  leagueGame_ = Named(new QLabel(QStringLiteral("League Game"), this), "LeagueGameLabel");
  layout->addWidget(leagueGame_);
  auto* sides = new QHBoxLayout;
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  for (int side = 1; side <= 2; ++side) {
    // The core and the control names count sides from 1, the member arrays from 0. logos_ holds
    // four: side 1 uses slots 0 and 2, side 2 uses 1 and 3, left and right of the title.
    const int i = side - 1;
    auto* frame = Named(new QGroupBox(side == 1 ? QStringLiteral("Visiting Team") : QStringLiteral("Home Team"), this),
                        side == 1 ? "Frame1" : "Frame3");
    auto* box = new QGridLayout(frame);
    folders_[i] = Named(new QComboBox(frame), side == 1 ? "TeamDir(1)" : "TeamDir(2)");
    teams_[i] = Named(new QListWidget(frame), side == 1 ? "TeamList(1)" : "TeamList(2)");
    auto* titleRow = new QHBoxLayout;
    logos_[i] = Named(new QLabel(frame), side == 1 ? "TeamImage(1)" : "TeamImage(2)");
    logos_[i + 2] = Named(new QLabel(frame), side == 1 ? "TeamImage(3)" : "TeamImage(4)");
    titles_[i] = Named(new QLabel(QStringLiteral("TeamLabel"), frame), side == 1 ? "TeamLabel(1)" : "TeamLabel(2)");
    titles_[i]->setAlignment(Qt::AlignCenter);
    // Without this a QLabel doesn't paint the Window colour that Redraw puts in its palette.
    titles_[i]->setAutoFillBackground(true);
    for (QLabel* logo : {logos_[i], logos_[i + 2]}) logo->setFixedSize(40, 30);
    titleRow->addWidget(logos_[i]);
    titleRow->addWidget(titles_[i], 1);
    titleRow->addWidget(logos_[i + 2]);
    thirdLines_[i] = Named(new QFrame(frame), side == 1 ? "ThirdColorLine(1)" : "ThirdColorLine(2)");
    thirdLines_[i]->setFixedHeight(3);
    thirdLines_[i]->setAutoFillBackground(true);
    panels_[i] = Named(new QPlainTextEdit(frame), side == 1 ? "TeamRosterPicture(1)" : "TeamRosterPicture(2)");
    panels_[i]->setReadOnly(true);
    panels_[i]->setFont(fixed);
    box->addWidget(folders_[i], 0, 0);
    box->addWidget(teams_[i], 1, 0);
    box->addLayout(titleRow, 2, 0);
    box->addWidget(thirdLines_[i], 3, 0);
    box->addWidget(panels_[i], 4, 0);
    // Spare height is shared one part to the team list and two to the roster panel.
    box->setRowStretch(1, 1);
    box->setRowStretch(4, 2);
    sides->addWidget(frame);
    connect(folders_[i], &QComboBox::currentIndexChanged, this, [this, side](int) {
      if (drawing_) return;
      // The entry shows only the folder's name; its full path travels as item data and is turned
      // back to CP1252 for the core.
      ChangeTeamFolder(side, Utf8ToCp1252(folders_[side - 1]->currentData().toString().toStdString()));
      Redraw();
    });
    connect(teams_[i], &QListWidget::currentRowChanged, this, [this, side](int row) {
      // Row -1 means no selection, as when the list is cleared, and is not a pick.
      if (drawing_ || row < 0) return;
      ClickGameTeam(side, row);
      Redraw();
    });
  }
  layout->addLayout(sides, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* play = NamedDefaultButton(this, "PlayCommand", "Play");
  auto* cancel = NamedButton(this, "CancelCommand", "Cancel");
  buttons->addWidget(play);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(play, &QPushButton::clicked, this, [this] { Play(); });
  connect(cancel, &QPushButton::clicked, this, [this] { Cancel(); });
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no primary screen, 1280 x 720 is assumed.
  const QSize available = screen != nullptr ? screen->availableGeometry().size() : QSize(1280, 720);
  resize(SizeForScreen(available.width(), available.height()));
}

FbGameTeams::~FbGameTeams() = default;

// Lists the folders that share a parent with the side's current one. The caller must have drawing_
// set, because clearing and filling the combo changes its index and would otherwise call
// ChangeTeamFolder.
void FbGameTeams::FillFolders(int side) {
  QComboBox* combo = folders_[side - 1];
  const std::string current = GameSetup.TeamSides[side - 1].Folder;
  const std::string parent = ParentOf(current);
  combo->clear();
  std::vector<std::string> names = ListFolders(parent);
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    const std::string path = parent + "\\" + name;
    combo->addItem(Text(name), Text(path));
    // Compared in upper case, so a path stored with different capitals still matches.
    if (UCase(path) == UCase(current)) combo->setCurrentIndex(combo->count() - 1);
  }
  if (combo->currentIndex() < 0) {
    combo->addItem(Text(current), Text(current));
    combo->setCurrentIndex(combo->count() - 1);
  }
}

void FbGameTeams::Activate() {
  // Comes first, because FillFolders and Redraw read the GameSetup state it leaves.
  ActivateGameTeams();
  drawing_ = true;
  for (int side = 1; side <= 2; ++side) FillFolders(side);
  drawing_ = false;
  Redraw();
}

void FbGameTeams::Redraw() {
  // Clearing a list or setting its row below emits currentRowChanged; without the flag that would
  // call ClickGameTeam and enter Redraw again.
  drawing_ = true;
  const GameSetupState& s = GameSetup;
  setWindowTitle(Text(s.GameTeamsCaption));
  leagueGame_->setVisible(s.LeagueGamePictureVisible);
  for (int i = 0; i < 2; ++i) {
    const GameSetupState::TeamChoiceSide& side = s.TeamSides[i];
    QListWidget* list = teams_[i];
    if (list->count() != static_cast<int>(side.ListTeamNumbers.size()) || list->currentRow() != side.ListIndex) {
      list->clear();
      // Names are looked up by team number, not by row: with ListTeamNumbers {3, 7}, row 0 shows
      // FolderTeamNames[3].
      for (int team : side.ListTeamNumbers) list->addItem(Text(side.FolderTeamNames[static_cast<std::size_t>(team)]));
      list->setCurrentRow(side.ListIndex);
    }
    titles_[i]->setText(Text(side.Title));
    QPalette palette = titles_[i]->palette();
    const bool chosen = side.ChosenTeam > 0;
    // With no team chosen the title is white on red or black, as TitleOnRed says.
    palette.setColor(QPalette::Window, chosen ? Rgb(side.TitleBackColor) : (side.TitleOnRed ? Qt::red : Qt::black));
    palette.setColor(QPalette::WindowText, chosen ? Rgb(side.TitleForeColor) : Qt::white);
    titles_[i]->setPalette(palette);
    // A chosen team's panel is painted in its text colour and prints in its background
    // colour, under a line in its third colour.
    QPalette panelPalette = panels_[i]->palette();
    // A text edit fills its background from Base, while the title and the line use Window.
    panelPalette.setColor(QPalette::Base, Rgb(side.PanelColor));
    panelPalette.setColor(QPalette::Text, chosen ? Rgb(side.PanelTextColor) : Qt::black);
    panels_[i]->setPalette(panelPalette);
    QPalette linePalette = thirdLines_[i]->palette();
    linePalette.setColor(QPalette::Window, Rgb(side.ThirdColor));
    thirdLines_[i]->setPalette(linePalette);
    thirdLines_[i]->setVisible(chosen);
    QStringList lines;
    for (const std::string& line : side.PanelLines) lines << Text(line);
    panels_[i]->setPlainText(lines.join(QLatin1Char('\n')));
    // Both logos of a side show the same file. The file is tried only when LogoVisible is set, and
    // a failed load hides the label.
    for (QLabel* logo : {logos_[i], logos_[i + 2]})
      logo->setVisible(side.LogoVisible && ShowPictureFile(logo, side.LogoFile));
  }
  drawing_ = false;
}

void FbGameTeams::Play() {
  // On false the dialog stays open and is redrawn, so whatever the call changed in GameSetup
  // shows.
  if (PlayGameTeams()) {
    done(QDialog::Accepted);
    hide();
  } else {
    Redraw();
  }
}

void FbGameTeams::Cancel() {
  CancelGameTeams();
  done(QDialog::Rejected);
  hide();
}

// Qt sends Esc and the close box here, so they also run CancelGameTeams. Cancel ends with done(),
// not reject(), which would call back into this override without end.
void FbGameTeams::reject() { Cancel(); }

void RegisterGameTeamsWindow() { RegisterModalDialog<FbGameTeams>("FbGameTeams"); }

}  // namespace gv

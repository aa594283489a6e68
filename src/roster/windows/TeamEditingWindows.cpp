// The single-team window, the stadium editor, the colour import and the team-data check,
// and the registration of the team editing windows.
#include "roster/windows/TeamEditingWindows.h"
#include "platform/qt/TextFit.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/GameState.h"
#include "league/DataTree.h"
#include "league/Parks.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "roster/ParkEditor.h"
#include "roster/TeamColors.h"
#include "roster/TeamDataCheck.h"
#include "roster/TeamEditingState.h"
#include "roster/TeamTrade.h"
#include "roster/windows/TeamChangeWindowParts.h"

namespace gv {

using namespace teamwindows;

namespace {

// Builds a label whose white text comes from its own style sheet, so later setText calls in the
// Redraw methods keep the colour. The parent widget owns the label.
QLabel* WhiteLabel(const QString& text, QWidget* parent, const char* name) {
  auto* label = Named(new QLabel(text, parent), name);
  label->setStyleSheet(QStringLiteral("color: white"));
  return label;
}

// A folder list that browses by clicks: each item opens its folder.
void BrowseOnClick(QDialog* window, QListWidget* list, std::string* folder, const std::function<void()>& redraw) {
  // The lambda keeps the raw folder pointer and its own copy of redraw. The string must therefore
  // outlive the window; the callers below pass members of the global TeamEditing. The window is
  // the connection's context, so the link ends with it.
  QObject::connect(list, &QListWidget::itemClicked, window, [folder, redraw](QListWidgetItem* item) {
    if (item == nullptr) return;
    *folder = Cp(item->data(Qt::UserRole).toString());
    // The folder is copied out of the item before this call, since redraw may refill the list and
    // delete the item that was clicked.
    redraw();
  });
}

}  // namespace

// ---- ONETEAM ----

ONETEAM::ONETEAM(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ONETEAM"));
  setWindowTitle(QStringLiteral("One Team"));
  setModal(true);
  DressWindow(*this);
  auto* layout = new QGridLayout(this);
  label3_ = WhiteLabel(QString(), this, "Label3");
  layout->addWidget(label3_, 0, 0, 1, 2);
  layout->addWidget(WhiteLabel(QStringLiteral("Division"), this, "Label1"), 1, 0);
  layout->addWidget(WhiteLabel(QStringLiteral("New Location"), this, "Label2"), 1, 1);
  divList_ = Named(new QListWidget(this), "DIVlist");
  locList_ = Named(new QListWidget(this), "LOCList");
  layout->addWidget(divList_, 2, 0);
  layout->addWidget(locList_, 2, 1);
  auto* trade = NamedButton(this, "TRADECommand", "&Trade Here");
  auto* cancel = NamedButton(this, "Command2", "&Cancel");
  // Kept as a member because Redraw changes the button's caption to suit the job the window was
  // opened for.
  tradeButton_ = trade;
  layout->addWidget(trade, 3, 0);
  layout->addWidget(cancel, 3, 1);
  resize(620, 460);
  connect(divList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (drawing_ || item == nullptr) return;
    // The state takes the zero-based row here, while its ChosenDivision counts from 1. The row is
    // read before Redraw, which clears the list and deletes the item.
    ChooseOneTeamDivision(divList_->row(item));
    Redraw();
  });
  // A double-click on a location takes the same path as the trade button. The row is not passed
  // on, because Command reads the list's current row itself.
  connect(locList_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) { Command(); });
  connect(trade, &QPushButton::clicked, this, [this] { Command(); });
  connect(cancel, &QPushButton::clicked, this, [this] {
    done(QDialog::Rejected);
    hide();
  });
}

// The state has to be prepared first, because Redraw only copies TeamEditing.OneTeam into the
// widgets.
void ONETEAM::Activate() {
  ActivateOneTeam();
  Redraw();
}

void ONETEAM::Redraw() {
  // While drawing_ is set the division click handler returns at once, so refilling the lists can't
  // be taken for a choice by the user.
  drawing_ = true;
  const auto& c = TeamEditing.OneTeam;
  setWindowTitle(Text(c.Caption));
  label3_->setText(Text(c.Caption));
  // The member is declared as a plain QWidget, but the constructor stores only the trade push
  // button in it, which is what makes this cast valid.
  static_cast<QPushButton*>(tradeButton_)->setText(Text(c.ButtonCaption));
  divList_->clear();
  for (const std::string& d : c.DivisionList) divList_->addItem(Text(d));
  // ChosenDivision counts from 1 and rows from 0, so division 3 selects row 2. A value of 0 is
  // raised to 1 first and selects the top row instead of clearing the selection.
  divList_->setCurrentRow(std::max(c.ChosenDivision, 1) - 1);
  locList_->clear();
  for (const std::string& l : c.LocationList) locList_->addItem(Text(l));
  drawing_ = false;
}

void ONETEAM::Command() {
  // Passes -1 when no location is current, which can be the case after Redraw has refilled the
  // list. The window closes as accepted only if the command returns true; otherwise it stays open
  // for another choice.
  if (OneTeamCommand(locList_->currentItem() == nullptr ? -1 : locList_->currentRow())) {
    done(QDialog::Accepted);
    hide();
  }
}

// ---- PARKFORM ----

PARKFORM::PARKFORM(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("PARKFORM"));
  setWindowTitle(QStringLiteral("Park Form"));
  setModal(true);
  DressWindow(*this);
  auto* layout = new QGridLayout(this);
  layout->addWidget(WhiteLabel(QStringLiteral("Available Parks"), this, "ParksCaption"), 0, 0);
  parkList_ = Named(new QListWidget(this), "PARKLIST");
  // The list spans fourteen rows from row 1, beside the text boxes, the surface box, the nine bars
  // and the buttons in columns 1 and 2.
  layout->addWidget(parkList_, 1, 0, 14, 1);
  layout->addWidget(WhiteLabel(QStringLiteral("Stadium"), this, "StadiumCaption"), 0, 1);
  stadiumText_ = Named(new QLineEdit(this), "STADIUMTEXT");
  layout->addWidget(stadiumText_, 0, 2);
  layout->addWidget(WhiteLabel(QStringLiteral("Location"), this, "LocationCaption"), 1, 1);
  cityText_ = Named(new QLineEdit(this), "CITYTEXT");
  layout->addWidget(cityText_, 1, 2);
  layout->addWidget(WhiteLabel(QStringLiteral("Surface"), this, "SurfaceCaption"), 2, 1);
  surfaceList_ = Named(new QComboBox(this), "SurfaceList");
  // The order of these entries matters: the row number itself is exchanged with the state as
  // SurfaceIndex, so Dome is 0, Turf 1 and Grass 2.
  surfaceList_->addItems({QStringLiteral("Dome"), QStringLiteral("Turf"), QStringLiteral("Grass")});
  layout->addWidget(surfaceList_, 2, 2);
  const char* bars[] = {"WINDSCROLL", "PRECIPSCROLL", "ADVANTAGESCROLL", "AUGSCROLL", "SEPSCROLL",
                        "OCTSCROLL",  "NOVSCROLL",    "DECSCROLL",       "JANSCROLL"};
  const char* labels[] = {"WINDLABEL", "PRECIPLABEL", "ADVANTAGELABEL", "AUGLABEL", "SEPLABEL",
                          "OCTLABEL",  "NOVLABEL",    "DECLABEL",       "JANLABEL"};
  // One loop builds both kinds of bar. Indexes 0 to 2 are the levels, ranging from 0 to 5, and 3
  // to 8 are the months August to January, ranging from 0 to 120. Redraw relies on the same order
  // in its value and caption arrays.
  for (int k = 0; k < 9; ++k) {
    auto* bar = Named(new QScrollBar(Qt::Horizontal, this), bars[k]);
    bar->setRange(0, k < 3 ? 5 : 120);
    // Scroll bars don't take keyboard focus by default; this lets the user reach them with Tab or
    // a click and move them with the arrow keys.
    bar->setFocusPolicy(Qt::StrongFocus);
    auto* label = WhiteLabel(QString(), this, labels[k]);
    bars_.push_back(bar);
    barLabels_.push_back(label);
    layout->addWidget(label, 3 + k, 1);
    layout->addWidget(bar, 3 + k, 2);
    connect(bar, &QScrollBar::valueChanged, this, [this, k](int value) {
      // Redraw sets the bars with setValue, which also raises valueChanged. Without this test,
      // drawing would write values back to the state and call Redraw again from inside itself.
      if (drawing_) return;
      // Levels and months are both numbered from 1 in the state. Bar 0 becomes level 1 and bar 2
      // level 3, while bar 3 becomes month 1 (August) and bar 8 month 6 (January).
      if (k < 3) ChangeParkLevel(k + 1, value);
      else ChangeParkMonth(k - 2, value);
      Redraw();
    });
  }
  auto* save = NamedButton(this, "Command1", "Save  Changes");
  auto* cancel = NamedButton(this, "Command2", "Cancel");
  auto* add = NamedButton(this, "Command3", "Add New Stadium");
  layout->addWidget(save, 12, 1);
  layout->addWidget(cancel, 12, 2);
  layout->addWidget(add, 13, 1, 1, 2);
  resize(760, 560);

  connect(parkList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (drawing_ || item == nullptr) return;
    // Leaving the bars and boxes for the list stores what they hold into the stadium shown.
    LeaveEdits();
    // The row must be taken from the item before Redraw, which clears the list and deletes it.
    ClickPark(parkList_->row(item));
    Redraw();
  });
  // The activated signal comes only from a choice by the user, so setCurrentIndex in Redraw
  // doesn't trigger it.
  connect(surfaceList_, &QComboBox::activated, this, [this](int index) {
    if (!drawing_) ChooseParkSurface(index);
  });
  // Raised on Enter or when the box loses focus, not on every keystroke, so the state receives the
  // finished text. The setText calls in Redraw don't raise it.
  connect(stadiumText_, &QLineEdit::editingFinished, this, [this] {
    if (!drawing_) LeaveStadiumText(Cp(stadiumText_->text()));
  });
  connect(cityText_, &QLineEdit::editingFinished, this, [this] {
    if (!drawing_) LeaveCityText(Cp(cityText_->text()));
  });
  connect(save, &QPushButton::clicked, this, [this] {
    SaveParks();
    done(QDialog::Accepted);
    hide();
  });
  // Goes through reject so that the button and the Escape key both run CancelParks before the
  // window closes.
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(add, &QPushButton::clicked, this, [this] {
    // The levels of the stadium on show are settled before AddPark runs, as is done before another
    // stadium is picked from the list.
    LeaveEdits();
    AddPark();
    Redraw();
  });
}

// Covers the three level bars only (wind, precipitation and advantage, numbered 1 to 3). The month
// bars pass their values on through ChangeParkMonth alone.
void PARKFORM::LeaveEdits() {
  for (int which = 1; which <= 3; ++which) LeaveParkLevel(which);
}

void PARKFORM::Activate() {
  ActivateParkEditor();
  Redraw();
}

void PARKFORM::Redraw() {
  drawing_ = true;
  const auto& c = TeamEditing.Parks;
  parkList_->clear();
  for (const std::string& p : c.ParkList) parkList_->addItem(Text(p));
  // A negative index means that no stadium is chosen, and the freshly filled list is then left
  // without a selection.
  if (c.ParkListIndex >= 0) parkList_->setCurrentRow(c.ParkListIndex);
  surfaceList_->setCurrentIndex(c.SurfaceIndex);
  stadiumText_->setText(Text(c.StadiumText));
  cityText_->setText(Text(c.CityText));
  // Months is read from index 1 (August) to 6 (January). The order has to match the bars made in
  // the constructor, since values, captions and bars are paired by position.
  const int values[] = {c.Wind, c.Precipitation, c.Advantage, c.Months[1], c.Months[2],
                        c.Months[3], c.Months[4], c.Months[5], c.Months[6]};
  const char* captions[] = {"Wind: ", "Precip: ", "Advantage: ", "Aug: ", "Sep: ", "Oct: ", "Nov: ", "Dec: ", "Jan: "};
  for (int k = 0; k < 9; ++k) {
    bars_[static_cast<std::size_t>(k)]->setValue(values[k]);
    barLabels_[static_cast<std::size_t>(k)]->setText(Text(ParkValueLabel(captions[k], values[k])));
  }
  drawing_ = false;
}

// QDialog calls this for Escape and for closing the window, so those also pass through
// CancelParks. The call to done doesn't lead back here, so there is no recursion.
void PARKFORM::reject() {
  CancelParks();
  done(QDialog::Rejected);
  hide();
}

// ---- FbImportTeamColorsNicknamesLogos ----

FbImportTeamColorsNicknamesLogos::FbImportTeamColorsNicknamesLogos(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbImportTeamColorsNicknamesLogos"));
  setWindowTitle(QStringLiteral("Import Team Colors, Logos, Nicknames"));
  setModal(true);
  DressWindow(*this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(WhiteLabel(
      QStringLiteral("Double-click a folder to import team nicknames, abbreviations, colors, logos and stadiums."), this,
      "Label1"));
  auto* current = new QHBoxLayout;
  current->addWidget(WhiteLabel(QStringLiteral("Current League:"), this, "Label2"));
  currentLeague_ = WhiteLabel(QString(), this, "CurrentLeagueLabel");
  current->addWidget(currentLeague_, 1);
  layout->addLayout(current);
  folderLabel_ = WhiteLabel(QString(), this, "FolderLabel");
  layout->addWidget(folderLabel_);
  dir1_ = Named(new QListWidget(this), "Dir1");
  layout->addWidget(dir1_, 1);
  auto* buttons = new QHBoxLayout;
  auto* import = NamedButton(this, "Command2", "Import");
  auto* cancel = NamedButton(this, "Command1", "Cancel");
  buttons->addWidget(import);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  resize(560, 460);
  BrowseOnClick(this, dir1_, &TeamEditing.ImportFolder, [this] { Redraw(); });
  connect(import, &QPushButton::clicked, this, [this] {
    // A false result leaves the window open with its folder unchanged by this handler, so the user
    // can pick another one and try again.
    if (TeamColorImportCommand()) {
      done(QDialog::Accepted);
      hide();
    }
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    done(QDialog::Rejected);
    hide();
  });
}

void FbImportTeamColorsNicknamesLogos::Activate() {
  ActivateTeamColorImport();
  Redraw();
}

void FbImportTeamColorsNicknamesLogos::Redraw() {
  // The league folder is shown for reference only; browsing changes ImportFolder, from which the
  // second label and the list are filled.
  SetFittedText(*currentLeague_, Text(Folders.LeagueFolder));
  SetFittedText(*folderLabel_, Text(TeamEditing.ImportFolder));
  FillFolderList(*dir1_, TeamEditing.ImportFolder);
}

// ---- FbVerifyTeamDataForm ----

FbVerifyTeamDataForm::FbVerifyTeamDataForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbVerifyTeamDataForm"));
  setWindowTitle(QStringLiteral("Verify Team Data"));
  setModal(true);
  DressWindow(*this);
  auto* layout = new QVBoxLayout(this);
  verifyLabel_ = WhiteLabel(QString(), this, "VerifyLabel");
  verifyLabel_->setWordWrap(true);
  layout->addWidget(verifyLabel_);
  folderLabel_ = WhiteLabel(QString(), this, "FolderLabel");
  layout->addWidget(folderLabel_);
  dir1_ = Named(new QListWidget(this), "Dir1");
  layout->addWidget(dir1_, 1);
  auto* buttons = new QHBoxLayout;
  auto* verify = NamedButton(this, "VerifyCommand", "Verify");
  auto* cancel = NamedButton(this, "OkCommand", "Cancel");
  buttons->addWidget(verify);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  resize(560, 460);
  BrowseOnClick(this, dir1_, &TeamEditing.VerifyFolder, [this] { Redraw(); });
  // The folder is read when the button is clicked, so the check runs on the one last browsed to.
  // The window stays open afterwards.
  connect(verify, &QPushButton::clicked, this, [] { VerifyTeamDataCommand(TeamEditing.VerifyFolder); });
  connect(cancel, &QPushButton::clicked, this, [this] {
    done(QDialog::Rejected);
    hide();
  });
}

// Runs before the first drawing because Redraw takes both the caption and the folder from the
// state.
void FbVerifyTeamDataForm::Activate() {
  ActivateTeamDataCheck();
  Redraw();
}

void FbVerifyTeamDataForm::Redraw() {
  verifyLabel_->setText(Text(TeamEditing.VerifyCaption));
  SetFittedText(*folderLabel_, Text(TeamEditing.VerifyFolder));
  FillFolderList(*dir1_, TeamEditing.VerifyFolder);
}

// For the four windows built above, each string is also the object name set in the constructor.
void RegisterTeamEditingWindows() {
  RegisterModalDialog<ONETEAM>("ONETEAM");
  RegisterModalDialog<TEAMMENU>("TEAMMENU");
  RegisterModalDialog<FbModifyTeamLogos>("FbModifyTeamLogos");
  RegisterModalDialog<PARKFORM>("PARKFORM");
  RegisterModalDialog<FbImportTeamColorsNicknamesLogos>("FbImportTeamColorsNicknamesLogos");
  RegisterModalDialog<FbVerifyTeamDataForm>("FbVerifyTeamDataForm");
}

}  // namespace gv

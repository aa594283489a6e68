/*
 * Builds the modal dialogs for editing players, names, years and photos, and joins their widgets
 * to state kept outside the dialogs in globals such as PlayerEditor, MultiplePlayers, PlayerNames,
 * TeamPhotos and PlayerPhoto. The constructors lay out the widgets once, and Activate has the
 * roster code load the state before the widgets are filled from it. In the larger dialogs a click
 * copies the input into the state, calls a roster function and then runs Paint, which shows the
 * result. That order matters, because Paint overwrites what the user typed with what the state
 * holds. The roster functions decide the outcome, and several dialogs close or stay open by the
 * value they return.
 */
#include "roster/windows/PlayerEditingWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>

#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "platform/qt/GridTable.h"
#include "roster/PlayerEditor.h"
#include "roster/PlayerGroupTools.h"
#include "roster/PlayerNames.h"
#include "roster/PlayerPhotos.h"

namespace gv {

namespace {

// State strings are in code page 1252 and Qt's are Unicode, so text crosses by way of UTF-8: Q on
// the way to a widget, FromQ on the way back. A state string given straight to Qt would show
// accented letters wrongly.
QString Q(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
std::string FromQ(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

// Returns the pointer it was given, so a widget can be made, named and stored in one expression.
// The name can matter later: FbEditPlayerNames finds its edit boxes by it.
template <class W>
W* Named(W* widget, const std::string& name) {
  widget->setObjectName(QString::fromStdString(name));
  return widget;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  return Named(new QPushButton(QString::fromLatin1(caption), parent), name);
}

// Fits the picture inside 160 by 200 with its proportions kept: one of 320 by 200 becomes 160 by
// 100. An empty path, one that MapPath cannot map and a file that does not load all end the same
// way, with an empty label, so the picture of the player shown before never stays.
void ShowPicture(QLabel& label, const std::string& programPath) {
  QPixmap picture;
  const auto host = programPath.empty() ? std::nullopt : MapPath(programPath);
  if (host && picture.load(QString::fromStdString(host->string()))) {
    label.setPixmap(picture.scaled(160, 200, Qt::KeepAspectRatio));
  } else {
    label.clear();
  }
}

// Rebuilds the list only when its texts or their order differ. Paint calls this after each click,
// and a rebuild would lose the selection and scroll position and delete the item just clicked.
// With A, B shown, a new A, B returns early, while B, A is filled again.
void FillList(QListWidget& list, const std::vector<std::string>& items) {
  QStringList texts;
  for (const std::string& item : items) texts << Q(item);
  QStringList shown;
  for (int i = 0; i < list.count(); ++i) shown << list.item(i)->text();
  if (texts == shown) return;
  list.clear();
  list.addItems(texts);
}

}  // namespace

// ---- FbModifyPlayer ----

FbModifyPlayer::FbModifyPlayer(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbModifyPlayer"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(6, 6, 6, 6);
  top->setSpacing(4);
  auto* upper = new QHBoxLayout;
  top->addLayout(upper);
  // General information, ratings and the statistics type.
  auto* general = Named(new QGroupBox(QStringLiteral("General Information"), this), "GeneralFrame");
  auto* generalGrid = new QGridLayout(general);
  generalGrid->setSpacing(3);
  auto* ratings = Named(new QGroupBox(QStringLiteral("Ratings"), this), "RatingsFrame");
  auto* ratingsGrid = new QGridLayout(ratings);
  ratingsGrid->setSpacing(3);
  // g and r count the boxes placed so far in the two frames and give the grid cell. General holds
  // three label and box pairs to a row, so g = 4 lands in row 1 with its label in column 2 and its
  // box in column 3. Ratings holds two pairs to a row.
  int g = 0, r = 0;
  std::map<std::string, QGridLayout*> statGrids;
  std::map<std::string, int> statColumns;
  auto* stats = new QGridLayout;
  stats->setSpacing(3);
  // Groups by row, so the long rows of passing and receiving have a row of their own.
  const int rowOfGroup[] = {0, 0, 0, 0, 1, 1, 2, 2, 2, 3, 3, 3};
  // groupIndex walks rowOfGroup in step with the groups, so PlayerEditorStatGroups may give no
  // more than the 12 entries of that array. The column restarts when the row changes: groups 0 to
  // 3 fill columns 0 to 3 of row 0, and group 4 starts row 1 at column 0.
  int groupIndex = 0, column = 0, lastRow = 0;
  for (const PlayerEditorStatGroup& group : PlayerEditorStatGroups()) {
    auto* box = Named(new QGroupBox(QString::fromLatin1(group.Caption), this), std::string(group.Caption) + "Frame");
    auto* grid = new QGridLayout(box);
    grid->setSpacing(2);
    grid->setContentsMargins(3, 3, 3, 3);
    // A group with no column headings leaves grid row 0 empty. Its boxes still go in row 1.
    if (*group.Columns != '\0') {
      auto* columns = new QLabel(QString::fromLatin1(group.Columns), box);
      columns->setFont(QFont(QStringLiteral("Courier New"), 8));
      // Ignoring the width the label asks for keeps a long heading line from widening the whole
      // group.
      columns->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
      grid->addWidget(columns, 0, 0, 1, 10);
    }
    // The caption is the key by which the boxes below find their group.
    statGrids[group.Caption] = grid;
    const int row = rowOfGroup[groupIndex++];
    if (row != lastRow) column = 0;
    lastRow = row;
    stats->addWidget(box, row, column++);
  }
  for (const PlayerEditorBox& b : PlayerEditorBoxes()) {
    const std::string group = b.Group;
    // A box must name General, Ratings or the caption of a statistics group made above. Any other
    // name would make the map insert a null grid, and parentWidget would then be called on it. For
    // a known group, parentWidget gives the group box that the grid was installed on.
    QWidget* owner = group == "General" ? static_cast<QWidget*>(general)
                     : group == "Ratings" ? static_cast<QWidget*>(ratings)
                                          : statGrids[group]->parentWidget();
    auto* edit = Named(new QLineEdit(owner), b.Name);
    edit->setMinimumWidth(40);
    // Take and Paint use this name to reach the matching entry of the editor state. Names must be
    // unique, since a second box with the same name would replace the first here and the first
    // would no longer be read or painted.
    boxes_[b.Name] = edit;
    if (group == "General") {
      auto* label = new QLabel(QString::fromLatin1(b.Label), general);
      generalGrid->addWidget(label, g / 3, (g % 3) * 2);
      generalGrid->addWidget(edit, g / 3, (g % 3) * 2 + 1);
      ++g;
    } else if (group == "Ratings") {
      // The coverage label alone gets an object name; the other rating labels get an empty one.
      auto* label = Named(new QLabel(QString::fromLatin1(b.Label), ratings), std::string(b.Name) == "StCoverageText" ? "StCoverageLabel" : "");
      ratingsGrid->addWidget(label, r / 2, (r % 2) * 2);
      ratingsGrid->addWidget(edit, r / 2, (r % 2) * 2 + 1);
      edit->setMaximumWidth(60);
      ++r;
    } else {
      edit->setMaximumWidth(52);
      edit->setMinimumWidth(26);
      // A group's count starts at 0, because the map creates a missing number as zero, so its
      // boxes fill row 1 from the left in the order of PlayerEditorBoxes.
      statGrids[group]->addWidget(edit, 1, statColumns[group]++);
    }
  }
  upper->addWidget(general, 3);
  upper->addWidget(ratings, 2);
  auto* side = new QVBoxLayout;
  upper->addLayout(side);
  auto* type = Named(new QGroupBox(QStringLiteral("Stat Type"), this), "Frame1");
  auto* typeLayout = new QVBoxLayout(type);
  for (int i = 1; i <= 3; ++i) {
    const std::string name = "Option" + std::to_string(i);
    auto* option = Named(new QRadioButton(type), name);
    // Qt would otherwise treat the three buttons as one exclusive set and refuse to uncheck the
    // checked one. Paint sets each from the state and must be able to clear it.
    option->setAutoExclusive(false);
    typeLayout->addWidget(option);
    options_[name] = option;
    // The clicked signal comes from the user and not from setChecked, so Paint can set the buttons
    // without starting this handler again.
    connect(option, &QRadioButton::clicked, this, [this, i] {
      Take();
      PlayerEditorOptionClick(i);
      Paint();
    });
  }
  side->addWidget(type);
  auto* save = Button(this, "Command2", "Save");
  auto* cancel = Button(this, "Command1", "Cancel");
  side->addWidget(save);
  side->addWidget(cancel);
  side->addStretch();
  // Saving does not close the window here. Paint hides it if the state's Hidden flag is set by
  // then.
  connect(save, &QPushButton::clicked, this, [this] {
    Take();
    PlayerEditorSave();
    Paint();
  });
  // Goes through reject, as Escape and the title bar's close button do, so the three ways out meet
  // the same check.
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  top->addLayout(stats);
  label58_ = Named(new QLabel(this), "Label58");
  top->addWidget(label58_);
  // The projection tools, reached by Alt+L only.
  projection_ = Named(new QGroupBox(QStringLiteral("Projection Tools"), this), "ProjectionFrame");
  auto* rows = new QGridLayout(projection_);
  for (int i = 0; i < ProjectionRowCount; ++i) {
    rows->addWidget(Named(new QLabel(Q(ProjectionRowCaptions()[static_cast<std::size_t>(i)]), projection_),
                          "Label37(" + std::to_string(i) + ")"),
                    i, 0);
    auto* add = Named(new QPushButton(QStringLiteral("+"), projection_), "AddCommand(" + std::to_string(i) + ")");
    auto* sub = Named(new QPushButton(QStringLiteral("-"), projection_), "SubtractCommand(" + std::to_string(i) + ")");
    rows->addWidget(add, i, 1);
    rows->addWidget(sub, i, 2);
    // The row number i is captured by value and tells PlayerEditorProject which projection to
    // change; true raises it by the + button and false is sent by the - button.
    connect(add, &QPushButton::clicked, this, [this, i] {
      Take();
      PlayerEditorProject(i, true);
      Paint();
    });
    connect(sub, &QPushButton::clicked, this, [this, i] {
      Take();
      PlayerEditorProject(i, false);
      Paint();
    });
  }
  // The side column already holds the type frame, Save, Cancel and the stretch at positions 0 to
  // 3. Position 3 puts the tools under Cancel and above the stretch.
  side->insertWidget(3, projection_);
  auto* tool = Button(this, "ProjectionToolCommand", "&L Projection Tool");
  // The button stands outside the window but is not hidden, because Qt does not fire the shortcut
  // of a hidden button. It is in no layout, so nothing moves it back into view.
  tool->setGeometry(-9999, 0, 120, 24);
  connect(tool, &QPushButton::clicked, this, [this] {
    Take();
    PlayerEditorProjectionToolClick();
    Paint();
    // Widens from the base width and not from the current one, so 1000 becomes 1350 however often
    // the shortcut is pressed.
    resize(static_cast<int>(baseWidth_ * 1.35), height());
  });
  resize(1000, 700);
  baseWidth_ = 1000;
}

// Copies each box into the editor state, disabled and invisible ones included. It must run before
// an action that reads the state, and before Paint, which would replace the typed text.
void FbModifyPlayer::Take() {
  for (const auto& [name, edit] : boxes_) EditorBox(name) = FromQ(edit->text());
}

void FbModifyPlayer::Activate() {
  PlayerEditorActivate();
  // Each opening starts with the projection tools closed and the width back at its base, even if
  // they were open when the window was last hidden.
  PlayerEditor.ProjectionToolShown = false;
  resize(baseWidth_, height());
  Paint();
}

// Shows the state in the widgets and changes nothing in the state. The names in boxes_ and
// options_ must all exist in e.Form, since they are looked up there without a check.
void FbModifyPlayer::Paint() {
  PlayerEditorState& e = PlayerEditor;
  setWindowTitle(Q(e.Caption));
  for (const auto& [name, edit] : boxes_) {
    const FormControl& c = e.Form.At(name);
    edit->setText(Q(c.Caption));
    edit->setEnabled(c.Enabled);
    edit->setVisible(c.Visible);
  }
  for (const auto& [name, option] : options_) {
    const FormControl& c = e.Form.At(name);
    option->setText(Q(c.Caption));
    option->setChecked(c.Checked);
    option->setEnabled(c.Enabled);
  }
  const FormControl& note = e.Form.At("Label58");
  label58_->setText(Q(note.Caption));
  label58_->setVisible(note.Visible);
  // The frame needs both flags: the shortcut must have been used, and the form must allow the
  // frame for this player.
  projection_->setVisible(e.ProjectionToolShown && e.Form.At("ProjectionFrame").Visible);
  // The state asks for closing through this flag. Hiding directly avoids reject, so
  // PlayerEditorCancel is not asked after a save.
  if (e.Hidden && isVisible()) hide();
}

// The typed text goes into the state first, so PlayerEditorCancel decides on what is on screen. If
// it returns false the dialog stays open with the text in place.
void FbModifyPlayer::reject() {
  Take();
  if (PlayerEditorCancel()) QDialog::reject();
}

// ---- FBMoveMultiplePlayers ----

FBMoveMultiplePlayers::FBMoveMultiplePlayers(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FBMoveMultiplePlayers"));
  setWindowTitle(QStringLiteral("Delete\\Release Multiple Players"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  auto* layout = new QVBoxLayout(this);
  team_ = Named(new QLabel(this), "TeamLabel");
  // A label does not paint its own background by default, so without this the team colour set in
  // Paint would not show.
  team_->setAutoFillBackground(true);
  list_ = Named(new QListWidget(this), "PlayerList");
  // In this mode a click switches one row on or off and leaves the others alone, with no Ctrl key
  // needed.
  list_->setSelectionMode(QAbstractItemView::MultiSelection);
  layout->addWidget(team_);
  layout->addWidget(list_);
  auto* buttons = new QGridLayout;
  layout->addLayout(buttons);
  struct Command {
    const char* Name;
    const char* Caption;
  };
  const Command commands[] = {{"SelectAllCommand", "Select All"}, {"ClearCommand", "Clear"},
                              {"MakeActiveCommand", "Activate"},  {"MakeInactiveCommand", "Deactivate"},
                              {"DeleteCommand", "Delete"},        {"ReleaseCommand", "Release"},
                              {"ExitCommand", "Exit"}};
  // Four buttons go to a row, so the seven commands fill row 0 and three places of row 1; Exit,
  // with i = 6, is at row 1, column 2.
  int i = 0;
  for (const Command& c : commands) {
    auto* b = Button(this, c.Name, c.Caption);
    buttons->addWidget(b, i / 4, i % 4);
    ++i;
    // The lambda needs its own copy of the name, since c refers into an array that is gone when
    // the constructor returns.
    const std::string name = c.Name;
    connect(b, &QPushButton::clicked, this, [this, name] {
      MultiplePlayersState& m = MultiplePlayers;
      // The selection lives in the list until a button is pressed, and is copied here so that the
      // operation works on the rows marked now. Both sizes bound the loop, as the list and the
      // flags may differ in length.
      for (int k = 0; k < list_->count() && k < static_cast<int>(m.Selected.size()); ++k)
        m.Selected[static_cast<std::size_t>(k)] = list_->item(k)->isSelected();
      if (name == "SelectAllCommand") MultiplePlayersSelectAll(true);
      if (name == "ClearCommand") MultiplePlayersSelectAll(false);
      if (name == "ExitCommand") m.Hidden = true;
      if (name == "MakeActiveCommand") MultiplePlayersOperate(PlayerGroupOperation::Activate);
      if (name == "MakeInactiveCommand") MultiplePlayersOperate(PlayerGroupOperation::Deactivate);
      if (name == "DeleteCommand") MultiplePlayersOperate(PlayerGroupOperation::Delete);
      if (name == "ReleaseCommand") MultiplePlayersOperate(PlayerGroupOperation::Release);
      Paint();
      // The flag decides and not the button, so an operation that sets Hidden closes the window
      // just as Exit does.
      if (m.Hidden) hide();
    });
  }
  resize(520, 560);
}

void FBMoveMultiplePlayers::Activate() {
  MultiplePlayersActivate();
  // Empties the list so that Paint fills it anew. FillList would keep rows with equal texts, and
  // with them the scroll position of the last opening.
  list_->clear();
  Paint();
}

void FBMoveMultiplePlayers::Paint() {
  const MultiplePlayersState& m = MultiplePlayers;
  team_->setText(Q(m.TeamLabel));
  QPalette palette = team_->palette();
  // Works on a copy of the label's palette, so the roles not set here keep their colours.
  palette.setColor(QPalette::Window, GridStoredColor(m.TeamBackColor));
  palette.setColor(QPalette::WindowText, GridStoredColor(m.TeamTextColor));
  team_->setPalette(palette);
  FillList(*list_, m.Items);
  // Sets each row both ways, on and off, because FillList may have kept the rows together with
  // their old selection.
  for (int k = 0; k < list_->count() && k < static_cast<int>(m.Selected.size()); ++k)
    list_->item(k)->setSelected(m.Selected[static_cast<std::size_t>(k)]);
}

// ---- FbEditPlayerNames ----

FbEditPlayerNames::FbEditPlayerNames(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbEditPlayerNames"));
  setWindowTitle(QStringLiteral("Edit Player Names"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  auto* layout = new QVBoxLayout(this);
  scroll_ = Named(new QScrollArea(this), "NameRows");
  scroll_->setWidgetResizable(true);
  layout->addWidget(scroll_);
  auto* buttons = new QHBoxLayout;
  auto* save = Button(this, "SaveCommand", "Save");
  auto* cancel = Button(this, "CancelCommand", "Cancel");
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(save, &QPushButton::clicked, this, [this] {
    PlayerNamesState& n = PlayerNames;
    // The object names count from 1 and the texts from 0, so NameTexts[0] comes from NameText(1).
    // A box that is not found leaves its text as it was.
    for (std::size_t k = 0; k < n.NameTexts.size(); ++k) {
      auto* edit = rows_->findChild<QLineEdit*>(QStringLiteral("NameText(%1)").arg(k + 1));
      if (edit != nullptr) n.NameTexts[k] = FromQ(edit->text());
    }
    PlayerNamesSave();
    // Hides without calling reject, so PlayerNamesCancel is not asked once the names are saved.
    hide();
  });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  resize(900, 640);
}

// Builds the rows afresh at each opening, since the number of names can change. Each name gets an
// edit box in column 0 and a one-line grid in column 1, both in grid row k + 1 because the header
// takes row 0.
void FbEditPlayerNames::Activate() {
  PlayerNamesActivate();
  const PlayerNamesState& n = PlayerNames;
  // Made without a parent; the scroll area becomes its owner at setWidget below.
  rows_ = new QWidget;
  auto* grid = new QGridLayout(rows_);
  grid->setSpacing(2);
  auto* header = MakeGridTable(rows_);
  header->setObjectName(QStringLiteral("Grid(0)"));
  ShowGridData(*header, n.Header);
  header->setFixedHeight(26);
  grid->addWidget(header, 0, 1);
  // RowGrids is read with the same index as NameTexts, so PlayerNamesActivate must leave at least
  // as many grids as names.
  for (std::size_t k = 0; k < n.NameTexts.size(); ++k) {
    auto* edit = Named(new QLineEdit(Q(n.NameTexts[k]), rows_), "NameText(" + std::to_string(k + 1) + ")");
    edit->setFixedWidth(180);
    auto* row = MakeGridTable(rows_);
    row->setObjectName(QStringLiteral("Grid(%1)").arg(k + 1));
    ShowGridData(*row, n.RowGrids[k]);
    row->setFixedHeight(26);
    row->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->addWidget(edit, static_cast<int>(k) + 1, 0);
    grid->addWidget(row, static_cast<int>(k) + 1, 1);
  }
  // The empty row after the last name takes the spare height. With three names that is row 4, and
  // rows 0 to 3 stay together at the top.
  grid->setRowStretch(static_cast<int>(n.NameTexts.size()) + 1, 1);
  scroll_->setWidget(rows_);  // the old rows are deleted with the widget they stood in
}

// Names typed in the boxes are not copied into PlayerNames here; Save does that. The dialog closes
// only if PlayerNamesCancel returns true.
void FbEditPlayerNames::reject() {
  if (PlayerNamesCancel()) QDialog::reject();
}

// ---- FbEditPlayerYear and FBPLAYERBASEYEAR ----

FbEditPlayerYear::FbEditPlayerYear(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbEditPlayerYear"));
  setWindowTitle(QStringLiteral("Edit Year For All Players"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Named(new QLabel(QStringLiteral("Select a year for all players in the league:"), this), "Label1"));
  year_ = Named(new QLineEdit(this), "YearText");
  layout->addWidget(year_);
  auto* edit = Button(this, "EditLeagueCommand", "Edit League");
  auto* cancel = Button(this, "CancelCommand", "Cancel");
  layout->addWidget(edit);
  layout->addWidget(cancel);
  connect(edit, &QPushButton::clicked, this, [this] {
    // On false the window stays open with the typed year, so the user can change it and try again.
    if (EditYearForAllPlayers(FromQ(year_->text()))) hide();
  });
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
}

FBPLAYERBASEYEAR::FBPLAYERBASEYEAR(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FBPLAYERBASEYEAR"));
  setWindowTitle(QStringLiteral("Select Base Year For Player"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      Named(new QLabel(QStringLiteral("Double-click year to modify player's base year."), this), "Label1"));
  auto* list = Named(new QListWidget(this), "YearList");
  // Filled once, when the window is made. The double-click passes on a row number and not the
  // text, so the rows must keep the order of BaseYearListItems.
  FillList(*list, BaseYearListItems());
  layout->addWidget(list);
  auto* cancel = Button(this, "Command1", "Cancel");
  layout->addWidget(cancel);
  connect(list, &QListWidget::itemDoubleClicked, this, [this, list](QListWidgetItem* item) {
    if (BaseYearDoubleClick(list->row(item))) hide();
  });
  connect(cancel, &QPushButton::clicked, this, [this] { hide(); });
  resize(300, 420);
}

// ---- FBPHOTOS ----

FBPHOTOS::FBPHOTOS(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FBPHOTOS"));
  setWindowTitle(QStringLiteral("Gridvane! ZO Daredizo Player Photos"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  auto* layout = new QGridLayout(this);
  folder_ = Named(new QLabel(this), "FolderLabel");
  layout->addWidget(folder_, 0, 0, 1, 5);
  players_ = Named(new QListWidget(this), "PLAYERlist");
  layout->addWidget(players_, 1, 0, 3, 1);
  layout->addWidget(Named(new QLabel(QStringLiteral("All Available Photos:"), this), "Label2"), 1, 1, 1, 3);
  // lists_ holds the three photo lists at 0 to 2, named PhotoList(1) to PhotoList(3), and the
  // suggested list at 3. That index is what TeamPhotosPhotoClick receives.
  for (int l = 0; l < 3; ++l) {
    lists_[l] = Named(new QListWidget(this), "PhotoList(" + std::to_string(l + 1) + ")");
    layout->addWidget(lists_[l], 2, 1 + l);
  }
  layout->addWidget(Named(new QLabel(QStringLiteral("Suggested  Photos:"), this), "Label6"), 1, 4);
  lists_[3] = Named(new QListWidget(this), "SuggestedList");
  layout->addWidget(lists_[3], 2, 4);
  available_ = Named(new QLabel(this), "AVAILImage");
  // The fixed size equals the limit in ShowPicture, so the layout does not move when a picture is
  // loaded or cleared.
  available_->setFixedSize(160, 200);
  layout->addWidget(available_, 3, 4);
  auto* frame = Named(new QGroupBox(QStringLiteral("Current Photo"), this), "Frame1");
  auto* frameLayout = new QVBoxLayout(frame);
  team_ = Named(new QLabel(frame), "TEAMLABEL");
  player_ = Named(new QLabel(frame), "PLAYERlabel");
  noPhoto_ = Named(new QLabel(QStringLiteral("No Photo Available"), frame), "Label1");
  current_ = Named(new QLabel(frame), "LOGOImage");
  current_->setFixedSize(160, 200);
  fileName_ = Named(new QLabel(frame), "FileNameLabel");
  for (QWidget* w : {static_cast<QWidget*>(team_), static_cast<QWidget*>(player_), static_cast<QWidget*>(noPhoto_),
                     static_cast<QWidget*>(current_), static_cast<QWidget*>(fileName_)})
    frameLayout->addWidget(w);
  layout->addWidget(frame, 3, 1);
  auto* commands = new QVBoxLayout;
  use_ = Button(this, "USECommand", "Use Photo");
  assignAll_ = Button(this, "AssignAllCommand", "Assign Photo To All Players");
  auto* deleteOne = Button(this, "DELETECOMMAND", "Delete This Photo Assignment");
  auto* deleteAll = Button(this, "DELETEALLCommand", "Delete All Assignments For This Team");
  auto* blank = Button(this, "DeleteBlankImageFilesCommand", "Delete Blank Image Files");
  for (QPushButton* b : {use_, assignAll_, deleteOne, deleteAll, blank}) commands->addWidget(b);
  layout->addLayout(commands, 3, 2);
  auto* defaults = Named(new QGroupBox(QStringLiteral("Reset All Player Photos"), this), "Frame4");
  auto* defaultsLayout = new QVBoxLayout(defaults);
  const char* checks[6][2] = {{"LastFirstCheck", "Default Photo Names - Last_First"},
                              {"FirstLastCheck", "Default Photo Names - First_Last"},
                              {"ComaLastFirstCheck", "Default Photo Names - Last,First"},
                              {"ComaFirstLastCheck", "Default Photo Names - First,Last"},
                              {"PlayerYearPrefixCheck", "Player Year Prefix (Year-Name)"},
                              {"PlayerYearSuffixCheck", "Player Year Suffix (Name-Year)"}};
  // Take reads the checks by position, so this order and the one there must change together:
  // checks_[2] is the Last,First box and goes to CommaLastFirst.
  for (int i = 0; i < 6; ++i) {
    checks_[i] = Named(new QCheckBox(QString::fromLatin1(checks[i][1]), defaults), checks[i][0]);
    defaultsLayout->addWidget(checks_[i]);
  }
  defaultsLayout->addWidget(new QLabel(QStringLiteral("Photo File Type"), defaults));
  type_ = Named(new QComboBox(defaults), "PhotoTypeList");
  type_->addItems({QStringLiteral("jpg"), QStringLiteral("bmp")});
  // The user may type another file type, so the value Take reads is not limited to jpg and bmp.
  type_->setEditable(true);
  defaultsLayout->addWidget(type_);
  defaultsLayout->addWidget(new QLabel(QStringLiteral("Custom Suffix"), defaults));
  suffix_ = Named(new QLineEdit(defaults), "CustomSuffixText");
  defaultsLayout->addWidget(suffix_);
  auto* defaultNames = Button(defaults, "DefaultPhotoCommand", "Default Photo Names");
  defaultsLayout->addWidget(defaultNames);
  layout->addWidget(defaults, 3, 3);
  auto* ok = Button(this, "Command1", "&Ok");
  layout->addWidget(ok, 4, 4);

  // Wraps an action so that it sees the current options and its result is shown afterwards. The
  // connections below copy it, because this variable ends with the constructor.
  const auto act = [this](const std::function<void()>& action) {
    Take();
    action();
    Paint();
  };
  // The row is worked out before the action runs, so nothing uses the item pointer after Paint may
  // have rebuilt the list.
  connect(players_, &QListWidget::itemClicked, this,
          [this, act](QListWidgetItem* item) { act([row = players_->row(item)] { TeamPhotosPlayerClick(row); }); });
  for (int l = 0; l < 4; ++l)
    connect(lists_[l], &QListWidget::itemClicked, this, [this, act, l](QListWidgetItem* item) {
      act([l, row = lists_[l]->row(item)] { TeamPhotosPhotoClick(l, row); });
    });
  connect(use_, &QPushButton::clicked, this, [act] { act(TeamPhotosUsePhoto); });
  connect(assignAll_, &QPushButton::clicked, this, [act] { act(TeamPhotosAssignAll); });
  connect(deleteOne, &QPushButton::clicked, this, [act] { act(TeamPhotosDeleteOne); });
  connect(deleteAll, &QPushButton::clicked, this, [act] { act(TeamPhotosDeleteAll); });
  connect(blank, &QPushButton::clicked, this, [act] { act(TeamPhotosDeleteBlankImages); });
  connect(defaultNames, &QPushButton::clicked, this, [act] { act(TeamPhotosDefaultNames); });
  // Ok closes through reject, so TeamPhotosOk also runs when the user presses Escape or the title
  // bar's close button.
  connect(ok, &QPushButton::clicked, this, [this] { reject(); });
  resize(1000, 700);
}

// Brings over the options for default photo names. Paint does not write these widgets, so they
// hold the values and the state gets a copy before each action. List choices travel as row numbers
// in the click calls instead.
void FBPHOTOS::Take() {
  TeamPhotosState& t = TeamPhotos;
  t.LastFirst = checks_[0]->isChecked();
  t.FirstLast = checks_[1]->isChecked();
  t.CommaLastFirst = checks_[2]->isChecked();
  t.CommaFirstLast = checks_[3]->isChecked();
  t.YearPrefix = checks_[4]->isChecked();
  t.YearSuffix = checks_[5]->isChecked();
  t.PhotoType = FromQ(type_->currentText());
  t.CustomSuffix = FromQ(suffix_->text());
}

void FBPHOTOS::Activate() {
  TeamPhotosActivate();
  // The suffix alone is emptied at each opening; the checks and the file type stay as the user
  // last left them.
  suffix_->clear();
  Paint();
}

void FBPHOTOS::Paint() {
  const TeamPhotosState& t = TeamPhotos;
  folder_->setText(Q(t.FolderLabel));
  team_->setText(Q(t.TeamLabel));
  player_->setText(Q(t.PlayerLabel));
  fileName_->setText(Q(t.FileNameLabel));
  noPhoto_->setVisible(t.NoPhotoVisible);
  use_->setText(Q(t.UseCaption));
  use_->setVisible(t.UseVisible);
  assignAll_->setEnabled(t.AssignAllEnabled);
  FillList(*players_, t.PlayerItems);
  for (int l = 0; l < 3; ++l) {
    FillList(*lists_[l], t.PhotoLists[static_cast<std::size_t>(l)]);
    // Must follow FillList, which loses the current row when it rebuilds. Setting it emits no
    // itemClicked, so Paint does not start another action. An index of -1 leaves no row current.
    lists_[l]->setCurrentRow(t.PhotoListIndex[static_cast<std::size_t>(l)]);
  }
  FillList(*lists_[3], t.SuggestedItems);
  ShowPicture(*current_, t.CurrentPicture);
  ShowPicture(*available_, t.AvailablePicture);
}

// Unlike the player editor's reject, this one cannot be refused: TeamPhotosOk runs and the dialog
// then closes.
void FBPHOTOS::reject() {
  TeamPhotosOk();
  QDialog::reject();
}

// ---- FbPlayerPhotoAssignment ----

FbPlayerPhotoAssignment::FbPlayerPhotoAssignment(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbPlayerPhotoAssignment"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  auto* layout = new QGridLayout(this);
  files_ = Named(new QListWidget(this), "File1");
  layout->addWidget(files_, 0, 0, 4, 1);
  temp_ = Named(new QLabel(this), "TempImage");
  temp_->setFixedSize(160, 200);
  current_ = Named(new QLabel(this), "CurrentImage");
  current_->setFixedSize(160, 200);
  layout->addWidget(temp_, 0, 1);
  layout->addWidget(new QLabel(QStringLiteral("Current Photo"), this), 1, 2);
  layout->addWidget(current_, 0, 2);
  assign_ = Button(this, "AssignCommand", "Assign Above Image To");
  delete_ = Button(this, "DeleteCommand", "Delete Current Image");
  internet_ = Button(this, "InternetCommand", "Find Pictures Online");
  auto* exit = Button(this, "ExitCommand", "Exit");
  layout->addWidget(assign_, 2, 1);
  layout->addWidget(delete_, 2, 2);
  layout->addWidget(internet_, 3, 1);
  layout->addWidget(exit, 3, 2);
  connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // Passes the row number, which fits because FillList keeps the rows in the order of
    // PlayerPhoto.Files.
    PlayerPhotoFileClick(files_->row(item));
    Paint();
  });
  connect(assign_, &QPushButton::clicked, this, [this] {
    // Stays open when the assignment returns false, so another file can be picked. Deleting, by
    // contrast, closes the window whatever happened.
    if (PlayerPhotoAssign()) hide();
  });
  connect(delete_, &QPushButton::clicked, this, [this] {
    PlayerPhotoDelete();
    hide();
  });
  connect(internet_, &QPushButton::clicked, this, [] { PlayerPhotoFindOnline(); });
  connect(exit, &QPushButton::clicked, this, [this] { hide(); });
}

void FbPlayerPhotoAssignment::Activate() {
  PlayerPhotoActivate();
  Paint();
}

// There is no Take in this window: the chosen file goes straight to PlayerPhotoFileClick, so
// repainting loses no input.
void FbPlayerPhotoAssignment::Paint() {
  const PlayerPhotoState& w = PlayerPhoto;
  setWindowTitle(Q(w.Caption));
  assign_->setText(Q(w.AssignCaption));
  delete_->setText(Q(w.DeleteCaption));
  internet_->setText(Q(w.InternetCaption));
  FillList(*files_, w.Files);
  ShowPicture(*temp_, w.TempPicture);
  ShowPicture(*current_, w.CurrentPicture);
}

// Each string equals the class name and the object name set in its constructor. A renamed window
// needs all three changed together.
void RegisterPlayerEditingWindows() {
  RegisterModalDialog<FbModifyPlayer>("FbModifyPlayer");
  RegisterModalDialog<FBMoveMultiplePlayers>("FBMoveMultiplePlayers");
  RegisterModalDialog<FbEditPlayerNames>("FbEditPlayerNames");
  RegisterModalDialog<FbEditPlayerYear>("FbEditPlayerYear");
  RegisterModalDialog<FBPLAYERBASEYEAR>("FBPLAYERBASEYEAR");
  RegisterModalDialog<FBPHOTOS>("FBPHOTOS");
  RegisterModalDialog<FbPlayerPhotoAssignment>("FbPlayerPhotoAssignment");
}

}  // namespace gv

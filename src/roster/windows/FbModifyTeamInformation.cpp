/*
 * Builds the team editing dialog and keeps it in step with TeamBoard.Info, which holds the values
 * the widgets show. Activate loads that state and Redraw copies it to the widgets. In the other
 * direction, typed text and simple choices such as the time zone are written straight into their
 * fields, while the abbreviation, team type, caliber, scrolls, colours and font go through roster
 * operations followed by Redraw. drawing_ is set during Redraw so that the signals it raises do
 * not write back to the model. The registration also gives TeamBoard its colour and font choosers.
 */
#include "roster/windows/FbModifyTeamInformation.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <optional>
#include <tuple>

#include "league/DataTree.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "mainwindow/windows/ProgramTexture.h"
#include "platform/Paths.h"
#include "platform/ReadableColours.h"
#include "platform/Texts.h"
#include "roster/TeamBoardState.h"
#include "roster/TeamInformation.h"
#include "league/SettingsHooks.h"

namespace gv {

namespace {

// The window's design size in twips, and its fitting factor and cap.
constexpr int DesignWidth = 13200;
constexpr int DesignHeight = 9600;
constexpr double SizeFactor = 0.98;
constexpr double SizeCap = 0.98;
constexpr double DesignFontPoints = 8.0;

// The model keeps its texts in code page 1252 and Qt works in Unicode. Text and Cp convert between
// the two by way of UTF-8, so a string crossing between model and widget has to pass through one
// of them.
QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
std::string Cp(const QString& text) { return Utf8ToCp1252(text.toStdString()); }
QString IndexedName(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

// The low byte is red, the next green and the third blue. 33023 gives red 255, green 128 and blue
// 0.
QColor ColourOf(int32_t colour) {
  const auto c = static_cast<uint32_t>(colour);
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}
// The inverse of ColourOf: 255 + 256 * 128 + 65536 * 0 = 33023. Transparency is dropped.
int32_t ColourNumber(const QColor& c) { return c.red() + 256 * c.green() + 65536 * c.blue(); }

// A sample of the team's colours: its text takes the team's text colour where that reads on the
// back colour, else black or white, as the team's texts are drawn everywhere else.
void Paint(QLabel* label, int32_t text, int32_t back, std::optional<int32_t> border = std::nullopt) {
  QString style = QStringLiteral("QLabel { color: %1; background-color: %2;").arg(ColourOf(ReadableOn(text, back)).name(),
                                                                                 ColourOf(back).name());
  // The border is added just where a trim colour is passed, as for the player icons; the larger
  // samples go without.
  if (border) style += QStringLiteral(" border: 2px solid %1;").arg(ColourOf(*border).name());
  label->setStyleSheet(style + QStringLiteral(" }"));
}

TeamBoardState::TeamInformationControls& Info() { return TeamBoard.Info; }

}  // namespace

// Makes a text box and ties it by name to the model string it edits. The caller still has to put
// it in a layout. The pointer is kept as long as the window, so the string must stay at its
// address. Names must be unique: a second box of the same name would replace the first in both
// maps, and the first would get no handler.
QLineEdit* FbModifyTeamInformation::Edit(const char* name, int maxLength, std::string* field) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setMaxLength(maxLength);
  edits_[name] = edit;
  editFields_[name] = field;
  return edit;
}

FbModifyTeamInformation::FbModifyTeamInformation(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbModifyTeamInformation"));
  setWindowTitle(QStringLiteral("Modify Team Information"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  DressWithProgramTexture(*this, true);

  // The addresses of this object's strings are handed to Edit below. It is a member of TeamBoard,
  // so new values may be assigned to the strings, but the object itself must stay where it is.
  auto& c = Info();
  auto* root = new QVBoxLayout(this);
  auto* menu = new QMenuBar(this);
  menu->setObjectName(QStringLiteral("MenuBar"));
  QAction* reverse = menu->addAction(QStringLiteral("Reverse Home\\Road"));
  reverse->setObjectName(QStringLiteral("ReversHomeRoadColorsMENU"));
  connect(reverse, &QAction::triggered, this, [this] { Act(ReverseHomeRoadColors); });
  root->setMenuBar(menu);

  teamLabel_ = new QLabel(this);
  teamLabel_->setObjectName(QStringLiteral("TeamLabel"));
  teamLabel_->setAlignment(Qt::AlignCenter);
  root->addWidget(teamLabel_);

  auto* columns = new QHBoxLayout;
  root->addLayout(columns);

  // The team list.
  teamList_ = new QListWidget(this);
  teamList_->setObjectName(QStringLiteral("TeamList"));
  connect(teamList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (drawing_ || item == nullptr) return;
    ClickTeamInformationList(teamList_->row(item));
    Redraw();
  });
  columns->addWidget(teamList_, 2);

  // The team's names and settings.
  auto* fields = new QGridLayout;
  columns->addLayout(fields, 5);
  int row = 0;
  // Puts the caption in column 0 and the widget across columns 1 to 3, then moves on. row is
  // captured by reference, so the group boxes and scroll bars placed by hand further down carry on
  // from the same count and must advance it themselves.
  auto addRow = [&](const char* caption, QWidget* w, int span = 3) {
    fields->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
    fields->addWidget(w, row, 1, 1, span);
    ++row;
  };
  addRow("City", Edit("CITY", 15, &c.City));
  addRow("Nickname", Edit("NICKNAME", 15, &c.Nickname));
  addRow("Abbreviation", Edit("ABBREVIATION", 3, &c.Abbreviation));
  {
    auto* akas = new QWidget(this);
    auto* line = new QHBoxLayout(akas);
    line->setContentsMargins(0, 0, 0, 0);
    // The boxes and the model strings are both numbered from 1 here, so AkaText(1) edits
    // AkaText[1].
    for (int i = 1; i <= 6; ++i) {
      const std::string name = "AkaText(" + std::to_string(i) + ")";
      auto* edit = Edit(name.c_str(), 3, &c.AkaText[i]);
      edit->setObjectName(IndexedName("AkaText", i));
      edit->setToolTip(QStringLiteral(" Also Known As "));
      line->addWidget(edit);
    }
    addRow("AKA", akas);
  }
  Edit("AlternateNicknameText", 25, &c.AlternateNickname)->setToolTip(QStringLiteral(" Also Known As "));
  addRow("Alternate", edits_["AlternateNicknameText"]);
  addRow("Year", Edit("YEARTEXT", 4, &c.YearText));

  auto* type = new QGroupBox(QStringLiteral("Team Type"), this);
  auto* typeLine = new QHBoxLayout(type);
  const char* optionCaptions[] = {"Pro", "Draft", "College"};
  // The model numbers the types from 1: Pro is 1, Draft 2 and College 3, hence the i + 1 here and
  // in Redraw.
  for (int i = 0; i < 3; ++i) {
    options_[i] = new QRadioButton(QString::fromLatin1(optionCaptions[i]), type);
    options_[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
    typeLine->addWidget(options_[i]);
    connect(options_[i], &QRadioButton::clicked, this, [this, i] {
      if (drawing_) return;
      ChooseTeamType(i + 1);
      Redraw();
    });
  }
  fields->addWidget(type, row++, 0, 1, 4);
  caliberList_ = new QComboBox(this);
  caliberList_->setObjectName(QStringLiteral("TeamCaliberList"));
  // The index is a row of CaliberList, which Redraw adds in order. While the caliber is disabled
  // the box holds a single text instead, but a disabled box cannot be used to choose.
  connect(caliberList_, &QComboBox::activated, this, [this](int index) {
    if (drawing_) return;
    ChooseTeamCaliber(index);
    Redraw();
  });
  addRow("League Caliber (Pro Only)", caliberList_);

  penaltyLabel_ = new QLabel(this);
  penaltyLabel_->setObjectName(QStringLiteral("PENALTYLABEL"));
  penaltyLabel_->setToolTip(QStringLiteral(" Team Penalty Frequency(3=average)"));
  penaltyScroll_ = new QScrollBar(Qt::Horizontal, this);
  penaltyScroll_->setObjectName(QStringLiteral("PENALTYSCROLL"));
  penaltyScroll_->setRange(1, 5);
  // Unlike a click, valueChanged is also sent when Redraw calls setValue. Without the drawing_
  // test, that would run MovePenaltyScroll as if the user had moved the bar and start a second
  // Redraw inside the first.
  connect(penaltyScroll_, &QScrollBar::valueChanged, this, [this](int value) {
    if (drawing_) return;
    MovePenaltyScroll(value);
    Redraw();
  });
  fields->addWidget(penaltyLabel_, row, 0, 1, 2);
  fields->addWidget(penaltyScroll_, row++, 2, 1, 2);
  skedLabel_ = new QLabel(this);
  skedLabel_->setObjectName(QStringLiteral("SKEDLABEL"));
  skedLabel_->setToolTip(QStringLiteral(" Streght Of SChedule "));
  skedScroll_ = new QScrollBar(Qt::Horizontal, this);
  skedScroll_->setObjectName(QStringLiteral("SKEDSCROLL"));
  skedScroll_->setRange(1, 10);
  // Needs the drawing_ test for the same reason as the penalty scroll.
  connect(skedScroll_, &QScrollBar::valueChanged, this, [this](int value) {
    if (drawing_) return;
    MoveScheduleScroll(value);
    Redraw();
  });
  fields->addWidget(skedLabel_, row, 0, 1, 2);
  fields->addWidget(skedScroll_, row++, 2, 1, 2);

  timeZoneList_ = new QComboBox(this);
  timeZoneList_->setObjectName(QStringLiteral("TimeZoneList"));
  timeZoneList_->addItems({QStringLiteral("Eastern"), QStringLiteral("Central"), QStringLiteral("Mountain"),
                           QStringLiteral("Pacific")});
  // activated is sent for the user's choice and not for setCurrentIndex, so no drawing_ test is
  // needed. No redraw follows either, as no other control drawn here depends on the time zone. The
  // anthem list works the same way.
  connect(timeZoneList_, &QComboBox::activated, this, [](int index) { Info().TimeZoneIndex = index; });
  addRow("Time Zone", timeZoneList_);
  anthemList_ = new QComboBox(this);
  anthemList_->setObjectName(QStringLiteral("AnthemList"));
  anthemList_->addItems({QStringLiteral("United States"), QStringLiteral("Canada")});
  connect(anthemList_, &QComboBox::activated, this, [](int index) { Info().AnthemIndex = index; });
  addRow("Anthem", anthemList_);

  auto* real = new QGroupBox(QStringLiteral("Real Stats"), this);
  real->setToolTip(QStringLiteral(" Real Stats "));
  auto* realLine = new QGridLayout(real);
  const char* realCaptions[] = {"W", "L", "T", "Pts", "Opp"};
  // The control names count from 0 but the model strings from 1: RealStatsText(0), the W box,
  // edits RealStatsText[1], and RealStatsText(4), the Opp box, edits RealStatsText[5]. Wins,
  // losses and ties take three characters, the two point totals five.
  for (int i = 0; i < 5; ++i) {
    const std::string name = "RealStatsText(" + std::to_string(i) + ")";
    auto* edit = Edit(name.c_str(), i < 3 ? 3 : 5, &c.RealStatsText[i + 1]);
    edit->setObjectName(IndexedName("RealStatsText", i));
    realLine->addWidget(new QLabel(QString::fromLatin1(realCaptions[i]), real), 0, i);
    realLine->addWidget(edit, 1, i);
  }
  fields->addWidget(real, row++, 0, 1, 4);

  // Home park, coach and contact data, font.
  auto* right = new QGridLayout;
  columns->addLayout(right, 5);
  auto* park = new QGroupBox(QStringLiteral("Home Park"), this);
  auto* parkLine = new QVBoxLayout(park);
  parkList_ = new QListWidget(park);
  parkList_->setObjectName(QStringLiteral("PARKLIST"));
  // Clearing the list in Redraw can report row -1. Without the drawing_ test that would overwrite
  // ParkListIndex before Redraw reads it to restore the selection.
  connect(parkList_, &QListWidget::currentRowChanged, this, [this](int index) {
    if (!drawing_) Info().ParkListIndex = index;
  });
  parkLine->addWidget(parkList_);
  right->addWidget(park, 0, 0, 1, 2);
  auto* coach = new QGroupBox(QStringLiteral("Coach"), this);
  auto* coachGrid = new QGridLayout(coach);
  const std::tuple<const char*, const char*, int, std::string*> contact[] = {
      {"Name", "CoachText", 20, &c.Coach},           {"Address", "AddressText", 30, &c.Address},
      {"City", "CityAddressText", 20, &c.CityAddress}, {"State", "StateText", 2, &c.State},
      {"Zip", "ZipText", 5, &c.Zip},                 {"Phone", "PhoneText", 12, &c.Phone},
      {"Email", "EmailText", 30, &c.Email},          {"IM", "InstantMessageText", 18, &c.InstantMessage}};
  int coachRow = 0;
  for (const auto& [caption, name, length, field] : contact) {
    auto* edit = Edit(name, length, field);
    // Edit makes the box a child of the window; it belongs inside the group box.
    edit->setParent(coach);
    coachGrid->addWidget(new QLabel(QString::fromLatin1(caption), coach), coachRow, 0);
    coachGrid->addWidget(edit, coachRow++, 1);
  }
  right->addWidget(coach, 1, 0, 1, 2);
  useTeamFont_ = new QCheckBox(QStringLiteral("Use Team Font For Player Icons"), this);
  useTeamFont_->setObjectName(QStringLiteral("UseTeamFontForPlayerIconsCheck"));
  // clicked is not sent by the setChecked call in Redraw, so this needs no drawing_ test.
  connect(useTeamFont_, &QCheckBox::clicked, this, [](bool checked) { Info().UseTeamFontCheck = checked; });
  right->addWidget(useTeamFont_, 2, 0);
  teamFont_ = new QPushButton(QStringLiteral("Team Font"), this);
  teamFont_->setObjectName(QStringLiteral("TeamFontCommand"));
  teamFont_->setAutoDefault(false);
  connect(teamFont_, &QPushButton::clicked, this, [this] { Act(ClickTeamFontButton); });
  right->addWidget(teamFont_, 2, 1);

  // The colours and their preview.
  auto* colours = new QGroupBox(QStringLiteral("Team Colors"), this);
  auto* colourGrid = new QGridLayout(colours);
  // The trim buttons are numbered road 1, home 2, alternate 3, the same order as the Trim entries
  // Redraw uses for the icons.
  const std::tuple<const char*, const char*, TeamColorButton> colourButtons[] = {
      {"Command3", "Home Text", TeamColorButton::HomeText},   {"Command4", "Home Back", TeamColorButton::HomeBack},
      {"Command5", "Road Text", TeamColorButton::RoadText},   {"Command6", "Road Back", TeamColorButton::RoadBack},
      {"ThirdColorCommand", "Alt Text", TeamColorButton::AltText},
      {"Command2", "Alt Back", TeamColorButton::AltBack},     {"TrimCommand(1)", "Road Trim", TeamColorButton::RoadTrim},
      {"TrimCommand(2)", "Home Trim", TeamColorButton::HomeTrim},
      {"TrimCommand(3)", "Alt Trim", TeamColorButton::AltTrim}};
  int colourIndex = 0;
  for (const auto& [name, caption, which] : colourButtons) {
    auto* button = new QPushButton(QString::fromLatin1(caption), colours);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    // A plain copy for the lambda, because capturing a structured binding is not allowed before
    // C++20. The loop over edits_ below copies the name for the same reason.
    const TeamColorButton chosen = which;
    connect(button, &QPushButton::clicked, this, [this, chosen] {
      // These are the steps of Act, written out because Act takes a plain function pointer and
      // this handler has to carry the chosen colour.
      SyncEdits();
      ClickTeamColorButton(chosen);
      Redraw();
    });
    // Three buttons to a row: index 5, "Alt Back", goes to row 1, column 2. Nine buttons fill rows
    // 0 to 2, so the previews below start at row 3; a tenth button would land among them.
    colourGrid->addWidget(button, colourIndex / 3, colourIndex % 3);
    ++colourIndex;
  }
  homeLabel_ = new QLabel(colours);
  homeLabel_->setObjectName(QStringLiteral("HOMELABEL"));
  roadLabel_ = new QLabel(colours);
  roadLabel_->setObjectName(QStringLiteral("ROADLABEL"));
  thirdLabel_ = new QLabel(colours);
  thirdLabel_->setObjectName(QStringLiteral("ThirdLabel"));
  int previewColumn = 0;
  for (QLabel* label : {homeLabel_, roadLabel_, thirdLabel_}) {
    label->setAlignment(Qt::AlignCenter);
    colourGrid->addWidget(label, 3, previewColumn++);
  }
  for (int i = 0; i < 3; ++i) {
    iconLabels_[i] = new QLabel(QStringLiteral("QB"), colours);
    iconLabels_[i]->setObjectName(IndexedName("IconLabel", i + 1));
    iconLabels_[i]->setAlignment(Qt::AlignCenter);
    colourGrid->addWidget(iconLabels_[i], 4, i);
  }
  right->addWidget(colours, 3, 0, 1, 2);

  auto* ok = new QPushButton(QStringLiteral("Ok"), this);
  ok->setObjectName(QStringLiteral("Command1"));
  ok->setAutoDefault(false);
  connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
  root->addWidget(ok);

  // Has to come after the last call of Edit, since a box made later would not be in the map and
  // its typing would not reach the model.
  for (const auto& [name, edit] : edits_) {
    const std::string control = name;
    // textEdited reports the user's typing and not the setText calls of Redraw.
    connect(edit, &QLineEdit::textEdited, this, [this, control](const QString& text) {
      if (drawing_) return;
      // The abbreviation goes through its own operation instead of a plain copy, and the redraw
      // then shows whatever that operation changed.
      if (control == "ABBREVIATION") {
        ChangeAbbreviation(Cp(text));
        Redraw();
        return;
      }
      *editFields_[control] = Cp(text);
    });
  }

  // Fitted to the screen at its top, centred, with fonts scaled as the window.
  const WindowSizing sizing = SizeWindowAtLoad(DesignWidth, DesignHeight, SizeFactor, SizeCap);
  // The sizing is in twips, and the casts cut off fractions of a pixel.
  resize(static_cast<int>(sizing.Width / TwipsPerPixel), static_cast<int>(sizing.Height / TwipsPerPixel));
  QFont font = this->font();
  font.setPointSizeF(DesignFontPoints * sizing.ScaleY);
  setFont(font);
  // On a screen 1920 pixels wide, a window of 1200 starts 360 pixels from the screen's left edge.
  // With no screen the window keeps its position.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->geometry().left() + (screen->geometry().width() - width()) / 2, screen->geometry().top());
}

FbModifyTeamInformation::~FbModifyTeamInformation() = default;

// The state has to be loaded first, as Redraw shows what the model holds and discards what the
// widgets held before.
void FbModifyTeamInformation::Activate() {
  ActivateTeamInformation();
  Redraw();
}

// The edits already reach the model as they are typed; this only repeats them, for a text
// set from outside the user's typing (tests, input methods).
void FbModifyTeamInformation::SyncEdits() {
  // The abbreviation is left out because it may reach the model only through ChangeAbbreviation;
  // copying it here would bypass that operation.
  for (const auto& [name, edit] : edits_)
    if (name != "ABBREVIATION") *editFields_[name] = Cp(edit->text());
}

// The order matters: the action works on the texts as they stand in the boxes, and Redraw then
// replaces the boxes with the model's values. Without the first step, a text set from outside
// would be lost in the redraw.
void FbModifyTeamInformation::Act(void (*action)()) {
  SyncEdits();
  action();
  Redraw();
}

// Copies the whole model to the widgets. drawing_ is a plain flag cleared at the end, so the
// function must not return early, which would leave the handlers dead, nor be entered again from
// within, which would clear the flag too soon.
void FbModifyTeamInformation::Redraw() {
  drawing_ = true;
  const auto& c = Info();
  teamList_->clear();
  for (const std::string& name : c.TeamList) teamList_->addItem(Text(name));
  teamList_->setCurrentRow(c.TeamListIndex);
  teamList_->setEnabled(c.TeamListEnabled);
  for (const auto& [name, edit] : edits_) {
    const QString text = Text(*editFields_.at(name));
    // Setting an equal text would still move the cursor to the end. The abbreviation box redraws
    // at every typed change, so the comparison lets the user go on typing in the middle of the
    // text.
    if (edit->text() != text) edit->setText(text);
  }
  // The buttons exclude one another, so setChecked(false) has no effect on the one that is
  // checked. The change happens when the chosen button gets true, which unchecks the others.
  for (int i = 0; i < 3; ++i) options_[i]->setChecked(c.TeamTypeOption == i + 1);
  caliberList_->clear();
  // With the caliber disabled, CaliberText is shown as the sole item of the box, in place of the
  // list.
  if (c.CaliberEnabled) {
    for (const std::string& item : c.CaliberList) caliberList_->addItem(Text(item));
    caliberList_->setCurrentIndex(c.CaliberListIndex);
  } else {
    caliberList_->addItem(Text(c.CaliberText));
    caliberList_->setCurrentIndex(0);
  }
  caliberList_->setEnabled(c.CaliberEnabled);
  // The scroll bar limits the value to its range of 1 to 5. The label beside it shows the model's
  // own text and is not worked out from the bar.
  penaltyScroll_->setValue(c.PenaltyScroll);
  penaltyLabel_->setText(Text(c.PenaltyLabel));
  penaltyScroll_->setVisible(c.PenaltyVisible);
  penaltyLabel_->setVisible(c.PenaltyVisible);
  skedScroll_->setValue(c.SkedScroll);
  skedLabel_->setText(Text(c.SkedLabel));
  skedScroll_->setVisible(c.SkedVisible);
  skedLabel_->setVisible(c.SkedVisible);
  timeZoneList_->setCurrentIndex(c.TimeZoneIndex);
  anthemList_->setCurrentIndex(c.AnthemIndex);
  parkList_->clear();
  for (const std::string& name : c.ParkList) parkList_->addItem(Text(name));
  parkList_->setCurrentRow(c.ParkListIndex);
  useTeamFont_->setChecked(c.UseTeamFontCheck);
  QFont teamFont = font();
  // A team without a font of its own is shown in Arial. The size still comes from the window's
  // scaled font, as just the family is replaced.
  teamFont.setFamily(Text(c.TeamFontName.empty() ? std::string("Arial") : c.TeamFontName));
  for (QWidget* w : std::initializer_list<QWidget*>{teamFont_, homeLabel_, roadLabel_, thirdLabel_, teamLabel_})
    w->setFont(teamFont);
  const QString location = Text(c.PreviewCaption);
  for (QLabel* label : {homeLabel_, roadLabel_, thirdLabel_, teamLabel_}) label->setText(location);
  Paint(homeLabel_, c.HomeText, c.HomeBack);
  Paint(roadLabel_, c.RoadText, c.RoadBack);
  Paint(thirdLabel_, c.AltText, c.AltBack);
  // The heading over the window uses the home colours, like the home sample.
  Paint(teamLabel_, c.HomeText, c.HomeBack);
  // The icons follow the trim numbers: road, home, alternate. That differs from the samples above
  // them, which start with home.
  Paint(iconLabels_[0], c.RoadText, c.RoadBack, c.Trim[1]);
  Paint(iconLabels_[1], c.HomeText, c.HomeBack, c.Trim[2]);
  Paint(iconLabels_[2], c.AltText, c.AltBack, c.Trim[3]);
  drawing_ = false;
}

// The boxes are copied first, so that the check sees the latest texts. If TeamInformationOk
// returns false, the window stays open and is redrawn from the model.
void FbModifyTeamInformation::Ok() {
  SyncEdits();
  if (!TeamInformationOk()) {
    Redraw();
    return;
  }
  done(QDialog::Accepted);
  hide();
}

// Esc and the close box hide the window as "Ok" does.
void FbModifyTeamInformation::reject() { Ok(); }

// Besides registering the window, this installs the two choosers through which the roster
// operations can ask the user without knowing Qt's dialogs. An empty result means the user
// cancelled. The choosers have no window of their own at hand, so the active one becomes the
// dialog's parent.
void RegisterFbModifyTeamInformation() {
  RegisterModalDialog<FbModifyTeamInformation>("FbModifyTeamInformation");
  TeamBoard.ChooseColor = [](int32_t current) -> std::optional<int32_t> {
    const QColor chosen = QColorDialog::getColor(ColourOf(current), QApplication::activeWindow(),
                                                 QStringLiteral("Color"));
    // A cancelled colour dialog returns an invalid colour. Converting it instead would report a
    // colour the user did not choose.
    if (!chosen.isValid()) return std::nullopt;
    return ColourNumber(chosen);
  };
  TeamBoard.ChooseFont = [](const std::string& current) -> std::optional<std::string> {
    bool ok = false;
    // On cancel getFont returns the font it was given, so the flag is what tells a cancel from a
    // choice of the same font.
    const QFont chosen = QFontDialog::getFont(&ok, QFont(Text(current)), QApplication::activeWindow());
    if (!ok) return std::nullopt;
    // The family alone is kept; a size or style picked in the dialog is dropped.
    return Cp(chosen.family());
  };
}

}  // namespace gv

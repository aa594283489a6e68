// The team graphics window "Modify Team Graphics": seven tabs of file lists and pictures.
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <string>

#include "roster/TeamEditingState.h"
#include "roster/TeamGraphics.h"
#include "roster/windows/TeamChangeWindowParts.h"
#include "roster/windows/TeamEditingWindows.h"

namespace gv {

using namespace teamwindows;

namespace {

// The list numbers run from 1: the model arrays take them as they are, while lists_ and pictures_
// are indexed by the number minus one.
int K(GraphicsList list) { return static_cast<int>(list); }

// The remove buttons of the six field pictures: horizontal dry, rain, snow, then vertical.
constexpr const char* FieldRemoveNames[] = {"Command9", "Command10", "Command11", "Command5", "Command6", "Command8"};

// An empty path and a file that will not load end alike: the label is cleared, so the picture of
// the last selection cannot stay behind.
void ShowHostPicture(QLabel* label, const std::string& hostPath) {
  QPixmap picture;
  if (hostPath.empty() || !picture.load(QString::fromStdString(hostPath))) {
    label->setPixmap(QPixmap());
    return;
  }
  // Scaled to the label's size at this moment, so a later resize of the window shows in the
  // picture at the next Redraw. In a 160 by 120 label a 400 by 200 picture becomes 160 by 80.
  label->setPixmap(picture.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QLabel* PictureBox(QWidget* parent, const QString& name) {
  auto* box = new QLabel(parent);
  box->setObjectName(name);
  box->setMinimumSize(160, 120);
  box->setFrameShape(QFrame::Box);
  box->setAlignment(Qt::AlignCenter);
  return box;
}

}  // namespace

FbModifyTeamLogos::FbModifyTeamLogos(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbModifyTeamLogos"));
  setWindowTitle(QStringLiteral("Modify Team Graphics"));
  setModal(true);
  DressWindow(*this);
  // The pages below fill these slots. The song list gets no picture, so its entry stays null and
  // Redraw tests for that; lists_ is used there without a test, so every list number needs a
  // makeList call.
  lists_.assign(GraphicsListCount, nullptr);
  pictures_.assign(GraphicsListCount, nullptr);

  auto* layout = new QGridLayout(this);
  teamList_ = Named(new QListWidget(this), "TeamList");
  layout->addWidget(teamList_, 0, 0, 2, 1);
  tabs_ = Named(new QTabWidget(this), "SSTab2");
  layout->addWidget(tabs_, 0, 1);
  auto* note = Named(new QLabel(QStringLiteral(" Note: File names are limited to 30 characters. "), this), "Label1");
  note->setStyleSheet(QStringLiteral("color: white"));
  layout->addWidget(note, 1, 1);
  auto* ok = NamedButton(this, "Command1", "Ok");
  layout->addWidget(ok, 2, 1);

  const QString locateTip = QStringLiteral(" Press ctrl key and begin typing name to quickly locate a file. ");
  // Makes the list control and files it under its number, which is how Redraw finds it. A click
  // passes the row to the model, and the picture beside the list changes through Redraw.
  auto makeList = [this](QWidget* page, GraphicsList list, const QString& name) {
    auto* files = new QListWidget(page);
    files->setObjectName(name);
    lists_[static_cast<std::size_t>(K(list) - 1)] = files;
    connect(files, &QListWidget::itemClicked, this, [this, files, list](QListWidgetItem* item) {
      if (drawing_ || item == nullptr) return;
      HighlightGraphicsFile(list, files->row(item));
      Redraw();
    });
    return files;
  };
  // For actions without arguments, run through Act. The uniform and field buttons need a number,
  // so they connect their own handlers.
  auto button = [this](QWidget* page, const QString& name, const char* caption, void (*action)()) {
    auto* b = NamedButton(page, "", caption);
    b->setObjectName(name);
    connect(b, &QPushButton::clicked, this, [this, action] { Act(action); });
    return b;
  };

  // "Logo".
  {
    auto* page = new QWidget;
    auto* l = new QGridLayout(page);
    QListWidget* files = makeList(page, GraphicsList::Logo, QStringLiteral("File1"));
    files->setToolTip(locateTip);
    l->addWidget(files, 0, 0, 4, 1);
    pictures_[0] = PictureBox(page, QStringLiteral("Image1"));
    l->addWidget(pictures_[0], 0, 1);
    logoName_ = Named(new QLabel(page), "LogoNameLabel");
    l->addWidget(logoName_, 1, 1);
    l->addWidget(button(page, QStringLiteral("Command4"), "Delete Logo", DeleteLogo), 2, 1);
    l->addWidget(button(page, QStringLiteral("USELOGOCommand"), "Assign Logo", AssignLogo), 3, 1);
    tabs_->addTab(page, QStringLiteral("Logo"));
  }
  // "Coach".
  {
    auto* page = new QWidget;
    auto* l = new QGridLayout(page);
    l->addWidget(makeList(page, GraphicsList::Coach, QStringLiteral("File2")), 0, 0, 4, 1);
    pictures_[1] = PictureBox(page, QStringLiteral("CoachImage"));
    l->addWidget(pictures_[1], 0, 1);
    pleaseWait_ = Named(new QLabel(QStringLiteral("Loading Photos.."), page), "PleaseWaitLabel");
    pleaseWait_->hide();
    l->addWidget(pleaseWait_, 1, 1);
    l->addWidget(button(page, QStringLiteral("DeleteCoachPhotoCommand"), "Delete Coach Photo", DeleteCoachPhoto), 2, 1);
    l->addWidget(button(page, QStringLiteral("AssignCoachPhotoCommand"), "Assign Photo", AssignCoachPhoto), 3, 1);
    tabs_->addTab(page, QStringLiteral("Coach"));
  }
  // "Road" and "Home".
  for (int i = 1; i <= 2; ++i) {
    auto* page = new QWidget;
    auto* l = new QGridLayout(page);
    // i is the uniform number DeleteUniform and AssignUniform take, 1 for road and 2 for home; it
    // also stands in the control names.
    const GraphicsList list = i == 1 ? GraphicsList::RoadUniform : GraphicsList::HomeUniform;
    QListWidget* files = makeList(page, list, QStringLiteral("UniformFileList(%1)").arg(i));
    files->setToolTip(locateTip);
    l->addWidget(files, 0, 0, 3, 1);
    pictures_[static_cast<std::size_t>(K(list) - 1)] = PictureBox(page, QStringLiteral("UniformImage(%1)").arg(i));
    l->addWidget(pictures_[static_cast<std::size_t>(K(list) - 1)], 0, 1);
    auto* del = NamedButton(page, "", "Delete Uniform Image");
    del->setObjectName(QStringLiteral("DeleteUniformCommand(%1)").arg(i));
    auto* use = NamedButton(page, "", "Assign Uniform Image");
    use->setObjectName(QStringLiteral("AssignUniformCommand(%1)").arg(i));
    connect(del, &QPushButton::clicked, this, [this, i] {
      DeleteUniform(i);
      Redraw();
    });
    connect(use, &QPushButton::clicked, this, [this, i] {
      AssignUniform(i);
      Redraw();
    });
    l->addWidget(del, 1, 1);
    l->addWidget(use, 2, 1);
    tabs_->addTab(page, i == 1 ? QStringLiteral("Road") : QStringLiteral("Home"));
  }
  // "TD Music".
  {
    // This must stay the fifth page added: Redraw shows the song frame at tab index 4.
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    auto* frame = Named(new QGroupBox(QStringLiteral("Touchdown Music"), page), "Frame8");
    auto* f = new QGridLayout(frame);
    QListWidget* songs = makeList(frame, GraphicsList::Song, QStringLiteral("WavFile"));
    songs->setToolTip(QStringLiteral("Double-click to test wav file."));
    // PlayHighlightedSong takes no row, so the double-clicked one has to be made the model's
    // highlighted song first.
    connect(songs, &QListWidget::itemDoubleClicked, this, [songs](QListWidgetItem* item) {
      if (item == nullptr) return;
      HighlightGraphicsFile(GraphicsList::Song, songs->row(item));
      PlayHighlightedSong();
    });
    f->addWidget(songs, 0, 0, 1, 2);
    f->addWidget(button(frame, QStringLiteral("Command7"), "Assign Above .wav", AssignSong), 1, 0, 1, 2);
    f->addWidget(Named(new QLabel(QStringLiteral("Current Fight Song:"), frame), "Label6"), 2, 0);
    fightSong_ = Named(new QLabel(QStringLiteral("NONE"), frame), "FightSongLabel");
    fightSong_->setToolTip(QStringLiteral("Click to play current fight song."));
    fightSong_->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal; eventFilter turns a mouse release on it into one.
    fightSong_->installEventFilter(this);
    f->addWidget(fightSong_, 2, 1);
    l->addWidget(frame);
    tabs_->addTab(page, QStringLiteral("TD Music"));
  }
  // "Horizontal Fields" and "Vertical Fields".
  const char* weather[] = {"Dry Field", "Rain Field", "Snow Field"};
  // The frame names skip 1: field 1 sits in FieldLogoFrame(0), field 2 in FieldLogoFrame(2), field
  // 6 in FieldLogoFrame(6).
  const int frameNumbers[] = {0, 2, 3, 4, 5, 6};
  for (int side = 0; side < 2; ++side) {
    auto* page = new QWidget;
    auto* l = new QHBoxLayout(page);
    for (int k = 0; k < 3; ++k) {
      // Fields count 1 to 6 across both pages: the snow field of the vertical page is 1 * 3 + 2 +
      // 1 = 6.
      const int i = side * 3 + k + 1;
      // Relies on the six field lists having consecutive numbers from HorizontalDry on, in the
      // order of the weather captions, horizontal before vertical.
      const auto list = static_cast<GraphicsList>(K(GraphicsList::HorizontalDry) + i - 1);
      auto* frame = new QGroupBox(QString::fromLatin1(weather[k]), page);
      frame->setObjectName(QStringLiteral("FieldLogoFrame(%1)").arg(frameNumbers[i - 1]));
      auto* f = new QGridLayout(frame);
      f->addWidget(makeList(frame, list, QStringLiteral("FieldFile(%1)").arg(i)), 0, 0, 1, 2);
      pictures_[static_cast<std::size_t>(K(list) - 1)] = PictureBox(frame, QStringLiteral("FieldImage(%1)").arg(i));
      f->addWidget(pictures_[static_cast<std::size_t>(K(list) - 1)], 1, 0, 1, 2);
      auto* use = NamedButton(frame, "", "Assign Field");
      use->setObjectName(QStringLiteral("UseField(%1)").arg(i));
      // Redraw looks this button up by its name to enable or disable it, so the name has to be
      // unique in the window.
      auto* remove = NamedButton(frame, FieldRemoveNames[i - 1], side == 0 ? "Remove" : "Deselect Field");
      connect(use, &QPushButton::clicked, this, [this, i] {
        AssignField(i);
        Redraw();
      });
      connect(remove, &QPushButton::clicked, this, [this, i] {
        RemoveField(i);
        Redraw();
      });
      f->addWidget(use, 2, 0);
      f->addWidget(remove, 2, 1);
      l->addWidget(frame);
    }
    tabs_->addTab(page, side == 0 ? QStringLiteral("Horizontal Fields") : QStringLiteral("Vertical Fields"));
  }
  resize(980, 640);

  connect(teamList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (drawing_ || item == nullptr) return;
    ClickGraphicsTeam(teamList_->row(item));
    Redraw();
  });
  // currentChanged also fires when code sets the tab. The drawing_ test keeps the reset in
  // Activate from reaching ChooseGraphicsTab.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
    if (drawing_) return;
    pleaseWait_->show();
    ChooseGraphicsTab(tab);
    pleaseWait_->hide();
    Redraw();
  });
  connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
}

// Returning true ends the handling of the release at this point; other events, and those of other
// objects, go on to QDialog.
bool FbModifyTeamLogos::eventFilter(QObject* watched, QEvent* event) {
  if (watched == fightSong_ && event->type() == QEvent::MouseButtonRelease) {
    PlayTeamSong();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Runs a model action and then paints, so a button handler need not know which controls its action
// touched.
void FbModifyTeamLogos::Act(void (*action)()) {
  action();
  Redraw();
}

// The tab is reset under drawing_, which silences the tab handler, so the model's Tab has to be
// set by hand as well. ActivateTeamGraphics comes after that and before the painting, so Redraw
// shows what it prepared.
void FbModifyTeamLogos::Activate() {
  drawing_ = true;
  tabs_->setCurrentIndex(0);
  TeamEditing.Graphics.Tab = 0;
  drawing_ = false;
  ActivateTeamGraphics();
  Redraw();
}

// Copies the model into the controls. drawing_ is up throughout, so handlers that test it ignore
// signals caused by the painting itself.
void FbModifyTeamLogos::Redraw() {
  drawing_ = true;
  const auto& c = TeamEditing.Graphics;
  teamList_->clear();
  for (const std::string& t : c.TeamList) teamList_->addItem(Text(t));
  teamList_->setCurrentRow(c.TeamListIndex);
  teamList_->setEnabled(c.TeamListEnabled);
  for (int k = 1; k <= GraphicsListCount; ++k) {
    QListWidget* list = lists_[static_cast<std::size_t>(k - 1)];
    const auto& entries = c.Lists[k];
    // A list is refilled only if its count or one of its texts differs. Refilling deletes the
    // items and loses the scroll position, which would make a long list jump at each click, since
    // every click ends here.
    bool same = list->count() == static_cast<int>(entries.size());
    for (int r = 0; same && r < list->count(); ++r) same = Cp(list->item(r)->text()) == entries[static_cast<std::size_t>(r)];
    if (!same) {
      list->clear();
      for (const std::string& e : entries) list->addItem(Text(e));
    }
    // Done even when the entries are unchanged, because the highlight can move on its own. Qt
    // takes -1 as no current row.
    list->setCurrentRow(c.Highlighted[k]);
    if (QLabel* picture = pictures_[static_cast<std::size_t>(k - 1)]) ShowHostPicture(picture, c.Pictures[k]);
  }
  // A field's remove button has something to remove only while the field has a picture.
  for (int i = 1; i <= 6; ++i) {
    // Field i maps to its list number as in the constructor: field 4 is HorizontalDry + 3.
    const int k = K(GraphicsList::HorizontalDry) + i - 1;
    if (auto* remove = findChild<QPushButton*>(QLatin1String(FieldRemoveNames[i - 1])))
      remove->setEnabled(!c.Pictures[k].empty());
  }
  logoName_->setText(Text(c.LogoName));
  fightSong_->setText(Text(c.FightSong));
  // The song frame shows only on its tab.
  if (QWidget* frame = findChild<QWidget*>(QStringLiteral("Frame8"))) frame->setVisible(tabs_->currentIndex() == 4);
  drawing_ = false;
}

// The model finishes first, then the dialog ends with Accepted. The object stays alive, and
// Activate prepares it for the next showing.
void FbModifyTeamLogos::Ok() {
  GraphicsOk();
  done(QDialog::Accepted);
  hide();
}

// Escape and the title bar's close button come here, so they run GraphicsOk just as the button
// does.
void FbModifyTeamLogos::reject() { Ok(); }

}  // namespace gv

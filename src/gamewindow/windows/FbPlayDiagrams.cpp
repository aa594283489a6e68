/*
 * Shows one play diagram page at a time in a modal dialog: name, paragraph, page label and
 * picture. Opening the dialog, "Next" and "Previous" each ask the play diagram functions for a
 * page view and pass it to Show, which overwrites the whole page. The current page is not stored
 * here, so turning pages relies on those functions to know it.
 */
#include "gamewindow/windows/FbPlayDiagrams.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "gamewindow/PlayDiagrams.h"
#include "league/DataTree.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/windows/DialogParts.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// Program texts are in code page 1252 and Qt expects UTF-8 here, so accented letters need the
// conversion first.
QString Shown(const std::string& text) { return QString::fromStdString(Cp1252ToUtf8(text)); }

// A picture of the program, or a null picture when it cannot be read.
QPixmap LoadPicture(const std::string& winPath) {
  // The Windows-style path may map to no host path; the picture then stays null, which callers
  // test with isNull.
  const auto path = MapPath(winPath);
  QPixmap picture;
  if (path) picture.load(QString::fromStdString(path->string()));
  return picture;
}

}  // namespace

FbPlayDiagrams::FbPlayDiagrams(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbPlayDiagrams"));
  setWindowTitle(QString::fromLatin1(PlayDiagramsCaption));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  // The texture behind the page; a missing picture leaves the plain background.
  const QPixmap texture = LoadPicture(Folders.ProgramFolder + "\\" + BackgroundTextureFile);
  if (!texture.isNull()) {
    QPalette palette = this->palette();
    palette.setBrush(QPalette::Window, QBrush(texture));
    setPalette(palette);
    setAutoFillBackground(true);
  }

  name_ = new QLabel(this);
  name_->setObjectName(QStringLiteral("PlayNameLabel"));
  QFont big = name_->font();
  big.setBold(true);
  // The heading scales with the dialog's font: a 10 point font gives a 14 point name.
  big.setPointSizeF(big.pointSizeF() * 1.4);
  name_->setFont(big);
  description_ = new QLabel(this);
  description_->setObjectName(QStringLiteral("PlayDescription"));
  description_->setWordWrap(true);
  description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  image_ = new QLabel(this);
  image_->setObjectName(QStringLiteral("PlayImage"));
  image_->setAlignment(Qt::AlignCenter);
  // An explicit small minimum keeps a large diagram from dictating how far the dialog can shrink.
  image_->setMinimumSize(1, 1);
  image_->setScaledContents(false);
  number_ = new QLabel(this);
  number_->setObjectName(QStringLiteral("PlayNumberLabel"));
  auto* next = NamedButton(this, "Command1", "Next");
  auto* previous = NamedButton(this, "Command2", "Previous");
  auto* exit = NamedButton(this, "HiddenCancelCommand", "Exit");
  connect(next, &QPushButton::clicked, this, [this] { Command1(); });
  connect(previous, &QPushButton::clicked, this, [this] { Command2(); });
  connect(exit, &QPushButton::clicked, this, [this] { HiddenCancelCommand(); });

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(number_);
  // The stretch holds the page label at the left edge and the buttons at the right.
  buttons->addStretch(1);
  buttons->addWidget(previous);
  buttons->addWidget(next);
  buttons->addWidget(exit);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(name_);
  layout->addWidget(description_);
  // The stretch factor gives spare height to the diagram rather than to the texts.
  layout->addWidget(image_, 1);
  layout->addLayout(buttons);
  setMinimumSize(560, 400);
  resize(640, 480);
}

FbPlayDiagrams::~FbPlayDiagrams() = default;

void FbPlayDiagrams::Activate() { Show(ActivatePlayDiagrams()); }
void FbPlayDiagrams::Command1() { Show(NextPlayDiagram()); }
void FbPlayDiagrams::Command2() { Show(PreviousPlayDiagram()); }

void FbPlayDiagrams::HiddenCancelCommand() {
  // Ends the modal run with an accepted result; the dialog object is kept for the next showing.
  done(QDialog::Accepted);
  hide();
}

void FbPlayDiagrams::Show(const PlayDiagramView& view) {
  name_->setText(Shown(view.Name));
  description_->setText(Shown(view.Paragraph));
  number_->setText(Shown(view.PageLabel));
  const QPixmap picture = LoadPicture(view.PicturePath);
  if (picture.isNull()) {
    // Without its diagram the page keeps its name and paragraph.
    image_->clear();
    // A hidden label takes no room in the layout, and clearing it keeps the previous play's
    // diagram from lingering.
    image_->setVisible(false);
    return;
  }
  // The picture is fitted inside 520 by 300 with its proportions kept, and small ones are
  // enlarged: 1040 by 400 and 260 by 100 both become 520 by 200.
  image_->setPixmap(picture.scaled(520, 300, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  // Needed after a page without a picture, which left the label hidden.
  image_->setVisible(true);
}

void RegisterFbPlayDiagrams() { RegisterModalDialog<FbPlayDiagrams>(PlayDiagramsWindowName); }

}  // namespace gv

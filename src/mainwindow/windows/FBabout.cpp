/*
 * Builds a fixed-size modal dialog of clickable pictures, labels and a closing button, and fills
 * it from the core's AboutWindow state. The constructor loads that state, places the controls by
 * hand in pixels and loads the pictures once; the texts wait for Activate, which copies them in at
 * each showing. A picture's click goes straight to the core through ClickAboutPicture, while Ok
 * ends the dialog but keeps the object for its next showing.
 */
#include "mainwindow/windows/FBabout.h"
#include "platform/qt/TextFit.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

#include <functional>

#include "mainwindow/AboutWindow.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// The window's design, in pixels.
constexpr int DesignWidth = 420;
// Leaves 12 pixels below the Ok button, whose bottom edge is at 328 + 28 = 356. A control placed
// lower needs a larger value here, as the user can't resize the window.
constexpr int DesignHeight = 368;

QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

// A picture that runs its click.
class ClickablePicture final : public QLabel {
 public:
  ClickablePicture(QWidget* parent, std::function<void()> click) : QLabel(parent), click_(std::move(click)) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // The click runs on the press, not the release, and for the left button only. click_ must hold
    // a callable, since calling an empty std::function throws.
    if (event->button() == Qt::LeftButton) click_();
  }

 private:
  std::function<void()> click_;
};

// Shows the picture's file in `label`, or leaves the picture out when the file is missing or
// not a picture.
void ShowPicture(QLabel* label, AboutPicture picture) {
  QPixmap pixmap;
  const std::string file = AboutPictureFile(picture);
  // An empty file name, a name MapPath can't map and a file QPixmap can't load all end at hide()
  // below.
  const auto host = file.empty() ? std::nullopt : MapPath(file);
  if (host && pixmap.load(QString::fromStdString(host->string()))) {
    // The label's size is read here, so its geometry must be set before ShowPicture is called.
    // Proportions are kept: in a 120 x 120 label a 240 x 120 picture comes out 120 x 60.
    label->setPixmap(pixmap.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    label->show();
  } else {
    label->hide();
  }
}

}  // namespace

FBabout::FBabout(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FBabout"));
  setWindowTitle(QString::fromLatin1(AboutWindowCaption));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  setFixedSize(DesignWidth, DesignHeight);

  LoadAboutWindow();

  struct PictureBox {
    const char* name;
    AboutPicture picture;
    QRect rect;
  };
  const PictureBox pictures[] = {
      {"Image1", AboutPicture::Image1, QRect(12, 12, 120, 120)},
      {"Image2", AboutPicture::Image2, QRect(288, 12, 120, 120)},
      {"SocialMediaImage", AboutPicture::SocialMedia, QRect(150, 240, 120, 40)},
  };
  for (const PictureBox& p : pictures) {
    // Captured by value, because the click runs long after the local array is gone.
    const AboutPicture which = p.picture;
    auto* label = new ClickablePicture(this, [which] { ClickAboutPicture(which); });
    label->setObjectName(QString::fromLatin1(p.name));
    label->setGeometry(p.rect);
    label->setCursor(Qt::PointingHandCursor);
    ShowPicture(label, which);
  }

  editionLabel_ = new QLabel(this);
  editionLabel_->setObjectName(QStringLiteral("EditionLabel"));
  editionLabel_->setGeometry(140, 40, 140, 30);
  editionLabel_->setAlignment(Qt::AlignCenter);
  QFont bold = editionLabel_->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.3);
  editionLabel_->setFont(bold);

  currentFileLabel_ = new QLabel(this);
  currentFileLabel_->setObjectName(QStringLiteral("CurrentFileLabel"));
  currentFileLabel_->setGeometry(140, 80, 140, 24);
  currentFileLabel_->setAlignment(Qt::AlignCenter);

  auto* notice = new QLabel(QString::fromLatin1(AboutNoticeText), this);
  notice->setObjectName(QStringLiteral("NoticeLabel"));
  notice->setGeometry(12, 144, 396, 84);
  notice->setWordWrap(true);
  notice->setAlignment(Qt::AlignCenter);

  // Where the files are, selectable so it can be copied into a file manager or a backup.
  dataFolderLabel_ = new QLabel(this);
  dataFolderLabel_->setObjectName(QStringLiteral("DataFolderLabel"));
  dataFolderLabel_->setGeometry(12, 286, 396, 36);
  dataFolderLabel_->setWordWrap(true);
  dataFolderLabel_->setAlignment(Qt::AlignCenter);
  dataFolderLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* ok = new QPushButton(QStringLiteral("Ok"), this);
  ok->setObjectName(QStringLiteral("OkButton"));
  ok->setGeometry(170, 328, 80, 28);
  connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
}

FBabout::~FBabout() = default;

void FBabout::Activate() {
  // The core's state is set when the window loads; a program state started afresh since
  // then (tests) loads it again.
  if (AboutWindow.EditionLabel.empty()) LoadAboutWindow();
  editionLabel_->setText(Text(AboutWindow.EditionLabel));
  currentFileLabel_->setText(Text(AboutWindow.CurrentFileLabel));
  // Unlike the other two texts, this one is taken as UTF-8 already; sending it through Text()
  // would garble non-ASCII letters in the path.
  SetFittedText(*dataFolderLabel_, QString::fromStdString(AboutWindow.DataFolderLabel));
}

void FBabout::Ok() {
  done(QDialog::Accepted);
  hide();
}

void RegisterAboutWindow() { RegisterModalDialog<FBabout>("FBabout"); }

}  // namespace gv

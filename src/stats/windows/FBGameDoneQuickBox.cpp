/*
 * Fills a modal box with the two teams and their scores from the global GameDone. The constructor
 * builds labels with placeholder text and wires Ok; Activate runs the core's activation first and
 * then copies the names, scores and colours it finds into the labels, so it has to run before the
 * box is shown. Ok tells the core through CloseQuickBox before it ends the dialog.
 */
#include "stats/windows/FBGameDoneQuickBox.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "platform/ReadableColours.h"
#include "platform/Texts.h"
#include "stats/GameDone.h"

namespace gv {

namespace {

// The team files keep colours as 0x00BBGGRR.
QString CssColor(int32_t c) {
  // Red sits in the lowest byte, so the bytes come out in reverse: 0x00336699 gives #996633. The
  // width of 2 with a zero fill keeps six digits, as 0x05 must print as 05.
  return QStringLiteral("#%1%2%3")
      .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((c >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((c >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

}  // namespace

FBGameDoneQuickBox::FBGameDoneQuickBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FBGameDoneQuickBox"));
  setWindowTitle(QStringLiteral("Game Over!"));
  setModal(true);
  auto* layout = new QGridLayout(this);
  for (int i = 0; i < 2; ++i) {
    teamLabel_[i] = new QLabel(QStringLiteral("TeamLabel"));
    teamLabel_[i]->setObjectName(QStringLiteral("TeamLabel_%1").arg(i + 1));
    scoreLabel_[i] = new QLabel(QStringLiteral(" 99 "));
    scoreLabel_[i]->setObjectName(QStringLiteral("ScoreLabel_%1").arg(i + 1));
    for (QLabel* l : {teamLabel_[i], scoreLabel_[i]}) {
      l->setAutoFillBackground(true);
      QFont font = l->font();
      font.setBold(true);
      font.setPointSizeF(font.pointSizeF() * 1.5);
      l->setFont(font);
      // The height is measured from the enlarged font, with 8 pixels to spare.
      l->setMinimumHeight(QFontMetrics(font).height() + 8);
    }
    scoreLabel_[i]->setAlignment(Qt::AlignCenter);
    layout->addWidget(teamLabel_[i], i, 0);
    layout->addWidget(scoreLabel_[i], i, 1);
  }
  command1_ = new QPushButton(QStringLiteral("Ok"));
  command1_->setObjectName(QStringLiteral("Command1"));
  command1_->setDefault(true);
  layout->addWidget(command1_, 2, 0, 1, 2, Qt::AlignHCenter);
  layout->setColumnStretch(0, 1);
  // The final score has to be read at a glance, and the desktop's title bar needs room for
  // "Game Over!": the box never shrinks to the size of its bare labels.
  setMinimumSize(280, 140);
  connect(command1_, &QPushButton::clicked, this, [this] {
    CloseQuickBox();
    accept();
  });
}

void FBGameDoneQuickBox::Activate() {
  ActivateQuickBox();
  // GameDone counts the sides from 1 and the label arrays from 0, hence s - 1.
  for (int s = 1; s <= 2; ++s) {
    const QString style = QStringLiteral("color: %1; background-color: %2;")
                              .arg(CssColor(ReadableOn(GameDone.QuickTextColor[s], GameDone.QuickBackColor[s])),
                                   CssColor(GameDone.QuickBackColor[s]));
    teamLabel_[s - 1]->setText(QString::fromStdString(Cp1252ToUtf8(GameDone.QuickTeamText[s])));
    scoreLabel_[s - 1]->setText(QString::fromStdString(Cp1252ToUtf8(GameDone.QuickScoreText[s])));
    teamLabel_[s - 1]->setStyleSheet(style);
    scoreLabel_[s - 1]->setStyleSheet(style);
  }
}

}  // namespace gv

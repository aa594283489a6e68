/*
 * Shows the final score and passes the user's choices to the core: the box style, the views, the
 * two mails and the exit. The window keeps no game data; Redraw copies names, scores, enabled
 * states and the chosen style from the global GameDone. Activate must run before each showing, as
 * it clears leaving_, lets the core set GameDone and then draws. Button, close box and Escape all
 * end in Exit, which runs the core's exit step once per showing.
 */
#include "stats/windows/GAMEDONEFORM.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "mainwindow/windows/DialogParts.h"
#include "platform/Texts.h"
#include "stats/GameDone.h"

namespace gv {

namespace {

QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

}  // namespace

GAMEDONEFORM::GAMEDONEFORM(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("GAMEDONEFORM"));
  setWindowTitle(QStringLiteral("Game Over"));
  setModal(true);

  label1_ = Named(new QLabel(QStringLiteral("Visitor")), "Label1");
  label2_ = Named(new QLabel(QStringLiteral("Home")), "Label2");
  label3_ = Named(new QLabel(QStringLiteral("0")), "Label3");
  label4_ = Named(new QLabel(QStringLiteral("0")), "Label4");
  QFont bold = label1_->font();
  bold.setBold(true);
  for (QLabel* l : {label1_, label2_, label3_, label4_}) l->setFont(bold);
  auto* score = new QGridLayout;
  score->addWidget(label1_, 0, 0);
  score->addWidget(label3_, 0, 1, Qt::AlignRight);
  score->addWidget(label2_, 1, 0);
  score->addWidget(label4_, 1, 1, Qt::AlignRight);

  frame1_ = Named(new QGroupBox(QStringLiteral("Boxscore Type")), "Frame1");
  option1_ = Named(new QRadioButton(QStringLiteral("&Traditional")), "Option1");
  option2_ = Named(new QRadioButton(QStringLiteral("&Expanded")), "Option2");
  option3_ = Named(new QRadioButton(QStringLiteral("&Side-By-Side")), "Option3");
  // The layout makes the three radio buttons children of frame1_, and Qt's auto-exclusion works
  // among siblings, so checking one clears the others.
  auto* styles = new QVBoxLayout(frame1_);
  styles->addWidget(option1_);
  styles->addWidget(option2_);
  styles->addWidget(option3_);
  // Only the user's click chooses a style; the activation sets the option itself.
  connect(option1_, &QRadioButton::clicked, this, [] { ChooseBoxStyleOption(1); });
  connect(option2_, &QRadioButton::clicked, this, [] { ChooseBoxStyleOption(2); });
  connect(option3_, &QRadioButton::clicked, this, [] { ChooseBoxStyleOption(3); });

  command2_ = Named(new QPushButton(QStringLiteral("&Boxscore")), "Command2");
  command3_ = Named(new QPushButton(QStringLiteral("&Play-By-Play")), "Command3");
  command4_ = Named(new QPushButton(QStringLiteral("&View Both")), "Command4");
  connect(command2_, &QPushButton::clicked, this, [] { ViewGameDoneBoxScore(); });
  connect(command3_, &QPushButton::clicked, this, [] { ViewGameDonePlayByPlay(); });
  connect(command4_, &QPushButton::clicked, this, [] { ViewGameDoneBoth(); });
  auto* views = new QHBoxLayout;
  views->addWidget(command2_);
  views->addWidget(command3_);
  views->addWidget(command4_);

  emailFrame_ = Named(new QGroupBox(QStringLiteral("Email Options")), "EmailFrame");
  sendBoxScoreCommand_ = Named(new QPushButton(QStringLiteral("Send Box To League Members")), "SendBoxScoreCommand");
  statisticianCommand_ =
      Named(new QPushButton(QStringLiteral("Send Game Data To League Statistician")), "StatisticianCommand");
  auto* mail = new QVBoxLayout(emailFrame_);
  mail->addWidget(sendBoxScoreCommand_);
  mail->addWidget(statisticianCommand_);
  // Redraw follows so that changed enabled states in GameDone show at once; the view and style
  // buttons do not redraw.
  connect(sendBoxScoreCommand_, &QPushButton::clicked, this, [this] {
    SendBoxToLeagueMembers();
    Redraw();
  });
  connect(statisticianCommand_, &QPushButton::clicked, this, [this] {
    SendGameDataToStatistician();
    Redraw();
  });

  command1_ = Named(new QPushButton(QStringLiteral("E&xit")), "Command1");
  connect(command1_, &QPushButton::clicked, this, [this] { Exit(); });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(score);
  layout->addWidget(frame1_);
  layout->addLayout(views);
  layout->addWidget(emailFrame_);
  layout->addWidget(command1_);
}

void GAMEDONEFORM::Activate() {
  // The window is reused, so the flag left by the previous Exit must be cleared or the next exit
  // would be ignored.
  leaving_ = false;
  ActivateGameDoneForm();
  Redraw();
}

void GAMEDONEFORM::Redraw() {
  const GameDoneState& d = GameDone;
  label1_->setText(Text(d.VisitorName));
  label2_->setText(Text(d.HomeName));
  label3_->setText(Text(d.VisitorScore));
  label4_->setText(Text(d.HomeScore));
  emailFrame_->setEnabled(d.EmailFrameEnabled);
  sendBoxScoreCommand_->setEnabled(d.SendBoxEnabled);
  statisticianCommand_->setEnabled(d.StatisticianEnabled);
  // Any value other than 1 or 2 selects option3_. setChecked does not emit clicked, so
  // ChooseBoxStyleOption is not called back from here.
  QRadioButton* chosen = d.SelectedStyleOption == 1 ? option1_ : d.SelectedStyleOption == 2 ? option2_ : option3_;
  chosen->setChecked(true);
}

void GAMEDONEFORM::Exit() {
  // The flag is set before the core is called, so a close or reject that arrives while the exit is
  // under way returns here and ExitGameDoneForm does not run twice.
  if (leaving_) return;
  leaving_ = true;
  ExitGameDoneForm();
  // Ends the exec loop that shows the window, with Accepted for the close box and Escape too.
  done(QDialog::Accepted);
  hide();
}

// Closing the window any other way leaves it as "E&xit" does, so the game session ends.
void GAMEDONEFORM::closeEvent(QCloseEvent* event) {
  Exit();
  event->accept();
}

// QDialog calls this for Escape; without the override the dialog would close with no call to
// ExitGameDoneForm.
void GAMEDONEFORM::reject() { Exit(); }

}  // namespace gv

#pragma once
// The game-day decision windows, views of gamewindow/GameOfficials.h,
// gamewindow/ReplayChallenge.h and gamewindow/KickoffChoiceWindows.h: the referee's "Flag On
// The Play!" (REFEREE), the replay challenge (FBReplayChallenge), the coin toss (COINTOSS),
// the second-half choice (SECONDHALF) and the defence's audible (FbAudibleDefense). Each is
// modal, made once and then only hidden and shown, fits itself to the screen when made, runs
// its activation at every showing and hides once answered. The referee's window and the
// replay challenge take Escape and the frame's close as the answer that lets the play stand;
// the others must be answered by a button.
#include <QDialog>

#include <vector>

#include "engine/GameUi.h"
#include "gamewindow/windows/GameTimeoutWindows.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;

namespace gv {

class REFEREE : public QDialog {
  Q_OBJECT
 public:
  explicit REFEREE(QWidget* parent = nullptr);
  ~REFEREE() override;
  void Activate();
  // Follows the window's state: repaints, or closes once the state is hidden.
  void Sync();
  void ResizeReferee();

 protected:
  void PressDefault();
  void PressLeaveAsIs();
  void reject() override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Paint();
  QLabel *label1_, *label2_, *label3_, *label4_, *special_, *ejected_, *safety_, *kickoffNote_, *intLabel_;
  QLabel *refereeImage_, *penaltyImage_, *light_;
  QPushButton *accept_, *decline_;
  QGroupBox* frame_;
  QRadioButton *option1_, *option2_;
  QTimer* timer_;
  std::vector<DesignPlace> places_;
  int laidOutHeight_ = 0;
};

class FBReplayChallenge : public QDialog {
  Q_OBJECT
 public:
  explicit FBReplayChallenge(QWidget* parent = nullptr);
  ~FBReplayChallenge() override;
  void Activate();
  // Follows the window's state: repaints, or closes once the state is hidden.
  void Sync();

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Paint();
  QLabel *label_, *percent_, *teamImage_, *light_;
  QPushButton *challenge_, *cancel_;
  std::vector<DesignPlace> places_;
};

class COINTOSS : public QDialog {
  Q_OBJECT
 public:
  explicit COINTOSS(QWidget* parent = nullptr);
  ~COINTOSS() override;
  void Activate();
  // Follows the window's state: repaints, or closes once the state is hidden.
  void Sync();

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Paint();
  QLabel *coinLabel_, *label2_, *weather_, *teamImage_, *coinImage_, *light_;
  QPushButton *receive_, *kick_, *defer_, *continue_;
  std::vector<DesignPlace> places_;
};

class SECONDHALF : public QDialog {
  Q_OBJECT
 public:
  explicit SECONDHALF(QWidget* parent = nullptr);
  ~SECONDHALF() override;
  void Activate();
  // Follows the window's state: repaints, or closes once the state is hidden.
  void Sync();

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Paint();
  QLabel *label1_, *logo_, *light_;
  QPushButton *receive_, *kick_;
  std::vector<DesignPlace> places_;
};

class FbAudibleDefense : public QDialog {
  Q_OBJECT
 public:
  explicit FbAudibleDefense(QWidget* parent = nullptr);
  ~FbAudibleDefense() override;
  void Activate();
  // Follows the window's state: repaints, or closes once the state is hidden.
  void Sync();
  void ResizeAudibleForm();

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Paint();
  QLabel *teamLabel_, *label1_, *timeLabel_, *teamImage_, *accent_;
  QGroupBox* frame_;
  QListWidget *calls_, *depths_;
  QCheckBox *removeBlitz_, *removeDoubles_, *removeKey_;
  QPushButton *continue_, *timeout_;
  QTimer* timer_;
  std::vector<DesignPlace> places_;
};

// The game's questions answered by these windows (the game window's implementation of the
// game's display); without a registered window the game's own default answers.
RefereeButton GameOfficialsShowReferee();
ReplayVerdict GameOfficialsShowReplayChallenge();
CoinTossButton GameOfficialsShowCoinToss();
SecondHalfButton GameOfficialsShowSecondHalf();

// Registers "REFEREE", "FBReplayChallenge", "COINTOSS", "SECONDHALF" and "FbAudibleDefense"
// with the window opener.
void RegisterGameOfficialsWindows();

// The decision windows shown follow their states after the internet opponent's message: each
// one whose state is hidden closes. With `closeAll` (the session ended under the game) every
// decision window, the audibles', the punt strategy's, the timeout question and the game-over
// window close unanswered.
void FollowGameDecisionWindows(bool closeAll);

}  // namespace gv

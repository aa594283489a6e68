#pragma once
// The offence's audible window, a view of gamewindow/OffenseAudible.h: the defence as the
// quarterback reads it, six players with their new plays, the countdown (a 1000 ms timer)
// and the ways out. Modal; it refuses the frame's close and hides once the snap goes on.
#include <QDialog>

#include <vector>

#include "gamewindow/windows/GameTimeoutWindows.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace gv {

class FbAudible : public QDialog {
  Q_OBJECT
 public:
  explicit FbAudible(QWidget* parent = nullptr);
  ~FbAudible() override;

  // The activation: fills the window and starts the countdown.
  void Activate();
  void SetAudibleBox();
  void ResizeAudibleForm();
  // Stops the countdown and hides the window when it is shown.
  void CloseFbAudible();
  // Goes on with the current call.
  void AudibleContinueCommandClicked();

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Paint();
  void Sync();  // hides the window once the core has closed it
  QLabel* teamLabel_ = nullptr;
  QLabel* originalLabel_ = nullptr;
  QLabel* defenseLabel_ = nullptr;
  QLabel* clickLabel_ = nullptr;
  QLabel* qbLabel_ = nullptr;
  QLabel* qbImage_ = nullptr;
  QLabel* teamImage_ = nullptr;
  QLabel* accentLine_ = nullptr;
  QLabel* timeLabel_ = nullptr;
  QPushButton* continue_ = nullptr;
  QPushButton* timeout_ = nullptr;
  std::vector<QLabel*> playerLabels_;  // [0..5] for slots 1..6
  std::vector<QListWidget*> lists_;
  QTimer* timer_ = nullptr;
  std::vector<DesignPlace> places_;
};

// Registers "FbAudible" with the window opener.
void RegisterFbAudible();

}  // namespace gv

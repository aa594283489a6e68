#pragma once
// The timeout windows of the game window, views of gamewindow/GameTimeouts.h: "Timeout
// Options" (FbTimeoutMsgbox), at what clock time the offence calls its timeout, and "Defense
// Call Timeout?" (FBDefenseTimeoutQuestion). Both are modal, fit themselves to the screen as
// they load (at most 0.3 of its width), refuse the frame's close, take Esc as the answer that
// changes nothing, and hide once answered.
#include <QDialog>

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace gv {

// Places a window's controls from their design places (twips) for the window's fitted size.
struct DesignPlace {
  QWidget* Widget;
  double Left, Top, Width, Height, FontPoints;
};
// Fits `window` (design size in twips) to the screen with its factor and cap, and places its
// controls; returns the fitted size in pixels.
QSize FitDialogToScreen(QWidget* window, double designWidth, double designHeight, double k, double cap,
                        const std::vector<DesignPlace>& places);

class FbTimeoutMsgbox : public QDialog {
  Q_OBJECT
 public:
  explicit FbTimeoutMsgbox(QWidget* parent = nullptr);
  ~FbTimeoutMsgbox() override;
  void Activate();  // the list of clock times and the offence's name
  void Fit();       // to the screen as it is now

 protected:
  void reject() override;  // Esc is "Cancel"; the frame's close is refused
  void closeEvent(QCloseEvent* event) override;

 private:
  void Answer();
  QLabel* teamLabel_ = nullptr;
  QListWidget* list_ = nullptr;
  std::vector<DesignPlace> places_;
};

class FBDefenseTimeoutQuestion : public QDialog {
  Q_OBJECT
 public:
  explicit FBDefenseTimeoutQuestion(QWidget* parent = nullptr);
  ~FBDefenseTimeoutQuestion() override;
  void Activate();
  void Fit();
  // The host's reply to the client's answer closes the client's copy.
  void CloseQuestion();

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Answer(bool timeout);
  QLabel* clock_ = nullptr;
  QLabel* question_ = nullptr;
  QLabel* image_ = nullptr;
  QPushButton* yes_ = nullptr;
  QPushButton* no_ = nullptr;
  std::vector<DesignPlace> places_;
};

// Registers "FbTimeoutMsgbox" and "FBDefenseTimeoutQuestion" with the window opener.
void RegisterGameTimeoutWindows();

}  // namespace gv

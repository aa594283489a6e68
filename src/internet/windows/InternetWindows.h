#pragma once
// The session windows of internet play, views of InternetSession's control values:
// FbInternetHost (waits for and answers a call), FbInternetClient (places a call) and
// FBINTERNETCALL (the team the remote user coaches in a hosted game).
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace gv {

class FbInternetHost final : public QDialog {
  Q_OBJECT
 public:
  explicit FbInternetHost(QWidget* parent = nullptr);
  // Redraws the window from the core's values (shown or hidden as they say).
  void Refresh();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QPushButton* accept_ = nullptr;
  QPushButton* decline_ = nullptr;
  QLabel* message_ = nullptr;
};

class FbInternetClient final : public QDialog {
  Q_OBJECT
 public:
  explicit FbInternetClient(QWidget* parent = nullptr);
  void Refresh();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QLineEdit* myScreen_ = nullptr;
  QComboBox* ipList_ = nullptr;
  QLineEdit* ipText_ = nullptr;
  QPushButton* connect_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QLabel* message_ = nullptr;
  bool refreshing_ = false;
};

class FBINTERNETCALL final : public QDialog {
  Q_OBJECT
 public:
  explicit FBINTERNETCALL(QWidget* parent = nullptr);
  void Activate();
  void Refresh();

 protected:
  // The close button and Escape: the user leaves the session (asked first).
  void reject() override;

 private:
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
  QPushButton* decline_ = nullptr;
  QLabel* message_ = nullptr;
};

// The windows made so far (nullptr before their first showing).
FbInternetHost* LoadedInternetHost();
FbInternetClient* LoadedInternetClient();
FBINTERNETCALL* LoadedInternetCall();

// Registers the three windows with the window opener and the core's refresh hooks.
void RegisterInternetWindows();

}  // namespace gv

#pragma once
// The chat window (FbInternetChat), the league address book (FBADDRESSBOOK) and the internet
// settings (FBInternetSettings): views of internet/Chat.h, internet/AddressBookEditing.h and
// internet/InternetSettingsEditing.h.
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace gv {

class FbInternetChat final : public QDialog {
  Q_OBJECT
 public:
  explicit FbInternetChat(QWidget* parent = nullptr);
  ~FbInternetChat() override;
  // The window's activation: the coach of each side.
  void Activate();
  // Redraws the conversation, the typed text and the turn colour from the core's values.
  void Refresh();

 private:
  void DisplayManager(int side);
  QListWidget* list_ = nullptr;
  QLineEdit* text_ = nullptr;
  QCheckBox* narrator_ = nullptr;
  QLabel* name_[3] = {};
  QLabel* image_[3] = {};
  QFrame* shape_ = nullptr;
};

class FBADDRESSBOOK final : public QDialog {
  Q_OBJECT
 public:
  explicit FBADDRESSBOOK(QWidget* parent = nullptr);
  ~FBADDRESSBOOK() override;
  // The window's activation: the book is read again from the league folder.
  void Activate();
  void Refresh();

 private:
  // The box the user is in is taken as if he had left it (a button click leaves it).
  void CommitFocusedBox();
  QLabel* folder_ = nullptr;
  QLineEdit* leagueName_ = nullptr;
  QLineEdit* myScreen_ = nullptr;
  QLineEdit* myIp_ = nullptr;
  QListWidget* members_ = nullptr;
  QLineEdit* member_ = nullptr;
  QLineEdit* email_ = nullptr;
  QLineEdit* ip_ = nullptr;
  QCheckBox* statistician_ = nullptr;
  QCheckBox* autoReport_ = nullptr;
  bool refreshing_ = false;
};

class FBInternetSettings final : public QDialog {
  Q_OBJECT
 public:
  explicit FBInternetSettings(QWidget* parent = nullptr);
  ~FBInternetSettings() override;
  void Activate();

 private:
  QLineEdit* myScreen_ = nullptr;
  QLineEdit* myIp_ = nullptr;
  QCheckBox* receive_ = nullptr;
  QCheckBox* send_ = nullptr;
  QCheckBox* always_ = nullptr;
  bool refreshing_ = false;
};

// The windows made so far (nullptr before their first showing).
FbInternetChat* LoadedInternetChat();
FBADDRESSBOOK* LoadedAddressBook();
FBInternetSettings* LoadedInternetSettings();

// Registers the three windows with the window opener and the core's seams.
void RegisterInternetChatWindows();

}  // namespace gv

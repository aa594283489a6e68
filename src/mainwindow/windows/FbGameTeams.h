#pragma once
#include <QDialog>
#include <QSize>

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace gv {

// The team-choice window: a view of the launch core (mainwindow/GameLaunch.h). For each side
// a folder list, a team list and a panel with the chosen team's title, lineups and logos.
class FbGameTeams : public QDialog {
  Q_OBJECT
 public:
  explicit FbGameTeams(QWidget* parent = nullptr);
  ~FbGameTeams() override;

  void Activate();
  void Play();
  void Cancel();

  // Design 12840 x 10170 twips, factor and cap 0.95, height = width / 1.26.
  static QSize SizeForScreen(int screenPixelWidth, int screenPixelHeight);

 protected:
  void reject() override;

 private:
  void FillFolders(int side);
  void Redraw();

  QComboBox* folders_[2] = {nullptr, nullptr};
  QListWidget* teams_[2] = {nullptr, nullptr};
  QLabel* titles_[2] = {nullptr, nullptr};
  QPlainTextEdit* panels_[2] = {nullptr, nullptr};
  QFrame* thirdLines_[2] = {nullptr, nullptr};
  QLabel* logos_[4] = {nullptr, nullptr, nullptr, nullptr};
  QLabel* leagueGame_ = nullptr;
  bool drawing_ = false;
};

void RegisterGameTeamsWindow();

}  // namespace gv

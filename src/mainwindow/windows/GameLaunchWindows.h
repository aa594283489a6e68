#pragma once
#include <QDialog>
#include <QSize>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace gv {

// "Scenario Setup": a view of the scenario core (mainwindow/ScenarioSetup.h).
class SCENARIOFORM : public QDialog {
  Q_OBJECT
 public:
  explicit SCENARIOFORM(QWidget* parent = nullptr);
  void Activate();
  void Ok();
  void Random();

 protected:
  void reject() override;  // Esc and the close box close it as the close box does

 private:
  void Redraw();
  void Take();
  QLineEdit* quarter_ = nullptr;
  QLineEdit* minutes_ = nullptr;
  QLineEdit* seconds_ = nullptr;
  QLineEdit* down_ = nullptr;
  QLineEdit* toGo_ = nullptr;
  QLineEdit* toGoal_ = nullptr;
  QLineEdit* visitorScore_ = nullptr;
  QLineEdit* homeScore_ = nullptr;
  QLabel* visitorLabel_ = nullptr;
  QLabel* homeLabel_ = nullptr;
  QComboBox* possession_ = nullptr;
};

// "Game Preview" before the kickoff: a view of OpeningTextSetup (mainwindow/GamePreview.h).
class FbPreGame : public QDialog {
  Q_OBJECT
 public:
  explicit FbPreGame(QWidget* parent = nullptr);
  void Activate();
  // Design 4:3, factor 0.85, at most 0.95 of the screen's width.
  static QSize SizeForScreen(int screenPixelWidth, int screenPixelHeight);

 protected:
  // A lineup grid whose room changes (the window laid out, shown or resized) shares it anew.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Shares each lineup grid's width among its columns in the design's proportions, giving every
  // column at least what its texts need, and gives its rows the font's height.
  void FitLineupGrids();

  QLabel* stadium_ = nullptr;
  QLabel* weather_ = nullptr;
  QLabel* weatherImage_ = nullptr;
  QLabel* spread_ = nullptr;
  QLabel* teams_[2] = {nullptr, nullptr};
  QLabel* coaches_[2] = {nullptr, nullptr};
  QLabel* quarterbacks_[2] = {nullptr, nullptr};
  QLabel* logos_[2] = {nullptr, nullptr};
  QTableWidget* offense_[2] = {nullptr, nullptr};
  QTableWidget* defense_[2] = {nullptr, nullptr};
  bool fitting_ = false;
};

// "Game Preview" of a scheduled game: "Play Now!" or "Cancel".
class FbUpcomingGamePreview : public QDialog {
  Q_OBJECT
 public:
  explicit FbUpcomingGamePreview(QWidget* parent = nullptr);
  void Activate();

 private:
  QLabel* teams_[2] = {nullptr, nullptr};
  QLabel* arena_ = nullptr;
  QLabel* date_ = nullptr;
  bool hideAtOnce_ = false;

 protected:
  void showEvent(QShowEvent* event) override;
};

// Registers the set-up window, the team choice, the scenario window, the pre-game screen
// and the upcoming-game preview with the window opener.
void RegisterGameLaunchWindows();

}  // namespace gv

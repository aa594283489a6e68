#pragma once
// The side views' windows: the film list and film viewer, the second-monitor window, the
// ten-minute ticker and the non-scoring highlight settings.
#include <QDialog>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;
class QTableWidget;

namespace gv {

// "Non-Scoring Play Highlight Settings": five pick lists and three switches.
class FbHighlightSettings : public QDialog {
  Q_OBJECT
 public:
  explicit FbHighlightSettings(QWidget* parent = nullptr);
  void Activate();
  void Ok();

 private:
  QListWidget* lists_[5] = {};
  QCheckBox* checks_[3] = {};
  bool filling_ = false;
};

// "Available Game Films": the film files of the league folder; a click opens the viewer.
class FbGameFilmList : public QDialog {
  Q_OBJECT
 public:
  explicit FbGameFilmList(QWidget* parent = nullptr);
  void Activate();

 private:
  void Choose(const QString& name);
  QListWidget* files_ = nullptr;
  QLabel* folder_ = nullptr;
};

// "GAME FILM": one play of the loaded film at a time.
class FBFILM : public QDialog {
  Q_OBJECT
 public:
  explicit FBFILM(QWidget* parent = nullptr);
  void Activate();
  void Redraw();

 private:
  QLabel* Label(const char* name);
  QScrollBar* scroll_ = nullptr;
  QCheckBox* pause_ = nullptr;
  QPushButton* print_ = nullptr;
  QLabel* printed_ = nullptr;
  bool drawing_ = false;
};

// "Ten Minute Ticker": the other games of the week at this moment of the quarter.
class FBTicker2011 : public QDialog {
  Q_OBJECT
 public:
  explicit FBTicker2011(QWidget* parent = nullptr);
  void Activate();
  void Refresh();

 private:
  QListWidget* list_ = nullptr;
};

// The second-monitor window: box score, lineups, logos and records of the game in progress.
// It is not modal: the game refresh shows it and fills it.
class FbDualMonitor : public QWidget {
  Q_OBJECT
 public:
  explicit FbDualMonitor(QWidget* parent = nullptr);
  // Moves the window beside the primary screen, fills it and draws it.
  void Activate();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Draw();
  QTableWidget* offense_[2] = {};
  QTableWidget* defense_[2] = {};
  QLabel* records_[2] = {};
  QLabel* logos_[2] = {};
  QLabel* box_ = nullptr;
};

// Registers the windows with the opener and installs the now-playing halt's waiter and the
// second window's hider.
void RegisterSideViewWindows();

}  // namespace gv

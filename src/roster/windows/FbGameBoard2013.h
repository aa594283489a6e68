#pragma once
// The play-analysis bench "Gridvane! ZO Daredizo Play Analysis": a view of PlayAnalysisBoard
// (roster/PlayAnalysisBench.h). Every control calls the bench's operations and redraws from
// the model; the window sets no game value itself. Made once a run and hidden by "Exit"; the
// close box only beeps.
#include <QDialog>
#include <QRect>

#include <functional>
#include <map>
#include <string>
#include <utility>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTabBar;

namespace gv {

class FbGameBoard2013 : public QDialog {
  Q_OBJECT
 public:
  explicit FbGameBoard2013(QWidget* parent = nullptr);

  // Every showing: the bench's game state is put in place, the team lists are rebuilt and
  // the teams of slots 3 and 4 reloaded through the preselection.
  void Activate();
  // Redraws every control from the bench's model.
  void Redraw();
  // A named control: "Name" or, for an element of a control array, "Name(k)".
  QWidget* Control(const std::string& name) const;

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  template <class W>
  W* Add(W* widget, const std::string& name, QWidget* parent, int l, int t, int w, int h);
  void Build();
  void Place();
  // Sets a control's geometry from its design rectangle and the window's scales.
  void PlaceControl(QWidget* widget);
  // Moves a W or BK mark to the height of player label `label` (1..6).
  void MoveBeside(QWidget* mark, int label);
  void FirstLoad();
  void Act(const std::function<void()>& action);
  void ExitClick();
  void TabClick(int tab);
  void RedrawLists();
  void RedrawOffense();
  void RedrawDefense();

  std::map<std::string, QWidget*> controls_;
  // The design rectangle of each control, in twips of its parent.
  std::map<QWidget*, std::pair<QRect, int>> design_;
  bool loaded_ = false;
  bool drawing_ = false;
  double scaleX_ = 1, scaleY_ = 1;
};

// Registers the window with the window opener under "FbGameBoard2013".
void RegisterFbGameBoard2013();

}  // namespace gv

#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace gv {

struct PlayDiagramView;

// "Gridvane! ZO Daredizo Play Diagrams": the help viewer of the offensive plays, one page a
// play with its name, paragraph and diagram. A view of gamewindow/PlayDiagrams.h; each
// showing turns to the page of the game window's play header. Made once a run; hides itself.
class FbPlayDiagrams : public QDialog {
  Q_OBJECT
 public:
  explicit FbPlayDiagrams(QWidget* parent = nullptr);
  ~FbPlayDiagrams() override;

  // Runs at every showing: the page of the play header, then the page is shown.
  void Activate();
  void Command1();            // "Next"
  void Command2();            // "Previous"
  void HiddenCancelCommand();  // "Exit"

 private:
  void Show(const PlayDiagramView& view);

  QLabel* name_ = nullptr;
  QLabel* description_ = nullptr;
  QLabel* image_ = nullptr;
  QLabel* number_ = nullptr;
};

// Registers the dialog with the window opener under "FbPlayDiagrams".
void RegisterFbPlayDiagrams();

}  // namespace gv

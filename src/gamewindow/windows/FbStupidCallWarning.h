#pragma once
#include <QDialog>

class QCheckBox;
class QLabel;

namespace gv {

// "Poor Play Choice?": asks whether a doubtful fourth-down call is really to be run. A view
// of the poor-play warning in gamewindow/PlayCallingBox.h: the answer (6 call it, 7 drop it)
// is left in MessageBoxAnswer; Escape and closing by the frame drop the call, Return calls
// it. Made once a run; hides itself.
class FbStupidCallWarning : public QDialog {
  Q_OBJECT
 public:
  explicit FbStupidCallWarning(QWidget* parent = nullptr);
  ~FbStupidCallWarning() override;

  // Runs at every showing: the question names the call and the check box is cleared.
  void Activate();
  void Command1();  // "Yes, Call This Play"
  void Command2();  // "No! Do Not Call This Play"
  void DontAskAgainClicked(bool ticked);

 protected:
  void reject() override;

 private:
  QLabel* label1_ = nullptr;
  QCheckBox* dontAskAgain_ = nullptr;
};

// Registers the dialog with the window opener under "FbStupidCallWarning".
void RegisterFbStupidCallWarning();

}  // namespace gv

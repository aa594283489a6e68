#pragma once
#include <QDialog>

class QCloseEvent;
class QListWidget;

namespace gv {

// "Change Punt Stategy?": the punting side of an internet game picks its punt again after
// the receiving side may have changed its return man. A view of gamewindow/PuntStrategy.h:
// the list is built anew at every showing, one click makes the choice, and the window cannot
// be closed without one. Made once a run; hides itself.
class FbChangePuntStrategyForm : public QDialog {
  Q_OBJECT
 public:
  explicit FbChangePuntStrategyForm(QWidget* parent = nullptr);
  ~FbChangePuntStrategyForm() override;

  // Runs at every showing: the list of punts and fakes with their figures.
  void Activate();
  // One click on entry `index` of the list.
  void ListClick(int index);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  // The refusal of a close without a choice.
  void RefuseClose();

  QListWidget* list_ = nullptr;
  bool chosen_ = false;
};

// Registers the dialog with the window opener under "FbChangePuntStrategyForm".
void RegisterFbChangePuntStrategyForm();

}  // namespace gv

#pragma once
// The situation edit window "Manual Entry Edit": a view of ManualEntryEditForm
// (gamewindow/manualentry/ManualEntryEdit.h). It is made at its first showing and stays
// made; "Save" (when the entries pass) and "Cancel" hide it, the close box is refused with a
// beep.
#include <QDialog>

#include <map>
#include <string>
#include <utility>

namespace gv {

class FbManualEntryEdit : public QDialog {
  Q_OBJECT
 public:
  explicit FbManualEntryEdit(QWidget* parent = nullptr);
  // Loads the lists the first time, shows the current values and paints them.
  void Activate();
  // The widget of a control (nullptr when the model has none).
  QWidget* Control(const std::string& name, int index = 0) const;

 public slots:
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* Make(const std::string& name, int index);
  void Paint();

  std::map<std::pair<std::string, int>, QWidget*> widgets_;
  bool painting_ = false;
};

// Registers the window with the window opener under "FbManualEntryEdit".
void RegisterFbManualEntryEdit();

}  // namespace gv

#pragma once
// A tool window drawn wholly from a control model of the core: it makes one widget per control
// ("Frame", "Check", "Option", "List", "Label", anything else a button), paints every control's
// place, caption, choice and state from the model, and hands each click to the window's own
// handler. The league tools and the legacy roll windows are such windows.
#include <QDialog>

#include <map>
#include <string>
#include <vector>

namespace gv {

class ControlModel;

class ModelFormDialog : public QDialog {
  Q_OBJECT

 public:
  // Draws the model.
  void Paint();
  // The control of that name (tests find the controls by these names too).
  QWidget* Control(const std::string& name) const;

 protected:
  struct ControlKind {
    std::string Name;
    std::string Kind;
  };
  explicit ModelFormDialog(QWidget* parent, bool wrapLabels);
  // Makes the controls and sizes the window (twips).
  void Build(const std::vector<ControlKind>& controls, double widthTwips, double heightTwips);
  virtual ControlModel& Form() = 0;
  // A control was clicked (its check or list choice is already in the model).
  virtual void Clicked(const std::string& name) = 0;

 private:
  std::map<std::string, QWidget*> controls_;
  bool painting_ = false;
  bool wrapLabels_ = false;
};

}  // namespace gv

#pragma once
// The author's tools window: nine tabs of tool buttons (DataToolsWindow in
// datatools/DataToolsWindow.h), "Exit" with the source-folder chooser below them. "Exit" hides
// the window and keeps it, with the captions the tools gave their buttons; the close box
// discards it, so the next opening builds it afresh.
#include <QDialog>

#include <map>
#include <string>

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace gv {

class FBTamselsToolForm : public QDialog {
  Q_OBJECT

 public:
  explicit FBTamselsToolForm(QWidget* parent = nullptr);
  ~FBTamselsToolForm() override;
  // Each showing: the buttons and the source folder drawn from the state.
  void Activate();
  // True once the close box has closed the window.
  bool Discarded() const { return discarded_; }
  QPushButton* ButtonNamed(const std::string& control) const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Clicked(const std::string& control);
  void Draw();
  void BrowseSourceFolder();
  void TakeSourceFolder();

  QTabWidget* tabs_ = nullptr;
  QLineEdit* sourceFolder_ = nullptr;
  std::map<std::string, QPushButton*> buttons_;
  bool discarded_ = false;
};

void RegisterDataToolsWindow();

}  // namespace gv

#pragma once
// The league tools window: five frames of check boxes and lists, each frame with its button.
// It draws LeagueToolsWindow.Form (leaguetools/LeagueToolsWindow.h) and hands every click to
// LeagueToolsClicked, which asks, runs the ticked tools and reports; then it draws again.
#include <QDialog>

#include <map>
#include <string>

namespace gv {

class FBLEAGUETOOLS : public QDialog {
  Q_OBJECT

 public:
  explicit FBLEAGUETOOLS(QWidget* parent = nullptr);
  // Each showing: clears the checks, refreshes the captions and draws.
  void Activate();
  void Paint();
  // The control of that name (tests find the controls by these names too).
  QWidget* Control(const std::string& name) const;

 private:
  void Build();
  void Clicked(const std::string& name);

  std::map<std::string, QWidget*> controls_;
  bool painting_ = false;
};

void RegisterLeagueToolsWindow();

}  // namespace gv

#pragma once
// The league rules window: ten tab pages that edit every rule of the league. It draws every
// control from RulesForm (leaguetools/RulesLayout.h says what each one is) and hands each
// click to the rules routines, which change the rules and the controls; then it draws again.
#include <QDialog>

#include <map>
#include <string>
#include <utility>

class QFrame;
class QTabBar;
class QWidget;

namespace gv {

class RULESMENU : public QDialog {
  Q_OBJECT

 public:
  explicit RULESMENU(QWidget* parent = nullptr);
  // Each showing: fills the controls from the rules and draws them.
  void Activate();
  // Draws every control as RulesForm has it.
  void Paint();

 protected:
  void reject() override;

 private:
  void Build();
  void Command(const std::string& name);
  QWidget* Control(const std::string& name, int index = 0) const;

  QTabBar* tabs_ = nullptr;
  QWidget* pages_ = nullptr;
  QFrame* frames_[10] = {};
  QFrame* alternatePanel_ = nullptr;
  std::map<std::pair<std::string, int>, QWidget*> controls_;
  bool painting_ = false;
};

// Registers the window with the opener under "RULESMENU".
void RegisterRulesWindow();

// The window-kit helpers other league-tool windows share: the main window's icon and the
// program's background picture; a control's place and font from twips and points.
void DressLeagueToolWindow(QWidget& window);
void PlaceFromTwips(QWidget& widget, double left, double top, double width, double height, double fontPoints);

}  // namespace gv

#pragma once
// The legacy roll window: draws LegacyRollWindow.Form (leaguetools/LegacyRollWindow.h) and
// hands every click to LegacyRollClicked; then it draws again and hides when told.
#include <QDialog>

#include <map>
#include <string>

namespace gv {

class FbLegacyLeague : public QDialog {
  Q_OBJECT

 public:
  explicit FbLegacyLeague(QWidget* parent = nullptr);
  void Activate();
  void Paint();
  QWidget* Control(const std::string& name) const;

 private:
  void Build();
  void Clicked(const std::string& name);

  std::map<std::string, QWidget*> controls_;
  bool painting_ = false;
};

void RegisterLegacyRollWindow();

}  // namespace gv

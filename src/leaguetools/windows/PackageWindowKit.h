#pragma once
// What the archive, MOD, pack and notebook windows share: a folder list that walks the
// program's folders (its path in the program's Windows form), text conversions, and the
// registration of the six windows with the opener.
#include <QListWidget>
#include <QString>

#include <functional>
#include <string>

namespace gv {

QString PackageText(const std::string& cp1252);
std::string PackageCp(const QString& text);

// The folder list: the folder's sub-folders under a "[..]" entry; choosing one moves into
// it and tells the owner (the old control's change event). Setting a folder that does not
// exist leaves the list where it was and answers false.
class FolderList : public QListWidget {
  Q_OBJECT

 public:
  explicit FolderList(QWidget* parent = nullptr);
  bool SetPath(const std::string& folder);
  const std::string& Path() const { return path_; }
  std::function<void()> Changed;

 private:
  void Fill();
  std::string path_;
};

// Registers the notebook, MOD tools, the two pack windows, the season installation and the
// league zipping window with the opener, and the desktop's fonts and download folder with
// the core.
void RegisterLeaguePackageWindows();

}  // namespace gv

#pragma once
// What the archive, MOD, pack and notebook windows share: a folder list that walks the
// program's folders (its path in the program's Windows form), text conversions, and the
// registration of the six windows with the opener.
#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QString>

#include <functional>
#include <string>
#include <type_traits>

namespace gv {

QString PackageText(const std::string& cp1252);
std::string PackageCp(const QString& text);

// A child control under its old control name; a button or label shows the caption (in the
// files' character set), when one is given.
template <class W>
W* PackageWidget(QWidget* parent, const char* name, const std::string& caption = {}) {
  auto* w = new W(parent);
  w->setObjectName(QString::fromLatin1(name));
  if constexpr (std::is_base_of_v<QAbstractButton, W> || std::is_same_v<W, QLabel>) {
    if (!caption.empty()) w->setText(PackageText(caption));
  }
  return w;
}

// A push button that runs the click and never takes Enter as the dialog's default.
inline QPushButton* PackageButton(QWidget* parent, const char* name, const std::string& caption,
                                  std::function<void()> click) {
  auto* b = PackageWidget<QPushButton>(parent, name, caption);
  b->setAutoDefault(false);
  QObject::connect(b, &QPushButton::clicked, parent, [click = std::move(click)] { click(); });
  return b;
}

// A button that moves a folder list to a folder that may not be there (the Downloads folder)
// can do nothing without it: each time its window shows, it is enabled only while `folder`
// names a folder that exists. Disabled, its tip tells why: no such folder, or none known.
void EnableWhileFolderExists(QPushButton* button, std::function<std::string()> folder);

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

/*
 * Gives the package windows a folder list that walks the program's Windows-form paths, text
 * conversion between code page 1252 and Qt strings, and buttons that follow the presence of a
 * folder. A move goes through SetPath, which checks the folder, stores it and refills the rows.
 * Changed runs only when the user chose a row, so code that calls SetPath itself must refresh its
 * own window. Registration hands the core a font lookup and a download folder, and the opener six
 * dialogs.
 */
#include "leaguetools/windows/PackageWindowKit.h"

#include <QDir>
#include <QEvent>
#include <QFontDatabase>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

#include "league/DataTree.h"
#include "leaguetools/LeagueZip.h"
#include "leaguetools/TeamMods.h"
#include "leaguetools/windows/PackageWindows.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Texts.h"

namespace gv {

namespace {

constexpr const char* UpEntry = "[..]";

// Stops at three characters so that a drive root keeps its backslash: "C:\A\" becomes "C:\A",
// while "C:\" stays whole.
std::string WithoutBackslash(std::string folder) {
  while (folder.size() > 3 && EndsWith(folder, "\\")) folder.pop_back();
  return folder;
}

// The desktop's download folder as a program path when it lies on drive C:.
std::string DesktopDownloads() {
  const QString host = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
  const auto root = DriveRoot('C');
  if (host.isEmpty() || !root) return {};
  const std::string hostPath = QDir::cleanPath(host).toStdString();
  const std::string rootPath = QDir::cleanPath(QString::fromStdString(root->string())).toStdString();
  if (hostPath.rfind(rootPath + "/", 0) != 0 || !QDir(host).exists()) return {};
  return "C:\\" + Replace(hostPath.substr(rootPath.size() + 1), "/", "\\");
}

}  // namespace

QString PackageText(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
std::string PackageCp(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
  connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    // The text is copied first, because SetPath refills the list and that deletes the item.
    const std::string chosen = PackageCp(item->text());
    std::string next;
    if (chosen == UpEntry) {
      const std::string here = WithoutBackslash(path_);
      const std::size_t cut = here.rfind('\\');
      if (cut == std::string::npos || cut < 2) return;
      // Going up from "C:\A\B" cuts at 4 and gives "C:\A"; from "C:\A" it cuts at 2, and the
      // minimum of 3 keeps the root's backslash.
      next = here.substr(0, std::max<std::size_t>(cut, 3));
      if (next.size() == 2) next += "\\";
    } else {
      next = WithoutBackslash(path_) + "\\" + chosen;
    }
    if (SetPath(next) && Changed) Changed();
  });
}

bool FolderList::SetPath(const std::string& folder) {
  const std::string path = WithoutBackslash(AbsolutePath(folder));
  // A bare "C:" would mean the drive's current folder, so the root is asked for. A failure returns
  // before path_ or the rows change.
  if (!FolderExists(path.size() == 2 ? path + "\\" : path)) return false;
  path_ = path;
  Fill();
  return true;
}

namespace {
// Enables its button, as the button's window shows, while the folder is there.
class FolderPresenceWatch final : public QObject {
 public:
  FolderPresenceWatch(QPushButton* button, std::function<std::string()> folder)
      : QObject(button), button_(button), folder_(std::move(folder)), tip_(button->toolTip()) {
    button->installEventFilter(this);
    Update();
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == button_ && event->type() == QEvent::Show) Update();
    // False lets the button handle its own event as usual.
    return false;
  }

 private:
  void Update() {
    const std::string folder = folder_();
    const bool there = !folder.empty() && FolderExists(folder);
    button_->setEnabled(there);
    if (there) button_->setToolTip(tip_);
    else if (folder.empty()) button_->setToolTip(QStringLiteral("There is no Downloads folder: the user's name is not known."));
    else button_->setToolTip(PackageText("There is no Downloads folder " + folder + "."));
  }
  QPushButton* button_;
  std::function<std::string()> folder_;
  QString tip_;  // the button's own tip, shown while it is enabled
};
}  // namespace

void EnableWhileFolderExists(QPushButton* button, std::function<std::string()> folder) {
  // No pointer is kept: the watch is a child of the button, and Qt deletes it with the button.
  new FolderPresenceWatch(button, std::move(folder));
}

void FolderList::Fill() {
  clear();
  addItem(QString::fromLatin1(UpEntry));
  std::vector<std::string> folders = ListFolders(path_.size() == 2 ? path_ + "\\" : path_);
  // Names are compared in upper case; "[..]" is already in the list and stays first.
  std::sort(folders.begin(), folders.end(), [](const std::string& a, const std::string& b) { return UCase(a) < UCase(b); });
  for (const std::string& f : folders) addItem(PackageText(f));
}

void RegisterLeaguePackageWindows() {
  TeamMods.FontInstalled = [](const std::string& family) {
    return QFontDatabase::families().contains(PackageText(family), Qt::CaseInsensitive);
  };
  // Worked out once, at registration; it is empty when the desktop's folder does not lie under
  // drive C:.
  PackageFolders.DesktopDownloadFolder = DesktopDownloads();
  RegisterModalDialog<FBLEAGUENOTEBOOK>("FBLEAGUENOTEBOOK");
  RegisterModalDialog<FBModTools>("FBModTools");
  RegisterModalDialog<FBModToolCreateZips>("FBModToolCreateZips");
  RegisterModalDialog<FBModToolInstallZips>("FBModToolInstallZips");
  RegisterModalDialog<FBInstallSeasonFromZip>("FBInstallSeasonFromZip");
  RegisterModalDialog<FBZIPLEAGUEFILES>("FBZIPLEAGUEFILES");
}

}  // namespace gv

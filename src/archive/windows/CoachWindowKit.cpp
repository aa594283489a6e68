/*
 * Sizes and places dialog controls from measurements in twips, and provides a folder list that the
 * user walks by double-clicking. KitFitDialog comes first, since the scale it returns is needed by
 * KitPlace and ExchangeFolderList::Place. Inside the list, each change of folder goes through
 * SetPath, which checks the folder, lays out the path label, refills the rows and then calls
 * Moved.
 */
#include "archive/windows/CoachWindowKit.h"

#include <algorithm>
#include <cmath>

#include "league/SettingsHooks.h"
#include "leaguetools/WindowFit.h"
#include "leaguetools/windows/RULESMENU.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "platform/qt/TextFit.h"

namespace gv {

namespace {
constexpr double DesignFontPoints = 8;
// ChosenPath and Open recognise the row leading up by this text.
constexpr const char* UpItem = "[..]";
}  // namespace

QString KitText(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
std::string KitCp(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

WindowSizing KitFitDialog(QDialog& dialog, double designWidth, double designHeight, double k) {
  DressLeagueToolWindow(dialog);
  const WindowSizing s = FitWindowToScreen(designWidth, designHeight, k);
  // A fixed size keeps the dialog matched to the scale its controls are placed with.
  dialog.setFixedSize(static_cast<int>(std::lround(s.Width / TwipsPerPixel)),
                      static_cast<int>(std::lround(s.Height / TwipsPerPixel)));
  return s;
}

void KitPlace(QWidget* w, const WindowSizing& s, double left, double top, double width, double height) {
  PlaceFromTwips(*w, left * s.ScaleX, top * s.ScaleY, width * s.ScaleX, height * s.ScaleY, DesignFontPoints * s.ScaleY);
}

ExchangeFolderList::ExchangeFolderList(QWidget* parent) : QWidget(parent) {
  label_ = new QLabel(this);
  label_->setObjectName(QStringLiteral("Dir1Path"));
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("Dir1List"));
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { Open(list_->row(item)); });
}

// Trailing backslashes are dropped, but not from a root: "C:\Games\" becomes "C:\Games" while
// "C:\" stays. A folder that does not exist returns false and leaves the path and rows as they
// were.
bool ExchangeFolderList::SetPath(const std::string& folder) {
  std::string path = folder;
  while (path.size() > 3 && EndsWith(path, "\\")) path.pop_back();
  if (!FolderExists(path + "\\")) return false;
  path_ = path;
  LayOut();
  list_->clear();
  if (path_.size() > 3) list_->addItem(QString::fromLatin1(UpItem));
  for (const std::string& name : ListFolders(path_ + "\\"))
    if (name != "." && name != "..") list_->addItem(KitText(name));
  if (Moved) Moved();
  return true;
}

std::string ExchangeFolderList::ChosenPath() const {
  const QListWidgetItem* item = list_->currentItem();
  // Without a selected subfolder, the open folder itself is the choice.
  if (item == nullptr || item->text() == QString::fromLatin1(UpItem) || !item->isSelected()) return path_;
  return path_ + "\\" + KitCp(item->text());
}

void ExchangeFolderList::Open(int row) {
  if (row < 0) return;
  const std::string name = KitCp(list_->item(row)->text());
  if (name == UpItem) {
    const std::size_t cut = path_.find_last_of('\\');
    // "C:\Games" cuts at 2 and gives "C:", to which SetPath adds the backslash when it looks; a
    // cut below 2 stays put.
    SetPath(cut == std::string::npos || cut < 2 ? path_ : path_.substr(0, cut));
  } else {
    SetPath(path_ + "\\" + name);
  }
}

void ExchangeFolderList::Place(const WindowSizing& s, double left, double top, double width, double height) {
  KitPlace(this, s, left, top, width, height);
  // Set before LayOut, which uses it as the line height; never under 12 pixels.
  line_ = std::max(12, static_cast<int>(std::lround(300 * s.ScaleY / TwipsPerPixel)));
  LayOut();
}

void ExchangeFolderList::LayOut() {
  // A long path takes more lines above the list, never a smaller font than the list's.
  label_->setFont(font());
  label_->move(0, 0);
  const int taken = ShowPathOnLines(*label_, KitText(path_), this->width(), line_);
  list_->setGeometry(0, taken, this->width(), std::max(1, this->height() - taken));
}

}  // namespace gv

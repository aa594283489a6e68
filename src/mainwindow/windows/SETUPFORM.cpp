#include "mainwindow/windows/DialogParts.h"
#include "mainwindow/windows/SETUPFORM.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>

#include <algorithm>
#include <string>

#include "league/DataTree.h"
#include "league/SettingsHooks.h"
#include "mainwindow/LeagueFolderChoice.h"
#include "mainwindow/windows/DesignLayout.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "platform/qt/TextFit.h"

namespace gv {

namespace {

// The window's design, in twips.
constexpr int DesignWidth = 9600;
constexpr int DesignHeight = 7200;
constexpr double DesignFontPoints = 8.0;
constexpr double SizeFactor = 0.9;
constexpr double SizeCap = 0.95;

// Where each control stands in the design.
constexpr DesignRect Design[] = {
    {"CurrentFolderCaption", 120, 120, 2700, 300},
    // The active league: a long path takes a second line.
    {"PlayerDirLabel2", 2880, 120, 6600, 420},
    {"DriveCaption", 120, 600, 2700, 300},
    {"Drive1", 2880, 560, 2400, 330},
    {"FolderCaption", 120, 1080, 4560, 300},
    {"Dir1", 120, 1440, 4560, 4200},
    // The folder Save will make active, under the folder list, with room for a long path on
    // several lines.
    {"PLAYERDIRLABEL", 120, 5760, 4560, 1320},
    {"RecentCaption", 4920, 1080, 4560, 300},
    {"RecentList", 4920, 1440, 4560, 4200},
    {"OpeningCheck", 4920, 5760, 2400, 300},
    {"SaveButton", 4920, 6360, 2160, 540},
    {"CancelButton", 7320, 6360, 2160, 540},
};

QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

// A folder as this computer names it (the program's drive-letter path mapped to the host's
// folder), so that the user reads the folder he finds in his file manager.
QString HostFolderText(const std::string& folder) {
  if (const auto host = MapPath(folder)) return QString::fromStdString(host->string());
  return Text(folder);
}

// `path` on as many lines as `label`'s width needs, each broken after a folder separator.
void ShowPathOnLabelLines(QLabel& label, const QString& path) {
  const QFontMetrics metrics(label.font());
  const int width = std::max(label.contentsRect().width() - 2 * label.margin() - 2, 1);
  QStringList lines;
  QString line;
  for (qsizetype from = 0; from < path.size();) {
    qsizetype cut = path.indexOf(QLatin1Char('/'), from);
    const qsizetype back = path.indexOf(QLatin1Char('\\'), from);
    if (cut < 0 || (back >= 0 && back < cut)) cut = back;
    const qsizetype end = cut < 0 ? path.size() : cut + 1;
    const QString piece = path.mid(from, end - from);
    from = end;
    if (!line.isEmpty() && metrics.horizontalAdvance(line + piece) > width) {
      lines << line;
      line.clear();
    }
    line += piece;
  }
  if (!line.isEmpty() || lines.isEmpty()) lines << line;
  label.setText(lines.join(QLatin1Char('\n')));
}

QLabel* FixedLabel(QWidget* parent, const char* name, const char* text) {
  auto* label = Named(new QLabel(QString::fromLatin1(text), parent), name);
  label->setFrameShape(QFrame::Box);
  return label;
}

// The folder list's folder one level up ("C:\a\b" -> "C:\a", "C:\a" -> "C:\").
std::string ParentFolder(const std::string& folder) {
  const auto cut = folder.find_last_of('\\');
  if (cut == std::string::npos) return folder;
  std::string parent = folder.substr(0, cut);
  if (parent.size() <= 2) parent = Left(folder, 2) + "\\";
  return parent;
}

}  // namespace

QSize SETUPFORM::SizeForScreen(int screenPixelWidth, int screenPixelHeight) {
  const double designShape = static_cast<double>(DesignWidth) / DesignHeight;
  const double screenAspectRatio =
      screenPixelHeight > 0 ? static_cast<double>(screenPixelWidth) / screenPixelHeight : designShape;
  const double width = screenPixelWidth * std::min(SizeCap, SizeFactor * designShape / screenAspectRatio);
  return {static_cast<int>(width), static_cast<int>(width / designShape)};
}

SETUPFORM::SETUPFORM(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SETUPFORM"));
  setWindowTitle(QStringLiteral("Active Season Folder Selection"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());

  // The program's background picture, when it is there.
  if (const auto host = MapPath(Folders.ProgramFolder + "\\FootballTexture.jpg")) {
    QPixmap texture;
    if (texture.load(QString::fromStdString(host->string()))) {
      QPalette palette = this->palette();
      palette.setBrush(QPalette::Window, QBrush(texture));
      setPalette(palette);
      setAutoFillBackground(true);
    }
  }

  FixedLabel(this, "CurrentFolderCaption", " Current Season Folder: ");
  playerDirLabel2_ = Named(new QLabel(this), "PlayerDirLabel2");
  FixedLabel(this, "DriveCaption", "Tolvenmark-Data drive: ");
  drive1_ = Named(new QComboBox(this), "Drive1");
  FixedLabel(this, "FolderCaption", " Change Current League Folder - Select folder and press save. ");
  dir1_ = Named(new QListWidget(this), "Dir1");
  playerDirLabel_ = Named(new QLabel(this), "PLAYERDIRLABEL");
  FixedLabel(this, "RecentCaption", " Recent League Folders - Double-click to select. ");
  recentList_ = Named(new QListWidget(this), "RecentList");
  openingCheck_ = Named(new QCheckBox(QStringLiteral("Opening Screen"), this), "OpeningCheck");
  save_ = Named(new QPushButton(QStringLiteral("Save"), this), "SaveButton");
  cancel_ = Named(new QPushButton(QStringLiteral("Cancel"), this), "CancelButton");
  save_->setAutoDefault(false);
  cancel_->setAutoDefault(false);

  // Only the user's actions are connected: the code's own changes run the core's handling
  // through the core itself.
  connect(drive1_, &QComboBox::activated, this, [this](int index) {
    if (drawing_ || index < 0) return;
    SetSetupDrive(drive1_->itemText(index).toStdString());
    Redraw();
  });
  connect(dir1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (drawing_ || item == nullptr) return;
    const std::string current = LeagueFolderChoice.FolderListPath;
    const std::string name = Utf8ToCp1252(item->data(Qt::UserRole).toString().toStdString());
    if (name == "..") {
      SetSetupFolderList(ParentFolder(current));
    } else {
      SetSetupFolderList((EndsWith(current, "\\") ? current : current + "\\") + name);
    }
    Redraw();
  });
  connect(recentList_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (drawing_ || item == nullptr) return;
    if (DoubleClickSetupRecentList(recentList_->row(item) + 1)) {
      done(QDialog::Accepted);
      hide();
    } else {
      Redraw();
    }
  });
  connect(openingCheck_, &QCheckBox::clicked, this, [this](bool checked) {
    if (drawing_) return;
    SetOpeningCheck(checked);
    Redraw();
  });
  connect(save_, &QPushButton::clicked, this, [this] { Save(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Cancel(); });

  PlaceControls();
}

SETUPFORM::~SETUPFORM() = default;

void SETUPFORM::PlaceControls() {
  const QSize size = SizeForScreen(static_cast<int>(ScreenMetrics.WidthTwips / TwipsPerPixel), static_cast<int>(ScreenMetrics.HeightTwips / TwipsPerPixel));
  setFixedSize(size);
  // New size over design size, with the design in pixels.
  const double scaleX = static_cast<double>(size.width()) * TwipsPerPixel / DesignWidth;
  const double scaleY = static_cast<double>(size.height()) * TwipsPerPixel / DesignHeight;
  PlaceDesignControls(*this, Design, scaleX, scaleY, DesignFontPoints, nullptr, drive1_);
  playerDirLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  playerDirLabel2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void SETUPFORM::Activate() {
  ActivateSetupForm();
  Redraw();
}

void SETUPFORM::FillFolderList() {
  dir1_->clear();
  const std::string folder = LeagueFolderChoice.FolderListPath;
  auto add = [this](const QString& shown, const std::string& name) {
    auto* item = new QListWidgetItem(shown, dir1_);
    item->setData(Qt::UserRole, Text(name));
  };
  if (folder.size() > 3) add(QStringLiteral("[..]"), "..");
  for (const std::string& name : ListFolders(folder)) add(Text(name), name);
}

void SETUPFORM::Redraw() {
  drawing_ = true;
  const auto& c = LeagueFolderChoice;
  ShowPathOnLabelLines(*playerDirLabel_, HostFolderText(c.PLAYERDIRLABEL));
  ShowPathOnLabelLines(*playerDirLabel2_, HostFolderText(Trim(c.PlayerDirLabel2)));
  drive1_->clear();
  for (const std::string& drive : ReadyDrives()) drive1_->addItem(Text(drive));
  drive1_->setCurrentIndex(drive1_->findText(Text(c.ChosenDrive), Qt::MatchFixedString));
  // On a larger screen the window's font grows more than the drive's box: the drive takes a
  // smaller font rather than run past the box.
  FitComboItems(*drive1_);
  FillFolderList();
  recentList_->clear();
  for (const std::string& entry : c.RecentList) recentList_->addItem(HostFolderText(entry));
  openingCheck_->setChecked(c.OpeningCheck);
  drawing_ = false;
}

void SETUPFORM::Save() {
  if (SaveSetupForm()) {
    done(QDialog::Accepted);
    hide();
  }
}

void SETUPFORM::Cancel() {
  CancelSetupForm();
  done(QDialog::Rejected);
  hide();
}

// Esc and the close box (which the dialog turns into a rejection) leave as "Cancel" does.
void SETUPFORM::reject() { Cancel(); }

void RegisterSetupForm() { RegisterModalDialog<SETUPFORM>("SETUPFORM"); }

}  // namespace gv

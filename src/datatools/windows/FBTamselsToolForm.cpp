/*
 * Builds the data tools dialog from tables of tabs, frames, buttons and labels, and keeps its
 * widgets in step with the shared DataToolsWindow state. A click goes by control name to
 * DataToolClicked, which may change that state; Draw then copies captions, enabling and visibility
 * back to the widgets. The source folder is held in DataTools in the program's "C:\" form and
 * converted when it is shown or browsed for. A single form is made on opening, kept while merely
 * hidden and deleted once its close box has been used.
 */
#include "datatools/windows/FBTamselsToolForm.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "datatools/DataTools.h"
#include "datatools/DataToolsWindow.h"
#include "datatools/HistoryTools.h"
#include "platform/WindowOpener.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Texts.h"

namespace gv {

namespace {

// Program text is in code page 1252 and Qt needs Unicode, so text from the program's tables and
// state passes through here on its way to a widget.
QString Shown(const std::string& text) { return QString::fromStdString(Cp1252ToUtf8(text)); }

// A host folder under drive C: in the program's path form ("C:\...\"); empty when the folder
// is not on drive C:.
std::string ProgramFormOf(const QString& hostFolder) {
  const std::optional<std::filesystem::path> root = DriveRoot('C');
  if (!root) return {};
  const std::filesystem::path relative =
      std::filesystem::path(hostFolder.toStdString()).lexically_relative(std::filesystem::weakly_canonical(*root));
  // A relative path that begins with ".." leads out of the drive's root. The root itself gives
  // ".", which the loop skips, so the result is "C:\"; a folder data/stats below it gives
  // "C:\data\stats\".
  if (relative.empty() || relative.native().starts_with("..")) return {};
  std::string path = "C:\\";
  for (const auto& part : relative) {
    if (part == ".") continue;
    path += Utf8ToCp1252(part.string()) + "\\";
  }
  return path;
}

}  // namespace

FBTamselsToolForm::FBTamselsToolForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromUtf8(DataToolsWindowName));
  setWindowTitle(Shown(DataToolsCaption));
  setModal(true);
  // Has to come before the loops below, which read the buttons from the state it loads.
  LoadDataToolsWindow();

  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTab2");
  layout->addWidget(tabs_);

  // Pages are made first, then frames, then buttons and labels, because each step looks up its
  // parent by name. The at() calls throw if a table names a tab or frame that was not made.
  std::map<std::string, QVBoxLayout*> pageLayouts;
  std::map<std::string, QVBoxLayout*> frameLayouts;
  for (const std::string& tab : DataToolTabs()) {
    auto* page = new QWidget(tabs_);
    page->setObjectName(Shown(tab));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayouts[tab] = pageLayout;
    tabs_->addTab(page, Shown(tab));
  }
  for (const DataToolFrame& frame : DataToolFrames()) {
    auto* box = new QGroupBox(Shown(frame.Caption));
    box->setObjectName(Shown(frame.Control));
    frameLayouts[frame.Control] = new QVBoxLayout(box);
    pageLayouts.at(frame.Tab)->addWidget(box);
  }
  auto* bottom = new QHBoxLayout;
  for (const DataToolButton& designed : DataToolsWindow.Buttons) {
    auto* button = new QPushButton(Shown(designed.Caption));
    button->setObjectName(Shown(designed.Control));
    // In a dialog Qt would otherwise let Enter in the source folder field press one of the
    // buttons.
    button->setAutoDefault(false);
    if (!designed.TabStop) button->setFocusPolicy(Qt::ClickFocus);
    // The click handler keeps its own copy of the name, as the list that designed refers to can be
    // loaded anew while the button lives on.
    const std::string control = designed.Control;
    connect(button, &QPushButton::clicked, this, [this, control] { Clicked(control); });
    buttons_[control] = button;
    if (designed.Tab.empty()) {
      bottom->addWidget(button);
    } else if (!designed.Frame.empty()) {
      frameLayouts.at(designed.Frame)->addWidget(button);
    } else {
      pageLayouts.at(designed.Tab)->addWidget(button);
    }
  }
  for (const DataToolLabel& designed : DataToolLabels()) {
    auto* label = new QLabel(Shown(designed.Caption));
    label->setObjectName(Shown(designed.Control));
    label->setWordWrap(true);
    if (designed.Tab.empty()) {
      bottom->addWidget(label);
    } else {
      pageLayouts.at(designed.Tab)->addWidget(label);
    }
  }
  // Added after the last widget of each page, so the spare height gathers below the controls.
  for (auto& [tab, pageLayout] : pageLayouts) pageLayout->addStretch(1);

  // The source folder the provider folders are read from, beside "Exit".
  auto* sourceLabel = new QLabel(tr("Source folder:"));
  sourceLabel->setObjectName("SourceFolderLabel");
  sourceFolder_ = new QLineEdit;
  sourceFolder_->setObjectName("SourceFolderText");
  auto* browse = new QPushButton(tr("Browse..."));
  browse->setObjectName("SourceFolderCommand");
  browse->setAutoDefault(false);
  // Fires on Enter and when the field loses focus, so a typed folder needs no button to confirm
  // it.
  connect(sourceFolder_, &QLineEdit::editingFinished, this, [this] { TakeSourceFolder(); });
  connect(browse, &QPushButton::clicked, this, [this] { BrowseSourceFolder(); });
  bottom->addWidget(sourceLabel);
  bottom->addWidget(sourceFolder_, 1);
  bottom->addWidget(browse);
  layout->addLayout(bottom);
  Draw();
}

QPushButton* FBTamselsToolForm::ButtonNamed(const std::string& control) const {
  const auto it = buttons_.find(control);
  return it == buttons_.end() ? nullptr : it->second;
}

// Activate leaves a callback holding this form in the shared state; emptying it keeps a later
// redraw from reaching a deleted form.
FBTamselsToolForm::~FBTamselsToolForm() { DataToolsWindow.Redraw = [] {}; }

void FBTamselsToolForm::Activate() {
  // The program's state was started afresh since the window was made: so are its buttons.
  if (DataToolsWindow.Buttons.empty()) LoadDataToolsWindow();
  // A running tool shows its progress in this window.
  DataToolsWindow.Redraw = [this] { Draw(); };
  // Left set from an earlier opening, this would make Clicked hide the window after the first
  // click.
  DataToolsWindow.Hidden = false;
  discarded_ = false;
  Draw();
}

namespace {
// Whether the tool behind the button can do anything the user would see: the legacy file's
// show button only opens and closes the file and "Ratings Notes" has no action, and the
// biography import reads a history folder that may not be there.
bool CanAct(const std::string& control) {
  if (control == "FbLegacyLeagueCommand5" || control == "RatingsNotesCOmmonad") return false;
  if (control == "KestavarFootballHistoryCommand") return FolderExists(HistoryRosterFolder());
  return true;
}
}  // namespace

// Repeats the tests of CanAct each time, so a button can become usable when its folder appears.
// State entries without a widget are passed over.
void FBTamselsToolForm::Draw() {
  setWindowTitle(Shown(DataToolsWindow.Caption));
  for (const DataToolButton& state : DataToolsWindow.Buttons) {
    QPushButton* button = ButtonNamed(state.Control);
    if (button == nullptr) continue;
    button->setText(Shown(state.Caption));
    button->setEnabled(state.Enabled && CanAct(state.Control));
    button->setVisible(state.Visible);
  }
  sourceFolder_->setText(Shown(DataTools.SourceFolder));
  // The peak-season tool shows its progress in its label.
  if (auto* peak = findChild<QLabel*>("PeakSeasonLabel")) peak->setText(Shown(PeakSeasonLabelCaption()));
}

void FBTamselsToolForm::Clicked(const std::string& control) {
  DataToolClicked(control);
  Draw();
  // Hiding a dialog ends its exec(), so control returns to the opener; discarded_ stays false and
  // the form is kept.
  if (DataToolsWindow.Hidden) hide();
}

void FBTamselsToolForm::TakeSourceFolder() {
  std::string folder = Trim(Utf8ToCp1252(sourceFolder_->text().toStdString()));
  // The default must not be empty, since the next line reads the last character. That line also
  // completes "C:\Data" to "C:\Data\".
  if (folder.empty()) folder = DefaultDataSourceFolder;
  if (folder.back() != '\\') folder += '\\';
  DataTools.SourceFolder = folder;
  sourceFolder_->setText(Shown(folder));
}

void FBTamselsToolForm::BrowseSourceFolder() {
  QString start;
  // If the current folder has no host path, start stays empty and Qt picks the folder to open in.
  if (const auto host = MapPath(DataTools.SourceFolder)) start = QString::fromStdString(host->string());
  const QString chosen = QFileDialog::getExistingDirectory(this, tr("Source folder"), start);
  if (chosen.isEmpty()) return;
  const std::string folder = ProgramFormOf(chosen);
  // A folder outside drive C: has no program form, so the choice is dropped and the old folder
  // stays.
  if (folder.empty()) return;
  DataTools.SourceFolder = folder;
  Draw();
}

void FBTamselsToolForm::closeEvent(QCloseEvent* event) {
  // Only noted here: the opener deletes the form after exec() has returned, as the form is still
  // in use during its own close event.
  discarded_ = true;
  QDialog::closeEvent(event);
}

namespace {
// Made at an opening when there is none; kept while only hidden, discarded after the close box.
FBTamselsToolForm* form = nullptr;
}  // namespace

void RegisterDataToolsWindow() {
  // Registering again discards a form from before, so the next opening builds a new one; deleting
  // a null pointer does nothing.
  delete form;
  form = nullptr;
  RegisterWindow(DataToolsWindowName,
                 {[] {
                    if (form == nullptr) form = new FBTamselsToolForm;
                    form->Activate();
                    // Blocks until the dialog is closed or hidden, so discarded_ is settled when
                    // the next line asks for it.
                    form->exec();
                    if (form->Discarded()) {
                      delete form;
                      form = nullptr;
                    }
                  },
                  [] { return form != nullptr && form->isVisible(); }});
}

}  // namespace gv

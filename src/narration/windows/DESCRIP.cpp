/*
 * Builds the phrase editor's window and passes the user's actions to the shared PhraseEditor state
 * and its functions, then draws the result back from that state. The constructor creates the
 * controls, connects them and places them from a table of design rectangles; Activate fills the
 * lists from freshly loaded state. While the window changes its own lists, drawing_ is set so that
 * the signals this raises are not taken for the user's choices. Text crosses between the state's
 * Windows-1252 bytes and Qt's strings through Text and Bytes.
 */
#include "narration/windows/DESCRIP.h"

#include <QApplication>
#include <algorithm>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <string>
#include <vector>

#include "mainwindow/windows/DesignLayout.h"
#include "mainwindow/windows/DialogParts.h"
#include "mainwindow/windows/ModalDialogRegistration.h"
#include "mainwindow/windows/ProgramTexture.h"
#include "narration/PhraseEditor.h"
#include "platform/Texts.h"

namespace gv {

namespace {

constexpr double SizeFactor = 0.85;
constexpr double SizeCap = 0.95;
constexpr double DesignFontPoints = 8.0;

// Index 0 holds the name of variant 1. Design() and the constructor both take the names from here,
// because a design rectangle knows its control by object name alone.
const char* const TextNames[20] = {"PBPtext(1)",  "PBPtext(2)",  "PBPtext(3)",  "PBPtext(4)",  "PBPtext(5)",
                                   "PBPtext(6)",  "PBPtext(7)",  "PBPtext(8)",  "PBPtext(9)",  "PBPtext(10)",
                                   "PBPtext(11)", "PBPtext(12)", "PBPtext(13)", "PBPtext(14)", "PBPtext(15)",
                                   "PBPtext(16)", "PBPtext(17)", "PBPtext(18)", "PBPtext(19)", "PBPtext(20)"};

// The usage labels beside the variant groups: the first variant, 2-5, 6-10, 11-15, 16-20 and
// the second column's first group.
struct UsageLabel {
  const char* name;
  const char* text;
};
constexpr UsageLabel UsageLabels[] = {{"Label2", "30% Usage"},
                                      {"Label3", "10% Usage Each"},
                                      {"Label4", "4% Usage Each"},
                                      {"Label5", "Less Than 2% Usage Each"},
                                      {"Label6", "Less than 1% Usage Each"},
                                      {"Label7", "10% Usage Each"}};

// The rectangles are in the window's own coordinates, also for the boxes that appear inside
// PBPframe, since their parent is the window and not the frame. The "Save As" frame has no entry
// here; the constructor and the "Save As" button place it.
std::vector<DesignRect> Design() {
  std::vector<DesignRect> d = {
      {"PBPlist", 120, 120, 3600, 5640},
      {"PBPframe", 3840, 120, 8040, 5640},
      {"SearchText", 120, 5880, 2400, 315},
      {"SearchCommand", 2640, 5880, 1080, 315},
      {"SearchList", 120, 6300, 3600, 1980},
      {"Label10", 3840, 5880, 3600, 270},
      {"PbpFileList", 3840, 6180, 3600, 2100},
      {"Label8", 7560, 5880, 4320, 540},
      {"Command2", 7560, 6540, 1320, 420},
      {"Command1", 9000, 6540, 1320, 420},
      {"SaveAsCommand", 10440, 6540, 1320, 420},
      {"DeleteCommand", 10440, 7080, 1320, 420},
  };
  // Variants 1 to 10 in the frame's left column, 11 to 20 in its right one; a group's usage
  // label stands beside the group's first box.
  for (int v = 1; v <= 20; ++v) {
    const int column = v <= 10 ? 0 : 1;
    // The row starts again at 0 for the second column: variant 7 stands at 3960, 3480 and variant
    // 11 at 7920, 480.
    const int row = (v - 1) % 10;
    d.push_back({TextNames[v - 1], 3960 + column * 3960, 480 + row * 500, 2400, 315});
  }
  // Runs parallel to UsageLabels: entry i is the variant beside which label i stands. Label6, at
  // index 4, goes with variant 16, so column 1 and row 5 put it at 10380, 2980. The label height
  // of 480 stays under the row step of 500, so labels on neighbouring rows, such as those of
  // variants 1 and 2, do not overlap.
  const int labelVariants[] = {1, 2, 6, 11, 16, 5};
  for (int i = 0; i < 6; ++i) {
    const int v = labelVariants[i];
    const int column = v <= 10 ? 0 : 1;
    // Two lines of room: a long caption breaks onto a second line beside the group.
    d.push_back({UsageLabels[i].name, 6420 + column * 3960, 480 + ((v - 1) % 10) * 500, 1440, 480});
  }
  return d;
}

// Text and Bytes are a pair: text on its way to a control takes the first, text on its way back to
// the phrase functions the second. An accented letter is one byte in Windows-1252 but two in
// UTF-8, so skipping either step would garble it.
QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
std::string Bytes(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

}  // namespace

DESCRIP::DESCRIP(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("DESCRIP"));
  setWindowTitle(QStringLiteral("Play By Play Descriptions"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  DressWithProgramTexture(*this, true);

  pbpList_ = Named(new QListWidget(this), "PBPlist");
  pbpFrame_ = Named(new QGroupBox(QStringLiteral("Frame1"), this), "PBPframe");
  for (int v = 0; v < 20; ++v) pbpText_[v] = Named(new QLineEdit(this), TextNames[v]);
  for (const UsageLabel& l : UsageLabels) Named(new QLabel(QString::fromLatin1(l.text), this), l.name)->setWordWrap(true);
  searchText_ = Named(new QLineEdit(this), "SearchText");
  auto* search = NamedButton(this, "SearchCommand", "Search PBP");
  searchList_ = Named(new QListWidget(this), "SearchList");
  pbpFileList_ = Named(new QListWidget(this), "PbpFileList");
  Named(new QLabel(QStringLiteral("Double-click to change play-by-play file."), this), "Label10");
  folderLabel_ = Named(new QLabel(this), "Label8");
  folderLabel_->setWordWrap(true);
  auto* save = NamedButton(this, "Command2", "&Save");
  auto* cancel = NamedButton(this, "Command1", "&Cancel");
  auto* saveAs = NamedButton(this, "SaveAsCommand", "Save As");
  // The button has no action: it stays in its place, disabled, so no press goes unanswered.
  NamedButton(this, "DeleteCommand", "Delete")->setEnabled(false);

  saveAsFrame_ = Named(new QGroupBox(QStringLiteral("Save As Name"), this), "SaveAsFrame");
  auto* row = new QHBoxLayout(saveAsFrame_);
  saveAsText_ = Named(new QLineEdit(QStringLiteral("NewPbpFile"), saveAsFrame_), "SaveAsText");
  auto* extension = Named(new QLabel(QStringLiteral(".FBp"), saveAsFrame_), "Label1");
  auto* smallSave = NamedButton(saveAsFrame_, "SmallSaveAsCommandCommand", "Save");
  auto* closeFrame = NamedButton(saveAsFrame_, "Label9", "X");
  closeFrame->setFlat(true);
  row->addWidget(saveAsText_);
  row->addWidget(extension);
  row->addWidget(smallSave);
  row->addWidget(closeFrame);
  saveAsFrame_->hide();

  connect(pbpList_, &QListWidget::currentRowChanged, this, [this](int index) {
    // Redraw sets the current row itself, which raises this signal again; without the drawing_
    // test that would choose the category anew from inside the drawing. A row of -1 means that no
    // line is current.
    if (drawing_ || index < 0) return;
    ChoosePhraseCategory(index);
    Redraw();
  });
  for (int v = 0; v < 20; ++v) {
    // textEdited is raised by typing but not by setText, so filling the boxes in Redraw does not
    // write back into the table. The box index v counts from 0 and the variant number from 1.
    connect(pbpText_[v], &QLineEdit::textEdited, this, [v](const QString& text) { PhraseTextChanged(v + 1, Bytes(text)); });
  }
  connect(search, &QPushButton::clicked, this, [this] {
    SearchPhrases(Bytes(searchText_->text()));
    searchList_->clear();
    for (const std::string& line : PhraseEditor.SearchLines) searchList_->addItem(Text(line));
  });
  connect(save, &QPushButton::clicked, this, [this] {
    SavePhraseEditor();
    done(QDialog::Accepted);
    hide();
  });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(saveAs, &QPushButton::clicked, this, [this, cancel] {
    // The frame takes the room its name box and buttons need, over "Cancel" and inside the
    // window.
    saveAsFrame_->resize(saveAsFrame_->sizeHint().expandedTo(saveAsFrame_->size()));
    // The inner min keeps the frame's right and bottom edges inside the window, and the outer max
    // wins when the frame is larger than the window. With a window 800 wide, a frame of 300 and
    // "Cancel" at 600, the frame goes to 500.
    saveAsFrame_->move(std::max(0, std::min(cancel->x(), width() - saveAsFrame_->width())),
                       std::max(0, std::min(cancel->y(), height() - saveAsFrame_->height())));
    saveAsFrame_->show();
    saveAsFrame_->raise();
    PhraseEditor.SaveAsFrameVisible = true;
  });
  connect(closeFrame, &QPushButton::clicked, this, [this] {
    saveAsFrame_->hide();
    PhraseEditor.SaveAsFrameVisible = false;
  });
  connect(smallSave, &QPushButton::clicked, this, [this] {
    // The name has to be in the state before SavePhrasesAs runs, as the call takes no argument.
    // The file list is drawn again afterwards from PhraseFiles.
    PhraseEditor.SaveAsText = Bytes(saveAsText_->text());
    SavePhrasesAs();
    RedrawFiles();
  });
  // A single click already asks (the label speaks of a double-click).
  connect(pbpFileList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (drawing_ || item == nullptr) return;
    ChoosePhraseFile(Bytes(item->text()));
    // The frame's visibility is taken from the state after the choice, so the window follows
    // whatever the flag says by then.
    saveAsFrame_->setVisible(PhraseEditor.SaveAsFrameVisible);
    Redraw();
  });

  const std::vector<DesignRect> design = Design();
  SizeAndPlaceDesignControls(*this, design, DesignWidth, DesignHeight, SizeFactor, SizeCap, DesignFontPoints);
  // The frame is a sibling of the boxes and labels drawn within its border, so it goes to the
  // bottom of the stack and cannot cover them.
  pbpFrame_->lower();
  const QWidget* cancelButton = cancel;
  // Must follow the placing of the design controls, as it reads the final position and height of
  // "Cancel".
  saveAsFrame_->setGeometry(cancelButton->x(), cancelButton->y(), width() / 3, cancelButton->height() * 3);
}

DESCRIP::~DESCRIP() = default;

void DESCRIP::Activate() {
  // Comes first because the category lines, folder text and file names below are read from the
  // state it prepares.
  ActivatePhraseEditor();
  drawing_ = true;
  pbpList_->clear();
  for (const std::string& line : PhraseEditor.CategoryLines) pbpList_->addItem(Text(line));
  drawing_ = false;
  folderLabel_->setText(Text(PhraseEditor.FolderLabel));
  RedrawFiles();
  Redraw();
}

void DESCRIP::DISPLAYpbp() {
  // The gv:: prefix picks the free function; without it the method would call itself without end.
  gv::DISPLAYpbp();
  Redraw();
}

// drawing_ is a plain flag, not a counter: a call made while a caller still has it set would clear
// it too early. Activate therefore resets it before calling RedrawFiles and this method.
void DESCRIP::Redraw() {
  drawing_ = true;
  const PhraseEditorState& e = PhraseEditor;
  // Categories count from 1 and rows from 0, so category 1 selects row 0, and a category of 0
  // gives row -1, which selects nothing.
  pbpList_->setCurrentRow(e.CurrentPhraseCategory - 1);
  pbpFrame_->setTitle(Text(e.FrameCaption));
  for (int v = 0; v < 20; ++v) pbpText_[v]->setText(Text(e.VariantText[v + 1]));
  drawing_ = false;
}

void DESCRIP::RedrawFiles() {
  drawing_ = true;
  pbpFileList_->clear();
  for (const std::string& name : PhraseEditor.PhraseFiles) pbpFileList_->addItem(Text(name));
  drawing_ = false;
}

// "&Cancel", Esc and the close box: the table is read back from the file, dropping the edits.
void DESCRIP::reject() {
  CancelPhraseEditor();
  saveAsFrame_->hide();
  done(QDialog::Rejected);
  hide();
}

void RegisterDESCRIP() { RegisterModalDialog<DESCRIP>("DESCRIP"); }

}  // namespace gv

/*
 * Builds the custom sounds window over the shared SoundEditor state: a sound effect is picked, its
 * ten variant slots are shown, and each slot can be given another sound file. A choice goes to the
 * sound editor's functions as text in Windows-1252 bytes, after which Redraw shows what the state
 * now holds. Activate has to load the state and fill the lists before the slots can be drawn. The
 * drawing_ flag keeps the window's own changes from being handled as the user's.
 */
#include "narration/windows/FbCustomSound.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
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
#include "narration/SoundEditor.h"
#include "platform/Texts.h"

namespace gv {

namespace {

constexpr double SizeFactor = 0.9;
constexpr double SizeCap = 0.95;
constexpr double DesignFontPoints = 8.0;

// The first variant list's place; the others stand below it, each 1.1 of a list's height
// lower than the one before.
constexpr int OptionLeft = 3000, OptionTop = 840, OptionWidth = 3120, OptionHeight = 315;

const char* const OptionNames[10] = {"SoundOptionList(0)", "SoundOptionList(1)", "SoundOptionList(2)",
                                     "SoundOptionList(3)", "SoundOptionList(4)", "SoundOptionList(5)",
                                     "SoundOptionList(6)", "SoundOptionList(7)", "SoundOptionList(8)",
                                     "SoundOptionList(9)"};

std::vector<DesignRect> Design() {
  std::vector<DesignRect> d = {
      {"Frame1", 120, 120, 6240, 4800},
      {"SoundEffectList", 240, 480, 2640, 315},
      {"Frame3", 6480, 120, 3000, 4800},
      {"SoundList", 6600, 480, 2760, 4320},
      {"OkCommand", 240, 5040, 1800, 480},
      {"RestoreDefaultsCommand", 2160, 5040, 2400, 480},
      {"Label1", 240, 5640, 9120, 840},
  };
  // Kept as a double because the step is 346.5; only the placed value is cut to a whole number.
  // The lists stand at 840, 1186, 1533, 1879 and so on down to 3958, whereas a whole-number step
  // of 346 would bring the last one to 3954.
  double top = OptionTop;
  for (int v = 0; v < 10; ++v) {
    d.push_back({OptionNames[v], OptionLeft, static_cast<int>(top), OptionWidth, OptionHeight});
    top += 1.1 * OptionHeight;
  }
  return d;
}

QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
std::string Bytes(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

}  // namespace

FbCustomSound::FbCustomSound(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbCustomSound"));
  setWindowTitle(QStringLiteral("Custom Football Sounds"));
  setModal(true);
  setWindowIcon(QApplication::windowIcon());
  DressWithProgramTexture(*this, true);

  Named(new QGroupBox(QStringLiteral("Sound Effects"), this), "Frame1");
  Named(new QGroupBox(QStringLiteral("Sound Files (Double-click to test)"), this), "Frame3");
  soundEffectList_ = Named(new QComboBox(this), "SoundEffectList");
  for (int v = 0; v < 10; ++v) {
    auto* list = Named(new QComboBox(this), OptionNames[v]);
    // The list shows the stored entry as it is, which need not be one of its lines.
    list->setEditable(true);
    // An editable box accepts a text outside its lines through setEditText; making its line edit
    // read-only still limits the user to picking from the list.
    list->lineEdit()->setReadOnly(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    soundOptionList_[v] = list;
  }
  soundList_ = Named(new QListWidget(this), "SoundList");
  auto* save = NamedButton(this, "OkCommand", "Save");
  auto* restore = NamedButton(this, "RestoreDefaultsCommand", "Restore Default Sounds");
  auto* note = Named(new QLabel(QString::fromLatin1(
                                    "Note: Each slot represents random 10% usage.  Sound files reside in tolvenmark-data "
                                    "\\footballl\\ sounds. Team victory sounds may be assigned on the team information "
                                    "form. File names must have fewer than 40 characters."),
                                this),
                     "Label1");
  note->setWordWrap(true);

  // The list's captions are filled when the window loads.
  for (const std::string& caption : SoundEffectCaptions()) soundEffectList_->addItem(Text(caption));
  // A combo box selects its first line as soon as one is added; this takes that selection back, so
  // no effect looks chosen before Redraw sets one.
  soundEffectList_->setCurrentIndex(-1);

  // activated is raised by the user's pick and not by setCurrentIndex, and also when the line
  // already shown is picked again. The effect is passed on by its caption, not by its row.
  connect(soundEffectList_, &QComboBox::activated, this, [this](int index) {
    if (drawing_ || index < 0) return;
    ChooseSoundEffect(Bytes(soundEffectList_->itemText(index)));
    Redraw();
  });
  for (int v = 0; v < 10; ++v) {
    // v is captured by value, since the loop variable is gone by the time the signal arrives.
    // Slots count from 0 here, as they do in VariantShown.
    connect(soundOptionList_[v], &QComboBox::activated, this, [this, v](int index) {
      if (drawing_ || index < 0) return;
      ChooseSoundVariant(v, Bytes(soundOptionList_[v]->itemText(index)));
      Redraw();
    });
  }
  connect(soundList_, &QListWidget::currentRowChanged, this, [this](int row) {
    // The row is recorded as it comes, so -1 is stored when no line is current. The flag keeps the
    // refill in Activate from overwriting the stored index.
    if (!drawing_) SoundEditor.SoundListIndex = row;
  });
  connect(soundList_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { TestSoundFile(soundList_->row(item)); });
  connect(save, &QPushButton::clicked, this, [this] { Save(); });
  connect(restore, &QPushButton::clicked, this, [this] {
    RestoreDefaultSounds();
    Redraw();
  });

  const std::vector<DesignRect> design = Design();
  SizeAndPlaceDesignControls(*this, design, DesignWidth, DesignHeight, SizeFactor, SizeCap, DesignFontPoints);
  // The two group boxes are siblings of the lists that appear inside them, so they go to the
  // bottom of the stack to leave those lists visible and clickable.
  for (const char* frame : {"Frame1", "Frame3"}) findChild<QWidget*>(QString::fromLatin1(frame))->lower();
}

FbCustomSound::~FbCustomSound() = default;

void FbCustomSound::Activate() {
  ActivateSoundEditor();
  drawing_ = true;
  soundList_->clear();
  for (const std::string& name : SoundEditor.SoundListItems) soundList_->addItem(Text(name));
  for (QComboBox* list : soundOptionList_) {
    // Clearing an editable list and adding lines to it changes the text it shows, so the Redraw at
    // the end is needed to put each slot's stored entry back.
    list->clear();
    for (const std::string& name : SoundEditor.VariantItems) list->addItem(Text(name));
  }
  drawing_ = false;
  Redraw();
}

void FbCustomSound::DisplaySound() {
  // The gv:: prefix calls the free function rather than this method again.
  gv::DisplaySound();
  Redraw();
}

void FbCustomSound::Redraw() {
  drawing_ = true;
  // The selector shows the sound effect whose files the lists below show.
  for (int i = 0; i < soundEffectList_->count(); ++i) {
    // Captions are compared by the slot they stand for, and the first match is selected. If none
    // matches, the selector keeps its present line.
    if (SoundSlotOfCaption(Bytes(soundEffectList_->itemText(i))) == SoundEditor.EditorSoundSlot) {
      soundEffectList_->setCurrentIndex(i);
      break;
    }
  }
  // Sets only the visible text, so an entry missing from the list's lines is still shown as
  // stored.
  for (int v = 0; v < 10; ++v) soundOptionList_[v]->setEditText(Text(SoundEditor.VariantShown[v]));
  drawing_ = false;
}

void FbCustomSound::Save() {
  // The table is saved before the dialog reports Accepted, so whoever receives that result finds
  // the save already attempted.
  SaveSoundTable();
  done(QDialog::Accepted);
  hide();
}

void RegisterFbCustomSound() { RegisterModalDialog<FbCustomSound>("FbCustomSound"); }

}  // namespace gv

#pragma once
#include <QDialog>

class QComboBox;
class QListWidget;

namespace gv {

// The sound editor "Custom Football Sounds", a view of the sound editor's logic
// (narration/SoundEditor.h). Made once a run; hidden on "Save", Esc and the close box.
class FbCustomSound : public QDialog {
  Q_OBJECT
 public:
  // The window's design size in twips.
  static constexpr double DesignWidth = 9600;
  static constexpr double DesignHeight = 6600;

  explicit FbCustomSound(QWidget* parent = nullptr);
  ~FbCustomSound() override;

  // Runs at every showing: the sound folder is listed again and the slot last shown is shown.
  void Activate();
  // Shows the variants of the slot shown (the core's DisplaySound, then the lists).
  void DisplaySound();

 private:
  void Redraw();
  void Save();

  QComboBox* soundEffectList_ = nullptr;
  QComboBox* soundOptionList_[10] = {};
  QListWidget* soundList_ = nullptr;
  bool drawing_ = false;
};

// Registers the window with the window opener under "FbCustomSound".
void RegisterFbCustomSound();

}  // namespace gv

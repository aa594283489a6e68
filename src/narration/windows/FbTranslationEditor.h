#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace gv {

// The narrator translation editor "Narrator Translation Editor", a view of the translation
// editor's logic (narration/TranslationEditor.h). Made once a run; hidden on "Exit", Esc and
// the close box.
class FbTranslationEditor : public QDialog {
  Q_OBJECT
 public:
  explicit FbTranslationEditor(QWidget* parent = nullptr);
  ~FbTranslationEditor() override;

  // Runs at every showing: both boxes empty, the buttons off.
  void Activate();

 private:
  void Redraw();

  QLineEdit* nameText_ = nullptr;
  QLineEdit* translationText_ = nullptr;
  QPushButton* nameSpeech_ = nullptr;
  QPushButton* testTranslation_ = nullptr;
  QPushButton* saveTranslation_ = nullptr;
  QLabel* saveLabel_ = nullptr;
};

// Registers the window with the window opener under "FbTranslationEditor".
void RegisterFbTranslationEditor();

}  // namespace gv

#pragma once
#include <QDialog>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QLabel;

namespace gv {

// The phrase editor "Play By Play Descriptions", a view of the phrase editor's logic
// (narration/PhraseEditor.h). Made once a run; hidden on "&Save", "&Cancel", Esc and the
// close box (the last three drop the unsaved edits).
class DESCRIP : public QDialog {
  Q_OBJECT
 public:
  // The window's design size in twips.
  static constexpr double DesignWidth = 12000;
  static constexpr double DesignHeight = 8400;

  explicit DESCRIP(QWidget* parent = nullptr);
  ~DESCRIP() override;

  // Runs at every showing: the table is read again from the phrase file in use.
  void Activate();
  // Shows the current category (the core's DISPLAYpbp, then the boxes).
  void DISPLAYpbp();

 protected:
  void reject() override;

 private:
  void Redraw();
  void RedrawFiles();

  QListWidget* pbpList_ = nullptr;
  QGroupBox* pbpFrame_ = nullptr;
  QLineEdit* pbpText_[20] = {};
  QLineEdit* searchText_ = nullptr;
  QListWidget* searchList_ = nullptr;
  QListWidget* pbpFileList_ = nullptr;
  QLabel* folderLabel_ = nullptr;
  QGroupBox* saveAsFrame_ = nullptr;
  QLineEdit* saveAsText_ = nullptr;
  bool drawing_ = false;
};

// Registers the window with the window opener under "DESCRIP".
void RegisterDESCRIP();

}  // namespace gv

#pragma once
// The record book editor window: the category list and the five entries of the category on
// show; every typed change goes straight into the book in memory (reports/RecordEditor.h),
// Save writes the book, Cancel reloads it.
#include <QDialog>

class QGroupBox;
class QLineEdit;
class QListWidget;

namespace gv {

class FBEDITRECORDS : public QDialog {
  Q_OBJECT
 public:
  explicit FBEDITRECORDS(QWidget* parent = nullptr);
  // Each showing: the book reloaded from its file, the list rebuilt, category 1 shown.
  void Activate();

 private:
  void DisplayRecord();
  QListWidget* list_ = nullptr;
  QGroupBox* frame_ = nullptr;
  QLineEdit* values_[5] = {};
  QLineEdit* holders_[5] = {};
  QLineEdit* teams_[5] = {};
  QLineEdit* dates_[5] = {};
};

void RegisterEditRecordsWindow();

}  // namespace gv

#pragma once
// The coach-file windows: "Export Coaches" (EXPORTCOACHESFORM) marks teams and exports their
// coach files, "Export Coach" (FBExportOneCoach) chooses the folder every coach export writes
// into, and "Import Coaches" (IMPORTCOACHESFORM) applies coach files of a folder. The work is
// in archive/CoachExchangeCommands.h.
#include <QDialog>

class QListWidget;

namespace gv {

class ExchangeFolderList;

class EXPORTCOACHESFORM : public QDialog {
  Q_OBJECT

 public:
  explicit EXPORTCOACHESFORM(QWidget* parent = nullptr);
  void Activate();
  // Shows the rows of the core's team list.
  void DISPLAYEXPORTTEAMS();

 private:
  QListWidget* teams_ = nullptr;
  ExchangeFolderList* folders_ = nullptr;
};

class FBExportOneCoach : public QDialog {
  Q_OBJECT

 public:
  explicit FBExportOneCoach(QWidget* parent = nullptr);
  void Activate();
  // The close box and Esc cancel, as "Cancel" does.
  void reject() override;

 private:
  void Choose(const std::string& folder);
  ExchangeFolderList* folders_ = nullptr;
};

class IMPORTCOACHESFORM : public QDialog {
  Q_OBJECT

 public:
  explicit IMPORTCOACHESFORM(QWidget* parent = nullptr);
  void Activate();

 private:
  void ShowFiles();
  ExchangeFolderList* folders_ = nullptr;
  QListWidget* files_ = nullptr;
  QWidget* importAll_ = nullptr;
};

// Registers the three windows with the opener.
void RegisterCoachWindows();

}  // namespace gv

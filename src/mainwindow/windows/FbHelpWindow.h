#pragma once
// The help window: the football manual or the strategy guide (HelpView.Document) read inside
// the program, from the same texts the documents are made from. It is what a Help menu shows
// when the desktop has no program for the documents.
#include <QDialog>

class QTextBrowser;

namespace gv {

class FbHelpWindow : public QDialog {
  Q_OBJECT

 public:
  explicit FbHelpWindow(QWidget* parent = nullptr);
  // Each opening: the document chosen in HelpView, from its start.
  void Activate();

 private:
  QTextBrowser* text_ = nullptr;
};

// The document's text as the program carries it (Markdown, its chapters in order); empty for
// none.
QString HelpDocumentText(bool manual);

void RegisterHelpWindow();

}  // namespace gv

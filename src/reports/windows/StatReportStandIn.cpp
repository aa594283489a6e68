/*
 * Reads the league folder's report file and shows it as plain text in a modal dialog, which it
 * registers as the report window. The opener gets two functions: one shows the view and returns
 * when it is closed, the other tells whether it is on screen, from a flag set around the dialog's
 * run.
 */
#include "reports/windows/StatReportStandIn.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "league/DataTree.h"
#include "mainwindow/WindowOpener.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "reports/ReportDispatch.h"
#include "reports/ReportText.h"

namespace gv {

namespace {

bool& ViewShown() {
  static bool shown = false;
  return shown;
}

// Shows the league folder's report file, read-only, under the report's kind.
void ShowReportFileView() {
  const std::string path = Folders.LeagueFolder + ReportFileName;
  const auto bytes = ReadFileBytes(path);
  QDialog view;
  view.setObjectName(QStringLiteral("GameReportView"));
  view.setWindowTitle(QString::fromStdString(Cp1252ToUtf8(Report.ReportKind)));
  auto* text = new QPlainTextEdit(&view);
  text->setReadOnly(true);
  text->setLineWrapMode(QPlainTextEdit::NoWrap);
  text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // Line ends are cut to a bare newline before the text is decoded. A failed read puts the path
  // that was tried into the view.
  text->setPlainText(bytes ? QString::fromStdString(Cp1252ToUtf8(Replace(*bytes, "\r\n", "\n")))
                           : QStringLiteral("The report file could not be read: ") +
                                 QString::fromStdString(Cp1252ToUtf8(path)));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &view);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &view, &QDialog::reject);
  auto* layout = new QVBoxLayout(&view);
  layout->addWidget(text);
  layout->addWidget(buttons);
  view.resize(900, 650);
  ViewShown() = true;
  // exec() runs its own event loop and returns when the dialog closes, so the flag is true just
  // while the view is open.
  view.exec();
  ViewShown() = false;
}

}  // namespace

void RegisterStatReportStandIn() {
  RegisterWindow(ReportWindowName, RegisteredWindow{ShowReportFileView, [] { return ViewShown(); }});
}

}  // namespace gv

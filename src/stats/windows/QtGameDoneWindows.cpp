#include "stats/windows/QtGameDoneWindows.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "league/DataTree.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "reports/BoxScoreFile.h"
#include "reports/ReportText.h"
#include "stats/windows/FBGameDoneQuickBox.h"
#include "stats/windows/GAMEDONEFORM.h"

namespace gv {

QtGameDoneWindows::QtGameDoneWindows() = default;
QtGameDoneWindows::~QtGameDoneWindows() = default;

void QtGameDoneWindows::ShowGameDoneForm() {
  if (!form_) form_ = std::make_unique<GAMEDONEFORM>();
  form_->Activate();
  form_->exec();
}

void QtGameDoneWindows::ShowQuickBox() {
  if (!quickBox_) quickBox_ = std::make_unique<FBGameDoneQuickBox>();
  quickBox_->Activate();
  quickBox_->exec();
}

void QtGameDoneWindows::ShowStatReport() {
  const std::string path = Report.ReportFilePath.empty() ? Folders.LeagueFolder + BoxReportFileName : Report.ReportFilePath;
  const auto bytes = ReadFileBytes(path);
  QDialog view;
  view.setObjectName(QStringLiteral("GameReportView"));
  view.setWindowTitle(QString::fromStdString(Report.ReportKind));
  auto* text = new QPlainTextEdit(&view);
  text->setReadOnly(true);
  text->setLineWrapMode(QPlainTextEdit::NoWrap);
  text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  text->setPlainText(bytes ? QString::fromStdString(Cp1252ToUtf8(Replace(*bytes, "\r\n", "\n")))
                           : QStringLiteral("The report file could not be read: ") +
                                 QString::fromStdString(Cp1252ToUtf8(path)));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &view);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &view, &QDialog::reject);
  auto* layout = new QVBoxLayout(&view);
  layout->addWidget(text);
  layout->addWidget(buttons);
  view.resize(900, 650);
  view.exec();
}

void InstallGameDoneWindows() { SetGameDoneWindows(std::make_shared<QtGameDoneWindows>()); }

}  // namespace gv

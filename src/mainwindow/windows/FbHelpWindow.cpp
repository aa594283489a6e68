/*
 * Shows one of two Markdown texts carried in the program's resources, in a text browser with a
 * Close button. The constructor builds the widgets once and leaves the browser empty. Activate
 * then reads the choice in HelpView, fills the browser through HelpDocumentText and fits the
 * window to the screen, so it has to run before each showing.
 */
#include "mainwindow/windows/FbHelpWindow.h"

#include <QDialogButtonBox>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "mainwindow/windows/ModalDialogRegistration.h"
#include "reports/FileViewer.h"

namespace gv {

namespace {

// A resource that can't be opened gives an empty string, so a missing text shows as nothing rather
// than as an error.
QString ReadCarried(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

}  // namespace

QString HelpDocumentText(bool manual) {
  if (!manual) return ReadCarried(QStringLiteral(":/docs/strategy-guide.md"));
  // The chapters in the order of their file names, as the printed manual has them.
  const QDir chapters(QStringLiteral(":/docs/manual"));
  QString text;
  for (const QString& name : chapters.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name)) {
    // The blank line ends the last Markdown paragraph of one chapter; without it the next
    // chapter's first line could run on from it. Nothing goes before the first text.
    if (!text.isEmpty()) text += QStringLiteral("\n\n");
    text += ReadCarried(chapters.filePath(name));
  }
  return text;
}

FbHelpWindow::FbHelpWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbHelpWindow"));
  auto* layout = new QVBoxLayout(this);
  text_ = new QTextBrowser(this);
  text_->setObjectName(QStringLiteral("HelpText"));
  text_->setOpenExternalLinks(false);
  layout->addWidget(text_, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("CloseCommand"));
  // Close has the reject role in a button box, so it arrives as rejected and not as accepted.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

void FbHelpWindow::Activate() {
  // Any value other than StrategyGuide opens the manual.
  const bool manual = HelpView.Document != HelpDocument::StrategyGuide;
  setWindowTitle(manual ? QStringLiteral("Football Manual") : QStringLiteral("Football Strategy Guide"));
  text_->setMarkdown(HelpDocumentText(manual));
  text_->moveCursor(QTextCursor::Start);
  // A reading window: most of the screen's height, a page's width, on the screen.
  const QRect screen = QGuiApplication::primaryScreen() != nullptr ? QGuiApplication::primaryScreen()->availableGeometry()
                                                                    : QRect(0, 0, 1024, 768);
  // Multiplying before dividing keeps the integer arithmetic exact enough: 85 / 100 alone would be
  // 0. An available area of 1920 x 1040 gives 900 x 884, and one of 800 x 600 gives 720 x 510.
  const QSize size(std::min(900, screen.width() * 9 / 10), screen.height() * 85 / 100);
  resize(size);
  move(screen.center() - QPoint(size.width() / 2, size.height() / 2));
}

void RegisterHelpWindow() { RegisterModalDialog<FbHelpWindow>(HelpWindowName); }

}  // namespace gv

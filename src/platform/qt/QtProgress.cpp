#include "platform/qt/QtProgress.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QString>

#include <algorithm>

namespace gv {

QtProgress::~QtProgress() { delete dialog_.data(); }

void QtProgress::Show(const std::string& title, const std::string& text, int done, int total) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  if (!running_.isValid()) running_.start();
  if (dialog_.isNull()) {
    if (running_.elapsed() < ShowAfterMs) return;
    dialog_ = new QProgressDialog(QApplication::activeWindow());
    dialog_->setObjectName(QStringLiteral("ProgressWindow"));
    dialog_->setWindowModality(Qt::ApplicationModal);
    // The step cannot be stopped part-way: the window has no Cancel.
    dialog_->setCancelButton(nullptr);
    dialog_->setMinimumDuration(0);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumWidth(420);
  }
  dialog_->setWindowTitle(QString::fromStdString(title));
  dialog_->setLabelText(QString::fromStdString(text));
  dialog_->setMaximum(std::max(total, 1));
  dialog_->setValue(std::clamp(done, 0, std::max(total, 1)));
  if (!dialog_->isVisible()) dialog_->show();
  // The window is drawn now; what the user types or clicks waits for the step's end.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtProgress::Close() {
  running_.invalidate();
  if (dialog_.isNull()) return;
  dialog_->hide();
  dialog_->deleteLater();
  dialog_.clear();
}

}  // namespace gv

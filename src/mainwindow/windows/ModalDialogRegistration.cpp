#include "mainwindow/windows/ModalDialogRegistration.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>
#include <utility>

#include "platform/WindowOpener.h"
#include "platform/qt/QtMessages.h"

namespace gv {
namespace {

// The window of one registration: it goes when the registration goes (replaced, or the
// opener cleared), while the application still runs.
struct RegisteredDialog {
  QPointer<QDialog> form;
  RegisteredDialog() = default;
  RegisteredDialog(const RegisteredDialog&) = delete;
  RegisteredDialog& operator=(const RegisteredDialog&) = delete;
  ~RegisteredDialog() {
    if (QCoreApplication::instance() != nullptr) delete form.data();
  }
};

}  // namespace

void RegisterModalDialog(const std::string& name, std::function<QDialog*()> make,
                         std::function<bool(QDialog*)> activate) {
  auto held = std::make_shared<RegisteredDialog>();
  auto window = [held, make = std::move(make)] {
    if (held->form.isNull()) {
      held->form = make();
      // The window lives for the run; it goes with the application.
      QObject::connect(qApp, &QCoreApplication::aboutToQuit, held->form.data(), &QObject::deleteLater);
    }
    return held->form.data();
  };
  RegisterWindow(name, RegisteredWindow{
                           [window, activate = std::move(activate)] {
                             QDialog* shown = window();
                             if (!activate(shown)) return;
                             FitWindowToTitle(*shown);
                             shown->exec();
                           },
                           [held] { return !held->form.isNull() && held->form->isVisible(); },
                       });
}

}  // namespace gv

/*
 * Hands a target to the desktop's handler for it, or a message to xdg-email. Open sorts its target
 * by form: a web address goes out as a URL, a program path is first mapped to a host path, and
 * anything else is taken as a host path already.
 */
#include "platform/qt/QtDesktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <cctype>

#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Texts.h"

namespace gv {

namespace {

bool IsWebAddress(const std::string& s) {
  return StartsWithNoCase(s, "http://") || StartsWithNoCase(s, "https://") || StartsWithNoCase(s, "mailto:");
}

// "C:\..." or "C:/...": a path in the program's own form.
bool IsProgramPath(const std::string& s) {
  // The separator is required: "C:" and "C:notes.txt" fail here and are treated as host paths.
  return s.size() >= 3 && std::isalpha(static_cast<unsigned char>(s[0])) && s[1] == ':' &&
         (s[2] == '\\' || s[2] == '/');
}

}  // namespace

bool QtDesktop::Open(const std::string& target) {
  if (target.empty()) return false;
  if (IsWebAddress(target)) {
    const QUrl url(QString::fromStdString(Cp1252ToUtf8(target)));
    return url.isValid() && QDesktopServices::openUrl(url);
  }
  std::string host = target;
  if (IsProgramPath(target)) {
    const auto mapped = MapPath(target);
    if (!mapped) return false;
    host = mapped->string();
  }
  // Host text is taken as UTF-8, without the Windows-1252 conversion the web address gets.
  const QFileInfo info(QString::fromStdString(host));
  if (!info.exists()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool QtDesktop::Mail(const std::vector<std::string>& recipients, const std::string& hostFile,
                     const std::string& subject, const std::string& body) {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
  if (program.isEmpty()) return false;
  // Each text is an argument of its own and no shell reads it, so spaces and quotes need no
  // escaping.
  QStringList args{QStringLiteral("--subject"), QString::fromStdString(Cp1252ToUtf8(subject)),
                   QStringLiteral("--body"), QString::fromStdString(Cp1252ToUtf8(body))};
  if (!hostFile.empty())
    args << QStringLiteral("--attach") << QFileInfo(QString::fromStdString(hostFile)).absoluteFilePath();
  for (const std::string& to : recipients) {
    const std::string address = Trim(to);
    // An address is passed as an argument of its own, never as an option.
    if (!address.empty() && address[0] != '-') args << QString::fromStdString(Cp1252ToUtf8(address));
  }
  // Detached, so true means only that the program started, not that a mail was written or sent.
  return QProcess::startDetached(program, args);
}

}  // namespace gv

#pragma once
// Opening documents and web addresses with the desktop's handlers, and handing a file to the
// desktop's mail client.
#include <string>

#include "platform/Services.h"

namespace gv {

class QtDesktop final : public DesktopService {
 public:
  // `target` is a web address ("http://", "https://", "mailto:"), a program path
  // ("C:\..."), or a host path. False when a file or folder named is not there, or no handler
  // took it.
  bool Open(const std::string& target) override;
  // Starts xdg-email with the subject, the body, the file attached (when one is named) and
  // the recipients; false when xdg-email is not on the PATH or could not be started.
  bool Mail(const std::vector<std::string>& recipients, const std::string& hostFile, const std::string& subject,
            const std::string& body) override;
};

}  // namespace gv

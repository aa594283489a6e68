#pragma once
// The progress of a long step as a small window over the program's windows: the step's title,
// what it is doing and a bar. It comes up only once the step has run for ShowAfterMs, so a
// short step shows nothing.
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>

#include "platform/Progress.h"

namespace gv {

class QtProgress final : public ProgressService {
 public:
  ~QtProgress() override;
  void Show(const std::string& title, const std::string& text, int done, int total) override;
  void Close() override;
  // How long a step runs before its window comes up.
  int ShowAfterMs = 2000;

 private:
  QPointer<QProgressDialog> dialog_;
  QElapsedTimer running_;
};

}  // namespace gv

/*
 * Keeps one program-wide record of the open long step and passes its reports to the installed
 * display. Scopes raise and lower a shared depth; steps and details are dropped while it is zero,
 * and the scope that brings it back to zero clears the record and closes the display.
 */
#include "platform/Progress.h"

#include <utility>

namespace gv {

namespace {

std::shared_ptr<ProgressService>& Service() {
  static std::shared_ptr<ProgressService> service;
  return service;
}

struct OpenSteps {
  int depth = 0;
  std::string title;
  int done = 0, total = 0;
};
OpenSteps& Steps() {
  static OpenSteps steps;
  return steps;
}

}  // namespace

void SetProgressService(std::shared_ptr<ProgressService> service) { Service() = std::move(service); }

ProgressService* InstalledProgressService() { return Service().get(); }

ProgressScope::ProgressScope(std::string title) {
  OpenSteps& s = Steps();
  if (s.depth++ == 0) s.title = std::move(title);
}

ProgressScope::~ProgressScope() {
  OpenSteps& s = Steps();
  if (--s.depth > 0) return;
  s.title.clear();
  s.done = s.total = 0;
  if (ProgressService* service = InstalledProgressService()) service->Close();
}

void ProgressStep(const std::string& text, int done, int total) {
  OpenSteps& s = Steps();
  if (s.depth == 0) return;
  // Kept so that a later ProgressDetail can repeat them: after part 3 of 10, a new text still
  // shows 3 of 10.
  s.done = done;
  s.total = total;
  if (ProgressService* service = InstalledProgressService()) service->Show(s.title, text, done, total);
}

void ProgressDetail(const std::string& text) {
  const OpenSteps& s = Steps();
  if (s.depth == 0) return;
  if (ProgressService* service = InstalledProgressService()) service->Show(s.title, text, s.done, s.total);
}

}  // namespace gv

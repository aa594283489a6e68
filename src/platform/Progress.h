#pragma once
// How far a long step of the program has come (making a league, rolling a season): the step
// opens a scope with its title and reports each part as it starts. The display installed by the
// desktop shows a progress window once a step has run for a while; without one (the tests, the
// tools run from the command line) nothing is shown.
#include <memory>
#include <string>

namespace gv {

class ProgressService {
 public:
  virtual ~ProgressService() = default;
  // A step titled `title` is at part `done` of `total`, described by `text`.
  virtual void Show(const std::string& title, const std::string& text, int done, int total) = 0;
  // The step is over.
  virtual void Close() = 0;
};

// The display in use (nullptr: none).
void SetProgressService(std::shared_ptr<ProgressService> service);
ProgressService* InstalledProgressService();

// A long step: its parts are reported through ProgressStep while it is open. Scopes nest; the
// outermost one's title is shown, and the display closes when it ends.
class ProgressScope {
 public:
  explicit ProgressScope(std::string title);
  ~ProgressScope();
  ProgressScope(const ProgressScope&) = delete;
  ProgressScope& operator=(const ProgressScope&) = delete;
};

// Part `done` of `total` of the open step (nothing when no step is open).
void ProgressStep(const std::string& text, int done, int total);
// What the open step is doing within its current part: the text changes, the bar stays.
void ProgressDetail(const std::string& text);

}  // namespace gv

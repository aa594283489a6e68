#pragma once
// Messages held back while a step the user takes as one runs several saves (a season's roll,
// a draft pick): a failure is told once, by the step itself, naming what failed, instead of
// once by each save it runs. Questions still reach the user at once.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Services.h"

namespace gv {

class HeldMessages final : public MessageService {
 public:
  explicit HeldMessages(std::shared_ptr<MessageService> shown) : shown_(std::move(shown)) {}
  MsgAnswer Show(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon icon) override {
    if (buttons != MsgButtons::Ok) return shown_->Show(text, title, buttons, icon);
    held_.push_back({text, title, icon});
    return MsgAnswer::Ok;
  }
  std::string Ask(const std::string& prompt, const std::string& title, const std::string& initial) override {
    return shown_->Ask(prompt, title, initial);
  }
  // Shows what was held, in its order.
  void ShowHeld() {
    for (const Held& m : held_) shown_->Show(m.text, m.title, MsgButtons::Ok, m.icon);
    held_.clear();
  }
  // The last warning held (a step's own word on what failed), empty when none.
  std::string LastWarning() const {
    for (auto it = held_.rbegin(); it != held_.rend(); ++it)
      if (it->icon == MsgIcon::Critical || it->icon == MsgIcon::Exclamation) return it->text;
    return {};
  }

 private:
  struct Held {
    std::string text, title;
    MsgIcon icon;
  };
  std::shared_ptr<MessageService> shown_;
  std::vector<Held> held_;
};

// Holds the messages from its making until Release (or its end).
class MessagesHeld {
 public:
  MessagesHeld() : shown_(Services().messages), held_(std::make_shared<HeldMessages>(shown_)) { Services().messages = held_; }
  ~MessagesHeld() { Services().messages = shown_; }
  MessagesHeld(const MessagesHeld&) = delete;
  MessagesHeld& operator=(const MessagesHeld&) = delete;
  HeldMessages& Held() { return *held_; }
  // Back to showing messages; what was held is dropped unless shown first.
  void Release() { Services().messages = shown_; }

 private:
  std::shared_ptr<MessageService> shown_;
  std::shared_ptr<HeldMessages> held_;
};

}  // namespace gv

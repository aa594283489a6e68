#pragma once
// Holds a widget, and everything inside it, from taking the user's input while the computer or
// the peer acts, without drawing it disabled: a disabled widget is drawn greyed, and a game
// watched through a greyed field, scoreboard and panels is hard to read. Presses, releases,
// double clicks, the wheel, keys, shortcuts, context menus, drops and the mouse moving over it
// are swallowed while the block holds; everything keeps its colours and its own enabled state.
#include <QObject>
#include <QPointer>
#include <QWidget>

class QEvent;

namespace gv {

class InputBlock : public QObject {
 public:
  explicit InputBlock(QWidget& guarded);
  ~InputBlock() override;
  InputBlock(const InputBlock&) = delete;
  InputBlock& operator=(const InputBlock&) = delete;

  // Starts or ends the block (the application's events pass through it only while it holds).
  void SetBlocked(bool blocked);
  bool Blocked() const { return blocked_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Whether the object is the guarded widget, lies inside it, or is an action of its menus.
  bool Guards(QObject* object) const;

  QPointer<QWidget> guarded_;
  bool blocked_ = false;
};

}  // namespace gv

#pragma once
// Message boxes and one-line questions as Qt dialogs. The program's texts are Windows-1252
// bytes; they are converted here, at the edge, in both directions.
#include <string>

#include "platform/Services.h"

class QMessageBox;
class QString;
class QWidget;

namespace gv {

// The room a window manager's title bar keeps for its icon and buttons beside the caption.
inline constexpr int TitleBarButtonsRoom = 96;

// The width a window needs for its caption to show whole in its title bar: window managers
// draw the caption in the title bar's font made bold, between the window's icon and buttons.
int WindowTitleNeeds(const QString& title);

// Widens `box` so that its caption shows whole in its title bar, and lets its text be selected
// and copied (an address to open, a folder).
void FitMessageBoxCaption(QMessageBox& box);

// Widens a window narrower than its caption needs (no wider than the screen), so the window
// manager shows the caption whole instead of cutting it in the middle.
void FitWindowToTitle(QWidget& window);

class QtMessages final : public MessageService {
 public:
  MsgAnswer Show(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon icon) override;
  // Empty when the question is cancelled.
  std::string Ask(const std::string& prompt, const std::string& title, const std::string& initial) override;
  // A box that is not modal and deletes itself once closed.
  void Note(const std::string& text, const std::string& title) override;
};

}  // namespace gv

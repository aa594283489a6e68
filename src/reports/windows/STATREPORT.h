#pragma once
#include <QDialog>

#include <vector>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollBar;
class QTableWidget;

namespace gv {

class BoxViewControls;

// The report window: one page of the report file as fixed-pitch line labels, with heading
// bars, team tags, logos, title and line score, all copied from the page model in
// reports/ReportPage.h. Made once a run; closing hides it.
class STATREPORT : public QDialog {
  Q_OBJECT
 public:
  explicit STATREPORT(QWidget* parent = nullptr);
  ~STATREPORT() override;

  // Runs at every showing: reads the report file and draws the first page.
  void Activate();
  // Copies the page model onto the controls.
  void Draw();

  // The window's commands, as its menus and buttons run them.
  void PrintCommand();
  void DiskCommand();
  void HtmlCommand();
  void ReportHeaderCommand();
  void FontSizeCommand(int index);  // 1 .. 9: sizes 6 .. 14
  void GamePreferencesCommand();
  void GridvaneKeyCommand();
  void ExitCommand();
  void CloseButtonCommand();  // Command2
  void ClickLine(int index);
  void Scroll(int value);

  // Controls by the names the window gives them.
  QLabel* LineLabel(int k) const { return lines_[static_cast<std::size_t>(k - 1)]; }
  QLabel* TagLabel(int k) const { return tags_[static_cast<std::size_t>(k - 1)]; }
  QLabel* Bar(int b) const { return bars_[static_cast<std::size_t>(b - 1)]; }
  QScrollBar* ScrollBar() const { return scroll_; }
  QMenuBar* Menus() const { return menuBar_; }
  // The tabbed box view's controls.
  BoxViewControls* BoxControls() const { return box_; }

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CloseAs(int how);
  void RedrawAfterCommand();

  QMenuBar* menuBar_ = nullptr;
  QAction* boxInfo_ = nullptr;
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
  QPushButton* command3_ = nullptr;
  QScrollBar* scroll_ = nullptr;
  QLabel* title_ = nullptr;
  QLabel* band_ = nullptr;
  QLabel* logos_[2] = {nullptr, nullptr};
  QTableWidget* scoreGrid_ = nullptr;
  std::vector<QLabel*> lines_, tags_, bars_;
  BoxViewControls* box_ = nullptr;
  bool closing_ = false;
};

// Registers the window with the window opener under "STATREPORT".
void RegisterStatReportWindow();

}  // namespace gv

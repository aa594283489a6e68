/*
 * Shows the real main window and checks the pixel geometry, styles and visibility of its widgets
 * against the twips boxes held in MainLayout. Core fetches a box by control name, Expected turns
 * it into pixels, and the tests compare that with the widget's own geometry. MainLayout,
 * WindowLook, ScreenMetrics and Session are globals shared with the window, so the layout has to
 * have run before the first two are read. Mouse input is built by hand and sent straight to the
 * widget under test.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <cmath>
#include <string>
#include <vector>

#include "league/SessionFlags.h"
#include "league/SettingsHooks.h"
#include "mainwindow/MainLayout.h"
#include "platform/WindowOpener.h"
#include "mainwindow/windows/MAINMENU.h"
#include "support/TestSupport.h"

namespace gv {
namespace {

int Px(double twips) { return static_cast<int>(std::lround(twips / 15)); }

// The pixel rectangle the core's twips box converts to: edges rounded, not sizes.
QRect Expected(const ControlBox& box) {
  // Left 20 and width 20 give the edges 1 and 3, so 2 pixels wide, where rounding the width alone
  // would give 1. A neighbour starting at 40 twips then begins at pixel 3, with no gap between
  // them.
  const int left = Px(*box.Left), top = Px(*box.Top);
  return QRect(left, top, Px(*box.Left + *box.Width) - left, Px(*box.Top + *box.Height) - top);
}

// A name the layout does not hold throws here, so a misspelt control fails the test instead of
// being compared with an empty box.
const ControlBox& Core(const std::string& name) { return MainLayout.Controls.at(name); }

// sendEvent delivers before it returns, so the effects can be checked on the next line. It also
// skips the search for the widget under the pointer, which lets a hidden widget be clicked.
void Click(QWidget* widget) {
  const QPointF at(2, 2);
  QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  // The left button causes this event but is no longer held, hence NoButton as the state.
  QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QApplication::sendEvent(widget, &release);
}

// With no button held, Qt passes a move to a widget's handlers only if the widget has mouse
// tracking on, so the hover checks depend on that too.
void MoveOver(QWidget* widget) {
  const QPointF at(3, 3);
  QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

// The window is laid out once more after it is exposed, so that the boxes and scales belong to the
// size it really got. The constructor uses EXPECT because gtest's ASSERT macros return from the
// function and cannot stand in a constructor.
struct ShownMainWindow {
  MAINMENU window;
  explicit ShownMainWindow(int width = 1100, int height = 720) {
    window.resize(width, height);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.ResizeMainMenu();
  }
  // Searches the whole widget tree, so controls inside the panels are found as well. An unknown
  // name gives null, so pass only names the window has.
  QWidget* Named(const char* name) { return window.findChild<QWidget*>(name); }
};

TEST(MainLayoutWindow, ButtonsAndPanelsSitWhereTheCoreLayoutSays) {
  ShownMainWindow shown;
  QWidget* central = shown.window.centralWidget();
  // The scale is 1 at 14,850 by 9,000 twips, which is 990 by 600 pixels. The floor of 0.3 takes
  // over below 297 pixels of width or 180 of height.
  EXPECT_DOUBLE_EQ(WindowLook.LayoutScaleX, std::max(0.3, central->width() * 15 / 14850.0));
  EXPECT_DOUBLE_EQ(WindowLook.LayoutScaleY, std::max(0.3, central->height() * 15 / 9000.0));
  for (int i = 0; i < MainCommandCount; ++i) {
    QAbstractButton* button = shown.window.MainCommand(i);
    EXPECT_EQ(button->geometry(), Expected(Core(ArrayControlName("MainCommand", i)))) << i;
    EXPECT_EQ(button->text(), MainCommandCaptions[static_cast<size_t>(i)]);
    EXPECT_TRUE(button->isCheckable());
    if (i > 0) {
      EXPECT_TRUE(button->isVisible()) << i;
      // Edge to edge in twips stays apart in pixels: no two buttons overlap.
      EXPECT_LE(shown.window.MainCommand(i - 1)->geometry().right(), button->geometry().left());
    }
  }
  EXPECT_LE(shown.window.MainCommand(16)->geometry().right(), central->width());
  for (const char* name : {"Picture1", "Picture2", "YearLabel", "SeasonModeLabel", "MessageLabel", "RecentList",
                           "RecentLeaguesLabel"})
    EXPECT_EQ(shown.Named(name)->geometry(), Expected(Core(name))) << name;
  // Controls inside a panel are placed in the panel.
  for (const char* name : {"StandingsScroll", "PlayoffBracketsCommand", "LeaderPictureList", "OpeningSeasonList"})
    EXPECT_EQ(shown.Named(name)->geometry(), Expected(Core(name))) << name;
  // geometry() counts from the parent's corner, so the matches above mean the right place only if
  // the parent is the right panel.
  EXPECT_EQ(shown.Named("StandingsScroll")->parentWidget(), shown.Named("Picture1"));
  EXPECT_EQ(shown.Named("LeaderPictureList")->parentWidget(), shown.Named("Picture2"));
  EXPECT_FALSE(shown.Named("OpeningPicture")->isVisible());
  EXPECT_FALSE(shown.Named("LeagueFolderLabel")->isVisible());
  EXPECT_TRUE(shown.Named("YearLabel")->isVisible());
  // The font follows the vertical scale alone: at 1.1 the 11 points become 12.1.
  EXPECT_NEAR(shown.Named("YearLabel")->font().pointSizeF(), 11 * WindowLook.LayoutScaleY, 0.01);
  // No product picture yet: it is left out.
  EXPECT_FALSE(shown.Named("GridvaneImage")->isVisible());
}

TEST(MainLayoutWindow, ButtonsAreDarkGreenWithWhiteTextInTheLayoutsFont) {
  ShownMainWindow shown;
  const QString style = shown.window.MainCommand(4)->styleSheet();
  EXPECT_TRUE(style.contains("background-color: #004000")) << style.toStdString();
  EXPECT_TRUE(style.contains("color: #ffffff")) << style.toStdString();
  EXPECT_TRUE(style.contains(QString("font-size: %1pt").arg(MainLayout.MainCommandFontSize))) << style.toStdString();
}

TEST(MainLayoutWindow, AResizeLaysTheWindowOutAgainExceptDuringAGameSession) {
  ShownMainWindow shown(900, 600);
  const QRect before = shown.window.MainCommand(16)->geometry();
  shown.window.resize(1400, 900);
  // Lets the event loop deliver the resize before the geometry is read.
  QTest::qWait(20);
  EXPECT_DOUBLE_EQ(WindowLook.LayoutScaleX, std::max(0.3, shown.window.centralWidget()->width() * 15 / 14850.0));
  const QRect wider = shown.window.MainCommand(16)->geometry();
  EXPECT_GT(wider.right(), before.right());

  // From here a resize must leave the buttons where the 1400 pixel layout put them. The flag is
  // global and outlives this window, so it is set back at the end.
  Session.GameSessionActive = "Y";
  shown.window.resize(800, 500);
  QTest::qWait(20);
  EXPECT_EQ(shown.window.MainCommand(16)->geometry(), wider);
  Session.GameSessionActive = "N";
}

TEST(MainLayoutWindow, AMaximisedWindowMeasuresTheScreenByItsOwnSize) {
  ScreenMetrics.WidthTwips = 700 * 15;  // a screen size the window does not have
  ScreenMetrics.HeightTwips = 500 * 15;
  MAINMENU window;
  window.showMaximized();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::qWait(20);
  ASSERT_TRUE(window.isMaximized());
  window.ResizeMainMenu();
  // frameGeometry counts the title bar and borders too, unlike geometry().
  EXPECT_EQ(WindowLook.ScreenPixelWidth, window.frameGeometry().width());
  EXPECT_EQ(WindowLook.ScreenPixelHeight, window.frameGeometry().height());
  window.showNormal();
  QTest::qWait(20);
  window.ResizeMainMenu();
  // No longer maximised, the window takes the figures from ScreenMetrics again: 700 * 15 twips
  // come back as 700 pixels.
  EXPECT_EQ(WindowLook.ScreenPixelWidth, 700);
  EXPECT_EQ(WindowLook.ScreenPixelHeight, 500);
}

TEST(MainLayoutWindow, AWindowNotYetShownLaysOutFromTheSizeItWasGiven) {
  MAINMENU window;
  window.resize(990, 650);  // 14,850 twips wide
  window.ResizeMainMenu();
  // 990 * 15 / 14850 is exactly 1, so the central widget must already have the full window width
  // although nothing was shown.
  EXPECT_DOUBLE_EQ(WindowLook.LayoutScaleX, 1);
  EXPECT_LT(window.centralWidget()->height(), 650);  // the menu bar is not the drawing area
  EXPECT_EQ(window.MainCommand(5)->geometry(), Expected(Core("MainCommand(5)")));
}

TEST(MainLayoutWindow, HoverWhitensTheButtonAndTheBackgroundRestoresWithReadableText) {
  ShownMainWindow shown;
  MoveOver(shown.window.MainCommand(16));
  QString exitStyle = shown.window.MainCommand(16)->styleSheet();
  EXPECT_TRUE(exitStyle.contains("background-color: #ffffff")) << exitStyle.toStdString();
  EXPECT_TRUE(exitStyle.contains("color: #004000")) << exitStyle.toStdString();
  EXPECT_TRUE(shown.window.MainCommand(2)->styleSheet().contains("background-color: #004000"));

  // A move over a panel is not over the background: the highlight stays.
  MoveOver(shown.Named("Picture1"));
  EXPECT_TRUE(shown.window.MainCommand(16)->styleSheet().contains("background-color: #ffffff"));

  // A spot of the background that no control covers.
  QWidget* central = shown.window.centralWidget();
  // bottom() is the last pixel row inside the button, so one more is the first row below it. The
  // assertion that follows stops the test if a control lies there after all.
  QPoint bare(central->width() / 2, shown.window.MainCommand(0)->geometry().bottom() + 1);
  ASSERT_EQ(central->childAt(bare), nullptr);
  QMouseEvent move(QEvent::MouseMove, QPointF(bare), central->mapToGlobal(QPointF(bare)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  // MoveOver is no use here, as it aims at the fixed point (3, 3) and not at the bare spot.
  QApplication::sendEvent(central, &move);
  for (int i = 0; i < MainCommandCount; ++i) {
    const QString style = shown.window.MainCommand(i)->styleSheet();
    // The search for the text colour below starts with a space so that it cannot match inside
    // "background-color", where a hyphen comes before "color".
    EXPECT_TRUE(style.contains("background-color: #004000")) << i;
    // The idle look's black text would not read on the dark green: it is drawn white.
    EXPECT_TRUE(style.contains(" color: #ffffff")) << style.toStdString();
  }
}

TEST(MainLayoutWindow, SplashShowsTheEditionAndItsClicksOpenTheirWindows) {
  ShownMainWindow shown;
  std::vector<std::string> shownWindows;
  // These openers only note their name, so the list shows which click opened what, and in which
  // order.
  RegisterWindow("GAMESETUP", {[&] { shownWindows.push_back("GAMESETUP"); }, nullptr});
  RegisterWindow("SETUPFORM", {[&] { shownWindows.push_back("SETUPFORM"); }, nullptr});

  shown.window.LoadSplashScreen();
  QWidget* splash = shown.Named("SplashPicture");
  ASSERT_TRUE(splash->isVisible());
  EXPECT_EQ(shown.window.findChild<QLabel*>("SplashLoadingLabel")->text(), " 2026 ");
  // Centred on the screen, whatever the main window's size.
  EXPECT_TRUE(splash->isWindow());
  // The splash is a window of its own, so its geometry is in desktop coordinates while its box
  // counts from the screen's corner. With a primary screen starting at (1920, 0) the expected left
  // edge moves by 1920.
  EXPECT_EQ(splash->geometry(), Expected(MainLayout.Splash.at("SplashPicture"))
                                    .translated(QGuiApplication::primaryScreen()->geometry().topLeft()));
  EXPECT_EQ(shown.Named("SplashTVMImage")->parentWidget(), splash);
  // The widget is named with an underscore and the layout's key has the index in brackets.
  EXPECT_EQ(shown.Named("MainMenuShape_0")->geometry(), Expected(MainLayout.Splash.at("MainMenuShape(0)")));

  Click(shown.Named("Label1"));
  EXPECT_EQ(shownWindows, std::vector<std::string>{"GAMESETUP"});
  EXPECT_TRUE(splash->isVisible());  // the hidden label's click does not hide the panel

  Click(shown.Named("CurrentLabel"));
  EXPECT_EQ(shownWindows, (std::vector<std::string>{"GAMESETUP", "SETUPFORM"}));

  Click(splash);
  EXPECT_FALSE(splash->isVisible());
}

TEST(MainLayoutWindow, TheBackgroundTextureIsUsedOnlyWhenItsFileIsThere) {
  {
    // This window is gone before the file is written. The second one is checked straight after
    // construction, so the file must be looked up while a window is being built.
    MAINMENU window;
    EXPECT_FALSE(window.centralWidget()->autoFillBackground());
  }
  QImage texture(8, 8, QImage::Format_RGB32);
  texture.fill(QColor(30, 90, 30));
  const auto file = test::DriveC() / ".gridvane" / "FootballTexture.jpg";
  std::filesystem::create_directories(file.parent_path());
  ASSERT_TRUE(texture.save(QString::fromStdString(file.string()), "JPG"));
  MAINMENU window;
  EXPECT_TRUE(window.centralWidget()->autoFillBackground());
  // autoFillBackground paints with the palette's Window brush, so the texture shows only if both
  // are set.
  EXPECT_FALSE(window.centralWidget()->palette().brush(QPalette::Window).texture().isNull());
}

}  // namespace
}  // namespace gv

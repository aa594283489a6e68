/*
 * Opens the rules window on a fixture league, acts on it with clicks and keys, and checks the
 * controls, the LeagueRules values and the saved file. A test hands its actions to Open or
 * OpenAndAct, which runs them from a timer while the window is up and reports whether it was
 * found. Page k of the tab bar belongs to the frame named MainFrame(k), which several tests rely
 * on. The screen size is set before the window opens, because its fitted size is checked against
 * it.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "league/LeagueRules.h"
#include "league/ProgramState.h"
#include "platform/Paths.h"
#include "league/RulesHooks.h"
#include "league/SettingsHooks.h"
#include "leaguetools/RulesLayout.h"
#include "leaguetools/RulesWindowState.h"
#include "leaguetools/windows/RULESMENU.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainLayout.h"
#include "platform/WindowOpener.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "windows/ModalWindowTesting.h"

namespace gv {
namespace {

class RulesWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague();
    Screen(1024, 768);
    ASSERT_TRUE(LoadLeagueRules());
    RegisterRulesWindow();
  }
  static void Screen(int width, int height) {
    // A pixel counts as 15 twips, so 1024 x 768 becomes 15360 x 11520 with a ratio of about 1.33.
    ScreenMetrics.WidthTwips = width * 15;
    ScreenMetrics.HeightTwips = height * 15;
    WindowLook.ScreenAspectRatio = static_cast<double>(width) / height;
  }
  // Runs `open` and acts on the rules window while it is shown.
  static bool OpenAndAct(const std::function<void()>& open, const std::function<void(RULESMENU&)>& act) {
    bool acted = false;
    // Queued before open(), so that it fires in the event loop that runs while the window is up.
    // If no window is found, acted stays false and the caller's check fails.
    QTimer::singleShot(0, [&] {
      RULESMENU* window = test::Shown<RULESMENU>();
      if (window == nullptr) return;
      acted = true;
      act(*window);
      // Closes a window that the actions left open, so that open() can return.
      if (window->isVisible()) QTest::keyClick(window, Qt::Key_Escape);
    });
    open();
    return acted;
  }
  static bool Open(const std::function<void(RULESMENU&)>& act) {
    return OpenAndAct([] { OpenWindowByName("RULESMENU"); }, act);
  }
  template <class W>
  static W* Find(RULESMENU& window, const char* name) {
    return window.findChild<W*>(QString::fromLatin1(name));
  }
};

TEST_F(RulesWindow, TheMainWindowsRulesOpensItWithItsTenTabs) {
  const bool opened = OpenAndAct([] { RunMainCaption("Rules"); }, [](RULESMENU& w) {
    EXPECT_EQ(w.windowTitle(), "Gridvane! ZO Daredizo Rules Menu");
    auto* tabs = w.findChild<QTabBar*>("RulesTab");
    ASSERT_NE(tabs, nullptr);
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    EXPECT_EQ(texts, (QStringList{"Basic Rules", "Structure", "Usage", "Injuries", "Fatigue Meter", "Penalties",
                                  "Play Calls", "Quick Play", "Display", "Manual Entry"}));
  });
  EXPECT_TRUE(opened);
}

TEST_F(RulesWindow, ChoosingATabShowsOnlyItsFrame) {
  EXPECT_TRUE(Open([](RULESMENU& w) {
    auto* tabs = w.findChild<QTabBar*>("RulesTab");
    const QRect tab = tabs->tabRect(6);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tab.center());
    for (int k = 0; k <= 9; ++k) {
      auto* frame = w.findChild<QFrame*>(QString("MainFrame(%1)").arg(k));
      ASSERT_NE(frame, nullptr);
      EXPECT_EQ(frame->isVisible(), k == 6) << k;
    }
    EXPECT_TRUE(w.findChild<QCheckBox*>("OplatCheck(1)")->isVisible());
    EXPECT_EQ(w.findChild<QCheckBox*>("OplatCheck(13)")->text(), "Blowout");
  }));
}

TEST_F(RulesWindow, AClickStoredChangeIsGoneAfterCancel) {
  const uint8_t challenges = LeagueRules.ReplayChallenges;
  // Picks a value that differs from the stored one, 4 if it is 3 and otherwise 3, so the choice is
  // a real change.
  const int chosen = challenges == 3 ? 4 : 3;
  EXPECT_TRUE(Open([&](RULESMENU& w) {
    auto* combo = w.findChild<QWidget*>("ChallengeList")->findChild<QComboBox*>("list");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentIndex(), challenges);
    combo->setCurrentIndex(chosen);
    // Qt sends activated only for a user's choice, not for setCurrentIndex, so the test sends it
    // itself.
    emit combo->activated(chosen);
    EXPECT_EQ(LeagueRules.ReplayChallenges, chosen);  // stored on click
    QTest::mouseClick(w.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
  }));
  EXPECT_EQ(LeagueRules.ReplayChallenges, challenges);
}

TEST_F(RulesWindow, SaveWritesTheRulesAndHidesTheWindow) {
  EXPECT_TRUE(Open([](RULESMENU& w) {
    auto* ticker = w.findChild<QCheckBox*>("TICKERCHECK");
    // Starting unticked makes the click end in a ticked box, whatever the league file held.
    ticker->setChecked(false);
    QTest::mouseClick(ticker, Qt::LeftButton);
    ASSERT_TRUE(ticker->isChecked());
    QTest::mouseClick(w.findChild<QPushButton*>("Command2"), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
  }));
  // Index 74 is the 75th byte. A missing or short file makes at() throw, so it can't pass
  // unnoticed.
  EXPECT_EQ(ReadFileBytes(LeagueRulesPath()).value_or("").at(74), 'Y');
}

TEST_F(RulesWindow, TypingTheYearAppliesItsDefaultsOnlyWhenComplete) {
  LeagueRules.LeagueType = "P";
  // Starting at 0 means that a later 1 can only come from the year typed.
  LeagueRules.KickoffTouchback = 0;
  ASSERT_TRUE(SaveLeagueRules());
  EXPECT_TRUE(Open([](RULESMENU& w) {
    auto* year = w.findChild<QWidget*>("RulesYearText")->findChild<QLineEdit*>("text");
    ASSERT_NE(year, nullptr);
    year->clear();
    ASSERT_EQ(LeagueRules.KickoffTouchback, 0);
    // The unfinished year 201 is stored at once but leaves the touchback rule at 0. The fourth
    // digit makes it 2016, and only then does the rule become 1.
    QTest::keyClicks(year, "201");
    EXPECT_EQ(LeagueRules.RulesYear, 201);
    EXPECT_EQ(LeagueRules.KickoffTouchback, 0);
    QTest::keyClicks(year, "6");
    EXPECT_EQ(LeagueRules.RulesYear, 2016);
    EXPECT_EQ(LeagueRules.KickoffTouchback, 1);
    EXPECT_TRUE(w.findChild<QWidget*>("TouchbackKickoff(1)")->property("checked").toBool());
  }));
}

TEST_F(RulesWindow, AnInternetGameDisablesTheTabsAndThePrePlayAnalysis) {
  // Both hooks answer true before the window opens, and the controls are checked just as it comes
  // up.
  RulesHooks.GameSessionActive = [] { return true; };
  RulesHooks.InternetHostActive = [] { return true; };
  EXPECT_TRUE(Open([](RULESMENU& w) {
    EXPECT_FALSE(w.findChild<QTabBar*>("RulesTab")->isEnabled());
    EXPECT_FALSE(w.findChild<QCheckBox*>("PrePlayAnalysisCheck")->isEnabled());
    EXPECT_FALSE(w.findChild<QFrame*>("MainFrame(0)")->isEnabled());
  }));
}

TEST_F(RulesWindow, TheFittedWindowKeepsEveryControlInsideItsFrameWithoutOverlaps) {
  const struct {
    int width, height;
  } screens[] = {{1920, 1080}, {1024, 768}};
  for (const auto& s : screens) {
    SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
    // SetUp prepared only 1024 x 768, so its steps are repeated from a reset state for each screen
    // size.
    ResetProgramState();
    test::WriteFixtureLeague();
    Screen(s.width, s.height);
    ASSERT_TRUE(LoadLeagueRules());
    RegisterRulesWindow();
    EXPECT_TRUE(Open([&](RULESMENU& w) {
      // The window takes 95% of the width unless the screen is wider in shape than the design,
      // when the height limits it. With a 4:3 design, a 1920 x 1080 screen would give 0.95 * 1.333
      // / 1.778, about 0.71 of the width.
      const double share = std::min(0.95, 0.95 * (static_cast<double>(RulesDesignWidth) / RulesDesignHeight) /
                                              (static_cast<double>(s.width) / s.height));
      EXPECT_NEAR(w.width(), s.width * share, 2);
      for (int page = 0; page <= 9; ++page) {
        SCOPED_TRACE(page);
        auto* tabs = w.findChild<QTabBar*>("RulesTab");
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
        auto* frame = w.findChild<QFrame*>(QString("MainFrame(%1)").arg(page));
        ASSERT_TRUE(frame->isVisible());
        EXPECT_TRUE(w.rect().contains(frame->geometry()));
        std::vector<QWidget*> seen;
        // Direct children share the frame's coordinates, so their geometries can be compared with
        // its rect and with each other.
        for (QWidget* child : frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
          if (!child->isVisible() || child->objectName() == "AlternateRealityFrame") continue;
          EXPECT_TRUE(frame->rect().contains(child->geometry())) << child->objectName().toStdString();
          // Comparing with the earlier children tests each pair once. Controls that merely touch
          // at an edge do not intersect.
          for (QWidget* other : seen) {
            EXPECT_FALSE(child->geometry().intersects(other->geometry()))
                << child->objectName().toStdString() << " overlaps " << other->objectName().toStdString();
          }
          seen.push_back(child);
        }
        // Without this, a page with no visible controls would pass the checks above.
        EXPECT_FALSE(seen.empty());
      }
    }));
  }
}

}  // namespace
}  // namespace gv

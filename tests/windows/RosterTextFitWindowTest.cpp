// The roster window's texts on a 1280 x 800 laptop and a 1920 x 1080 desktop: opened as a user
// opens it (the main menu's "Teams" board, a press on a team), every tab of every strip is shown
// in turn and no tab caption, label, grid header or grid figure in sight may be cut or elided.
// The roster grid and its separate header grid keep their columns in line, also when the grid
// is wider than the window and scrolls.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

#include "league/DataTree.h"
#include "league/Edition.h"
#include "league/ProgramSettings.h"
#include "league/SettingsHooks.h"
#include "mainwindow/MainCommands.h"
#include "platform/WindowOpener.h"
#include "platform/Services.h"
#include "roster/RosterWindow.h"
#include "roster/windows/FbRosters2021.h"
#include "roster/windows/ROSTERFORM.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"
#include "VisibleText.h"

namespace gv {
namespace {

struct RosterFitScreen {
  int width;
  int height;
};

std::string RosterFitScreenName(const ::testing::TestParamInfo<RosterFitScreen>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

class RosterTextFit : public ::testing::TestWithParam<RosterFitScreen> {
 protected:
  void SetUp() override {
    test::WriteFixtureLeague();
    UseHeadlessServices();
    test::SetScreen(GetParam().width, GetParam().height);
    InitializeProgramSettings();
    Folders.LeagueFolder = test::FixtureLeagueFolder;
    Folders.RecentLeagueFolders[1] = test::FixtureLeagueFolder;
    ProgramSettings.RosterAdviceEdition = EditionYear;
    // Every optional column shown: the widest grids the user can ask for.
    ProgramSettings.RosterShowAge = 1;
    ProgramSettings.RosterShowValue = 1;
    ProgramSettings.RosterShowDurability = 1;
    ProgramSettings.RosterTabChoice = 0;
    SaveProgramSettings();
    RegisterFbRosters2021();
    RegisterRosterWindow();
  }
  void TearDown() override { ClearRegisteredWindows(); }

  // Opens the "Teams" board from the main menu's command, presses the first team's label and
  // runs `act` on the roster window it opens.
  bool OnRosterWindow(const std::function<void(ROSTERFORM&)>& act) {
    bool acted = false;
    QTimer::singleShot(0, [&] {
      FbRosters2021* board = test::Shown<FbRosters2021>();
      ASSERT_NE(board, nullptr);
      auto* first = board->findChild<TeamBoardLabel*>(QStringLiteral("TeamLabel(1)"));
      ASSERT_NE(first, nullptr);
      QTimer::singleShot(0, [&] {
        ROSTERFORM* roster = test::Shown<ROSTERFORM>();
        if (roster == nullptr) return;
        acted = true;
        QApplication::processEvents();
        act(*roster);
        if (roster->isVisible()) QTest::keyClick(roster, Qt::Key_Escape);
      });
      QTest::mousePress(first, Qt::LeftButton);
      if (board->isVisible()) QTest::keyClick(board, Qt::Key_Escape);
    });
    RunMenuCommand("TEAMS");
    return acted;
  }

  // Every text of the window that does not show whole, each named with where it was seen.
  static std::vector<std::string> CutTexts(ROSTERFORM& window, const std::string& where) {
    QApplication::processEvents();
    std::vector<std::string> cut;
    for (const std::string& c : test::CutTabCaptions(window)) cut.push_back(where + ": tab " + c);
    for (const std::string& c : test::CutLabels(window)) cut.push_back(where + ": label " + c);
    for (const QTableWidget* grid : window.findChildren<QTableWidget*>())
      if (grid->isVisibleTo(&window))
        for (const std::string& c : test::CutGridTexts(*grid)) cut.push_back(where + ": grid " + c);
    return cut;
  }

  // Buttons, check boxes and option buttons whose captions need more than their width, grid
  // cells drawn shortened, and labels that break their text onto more lines than their height
  // holds.
  static std::vector<std::string> CutCaptions(ROSTERFORM& window, const std::string& where) {
    std::vector<std::string> cut;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
      if (!button->isVisibleTo(&window) || button->text().trimmed().isEmpty()) continue;
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      const bool check = qobject_cast<const QCheckBox*>(button) != nullptr;
      int needs = button->style()
                      ->sizeFromContents(check ? QStyle::CT_CheckBox : QStyle::CT_RadioButton, &option,
                                         QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text()), button)
                      .width();
      if (qobject_cast<const QPushButton*>(button) != nullptr) {
        // A push button's least width is the style's choice; its caption needs its frame only.
        int text = 0;
        for (QString line : button->text().split('\n'))
          text = std::max(text, QFontMetrics(button->font()).horizontalAdvance(line.remove(QRegularExpression("&(?!&)"))));
        needs = text + 2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
      }
      if (needs > button->width() + 1)
        cut.push_back(where + ": button " + button->objectName().toStdString() + " \"" + button->text().toStdString() +
                      "\" (needs " + std::to_string(needs) + ", has " + std::to_string(button->width()) + ")");
    }
    // A cell's text is drawn shortened once it is wider than its cell less the view's margins by
    // so much as a fraction of a pixel.
    for (const QTableWidget* grid : window.findChildren<QTableWidget*>()) {
      if (!grid->isVisibleTo(&window)) continue;
      const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
      for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c) {
          const QTableWidgetItem* item = grid->item(r, c);
          if (grid->isRowHidden(r) || grid->isColumnHidden(c) || item == nullptr) continue;
          QString text = item->text();
          while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
          const QRect cell = grid->visualRect(grid->model()->index(r, c));
          if (text.isEmpty() || !grid->viewport()->rect().intersects(cell)) continue;
          const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : grid->font();
          const qreal needs = QFontMetricsF(font).horizontalAdvance(text);
          if (needs > cell.width() - 2 * margin)
            cut.push_back(where + ": shortened cell " + grid->objectName().toStdString() + " (" + std::to_string(r) +
                          ", " + std::to_string(c) + ") \"" + text.toStdString() + "\" (needs " +
                          std::to_string(needs) + ", has " + std::to_string(cell.width() - 2 * margin) + ")");
        }
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
      if (!label->isVisibleTo(&window) || !label->wordWrap() || label->text().trimmed().isEmpty()) continue;
      const int needs = label->heightForWidth(label->width());
      if (needs > label->height() + 1)
        cut.push_back(where + ": wrapped label " + label->objectName().toStdString() + " \"" +
                      label->text().toStdString() + "\" (needs " + std::to_string(needs) + " tall, has " +
                      std::to_string(label->height()) + ")");
    }
    return cut;
  }

  static QTabBar* Strip(ROSTERFORM& window, const char* name) {
    return window.findChild<QTabBar*>(QString::fromLatin1(name));
  }
};

INSTANTIATE_TEST_SUITE_P(Screens, RosterTextFit,
                         ::testing::Values(RosterFitScreen{1280, 800}, RosterFitScreen{1600, 1000}, RosterFitScreen{1920, 1080}),
                         RosterFitScreenName);

TEST_P(RosterTextFit, EveryTabShowsItsCaptionsHeadersAndFiguresWhole) {
  int tabsSeen = 0;
  const bool shown = OnRosterWindow([&](ROSTERFORM& w) {
    EXPECT_LE(w.frameGeometry().width(), GetParam().width);
    EXPECT_LE(w.frameGeometry().height(), GetParam().height);
    QTabBar* tabs = Strip(w, "ROSTERTAB");
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 21);
    for (int i = 0; i < tabs->count(); ++i) {
      tabs->setCurrentIndex(i);
      ASSERT_EQ(RosterTabIndex(), i);
      ++tabsSeen;
      for (const std::string& c : CutTexts(w, tabs->tabText(i).toStdString())) ADD_FAILURE() << c;
      for (const std::string& c : CutCaptions(w, tabs->tabText(i).toStdString())) ADD_FAILURE() << c;
    }
    // The lineup panel's sides and the depth charts' positions.
    tabs->setCurrentIndex(0);
    QTabBar* sides = Strip(w, "SSTab1");
    ASSERT_NE(sides, nullptr);
    for (int i = 0; i < sides->count(); ++i) {
      sides->setCurrentIndex(i);
      for (const std::string& c : CutTexts(w, "lineups " + sides->tabText(i).toStdString())) ADD_FAILURE() << c;
      for (const std::string& c : CutCaptions(w, "lineups " + sides->tabText(i).toStdString())) ADD_FAILURE() << c;
    }
    QTabBar* master = Strip(w, "MasterTabBar");
    ASSERT_NE(master, nullptr);
    master->setCurrentIndex(1);
    for (const char* name : {"SkillDepthTab", "LineDepthTab", "DefenseDepthTab"}) {
      QTabBar* depth = Strip(w, name);
      ASSERT_NE(depth, nullptr) << name;
      for (int i = 0; i < depth->count(); ++i) {
        depth->setCurrentIndex(i);
        for (const std::string& c : CutTexts(w, std::string("depth ") + depth->tabText(i).toStdString()))
          ADD_FAILURE() << c;
        for (const std::string& c : CutCaptions(w, std::string("depth ") + depth->tabText(i).toStdString()))
          ADD_FAILURE() << c;
      }
    }
    master->setCurrentIndex(0);
  });
  EXPECT_TRUE(shown);
  EXPECT_EQ(tabsSeen, 21);
}

// A grid wider than its room scrolls; its header, a grid of its own above it, scrolls with it so
// each header stays above its column.
TEST_P(RosterTextFit, TheHeaderStaysAboveItsColumnsWhenTheGridScrolls) {
  const bool shown = OnRosterWindow([](ROSTERFORM& w) {
    auto* grid = w.findChild<QTableWidget*>(QStringLiteral("Grid"));
    auto* header = w.findChild<QTableWidget*>(QStringLiteral("RosterGridHeader"));
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(header, nullptr);
    QTabBar* tabs = Strip(w, "ROSTERTAB");
    for (int tab : {1, 17}) {  // "QB" and "ALL", the widest views
      tabs->setCurrentIndex(tab);
      QApplication::processEvents();
      ASSERT_EQ(header->columnCount(), grid->columnCount());
      for (int c = 0; c < grid->columnCount(); ++c) {
        EXPECT_EQ(header->isColumnHidden(c), grid->isColumnHidden(c)) << tab << " " << c;
        if (!grid->isColumnHidden(c)) EXPECT_EQ(header->columnWidth(c), grid->columnWidth(c)) << tab << " " << c;
      }
      // Both views show the same stretch of columns: as wide, and at the far right alike.
      EXPECT_EQ(header->viewport()->width(), grid->viewport()->width()) << tab;
      grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
      QApplication::processEvents();
      for (int c = 0; c < grid->columnCount(); ++c)
        if (!grid->isColumnHidden(c)) EXPECT_EQ(header->columnViewportPosition(c), grid->columnViewportPosition(c)) << tab << " " << c;
      grid->horizontalScrollBar()->setValue(0);
    }
  });
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace gv

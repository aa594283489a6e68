// The report style "Document" on a desktop with no program for text files: the Standings
// button shows the standings in the program's own report window, and says once how to choose
// another style.
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <memory>
#include <string>

#include "league/ProgramSettings.h"
#include "mainwindow/MainCommands.h"
#include "platform/WindowOpener.h"
#include "platform/Services.h"
#include "reports/ReportDispatch.h"
#include "reports/ReportStyleFallback.h"
#include "reports/windows/STATREPORT.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "ModalWindowTesting.h"

namespace gv {
namespace {

class ReportStyleFallback : public test::LeagueFixture {
 protected:
  void SetUp() override {
    test::LeagueFixture::SetUp();
    desktop_->answer = false;
    Services().desktop = desktop_;
    RegisterStatReportWindow();
    ProgramSettings.ReportStyle = 1;  // "Document"
  }
  void TearDown() override { ClearRegisteredWindows(); }
  std::shared_ptr<test::OpeningDesktop> desktop_ = std::make_shared<test::OpeningDesktop>();
};

TEST_F(ReportStyleFallback, StandingsWithoutADesktopOpenerShowInTheReportWindowAndTheUserIsToldOnce) {
  for (int press = 1; press <= 2; ++press) {
    SCOPED_TRACE(press);
    QStringList lines;
    QString title;
    const bool shown = test::ActWhenShown<STATREPORT>(
        [&](STATREPORT& window) {
          title = window.windowTitle();
          for (const QLabel* label : window.findChildren<QLabel*>())
            if (label->isVisible()) lines << label->text();
        },
        [] { ClickMainCommand(5); });
    ASSERT_TRUE(shown);
    EXPECT_EQ(title, "Gridvane! ZO Daredizo");
    // The standings themselves, with a team of the league.
    EXPECT_TRUE(lines.join('\n').contains("Standings", Qt::CaseInsensitive)) << lines.join('\n').toStdString();
    EXPECT_EQ(desktop_->opened.size(), static_cast<size_t>(press));
  }
  ASSERT_EQ(test::Messages().log.size(), 1u);
  EXPECT_EQ(test::Messages().log[0].text, NoDesktopOpenerMessage);
  for (const auto& m : test::Messages().log) EXPECT_EQ(m.text.find("Unable to open"), std::string::npos);
}

}  // namespace
}  // namespace gv

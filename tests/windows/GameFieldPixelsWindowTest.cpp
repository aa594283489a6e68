// The game window as a person watching a game sees it, judged from its pixels: each player's
// caption reads on his uniform and stands whole inside his marker; in every field view the
// field stays inside its own place, never drawn behind the panels under it; and a new game opens
// with nothing of the game before it.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "display/scoreboard/Scoreboard.h"
#include "engine/GameState.h"
#include "gamewindow/windows/GAMEFORM.h"
#include "gamewindow/windows/GameOfficialsWindows.h"
#include "gamewindow/windows/GameTimeoutWindows.h"
#include "league/DataTree.h"
#include "league/LeagueRules.h"
#include "league/LeagueState.h"
#include "league/ProgramSettings.h"
#include "league/TeamFiles.h"
#include "mainwindow/windows/GameLaunchWindows.h"
#include "platform/Dice.h"
#include "platform/Paths.h"
#include "platform/ReadableColours.h"
#include "platform/Services.h"
#include "session/GameFormModel.h"
#include "session/GameWindowState.h"
#include "stats/TeamStatTables.h"
#include "stats/windows/QtGameDoneWindows.h"
#include "support/LeagueFixture.h"
#include "support/TestSupport.h"
#include "windows/ModalWindowTesting.h"
#include "windows/PixelCheck.h"
#include "windows/CalledGame.h"
#include "windows/WatchedGame.h"

namespace gv {
namespace {

// A colour as the league files store it: red in the low byte.
int32_t Stored(QRgb p) { return qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16); }
QColor FromStored(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
std::string Hex(QRgb p) { return QColor(p).name().toStdString(); }
double Brightness(QRgb p) { return ColourBrightness(Stored(p)); }

QImage Drawn(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// `canvas` drawn as it is and drawn with `hidden` hidden: the pixels that differ are those
// `hidden` paints.
QImage DrawnWithout(QWidget& canvas, const std::vector<QWidget*>& hidden) {
  std::vector<QWidget*> shown;
  for (QWidget* w : hidden)
    if (w != nullptr && w->isVisible()) {
      w->hide();
      shown.push_back(w);
    }
  QImage picture = Drawn(canvas);
  for (QWidget* w : shown) w->show();
  return picture;
}

// The pixels inside `where` that differ between the two pictures.
int PixelsChanged(const QImage& a, const QImage& b, const QRect& where) {
  const QRect in = where.intersected(a.rect()).intersected(b.rect());
  int n = 0;
  for (int y = in.top(); y <= in.bottom(); ++y)
    for (int x = in.left(); x <= in.right(); ++x) n += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
  return n;
}

// Where `w` stands on `canvas`.
QRect OnCanvas(QWidget& canvas, const QWidget& w) { return QRect(w.mapTo(&canvas, QPoint(0, 0)), w.size()); }

std::string RectText(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

// The stadium pictures the program ships, stood in for by a grass picture of the fields' green
// with white yard lines, so that the field's paint shows where it lands.
void WriteGrassPictures() {
  std::string folder = Folders.StadiumFolder;
  if (folder.empty()) folder = Folders.StadiumFolder = "C:\\Stadiums\\";
  ASSERT_EQ(folder.rfind("C:\\", 0), 0u) << folder;
  std::string rest = folder.substr(3);
  std::replace(rest.begin(), rest.end(), '\\', '/');
  const std::filesystem::path host = test::DriveC() / rest;
  std::filesystem::create_directories(host);
  for (const auto& [name, size] : std::vector<std::pair<const char*, QSize>>{
           {"VerticalGrass.jpg", {400, 1200}}, {"VerticalTurf.jpg", {400, 1200}}, {"VerticalDome.jpg", {400, 1200}},
           {"hGrass.jpg", {1200, 530}}, {"hTurf.jpg", {1200, 530}}, {"hDome.jpg", {1200, 530}}}) {
    QImage grass(size, QImage::Format_RGB32);
    grass.fill(QColor(40, 120, 40));
    QPainter painter(&grass);
    painter.setPen(QPen(Qt::white, 3));
    const bool upright = size.height() > size.width();
    for (int k = 1; k < 24; ++k) {
      if (upright) painter.drawLine(0, k * size.height() / 24, size.width(), k * size.height() / 24);
      else painter.drawLine(k * size.width() / 24, 0, k * size.width() / 24, size.height());
    }
    painter.end();
    ASSERT_TRUE(grass.save(QString::fromStdString((host / name).string()), "JPG")) << name;
  }
}

// A team's uniform colours as a user may give them: text colours too near their back colours
// (black on a dark green, black on a dark grey), saved to the league's files.
void GiveDarkUniforms() {
  const std::pair<int, std::pair<int32_t, int32_t>> teams[] = {{1, {0x000000, 0x3C3C3C}}, {2, {0x000000, 0x305C00}}};
  for (const auto& [team, colours] : teams) {
    ReadTeamMiscRecord(team);
    TeamMisc& misc = League.TeamMiscRecords[team];
    misc.HomeTextColor = misc.RoadTextColor = colours.first;
    misc.HomeBackColor = misc.RoadBackColor = colours.second;
    ASSERT_TRUE(WriteTeamMiscRecord(team));
  }
}

struct ViewCase {
  int width;
  int height;
  int view;  // 0 wide, 1 upright, 2 close-up
};

std::string ViewCaseName(const ::testing::TestParamInfo<ViewCase>& info) {
  static const char* const views[] = {"Wide", "Upright", "CloseUp"};
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) + views[info.param.view];
}

class GameWindowPixels : public test::LeagueFixture {
 protected:
  void Prepare(int width, int height, int view) {
    test::SetScreen(width, height);
    ASSERT_NO_FATAL_FAILURE(test::PrepareWatchedLeague());
    ProgramSettings.FieldOrientation = static_cast<uint8_t>(view);
    SaveProgramSettings();
    ASSERT_NO_FATAL_FAILURE(WriteGrassPictures());
    RegisterGameLaunchWindows();
    RegisterGameForm();
    RegisterGameOfficialsWindows();
    RegisterGameTimeoutWindows();
    InstallGameDoneWindows();
    SeedRandom(20261231);
  }
  void TearDown() override {
    delete LoadedGameForm();
    ClearRegisteredWindows();
  }
  // Each new snap of the watched game (its play counter moved), up to `snaps` of them: the
  // window painted, then `judge` run on it.
  static test::WatchedGame WatchSnaps(int snaps, const std::function<void(GAMEFORM&)>& judge) {
    int lastPlay = -1, seen = 0;
    return test::WatchShownGame([&] {
      if (Game.PlayLogCount == lastPlay || Game.PlayLogCount == 0) return false;
      lastPlay = Game.PlayLogCount;
      GAMEFORM* form = LoadedGameForm();
      form->Repaint();
      QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      judge(*form);
      if (::testing::Test::HasFatalFailure()) return true;
      return ++seen >= snaps;
    });
  }
};

class MarkerCaptionPixels : public GameWindowPixels, public ::testing::WithParamInterface<ViewCase> {
 protected:
  void SetUp() override {
    GameWindowPixels::SetUp();
    ASSERT_NO_FATAL_FAILURE(Prepare(GetParam().width, GetParam().height, GetParam().view));
    ASSERT_NO_FATAL_FAILURE(GiveDarkUniforms());
  }
};

INSTANTIATE_TEST_SUITE_P(Views, MarkerCaptionPixels,
                         ::testing::Values(ViewCase{1280, 800, 0}, ViewCase{1280, 800, 1}, ViewCase{1280, 800, 2},
                                           ViewCase{1920, 1080, 0}, ViewCase{1920, 1080, 1}, ViewCase{1920, 1080, 2}),
                         ViewCaseName);

// The columns of `text` drawn alone in `font` that hold some ink.
int InkColumnsAlone(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  QImage alone(metrics.horizontalAdvance(text) + 20, metrics.height() + 8, QImage::Format_RGB32);
  alone.fill(Qt::white);
  QPainter painter(&alone);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QPoint(10, 4 + metrics.ascent()), text);
  painter.end();
  int columns = 0;
  for (int x = 0; x < alone.width(); ++x)
    for (int y = 0; y < alone.height(); ++y)
      if (Brightness(alone.pixel(x, y)) < 200) {
        ++columns;
        break;
      }
  return columns;
}

// At each of the first snaps of a game between two teams whose text colours stand too near
// their uniforms, in each field view: every marker's caption, found as the pixels its label
// changes, is drawn in a colour that reads on the uniform by the readable rule, and all of its
// ink lies inside its marker's outline, as many ink columns as the caption drawn alone has.
TEST_P(MarkerCaptionPixels, EachCaptionReadsOnItsUniformAndStandsWholeInsideItsMarker) {
  ASSERT_NO_FATAL_FAILURE(test::StartWatchedComputerGame());
  std::map<std::string, std::set<std::string>> faults;
  int judged = 0;
  const test::WatchedGame w = WatchSnaps(6, [&](GAMEFORM& form) {
    QWidget& canvas = *form.Canvas();
    const QImage with = Drawn(canvas);
    QWidget* field = form.Control("FieldImage");
    const QRect fieldRect = field != nullptr ? OnCanvas(canvas, *field) : canvas.rect();
    for (const char* unit : {"OLab", "DLab"})
      for (int i = 1; i <= 11; ++i) {
        auto* label = qobject_cast<QLabel*>(form.Control(unit, i));
        QWidget* shape = form.Control(unit[0] == 'O' ? "OShape" : "DShape", i);
        if (label == nullptr || shape == nullptr || !label->isVisible() || !shape->isVisible()) continue;
        const QString text = label->text().trimmed();
        const QRect box = OnCanvas(canvas, *shape);
        if (text.isEmpty() || !fieldRect.contains(box)) continue;
        const FormControl& model = GameForm.At(unit[0] == 'O' ? "OShape" : "DShape", i);
        if (model.Transparent || model.BackColor < 0) continue;
        const QImage without = DrawnWithout(canvas, {label});
        const QRect around = box.united(OnCanvas(canvas, *label)).adjusted(-2, -2, 2, 2).intersected(with.rect());
        const int32_t fill = model.BackColor;
        const bool circle = model.Shape == 2 || model.Shape == 3;
        // The outline's pen and the pixel its smoothing reaches.
        const int pen = std::max(1, static_cast<int>(model.BorderWidth)) + 1;
        const QPointF centre = QRectF(box).center();
        const double radius = std::min(box.width(), box.height()) / 2.0 - pen;
        const auto inside = [&](int x, int y) {
          if (circle) return std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) <= radius;
          return x >= box.left() + pen && x <= box.right() - pen && y >= box.top() + pen && y <= box.bottom() - pen;
        };
        QRgb ink = 0;
        double inkApart = -1;
        int outside = 0;
        std::set<int> columns;
        for (int y = around.top(); y <= around.bottom(); ++y)
          for (int x = around.left(); x <= around.right(); ++x) {
            const QRgb p = with.pixel(x, y) & 0xFFFFFF;
            if (p == (without.pixel(x, y) & 0xFFFFFF)) continue;
            if (!inside(x, y)) {
              ++outside;
              continue;
            }
            columns.insert(x);
            if (const double apart = std::abs(Brightness(p) - ColourBrightness(fill)); apart > inkApart) {
              inkApart = apart;
              ink = p;
            }
          }
        ++judged;
        const std::string name = label->objectName().toStdString() + " \"" + text.toStdString() + "\"";
        if (columns.empty()) {
          faults["caption shows no ink inside its marker"].insert(name);
          continue;
        }
        if (!ReadsOn(Stored(ink), fill))
          faults["caption does not read on its uniform"].insert(name + " ink " + Hex(ink) + " on " +
                                                                FromStored(fill).name().toStdString());
        if (outside > 0)
          faults["caption drawn past its marker's outline"].insert(name + ": " + std::to_string(outside) +
                                                                  " pixels, marker " + RectText(box));
        if (const int alone = InkColumnsAlone(label->font(), text); static_cast<int>(columns.size()) < alone - 1)
          faults["caption loses letters at its marker's edge"].insert(
              name + ": " + std::to_string(columns.size()) + " ink columns inside, " + std::to_string(alone) +
              " drawn alone, marker " + RectText(box));
      }
  });
  EXPECT_TRUE(w.faults.empty()) << w.faults.front();
  EXPECT_GE(judged, 6 * 15) << "few markers judged";
  for (const auto& [kind, names] : faults) {
    std::string list;
    int n = 0;
    for (const std::string& s : names)
      if (++n <= 6) list += "\n  " + s;
    ADD_FAILURE() << kind << " (" << names.size() << " markers):" << list;
  }
}

class FieldInItsPlace : public GameWindowPixels, public ::testing::WithParamInterface<ViewCase> {
 protected:
  void SetUp() override {
    GameWindowPixels::SetUp();
    ASSERT_NO_FATAL_FAILURE(Prepare(GetParam().width, GetParam().height, GetParam().view));
  }
};

INSTANTIATE_TEST_SUITE_P(Views, FieldInItsPlace,
                         ::testing::Values(ViewCase{1280, 800, 2}, ViewCase{1920, 1080, 2}, ViewCase{1280, 800, 0},
                                           ViewCase{1280, 800, 1}),
                         ViewCaseName);

// For twenty snaps on end, in each field view: the field's picture (its grass and yard lines,
// found as the pixels that change when it is hidden) paints nothing inside the scoreboard strip, the
// play-by-play panel, the information tabs or the play-calling panels.
TEST_P(FieldInItsPlace, TheFieldPaintsNothingInsideThePanelsAroundIt) {
  ASSERT_NO_FATAL_FAILURE(test::StartWatchedComputerGame());
  std::map<std::string, int> painted;
  std::set<std::string> judged;
  int snaps = 0;
  const test::WatchedGame w = WatchSnaps(20, [&](GAMEFORM& form) {
    QWidget& canvas = *form.Canvas();
    QWidget* field = form.Control("FieldImage");
    ASSERT_NE(field, nullptr);
    if (!field->isVisible()) return;
    ++snaps;
    const QImage with = Drawn(canvas);
    const QImage without = DrawnWithout(canvas, {field});
    if (const char* folder = std::getenv("GRIDVANE_GAME_PICTURES"))
    {
      with.save(QStringLiteral("%1/field-%2-%3.png").arg(QString::fromLocal8Bit(folder)).arg(GetParam().view).arg(snaps));
      without.save(QStringLiteral("%1/nofield-%2-%3.png").arg(QString::fromLocal8Bit(folder)).arg(GetParam().view).arg(snaps));
    }
    for (const char* panel : {"Picture1", "PbpPicture", "InfoTab", "OffenseFrame", "DefenseFrame", "SpecialTeamsFrame",
                              "SpectatorPicture"}) {
      QWidget* p = form.Control(panel);
      if (p == nullptr || !p->isVisible() || p->parentWidget() != &canvas) continue;
      judged.insert(panel);
      if (const int n = PixelsChanged(with, without, p->geometry()); n > 0)
        painted[std::string(panel) + " " + RectText(p->geometry())] += n;
    }
  });
  EXPECT_TRUE(w.faults.empty()) << w.faults.front();
  EXPECT_GE(snaps, 20);
  for (const char* panel : {"Picture1", "PbpPicture", "InfoTab"}) EXPECT_TRUE(judged.count(panel)) << panel;
  for (const auto& [panel, n] : painted) ADD_FAILURE() << "the field paints " << n << " pixels in all inside " << panel;
}

class StripPixels : public GameWindowPixels, public ::testing::WithParamInterface<ViewCase> {
 protected:
  void SetUp() override {
    GameWindowPixels::SetUp();
    ASSERT_NO_FATAL_FAILURE(Prepare(GetParam().width, GetParam().height, GetParam().view));
    ProgramSettings.ScoreboardStats = 2;
    SaveProgramSettings();
    // Both teams show their logos at the strip's ends.
    MakeFolder(Folders.TeamLogoFolder);
    for (int team = 1; team <= 2; ++team) {
      const std::string name = "logo" + std::to_string(team) + ".bmp";
      League.TeamMiscRecords[team].LogoImageFile = name;
      ASSERT_TRUE(WriteTeamMiscRecord(team));
      QImage logo(60, 60, QImage::Format_RGB32);
      logo.fill(team == 1 ? Qt::red : Qt::blue);
      const auto host = MapPath(Folders.TeamLogoFolder + name);
      ASSERT_TRUE(host.has_value());
      ASSERT_TRUE(logo.save(QString::fromStdString(host->string()), "BMP"));
    }
  }
  // The strip drawn as it stands now, each text drawn on it judged: a fault for letters outside
  // its own box or where a logo stands; then `each` is given the text, its label and its name.
  static void JudgeStripTexts(
      GAMEFORM& form, std::set<std::string>& faults,
      const std::function<void(const test::DrawnInk&, const QWidget&, const std::string&)>& each) {
    QWidget* strip = form.Control("Picture1");
    ASSERT_NE(strip, nullptr);
    test::InkNotes().clear();
    test::InkWatched() = true;
    (void)strip->grab();
    test::InkWatched() = false;
    std::vector<QRect> logos;
    for (int k = 1; k <= 2; ++k)
      if (QWidget* logo = form.Control("TeamImage", k); logo != nullptr && logo->isVisible())
        logos.push_back(logo->geometry());
    for (const test::DrawnInk& note : test::InkNotes()) {
      const QWidget* label = note.widget.data();
      if (label == nullptr || label->parentWidget() != strip || !label->isVisible()) continue;
      const QRect letters = note.letters.translated(label->pos());
      const std::string what = label->objectName().toStdString() + " \"" + note.text.toStdString() + "\"";
      if (!label->rect().adjusted(-1, -1, 1, 1).contains(note.letters))
        faults.insert(what + ": letters " + RectText(letters) + " outside its box " + RectText(label->geometry()));
      for (const QRect& logo : logos)
        if (logo.intersects(letters))
          faults.insert(what + ": letters " + RectText(letters) + " under a logo at " + RectText(logo));
      each(note, *label, what);
    }
  }
};

INSTANTIATE_TEST_SUITE_P(Screens, StripPixels, ::testing::Values(ViewCase{1280, 800, 0}, ViewCase{1920, 1080, 0}),
                         ViewCaseName);

// For sixty snaps, on the smallest supported screen and a large one, with the teams' statistics
// lines and logos on: every text of the scoreboard strip is drawn with all its letters inside its own box, none
// of them where a logo stands (the home team's passing line ended "Int  Td" under its logo).
TEST_P(StripPixels, EveryTextOfTheScoreboardStandsWholeInsideItsBoxAndClearOfTheLogos) {
  ASSERT_NO_FATAL_FAILURE(test::StartWatchedComputerGame());
  std::set<std::string> faults;
  int snaps = 0, lines = 0;
  const test::WatchedGame w = WatchSnaps(60, [&](GAMEFORM& form) {
    ++snaps;
    JudgeStripTexts(form, faults, [&](const test::DrawnInk&, const QWidget& label, const std::string&) {
      lines += label.objectName().startsWith(QStringLiteral("ScoreboardLabel(1"));
    });
  });
  EXPECT_TRUE(w.faults.empty()) << w.faults.front();
  EXPECT_GE(snaps, 60);
  EXPECT_GT(lines, 0) << "no statistics line was drawn";
  for (const std::string& f : faults) ADD_FAILURE() << f;
}

// A side's figures as a long game may leave them: the statistics lines at their widest.
struct WidestFigures {
  int completions, attempts, passYards, interceptions, passTouchdowns;
  int rushAttempts, rushYards, rushTouchdowns;
  int penalties, penaltyYards, turnovers, sackYards;
};

// The numbers a text shows, in their order ("13/16 149 Yds Int 3 Td": 13 16 149 3).
std::vector<std::string> FiguresOf(const QString& text) {
  static const QRegularExpression number(QStringLiteral("[0-9]+(\\.[0-9]+)?"));
  std::vector<std::string> figures;
  for (auto it = number.globalMatch(text); it.hasNext();) figures.push_back(it.next().captured().toStdString());
  return figures;
}

std::string Joined(const std::vector<std::string>& figures) {
  std::string s;
  for (const std::string& f : figures) s += (s.empty() ? "" : " ") + f;
  return s;
}

// On the smallest supported screen and a large one, with both teams' logos on, after a snap of a
// game whose teams reach the widest figures a game gives (a one-interception passing line
// "Passing 13/16 149 Yds Int 3 Td" was cut at its box's end on the crowded strip): each
// statistics line is drawn with all its letters inside its own box, clear of the logos, and
// shows every figure of its line.
TEST_P(StripPixels, TheWidestStatisticsLinesStandWholeInsideTheirBoxesWithAllTheirFigures) {
  const WidestFigures cases[] = {
      // Cmp Att  Yds Int Td  Rush Yds Td  Pen Yds  TO Sacked
      {13, 16, 149, 1, 3, 20, 88, 0, 4, 35, 1, 7},        // "Passing 13/16 149 Yds Int 3 Td"
      {38, 59, 512, 1, 5, 45, 312, 5, 15, 125, 6, 63},    // "Passing 38/59 512 Yds Int 5 Td"
      {38, 59, 512, 5, 5, 58, 412, 6, 19, 188, 9, 88},    // "Passing 38/59 512 Yds 5 Int 5 Td"
      {41, 68, 611, 7, 7, 62, 455, 7, 22, 210, 11, 104},  // "Net 962 Pen 22/210 TO 11"
  };
  ASSERT_NO_FATAL_FAILURE(test::StartWatchedComputerGame());
  std::set<std::string> faults;
  int lines = 0;
  const test::WatchedGame w = WatchSnaps(1, [&](GAMEFORM& form) {
    for (const WidestFigures& f : cases) {
      for (int side = 1; side <= 2; ++side) {
        TeamStats.TeamPassCompletions[side] = f.completions;
        TeamStats.TeamPassAttempts[side] = f.attempts;
        TeamStats.TeamPassingYards[side] = f.passYards;
        TeamStats.TeamInterceptionsThrown[side] = f.interceptions;
        TeamStats.TeamPassingTouchdowns[side] = f.passTouchdowns;
        TeamStats.TeamRushingAttempts[side] = f.rushAttempts;
        TeamStats.TeamRushingYards[side] = f.rushYards;
        TeamStats.TeamRushingTouchdowns[side] = f.rushTouchdowns;
        Game.TeamPenalties[side] = f.penalties;
        Game.TeamPenaltyYards[side] = f.penaltyYards;
        Game.TeamTurnovers[side] = f.turnovers;
        Game.TeamSackYardsLost[side] = f.sackYards;
      }
      GameWindow.PanelRefreshOnly = 0;
      DisplayScoreboard();
      form.Repaint();
      QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      JudgeStripTexts(form, faults, [&](const test::DrawnInk& note, const QWidget& label, const std::string& what) {
        int index = 0;
        for (int i = 12; i <= 17; ++i)
          if (label.objectName() == QStringLiteral("ScoreboardLabel(%1)").arg(i)) index = i;
        if (index == 0) return;
        ++lines;
        const int side = index <= 14 ? 1 : 2;
        const int kind = (index - 12) % 3;
        const std::string full = kind == 0 ? RushingLine(side) : kind == 1 ? PassingLine(side) : NetLine(side);
        if (const auto shown = FiguresOf(note.text), all = FiguresOf(QString::fromStdString(full)); shown != all)
          faults.insert(what + ": shows the figures " + Joined(shown) + " of \"" + full + "\"");
      });
    }
  });
  EXPECT_TRUE(w.faults.empty()) << w.faults.front();
  EXPECT_GT(lines, 0) << "no statistics line was drawn";
  for (const std::string& f : faults) ADD_FAILURE() << f;
}

class NextGamePixels : public GameWindowPixels {
 protected:
  void SetUp() override {
    GameWindowPixels::SetUp();
    ASSERT_NO_FATAL_FAILURE(Prepare(1280, 800, 0));
    // Short quarters: the first game is played to its end quickly.
    LeagueRules.QuarterMinutes = 1;
    ASSERT_TRUE(SaveLeagueRules());
  }
};

// The panels a game writes its plays into, and the texts their labels show.
constexpr const char* PlayPanels[] = {"PbpPicture", "OffenseFrame", "DefenseFrame", "SpecialTeamsFrame"};

std::vector<QRect> PanelButtons(QWidget& panel) {
  std::vector<QRect> rects;
  for (QAbstractButton* b : panel.findChildren<QAbstractButton*>())
    if (b->isVisible()) rects.push_back(QRect(b->mapTo(&panel, QPoint(0, 0)), b->size()).adjusted(-2, -2, 2, 2));
  return rects;
}

std::string PanelTexts(QWidget& panel) {
  std::string texts;
  for (QAbstractButton* b : panel.findChildren<QAbstractButton*>())
    if (b->isVisible() && !b->text().trimmed().isEmpty()) texts += " | button " + b->text().toStdString();
  for (QLabel* label : panel.findChildren<QLabel*>())
    if (label->isVisible() && !label->text().trimmed().isEmpty()) texts += " | " + label->objectName().toStdString() + ": " + label->text().toStdString();
  return texts;
}

// The commonest colour of a picture.
QRgb Commonest(const QImage& picture) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y) & 0xFFFFFF];
  return std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

// The pixels in which two pictures of a panel differ, each taken on its own background (the
// panel's colour, which the user's play-by-play colours set): a text, a line or a button drawn
// in one and not in the other.
// The panel's buttons are told by their captions, elsewhere: their own faces, drawn against the
// panel's colour, are left out.
int PixelsDrawnApart(const QImage& a, const QImage& b, const std::vector<QRect>& buttons) {
  const QRgb backA = Commonest(a), backB = Commonest(b);
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      if (std::any_of(buttons.begin(), buttons.end(), [&](const QRect& r) { return r.contains(x, y); })) continue;
      const QRgb pa = a.pixel(x, y) & 0xFFFFFF, pb = b.pixel(x, y) & 0xFFFFFF;
      const bool inkA = pa != backA, inkB = pb != backB;
      n += inkA != inkB || (inkA && pa != pb);
    }
  return n;
}

// The play panels as each stage before the first snap shows them (the rosters, Ready, the toss),
// by stage: their pictures and their texts.
struct OpeningPanels {
  std::map<std::string, std::map<std::string, QImage>> pictures;
  std::map<std::string, std::map<std::string, std::string>> texts;
  std::map<std::string, std::map<std::string, std::vector<QRect>>> buttons;
};

// Watches a new game until its first snap, keeping the play panels as each stage shows them.
test::WatchedGame WatchTheOpening(OpeningPanels& seen) {
  return test::WatchShownGame([&] {
    const std::string stage = Game.PlayboxState.empty() ? "(rosters)" : Game.PlayboxState;
    if (stage.rfind("KICK", 0) == 0) return true;
    GAMEFORM* form = LoadedGameForm();
    if (form == nullptr || !form->isVisible()) return false;
    if (seen.pictures.count(stage)) return false;
    form->Repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    for (const char* name : PlayPanels)
      if (QWidget* panel = form->Control(name); panel != nullptr && panel->isVisible()) {
        seen.pictures[stage][name] = Drawn(*panel);
        for (const QRect& r : PanelButtons(*panel)) seen.buttons[stage][name].push_back(r);
        seen.texts[stage][name] = PanelTexts(*panel);
      }
    return false;
  });
}

// A game played to Game Over in the window, then the next one opened the same way: through its
// rosters, Ready and the toss to its first snap, each play panel is drawn pixel for pixel as the
// first game drew it at the same stage (on the panel's own colour), and none of its labels shows a text the first game ended
// with.
TEST_F(NextGamePixels, TheNextGameOpensWithNothingOfTheGameBefore) {
  ASSERT_NO_FATAL_FAILURE(test::StartWatchedComputerGame());
  OpeningPanels first;
  test::WatchedGame w = WatchTheOpening(first);
  ASSERT_TRUE(w.faults.empty()) << w.faults.front();
  w = test::WatchShownGame();
  ASSERT_TRUE(w.faults.empty()) << w.faults.front();
  ASSERT_EQ(Game.GameFinished, "Y");
  std::set<std::string> ended;
  for (const char* name : PlayPanels)
    if (QWidget* panel = LoadedGameForm()->Control(name))
      for (QLabel* label : panel->findChildren<QLabel*>())
        for (const QString& line : label->text().split(QLatin1Char('\n')))
          if (line.trimmed().size() > 3) ended.insert(line.trimmed().toStdString());
  ASSERT_FALSE(ended.empty()) << "the first game left no text in its play panels";
  // The finished game's window is left as the program leaves it; the next game opens it again.

  ASSERT_NO_FATAL_FAILURE(test::StartWatchedComputerGame());
  OpeningPanels next;
  w = WatchTheOpening(next);
  EXPECT_TRUE(w.faults.empty()) << w.faults.front();
  int compared = 0;
  for (const auto& [stage, panels] : next.pictures)
    for (const auto& [name, picture] : panels) {
      const auto before = first.pictures.find(stage);
      if (before == first.pictures.end() || !before->second.count(name)) continue;
      const QImage& was = before->second.at(name);
      ++compared;
      if (was.size() != picture.size()) {
        ADD_FAILURE() << stage << ": " << name << " drawn " << picture.width() << "x" << picture.height()
                      << ", in the first game " << was.width() << "x" << was.height();
        continue;
      }
      if (const char* folder = std::getenv("GRIDVANE_GAME_PICTURES")) {
        was.save(QStringLiteral("%1/first-%2-%3.png").arg(QString::fromLocal8Bit(folder), QString::fromStdString(stage), QString::fromLatin1(name)));
        picture.save(QStringLiteral("%1/next-%2-%3.png").arg(QString::fromLocal8Bit(folder), QString::fromStdString(stage), QString::fromLatin1(name)));
      }
      std::vector<QRect> buttons = next.buttons[stage][name];
      for (const QRect& r : first.buttons[stage][name]) buttons.push_back(r);
      if (next.texts[stage][name] != first.texts[stage][name])
        ADD_FAILURE() << stage << ": " << name << " shows" << next.texts[stage][name] << "\n  the first game showed"
                      << first.texts[stage][name];
      if (const int n = PixelsDrawnApart(was, picture, buttons); n > 0)
        ADD_FAILURE() << stage << ": " << name << " differs from the first game's opening in " << n
                      << " pixels; it shows" << next.texts[stage][name] << "\n  the first game showed"
                      << first.texts[stage][name];
    }
  EXPECT_GE(compared, 2) << "few stages compared";
  for (const auto& [stage, panels] : next.texts)
    for (const auto& [name, texts] : panels)
      for (const std::string& line : ended)
        if (texts.find(line) != std::string::npos)
          ADD_FAILURE() << stage << ": " << name << " shows \"" << line << "\" from the game before";
}

// The buttons of the calling panels that the user sees drawn ready to act: each whose hiding
// changes the window's pixels at its place (nothing covers it), and whose pixels there are those
// it has with it and the panels holding it able to act.
std::vector<std::string> CallingButtonsDrawnReady(GAMEFORM& form) {
  std::vector<std::string> ready;
  QWidget& canvas = *form.Canvas();
  form.Repaint();
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  const QImage shown = Drawn(canvas);
  for (const char* name : PlayPanels) {
    QWidget* panel = form.Control(name);
    if (std::string(name) == "PbpPicture" || panel == nullptr || !panel->isVisible()) continue;
    for (QAbstractButton* b : panel->findChildren<QAbstractButton*>()) {
      if (!b->isVisible()) continue;
      const QRect place = OnCanvas(canvas, *b);
      if (PixelsChanged(shown, DrawnWithout(canvas, {b}), place) == 0) continue;
      std::vector<QWidget*> held;
      for (QWidget* w = b; w != nullptr && w != &canvas; w = w->parentWidget())
        if (w->testAttribute(Qt::WA_Disabled)) held.push_back(w);
      for (QWidget* w : held) w->setEnabled(true);
      const QImage able = Drawn(canvas);
      for (QWidget* w : held) w->setEnabled(false);
      if (PixelsChanged(shown, able, place) == 0)
        ready.push_back(std::string(name) + " > " + b->objectName().toStdString() + " \"" + b->text().toStdString() + "\"");
    }
  }
  return ready;
}

// A game the user coaches played to Game Over through the window's own controls, with quarters of
// a minute: one against the computer that ends on an overtime field goal, whose kick-off the
// kicking-game panel was already laid out for, and one of both sides that ends as the second
// overtime period would start, whose offence's panel was already laid out. Behind each window the
// game's end opens over the game (the final score, and what its "Ok" leaves), and once the game is
// over, no button of the calling panels shows drawn ready to act: nothing can be called any more.
struct GameOverCase {
  const char* visitor;
  const char* home;
  uint64_t dice;
};

class GameOverPanels : public NextGamePixels, public ::testing::WithParamInterface<GameOverCase> {};

INSTANTIATE_TEST_SUITE_P(Coaches, GameOverPanels,
                         ::testing::Values(GameOverCase{"VISITORHUMAN", "HOMECOMPUTER", 3},
                                           GameOverCase{"VISITORHUMAN", "HOMEHUMAN", 2}),
                         [](const ::testing::TestParamInfo<GameOverCase>& info) {
                           return std::string(std::string(info.param.home) == "HOMEHUMAN" ? "BothSides" : "AgainstTheComputer");
                         });

TEST_P(GameOverPanels, NoCallingButtonIsDrawnReadyAtGameOver) {
  SeedRandom(GetParam().dice);
  ASSERT_NO_FATAL_FAILURE(test::StartWatchedGame({GetParam().visitor, GetParam().home}));
  std::vector<std::string> seen;
  std::set<std::string> faults;
  const auto judge = [&](const std::string& when) {
    GAMEFORM* form = LoadedGameForm();
    if (form == nullptr || !form->isVisible()) return;
    seen.push_back(when);
    for (const std::string& b : CallingButtonsDrawnReady(*form))
      faults.insert(when + ": " + b + " is drawn ready at Game Over (" + Game.PlayboxState + ")");
  };
  const test::CalledGame called = test::CallShownGame(nullptr, [&](QWidget& over) {
    if (Game.GameOver == "Y") judge("behind \"" + over.windowTitle().toStdString() + "\"");
  });
  EXPECT_TRUE(called.faults.empty()) << called.faults.front();
  ASSERT_EQ(Game.GameFinished, "Y") << "the game did not end; it rests in " << Game.PlayboxState;
  EXPECT_TRUE(QTest::qWaitFor([] { return Session.GameSessionActive == "N" && QApplication::activeModalWidget() == nullptr; }, 60000));
  judge("after the game's end");
  EXPECT_NE(std::find(seen.begin(), seen.end(), "behind \"Game Over!\""), seen.end()) << "no \"Game Over!\" over the game";
  for (const std::string& f : faults) ADD_FAILURE() << f;
}

// The same in the scrimmage view, whose close-up (its yard ruler, and the tall field picture
// scrolled to the ball) is drawn at each snap.
class NextGameScrimmagePixels : public GameWindowPixels {
 protected:
  void SetUp() override {
    GameWindowPixels::SetUp();
    ASSERT_NO_FATAL_FAILURE(Prepare(1280, 800, 2));
    LeagueRules.QuarterMinutes = 1;
    ASSERT_TRUE(SaveLeagueRules());
  }
};

// What the window shows at a stage before the first snap: the close-up between the scoreboard
// strip and the play panel (the whole width, the ruler at its left included), where the field's
// picture stands, and the play panel's own colour.
struct CloseUpSeen {
  QImage closeUp;
  QRect field;
  QRgb playPanel = 0;
};

CloseUpSeen SeeCloseUp(GAMEFORM& form) {
  CloseUpSeen seen;
  QWidget& canvas = *form.Canvas();
  QWidget* strip = form.Control("Picture1");
  QWidget* pbp = form.Control("PbpPicture");
  QWidget* field = form.Control("FieldImage");
  if (strip == nullptr || pbp == nullptr || field == nullptr) return seen;
  const QImage all = Drawn(canvas);
  const QRect stripRect = OnCanvas(canvas, *strip), pbpRect = OnCanvas(canvas, *pbp);
  seen.closeUp = all.copy(QRect(0, stripRect.bottom() + 1, all.width(), pbpRect.top() - stripRect.bottom() - 1));
  seen.field = OnCanvas(canvas, *field);
  if (pbp->isVisible()) seen.playPanel = Commonest(all.copy(pbpRect));
  return seen;
}

// A game played to Game Over in the scrimmage view, then the next one: through its rosters,
// Ready and the toss to its first snap, the close-up is drawn pixel for pixel as the first game's
// opening drew it (no yard ruler or ball's place of the game before, the field's picture where
// it stood then), and the play panel is drawn in the colour it has through a game.
TEST_F(NextGameScrimmagePixels, TheNextGameOpensWithNothingOfTheGameBefore) {
  const auto watchOpening = [](std::map<std::string, CloseUpSeen>& seen) {
    return test::WatchShownGame([&] {
      const std::string stage = Game.PlayboxState.empty() ? "(rosters)" : Game.PlayboxState;
      if (stage.rfind("KICK", 0) == 0) return true;
      GAMEFORM* form = LoadedGameForm();
      if (form == nullptr || !form->isVisible() || seen.count(stage)) return false;
      form->Repaint();
      QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      seen[stage] = SeeCloseUp(*form);
      return false;
    });
  };
  ASSERT_NO_FATAL_FAILURE(test::StartWatchedComputerGame());
  std::map<std::string, CloseUpSeen> first, next;
  test::WatchedGame w = watchOpening(first);
  ASSERT_TRUE(w.faults.empty()) << w.faults.front();
  // The play panel's colour through the game, as its plays are shown.
  QRgb through = 0;
  w = test::WatchShownGame([&] {
    GAMEFORM* form = LoadedGameForm();
    if (through == 0 && Game.PlayLogCount > 2 && form != nullptr && form->isVisible()) {
      form->Repaint();
      QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      through = SeeCloseUp(*form).playPanel;
    }
    return false;
  });
  ASSERT_TRUE(w.faults.empty()) << w.faults.front();
  ASSERT_EQ(Game.GameFinished, "Y");
  ASSERT_NE(through, 0u) << "no play panel seen through the game";

  ASSERT_NO_FATAL_FAILURE(test::StartWatchedComputerGame());
  w = watchOpening(next);
  EXPECT_TRUE(w.faults.empty()) << w.faults.front();
  int compared = 0;
  for (const auto& [game, stages] : {std::pair{"the first game", &first}, std::pair{"the next game", &next}})
    for (const auto& [stage, seen] : *stages)
      if (seen.playPanel != through)
        ADD_FAILURE() << game << ", " << stage << ": the play panel is drawn " << Hex(seen.playPanel)
                      << ", through the game " << Hex(through);
  for (const auto& [stage, seen] : next) {
    const auto before = first.find(stage);
    if (before == first.end()) continue;
    const CloseUpSeen& was = before->second;
    ++compared;
    if (const char* folder = std::getenv("GRIDVANE_GAME_PICTURES")) {
      was.closeUp.save(QStringLiteral("%1/closeup-first-%2.png").arg(QString::fromLocal8Bit(folder), QString::fromStdString(stage)));
      seen.closeUp.save(QStringLiteral("%1/closeup-next-%2.png").arg(QString::fromLocal8Bit(folder), QString::fromStdString(stage)));
    }
    EXPECT_EQ(RectText(seen.field), RectText(was.field)) << stage << ": the field's picture stands elsewhere than in the first game's opening";
    if (was.closeUp.size() != seen.closeUp.size()) {
      ADD_FAILURE() << stage << ": the close-up is " << seen.closeUp.width() << "x" << seen.closeUp.height()
                    << ", in the first game " << was.closeUp.width() << "x" << was.closeUp.height();
      continue;
    }
    if (const int n = PixelsChanged(was.closeUp, seen.closeUp, seen.closeUp.rect()); n > 0)
      ADD_FAILURE() << stage << ": the close-up differs from the first game's opening in " << n << " pixels";
  }
  EXPECT_GE(compared, 2) << "few stages compared";
}

// The panels of the open information tab that a grade box of the "Line" tab paints over (found
// as the pixels of the panel that change when the grade box is hidden), with how many pixels.
std::map<std::string, int> GradeBoxesOverTheOpenTab(GAMEFORM& form) {
  std::map<std::string, int> over;
  QWidget* tabs = form.Control("InfoTab");
  QWidget* page = tabs != nullptr ? tabs->findChild<QWidget*>(QStringLiteral("InfoTabPage")) : nullptr;
  if (page == nullptr || !page->isVisible()) return over;
  QWidget& canvas = *form.Canvas();
  const QImage with = Drawn(canvas);
  for (int k = 1; k <= 2; ++k) {
    QWidget* grades = form.Control("TeamRatingLabel", k);
    if (grades == nullptr || !grades->isVisible()) continue;
    const QImage without = DrawnWithout(canvas, {grades});
    for (QWidget* panel : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      const QString name = panel->objectName();
      if (!panel->isVisible() || name.startsWith(QStringLiteral("TeamRatingLabel")) ||
          name.startsWith(QStringLiteral("LineupGrid")))
        continue;
      const QRect common = OnCanvas(canvas, *panel).intersected(OnCanvas(canvas, *grades));
      if (const int n = common.isEmpty() ? 0 : PixelsChanged(with, without, common); n > 0)
        over["TeamRatingLabel(" + std::to_string(k) + ") over " + name.toStdString()] = n;
    }
  }
  return over;
}

// After a game played to its end, the next one opened on the "Box" tab: at each stage before its
// first snap (the rosters, Ready, the toss) no grade box of the "Line" tab is drawn over the box
// score's rows.
TEST_F(NextGamePixels, AtTheNextGamesTossNoGradeBoxIsDrawnOverTheBoxTab) {
  ASSERT_NO_FATAL_FAILURE(test::StartWatchedComputerGame());
  test::WatchedGame w = test::WatchShownGame();
  ASSERT_TRUE(w.faults.empty()) << w.faults.front();
  ASSERT_EQ(Game.GameFinished, "Y");
  ProgramSettings.GameInfoTab = 2;
  SaveProgramSettings();
  ASSERT_NO_FATAL_FAILURE(test::StartWatchedComputerGame());
  std::map<std::string, int> over;
  std::set<std::string> stages;
  w = test::WatchShownGame([&] {
    const std::string stage = Game.PlayboxState.empty() ? "(rosters)" : Game.PlayboxState;
    if (stage.rfind("KICK", 0) == 0) return true;
    GAMEFORM* form = LoadedGameForm();
    if (form == nullptr || !form->isVisible() || !stages.insert(stage).second) return false;
    form->Repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    for (const auto& [what, n] : GradeBoxesOverTheOpenTab(*form)) over[stage + ": " + what] = n;
    return false;
  });
  EXPECT_TRUE(w.faults.empty()) << w.faults.front();
  EXPECT_TRUE(stages.count("COINTOSS")) << "the toss was not seen";
  for (const auto& [what, n] : over) ADD_FAILURE() << what << ": " << n << " pixels";
}

// The program's waits, passed on as they are; at each wait `atPause` runs first.
class PausesWatched final : public EventService {
 public:
  PausesWatched(std::shared_ptr<EventService> inner, std::function<void()> atPause)
      : inner_(std::move(inner)), atPause_(std::move(atPause)) {}
  void Pause(int ms) override {
    if (atPause_) atPause_();
    inner_->Pause(ms);
  }
  void RunPendingEvents() override { inner_->RunPendingEvents(); }

 private:
  std::shared_ptr<EventService> inner_;
  std::function<void()> atPause_;
};

// A game whose play videos a test watches at their waits: the program's own event service is
// put back after the test, whatever the test laid over it.
class VideoPixels : public GameWindowPixels {
 protected:
  void TearDown() override {
    Services().events = savedEvents_;
    GameWindowPixels::TearDown();
  }
  // The play video on in every field view, run on the expanded field with no pause there.
  static void VideoOnTheExpandedFieldInEveryView() {
    ProgramSettings.VideoChalkboardVertical = 1;
    ProgramSettings.VideoChalkboardHorizontal = 1;
    ProgramSettings.ExpandFieldForChalkboard = 1;
    ProgramSettings.ExpandedVideoPause = 0;
  }
  std::shared_ptr<EventService> savedEvents_ = Services().events;
};

class ExpandedVideoInItsPlace : public VideoPixels {
 protected:
  void SetUp() override {
    VideoPixels::SetUp();
    ASSERT_NO_FATAL_FAILURE(Prepare(1280, 800, 1));
    ProgramSettings.VideoChalkboardVertical = 1;
    ProgramSettings.ExpandedVideoPause = 0;
    SaveProgramSettings();
  }
};

// The upright field with its play video on: at the waits of each play's video on the expanded
// field (the kicks' included), its players' circles and names paint nothing inside the
// information tabs, the play-by-play panel or the play-calling panels.
TEST_F(ExpandedVideoInItsPlace, ThePlayersOfTheExpandedVideoPaintNothingInsideThePanels) {
  std::map<std::string, int> painted;
  int judged = 0;
  Services().events = std::make_shared<PausesWatched>(savedEvents_, [&] {
    GAMEFORM* form = LoadedGameForm();
    if (form == nullptr || !form->isVisible() || Game.FieldExpandedForVideo != 1 || judged >= 60) return;
    ++judged;
    QWidget& canvas = *form->Canvas();
    form->Repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    std::vector<QWidget*> players;
    for (const char* unit : {"OLab", "DLab", "OShape", "DShape"})
      for (int i = 0; i <= 11; ++i)
        if (QWidget* w = form->Control(unit, i)) players.push_back(w);
    const QImage with = Drawn(canvas);
    const QImage without = DrawnWithout(canvas, players);
    for (const char* panel : {"PbpPicture", "InfoTab", "OffenseFrame", "DefenseFrame", "SpecialTeamsFrame",
                              "SpectatorPicture"}) {
      QWidget* p = form->Control(panel);
      if (p == nullptr || !p->isVisible() || p->parentWidget() != &canvas) continue;
      if (const int n = PixelsChanged(with, without, p->geometry()); n > 0)
      {
        painted[std::string(panel) + " at " + Game.PlayboxState] += n;
        if (const char* folder = std::getenv("GRIDVANE_GAME_PICTURES"))
          with.save(QStringLiteral("%1/video-%2.png").arg(QString::fromLocal8Bit(folder)).arg(judged));
      }
    }
  });
  ASSERT_NO_FATAL_FAILURE(test::StartWatchedComputerGame());
  const test::WatchedGame w = test::WatchShownGame([&] { return judged >= 60 || Game.PlayLogCount >= 12; });
  Services().events = savedEvents_;
  EXPECT_TRUE(w.faults.empty()) << w.faults.front();
  EXPECT_GE(judged, 10) << "the expanded video was seen at few waits";
  for (const auto& [panel, n] : painted) ADD_FAILURE() << "the video's players paint " << n << " pixels in all inside " << panel;
}

// The wide field with "Expanded Field During Video" in a game of the user's sides: at each wait
// of a play's video on the expanded field (the kicks' and the snaps', and the refreshes between
// them: the next play lined up after the kick-off's video), nothing of the lineup sidebars or
// their grades shows on the field under its players.
class WideExpandedVideo : public VideoPixels {
 protected:
  void SetUp() override {
    VideoPixels::SetUp();
    ASSERT_NO_FATAL_FAILURE(Prepare(1280, 800, 0));
    ProgramSettings.VideoChalkboardHorizontal = 1;
    ProgramSettings.ExpandFieldForChalkboard = 1;
    ProgramSettings.HorizontalLineupSidebar = 1;
    ProgramSettings.ExpandedVideoPause = 0;
    SaveProgramSettings();
  }
};

TEST_F(WideExpandedVideo, TheLineupSidebarsShowNothingOnTheExpandedField) {
  std::map<std::string, int> shown;
  int judged = 0;
  Services().events = std::make_shared<PausesWatched>(savedEvents_, [&] {
    GAMEFORM* form = LoadedGameForm();
    if (form == nullptr || !form->isVisible() || Game.FieldExpandedForVideo != 1 || judged >= 80) return;
    ++judged;
    QWidget& canvas = *form->Canvas();
    form->Repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    std::vector<QWidget*> sidebars;
    for (const auto& [name, index] : {std::pair{"InsetLineupGrid", 1}, {"InsetLineupGrid", 2},
                                      {"TeamRatingLabel", 3}, {"TeamRatingLabel", 4}})
      if (QWidget* w = form->Control(name, index); w != nullptr && w->isVisible()) sidebars.push_back(w);
    if (sidebars.empty()) return;
    const QImage with = Drawn(canvas);
    const QImage without = DrawnWithout(canvas, sidebars);
    for (QWidget* w : sidebars)
      if (const int n = PixelsChanged(with, without, OnCanvas(canvas, *w)); n > 0)
        shown[w->objectName().toStdString() + " at " + Game.PlayboxState] += n;
  });
  // The user calls every play of both sides with the window's own controls.
  ASSERT_NO_FATAL_FAILURE(test::StartWatchedGame({"VISITORHUMAN", "HOMEHUMAN"}));
  const test::CalledGame called = test::CallShownGame([&] { return judged >= 80 || Game.PlayLogCount >= 14; });
  Services().events = savedEvents_;
  EXPECT_TRUE(called.faults.empty()) << called.faults.front();
  EXPECT_GE(judged, 10) << "the expanded video was seen at few waits";
  for (const auto& [what, n] : shown)
    ADD_FAILURE() << what << " shows " << n << " pixels of its own on the expanded video field";
}

// A game whose play video runs on the expanded field, zoomed to its last minute from the Quick
// menu while the first play's video is on the expanded field, then played to its end: the game
// ends, and its window at the final whistle shows the field back in its own place, with the
// scoreboard strip, the play-by-play panel and the information tabs shown and nothing of the
// field's picture or its players' markers painted inside them or inside the lineup grids (the
// field was left across the window's width, its markers over the lineup grid). On the upright
// and the scrimmage fields a watched game's video runs on the expanded field; on the wide field
// only with "Expanded Field During Video" and a side of the user's (here both, whose kick-off
// the user calls).
struct ZoomedVideoCase {
  int view;  // 0 wide, 1 upright, 2 close-up
  bool human;
};

std::string ZoomedVideoCaseName(const ::testing::TestParamInfo<ZoomedVideoCase>& info) {
  static const char* const views[] = {"Wide", "Upright", "CloseUp"};
  return std::string(views[info.param.view]) + (info.param.human ? "Coached" : "Watched");
}

class ZoomedVideoGameOver : public VideoPixels, public ::testing::WithParamInterface<ZoomedVideoCase> {
 protected:
  void SetUp() override {
    VideoPixels::SetUp();
    ASSERT_NO_FATAL_FAILURE(Prepare(1280, 800, GetParam().view));
    VideoOnTheExpandedFieldInEveryView();
    SaveProgramSettings();
  }
};

INSTANTIATE_TEST_SUITE_P(Views, ZoomedVideoGameOver,
                         ::testing::Values(ZoomedVideoCase{1, false}, ZoomedVideoCase{2, false},
                                           ZoomedVideoCase{0, true}),
                         ZoomedVideoCaseName);

TEST_P(ZoomedVideoGameOver, AtTheFinalWhistleTheFieldAndItsMarkersStayOutOfThePanels) {
  bool zoomed = false;
  // Once a play's video runs on the expanded field the user picks the zoom from the Quick menu;
  // the window takes the pick at the video's next wait, as it takes a click.
  Services().events = std::make_shared<PausesWatched>(savedEvents_, [&] {
    GAMEFORM* form = LoadedGameForm();
    if (zoomed || form == nullptr || !form->isVisible() || Game.FieldExpandedForVideo != 1 || Game.VideoRunning != 1)
      return;
    QMenu* zoom = form->Menu("ZoomMenuTop");
    if (zoom == nullptr) return;
    for (QAction* item : zoom->actions())
      if (item->text() == QStringLiteral("4th Quarter - 1 Minute") && item->isEnabled()) {
        zoomed = true;
        item->trigger();
        return;
      }
  });
  // The user's own sides call the kick-off and its return, and leave their snaps' calls to the
  // computer with the calling panels' own button.
  QTimer user;
  user.setInterval(100);
  QObject::connect(&user, &QTimer::timeout, [&] {
    GAMEFORM* form = LoadedGameForm();
    if (!GetParam().human || form == nullptr || !form->isVisible() || QApplication::activeModalWidget() != nullptr)
      return;
    for (const char* caption : {"Kick Deep", "Return"})
      if (QAbstractButton* b = test::ShownGameButton(QString::fromLatin1(caption)); test::ButtonInSight(b))
        return QTest::mouseClick(b, Qt::LeftButton);
    for (const char* name : {"OffenseComputerCommand", "DefenseComputerCommand"})
      if (auto* b = qobject_cast<QAbstractButton*>(form->Control(name)); test::ButtonInSight(b))
        return QTest::mouseClick(b, Qt::LeftButton);
  });
  user.start();
  if (GetParam().human)
    ASSERT_NO_FATAL_FAILURE(test::StartWatchedGame({"VISITORHUMAN", "HOMEHUMAN"}));
  else
    ASSERT_NO_FATAL_FAILURE(test::StartWatchedComputerGame());
  // The game window as the user sees it behind the first window the game's end opens over it
  // (the final score), its faults told once.
  std::vector<std::string> faults;
  bool judged = false;
  const auto judge = [&](QWidget&) {
    GAMEFORM* form = LoadedGameForm();
    if (judged || Game.GameOver != "Y" || form == nullptr || !form->isVisible()) return;
    judged = true;
    form->Repaint();
    QWidget& canvas = *form->Canvas();
    std::vector<QWidget*> field;
    for (const char* name : {"FieldImage", "FieldPicture", "Fball"}) field.push_back(form->Control(name));
    for (const char* unit : {"OLab", "DLab", "OShape", "DShape"})
      for (int i = 0; i <= 11; ++i) field.push_back(form->Control(unit, i));
    const QImage with = Drawn(canvas);
    const QImage without = DrawnWithout(canvas, field);
    if (const char* folder = std::getenv("GRIDVANE_GAME_PICTURES"))
      with.save(QStringLiteral("%1/zoomed-game-over-%2.png").arg(QString::fromLocal8Bit(folder)).arg(GetParam().view));
    // The panels the chosen view's layout shows at the game's end must show, with nothing of the
    // field drawn in their places; those it may show besides (the lineup grids of the wide
    // field) are judged when they show.
    struct Panel {
      const char* name;
      int index;
      bool always;
    };
    const Panel panels[] = {{"Picture1", 0, true},         {"PbpPicture", 0, true},       {"InfoTab", 0, true},
                            {"InsetLineupGrid", 1, false}, {"InsetLineupGrid", 2, false}, {"OffenseFrame", 0, false},
                            {"DefenseFrame", 0, false},    {"SpecialTeamsFrame", 0, false}};
    for (const Panel& panel : panels) {
      const std::string what = std::string(panel.name) + "(" + std::to_string(panel.index) + ")";
      QWidget* p = form->Control(panel.name, panel.index);
      if (p == nullptr) {
        faults.push_back(what + " is missing");
        continue;
      }
      const QRect place = OnCanvas(canvas, *p);
      const bool shown = p->isVisible();
      if (!shown && !panel.always) continue;
      if (!shown) faults.push_back(what + " is not shown at the game's end (its place " + RectText(place) + ")");
      if (const int n = PixelsChanged(with, without, place); n > 0)
        faults.push_back("the field or its markers paint " + std::to_string(n) + " pixels inside " + what +
                         "'s place " + RectText(place));
    }
  };
  const test::WatchedGame w = test::WatchShownGame(nullptr, judge);
  user.stop();
  Services().events = savedEvents_;
  EXPECT_TRUE(w.faults.empty()) << w.faults.front();
  ASSERT_TRUE(zoomed) << "the expanded video was never seen";
  EXPECT_EQ(Game.GameFinished, "Y") << "the game did not end; it rests in " << Game.PlayboxState;
  EXPECT_TRUE(judged) << "no window opened over the game at its end";
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}


// Where the field's picture paints on the canvas: the smallest box round the pixels that change
// when the field's picture is hidden (an empty box when it paints nothing).
QRect FieldPaint(GAMEFORM& form) {
  QWidget& canvas = *form.Canvas();
  form.Repaint();
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  const QImage with = Drawn(canvas);
  const QImage without = DrawnWithout(canvas, {form.Control("FieldImage"), form.Control("FieldPicture")});
  int left = with.width(), right = -1, top = with.height(), bottom = -1;
  for (int y = 0; y < with.height(); ++y)
    for (int x = 0; x < with.width(); ++x)
      if ((with.pixel(x, y) & 0xFFFFFF) != (without.pixel(x, y) & 0xFFFFFF)) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// A game of the user's sides whose play video runs on the expanded field (on the wide field
// with "Expanded Field During Video"), zoomed to the end of the first quarter from the Quick menu
// in the wait between the user's call and the play's video, while the field is already expanded
// for it: no frame of that video is drawn (the expanded field's players stand still at every
// wait from the pick on), the zoom plays on to its mark and gives the user his sides back with
// the field in its own place, and the next play's video runs again on the field expanded across
// the window's width.
class ZoomBeforeTheVideo : public VideoPixels, public ::testing::WithParamInterface<ViewCase> {
 protected:
  void SetUp() override {
    VideoPixels::SetUp();
    ASSERT_NO_FATAL_FAILURE(Prepare(GetParam().width, GetParam().height, GetParam().view));
    VideoOnTheExpandedFieldInEveryView();
    // The video's frames are drawn with a wait between them, as a user watching it sees them.
    ProgramSettings.VideoFrameDelay = 1;
    SaveProgramSettings();
  }
};

INSTANTIATE_TEST_SUITE_P(Views, ZoomBeforeTheVideo,
                         ::testing::Values(ViewCase{1280, 800, 0}, ViewCase{1280, 800, 1}, ViewCase{1280, 800, 2}),
                         ViewCaseName);

TEST_P(ZoomBeforeTheVideo, NoFrameOfThatVideoIsDrawnAndTheNextVideoRunsOnTheExpandedField) {
  enum class Stage { Before, Zoomed, Back } stage = Stage::Before;
  int framesAfterPick = 0, quarterBack = 0, widestAfter = 0, canvasWidth = 0;
  QRect fieldBack;
  QImage lastExpanded;
  Services().events = std::make_shared<PausesWatched>(savedEvents_, [&] {
    GAMEFORM* form = LoadedGameForm();
    if (form == nullptr || !form->isVisible() || QApplication::activeModalWidget() != nullptr) return;
    canvasWidth = form->Canvas()->width();
    if (stage == Stage::Before) {
      // The third play's call made, its field expanded, its video not begun: the user picks the zoom.
      if (Game.PlayLogCount < 3 || Game.FieldExpandedForVideo != 1 || Game.VideoRunning == 1) return;
      QMenu* zoom = form->Menu("ZoomMenuTop");
      ASSERT_NE(zoom, nullptr);
      for (QAction* item : zoom->actions())
        if (item->text() == QStringLiteral("1st Quarter - End") && item->isEnabled()) {
          stage = Stage::Zoomed;
          lastExpanded = QImage();
          item->trigger();
          return;
        }
      return;
    }
    const QRect paint = FieldPaint(*form);
    if (stage == Stage::Zoomed) {
      // A frame of the video: the field across the window's width, drawn otherwise than at the
      // wait before.
      if (paint.width() < canvasWidth) return;
      const QImage now = Drawn(*form->Canvas()).copy(paint);
      if (!lastExpanded.isNull() && now != lastExpanded) ++framesAfterPick;
      lastExpanded = now;
      return;
    }
    widestAfter = std::max(widestAfter, paint.width());
  });
  ASSERT_NO_FATAL_FAILURE(test::StartWatchedGame({"VISITORHUMAN", "HOMEHUMAN"}));
  int playBack = 0;
  const test::CalledGame called = test::CallShownGame([&] {
    const bool calling = test::CallingPanelUp("OffenseFrame", "OFFENSE", "EXTRAPOINTOFFENSE") ||
                         test::CallingPanelUp("DefenseFrame", "DEFENSE", "EXTRAPOINTDEFENSE");
    if (stage == Stage::Zoomed && calling) {
      // The user's sides are his again: the field as he sees it at his call.
      stage = Stage::Back;
      quarterBack = Game.GameQuarter;
      playBack = Game.PlayLogCount;
      fieldBack = FieldPaint(*LoadedGameForm());
    }
    return stage == Stage::Back && Game.PlayLogCount >= playBack + 3;
  });
  Services().events = savedEvents_;
  EXPECT_TRUE(called.faults.empty()) << called.faults.front();
  ASSERT_NE(stage, Stage::Before) << "the field was never seen expanded before a video";
  ASSERT_EQ(stage, Stage::Back) << "the user's sides never came back after the zoom; the game rests in "
                                << Game.PlayboxState;
  EXPECT_EQ(framesAfterPick, 0) << "the video of the play under the zoom's pick drew " << framesAfterPick
                                << " frames on the expanded field";
  EXPECT_GE(quarterBack, 2) << "the zoom gave the sides back before its mark";
  EXPECT_LT(fieldBack.width(), canvasWidth) << "at the user's call after the zoom the field is left across the window: "
                                            << RectText(fieldBack);
  EXPECT_EQ(widestAfter, canvasWidth) << "the next plays' video ran on a field " << widestAfter
                                      << " wide, not across the window's " << canvasWidth;
}

}  // namespace
}  // namespace gv

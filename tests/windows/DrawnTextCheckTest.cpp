// The window tests' drawn-text check, looking for covered texts: a grid's cell or a label that a
// widget stacked above it is drawn over is noted, with what covers it. A label is judged as it
// stands at each paint: changed between two paints (its text, alignment, wrapping, font, box,
// place or showing), it is measured anew.
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPointF>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/TestSupport.h"
#include "platform/qt/PaintedText.h"
#include "platform/qt/TextFit.h"
#include "windows/DrawnTextCheck.h"

namespace gv {
namespace {

// A window holding, in the order they are stacked: a one-cell grid, a label under it, a label
// beside the grid whose letters end at its right edge (so a long text runs back to the left),
// a button, hidden at first, and an empty label where a picture (a team's logo) may be shown.
struct CoverScene {
  QWidget window;
  QTableWidget* grid = new QTableWidget(1, 1, &window);
  QLabel* left = new QLabel(QStringLiteral("Left words"), &window);
  QLabel* note = new QLabel(QStringLiteral("x"), &window);
  QPushButton* panel = new QPushButton(&window);
  QLabel* logo = new QLabel(&window);

  CoverScene() {
    window.setObjectName(QStringLiteral("Scene"));
    window.resize(600, 300);
    grid->setObjectName(QStringLiteral("Grid"));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setGeometry(10, 10, 200, 60);
    grid->setColumnWidth(0, 190);
    grid->setRowHeight(0, 40);
    grid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Cell")));
    left->setObjectName(QStringLiteral("Left"));
    left->setGeometry(10, 150, 150, 30);
    note->setObjectName(QStringLiteral("Note"));
    note->setGeometry(230, 10, 20, 40);
    note->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    panel->setObjectName(QStringLiteral("Panel"));
    panel->hide();
    logo->setObjectName(QStringLiteral("Logo"));
    logo->setGeometry(400, 250, 40, 40);
  }

  // The covered texts noted while the window is drawn once as it stands.
  std::vector<std::string> Covered() {
    const test::DrawnTextWatch watch(test::DrawnTextLooks::CutsAndCovers);
    (void)window.grab();
    std::vector<std::string> covered;
    for (const std::string& miss : watch.Misses())
      if (miss.find("(covered by ") != std::string::npos) covered.push_back(miss);
    return covered;
  }
};

const QString Long = QStringLiteral("a note long enough to run back over the first cell of the grid");

std::string CellUnder(const QString& note) {
  return "Scene > Grid: \"Cell\" (covered by Note \"" + note.toStdString() + "\")";
}

// One window changed step by step, each step drawn and judged on what it then shows; a step
// whose outcome is the same as the one before it would pass with a label measured once for all.
TEST(DrawnTextCheck, ATextCoveredByALabelsLettersOrPartOfAButtonIsNotedAsEachPaintShowsIt) {
  CoverScene scene;
  scene.window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&scene.window));
  struct Step {
    const char* what;
    std::function<void(CoverScene&)> change;
    std::vector<std::string> covered;
  };
  const std::vector<Step> steps = {
      {"a short note beside the grid", [](CoverScene&) {}, {}},
      {"the note's text made long", [](CoverScene& s) { s.note->setText(Long); }, {CellUnder(Long)}},
      {"made short again", [](CoverScene& s) { s.note->setText(QStringLiteral("x")); }, {}},
      {"long, its letters starting at its left edge",
       [](CoverScene& s) {
         s.note->setText(Long);
         s.note->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
       },
       {}},
      {"ending at its right edge again",
       [](CoverScene& s) { s.note->setAlignment(Qt::AlignRight | Qt::AlignVCenter); },
       {CellUnder(Long)}},
      {"wrapped a word to a line", [](CoverScene& s) { s.note->setWordWrap(true); }, {}},
      {"on one line again", [](CoverScene& s) { s.note->setWordWrap(false); }, {CellUnder(Long)}},
      {"hidden", [](CoverScene& s) { s.note->hide(); }, {}},
      {"shown again", [](CoverScene& s) { s.note->show(); }, {CellUnder(Long)}},
      {"widened to the window's right edge", [](CoverScene& s) { s.note->resize(600 - 230, 40); }, {}},
      {"narrow again", [](CoverScene& s) { s.note->resize(20, 40); }, {CellUnder(Long)}},
      {"eight letters", [](CoverScene& s) { s.note->setText(QStringLiteral("xxxxxxxx")); }, {}},
      {"eight letters in a large font",
       [](CoverScene& s) {
         QFont large = s.note->font();
         large.setPixelSize(80);
         s.note->setFont(large);
       },
       {CellUnder(QStringLiteral("xxxxxxxx"))}},
      {"in the window's font again",
       [](CoverScene& s) { s.note->setFont(s.window.font()); },
       {}},
      {"long, moved beside the label under the grid",
       [](CoverScene& s) {
         s.note->setText(Long);
         s.note->move(100, 145);
       },
       {"Scene > Left: \"Left words\" (covered by Note \"" + Long.toStdString() + "\")"}},
      {"moved away", [](CoverScene& s) { s.note->move(400, 250); }, {}},
      {"a button over part of the cell's letters",
       [](CoverScene& s) {
         s.panel->setGeometry(25, 12, 40, 40);
         s.panel->show();
       },
       {"Scene > Grid: \"Cell\" (covered by Panel)"}},
      {"a button over all of them (the user reads the button)",
       [](CoverScene& s) { s.panel->setGeometry(0, 0, 300, 100); },
       {}},
      {"an empty label over part of the cell's letters",
       [](CoverScene& s) {
         s.panel->hide();
         s.logo->setGeometry(25, 12, 40, 40);
       },
       {}},
      {"a picture shown in it",
       [](CoverScene& s) {
         QPixmap picture(40, 40);
         picture.fill(Qt::darkBlue);
         s.logo->setPixmap(picture);
       },
       {"Scene > Grid: \"Cell\" (covered by Logo)"}},
      {"the picture taken away", [](CoverScene& s) { s.logo->clear(); }, {}},
  };
  for (const Step& step : steps) {
    step.change(scene);
    QApplication::processEvents();
    EXPECT_EQ(scene.Covered(), step.covered) << step.what;
  }
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// What a window paints is judged as a user reads it: a grid's heading in a column too narrow for
// it (Qt draws it shortened with "…"), a text its window paints with its own painter past its
// box, and a text drawn in a font below the readable size are each noted; the same texts with
// room and at a readable size are not.
TEST(DrawnTextCheck, ANarrowCellAPaintedTextPastItsBoxAndATinyFontAreNoted) {
  struct Painted final : QWidget {
    QString text;
    using QWidget::QWidget;
    void paintEvent(QPaintEvent*) override {
      QPainter painter(this);
      painter.setFont(font());
      DrawPaintedText(painter, QPointF(2, QFontMetrics(font()).ascent()), text);
    }
  };
  QWidget window;
  window.setObjectName(QStringLiteral("Scene"));
  window.resize(600, 300);
  auto* grid = new QTableWidget(1, 2, &window);
  grid->setObjectName(QStringLiteral("Grid"));
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setGeometry(10, 10, 300, 40);
  QFont bold = grid->font();
  bold.setBold(true);
  grid->setFont(bold);
  grid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Completions")));
  grid->setItem(0, 1, new QTableWidgetItem(QStringLiteral("Cmp")));
  auto* painted = new Painted(&window);
  painted->setObjectName(QStringLiteral("Panel"));
  painted->setGeometry(10, 100, 120, 30);
  auto* tiny = new QLabel(QStringLiteral("Passing 10/12"), &window);
  tiny->setObjectName(QStringLiteral("Tiny"));
  tiny->setGeometry(10, 150, 300, 30);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const auto misses = [&] {
    const test::DrawnTextWatch watch(test::DrawnTextLooks::CutsAndCovers);
    (void)window.grab();
    return watch.Misses();
  };
  const auto noted = [](const std::vector<std::string>& all, const std::string& what) {
    for (const std::string& m : all)
      if (m.find(what) != std::string::npos) return true;
    return false;
  };
  // With room, at a readable size: nothing.
  grid->setColumnWidth(0, 160);
  grid->setColumnWidth(1, 80);
  painted->text = QStringLiteral("2/8 yds");
  QFont readable = tiny->font();
  readable.setPixelSize(ReadableTextPixels() + 3);
  tiny->setFont(readable);
  EXPECT_EQ(misses(), std::vector<std::string>{});
  // Too narrow, past its box, too small.
  grid->setColumnWidth(0, 30);
  grid->setColumnWidth(1, 14);
  painted->text = QStringLiteral("a line far longer than the panel it is painted on");
  QFont small = tiny->font();
  small.setPixelSize(ReadableTextPixels() - 2);
  tiny->setFont(small);
  const std::vector<std::string> found = misses();
  EXPECT_TRUE(noted(found, "Scene > Grid: \"Completions\"")) << ::testing::PrintToString(found);
  EXPECT_TRUE(noted(found, "Scene > Grid: \"Cmp\"")) << ::testing::PrintToString(found);
  EXPECT_TRUE(noted(found, "Scene > Panel: \"a line far longer")) << ::testing::PrintToString(found);
  EXPECT_TRUE(noted(found, "Scene > Tiny: \"Passing 10/12\" (drawn")) << ::testing::PrintToString(found);
}

// A cell's leading blanks take room in its column as letters do: a heading padded with blanks
// ("    Att") in a column as wide as its letters and margins is drawn shortened, and noted; the
// same letters without the blanks, or the padded heading in a column with room for the blanks,
// are not.
TEST(DrawnTextCheck, ACellsLeadingBlanksCountInItsWidth) {
  QWidget window;
  window.setObjectName(QStringLiteral("Scene"));
  window.resize(400, 200);
  auto* grid = new QTableWidget(1, 1, &window);
  grid->setObjectName(QStringLiteral("Grid"));
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setGeometry(10, 10, 300, 40);
  auto* item = new QTableWidgetItem;
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grid->setItem(0, 0, item);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + 4;
  const QFontMetrics metrics(grid->font());
  const auto misses = [&](const QString& text, int width) {
    item->setText(text);
    grid->setColumnWidth(0, width);
    const test::DrawnTextWatch watch;
    (void)window.grab();
    return watch.Misses();
  };
  const int letters = metrics.horizontalAdvance(QStringLiteral("Att")) + margins;
  const int padded = metrics.horizontalAdvance(QStringLiteral("    Att")) + margins;
  ASSERT_GT(padded, letters + 4);
  EXPECT_EQ(misses(QStringLiteral("Att"), letters), std::vector<std::string>{});
  EXPECT_EQ(misses(QStringLiteral("    Att"), padded), std::vector<std::string>{});
  const std::vector<std::string> cut = misses(QStringLiteral("    Att"), letters);
  ASSERT_EQ(cut.size(), 1u) << ::testing::PrintToString(cut);
  EXPECT_EQ(cut[0].rfind("Scene > Grid: \"    Att\" (needs ", 0), 0u) << cut[0];
}

// Where the ink of `text` drawn into a box of `size` with `flags` lands, in the box's terms, as
// the painter draws it with nothing to stop it: the first and last column a letter darkens.
std::pair<int, int> InkColumns(const QFont& font, const QSize& size, int flags, const QString& text) {
  const int margin = 200;
  QImage image(size.width() + 2 * margin, size.height(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRect(QPoint(margin, 0), size), flags | Qt::TextDontClip, text);
  painter.end();
  int left = image.width(), right = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 160) left = std::min(left, x), right = std::max(right, x);
  return {left - margin, right - margin};
}

// A line padded with blanks is judged as the painter draws it: the blanks take room from where
// its alignment starts it and push its letters along, and the letters alone are judged against
// its box and what stands over it. Letters pushed past the box's end (the left-aligned "Int  Td"
// whose "d" was lost, a right-aligned line pushed past its start, a centred line padded on one
// side) are noted; the same lines with room, and blanks alone run past the box with every letter
// inside, are not; a letter pushed under a filled widget stacked above the line is noted as
// covered by it. What the pixels of each line show, drawn with nothing to stop it, agrees.
TEST(DrawnTextCheck, ABlankPaddedLineIsJudgedByWhereItsBlanksPushItsLetters) {
  QWidget window;
  window.setObjectName(QStringLiteral("Scene"));
  window.resize(500, 140);
  QFont font = window.font();
  font.setPixelSize(ReadableTextPixels() + 3);
  window.setFont(font);
  auto* line = new QLabel(&window);
  line->setObjectName(QStringLiteral("Line"));
  auto* logo = new QLabel(&window);
  logo->setObjectName(QStringLiteral("Logo"));
  logo->setAutoFillBackground(true);
  logo->hide();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QFontMetrics metrics(font);
  const QString letters = QStringLiteral("Int  Td");
  const QString pad = QStringLiteral("    ");
  // A box with a little room beside the letters alone, and one with room for them and the pad.
  const int tight = metrics.horizontalAdvance(letters) + 4;
  const int roomy = tight + metrics.horizontalAdvance(pad) + 4;
  ASSERT_GT(metrics.horizontalAdvance(pad), 12);
  enum Seen { Clean, Cut, Covered };
  struct Case {
    const char* what;
    QString text;
    Qt::Alignment across;
    int width;
    bool logo;  // a filled widget over the box from where the letters alone end
    Seen seen;
  };
  const Case cases[] = {
      {"left, padded in front, its last letters pushed out", pad + letters, Qt::AlignLeft, tight, false, Cut},
      {"left, padded in front, with room", pad + letters, Qt::AlignLeft, roomy, false, Clean},
      {"left, blanks behind run out", letters + pad, Qt::AlignLeft, tight, false, Clean},
      {"right, padded behind, its first letters pushed out", letters + pad, Qt::AlignRight, tight, false, Cut},
      {"right, padded behind, with room", letters + pad, Qt::AlignRight, roomy, false, Clean},
      {"right, blanks in front run out", pad + letters, Qt::AlignRight, tight, false, Clean},
      {"centred, padded in front only, pushed out", pad + pad + letters, Qt::AlignHCenter, tight, false, Cut},
      {"centred, padded alike on both sides", pad + letters + pad, Qt::AlignHCenter, tight, false, Clean},
      {"two lines, the first padded in front, pushed out", pad + letters + "\n" + letters, Qt::AlignLeft, tight, false, Cut},
      {"two lines, blanks behind the second run out", letters + "\n" + letters + pad, Qt::AlignLeft, tight, false, Clean},
      {"left, padded in front, pushed under the logo", pad + letters, Qt::AlignLeft, roomy, true, Covered},
      {"left, unpadded, clear of the logo", letters, Qt::AlignLeft, roomy, true, Clean},
      {"left, blanks behind run under the logo", letters + pad, Qt::AlignLeft, roomy, true, Clean},
  };
  for (const Case& c : cases) {
    line->setText(c.text);
    line->setAlignment(c.across | Qt::AlignVCenter);
    line->setGeometry(10, 20, c.width, 50);
    logo->setGeometry(10 + tight, 10, 60, 70);
    logo->setVisible(c.logo);
    QApplication::processEvents();
    // What the pixels show: letters drawn past the box, or where the logo stands.
    const auto [first, last] = InkColumns(font, line->size(), static_cast<int>(line->alignment()), c.text);
    ASSERT_LE(first, last) << c.what;
    const bool out = first < -1 || last > c.width;
    const bool under = c.logo && last >= tight;
    EXPECT_EQ(out, c.seen == Cut) << c.what << ": ink " << first << ".." << last << " in a box " << c.width << " wide";
    EXPECT_EQ(under, c.seen == Covered) << c.what << ": ink " << first << ".." << last << ", the logo from " << tight;
    const test::DrawnTextWatch watch(test::DrawnTextLooks::CutsAndCovers);
    (void)window.grab();
    const std::vector<std::string> misses = watch.Misses();
    const std::string noted = "Scene > Line: \"" + c.text.toStdString() + "\" (";
    switch (c.seen) {
      case Clean:
        EXPECT_EQ(misses, std::vector<std::string>{}) << c.what;
        break;
      case Cut:
        EXPECT_TRUE(misses.size() == 1 && misses[0].rfind(noted + "needs ", 0) == 0)
            << c.what << ": " << ::testing::PrintToString(misses);
        break;
      case Covered:
        EXPECT_EQ(misses, std::vector<std::string>{noted + "covered by Logo)"}) << c.what;
        break;
    }
  }
}

// A picture taller than its frame, moved by the window's own scroll bar (as a box score is): a
// line standing across the frame's bottom edge is a scroll away, not cut; a line past the
// picture's own bottom can never be scrolled to; with no bar to move the picture, the frame's
// edge cuts it.
TEST(DrawnTextCheck, APictureTheWindowScrollsIsCutOnlyByItsOwnEdges) {
  struct Picture final : QWidget {
    std::vector<std::pair<int, QString>> lines;  // each line's top and text
    using QWidget::QWidget;
    void paintEvent(QPaintEvent*) override {
      QPainter painter(this);
      painter.setFont(font());
      const int h = QFontMetrics(font()).height();
      for (const auto& [top, text] : lines)
        DrawPaintedText(painter, QRect(4, top, width() - 8, h), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
  };
  QWidget window;
  window.setObjectName(QStringLiteral("Scene"));
  window.resize(400, 300);
  auto* frame = new QWidget(&window);
  frame->setGeometry(10, 10, 300, 200);
  auto* picture = new Picture(frame);
  picture->setObjectName(QStringLiteral("Picture"));
  auto* bar = new QScrollBar(Qt::Vertical, &window);
  bar->setGeometry(320, 10, 20, 200);
  bar->setRange(1, 5);
  const int h = QFontMetrics(picture->font()).height();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const auto misses = [&] {
    const test::DrawnTextWatch watch(test::DrawnTextLooks::CutsAndCovers);
    (void)window.grab();
    return watch.Misses();
  };
  const auto noted = [](const std::vector<std::string>& all, const std::string& what) {
    for (const std::string& m : all)
      if (m.find(what) != std::string::npos) return true;
    return false;
  };
  // Scrolled to the top, a line across the frame's bottom edge, and the picture's last line
  // wholly inside its own bottom.
  picture->setGeometry(0, 0, 300, 600);
  picture->lines = {{200 - h / 2, QStringLiteral("Punt Returns")}, {600 - h, QStringLiteral("Kick Returns")}};
  EXPECT_EQ(misses(), std::vector<std::string>{});
  // Scrolled part way, the same line across the frame's top edge.
  picture->move(0, -200 - h / 2 + 10);
  EXPECT_EQ(misses(), std::vector<std::string>{});
  // A line past the picture's own bottom.
  picture->lines = {{600 - h / 2, QStringLiteral("Kick Returns")}};
  EXPECT_TRUE(noted(misses(), "Scene > Picture: \"Kick Returns\"")) << ::testing::PrintToString(misses());
  // No bar moves the picture: the frame's edge cuts the line.
  picture->move(0, 0);
  picture->lines = {{200 - h / 2, QStringLiteral("Punt Returns")}};
  bar->hide();
  EXPECT_TRUE(noted(misses(), "Scene > Picture: \"Punt Returns\"")) << ::testing::PrintToString(misses());
}

// A grid's short text with no line break of its own stands on one line as its row's other texts
// do: in a column too narrow for it, broken onto two lines ("Week" over "1") in a row tall enough
// to show both, it is noted; the same text in a column with room is not, nor a long text that
// wraps by design, nor a short one whose row's other text wraps too, nor one broken where its own
// text breaks it.
TEST(DrawnTextCheck, AShortCellTextBrokenOntoTwoLinesBesideOneLineTextsIsNoted) {
  struct Case {
    const char* what;
    QString text;
    int width;  // its column's
    QString beside;
    int besideWidth;
    bool noted;
  };
  const QString game = QStringLiteral("Bayside 24 @ Ironton 17");
  const QString longNote = QStringLiteral("a note of many words that wraps in its column by design");
  const std::vector<Case> cases = {
      {"\"Week 1\" in a column too narrow for it", QStringLiteral("Week 1"), 44, game, 240, true},
      {"a short name in a column too narrow for it", QStringLiteral("Red Mesa"), 44, game, 240, true},
      {"\"Week 1\" in a column with room", QStringLiteral("Week 1"), 90, game, 240, false},
      {"a long text wrapping by design", longNote, 120, game, 240, false},
      {"\"Week 1\" beside a text that wraps too", QStringLiteral("Week 1"), 44, longNote, 120, false},
      {"\"Week\" and \"1\" broken by the text itself", QStringLiteral("Week\n1"), 44, game, 240, false},
  };
  for (const Case& c : cases) {
    QWidget window;
    window.setObjectName(QStringLiteral("Scene"));
    window.resize(500, 200);
    auto* grid = new QTableWidget(1, 2, &window);
    grid->setObjectName(QStringLiteral("Games"));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setWordWrap(true);
    grid->setGeometry(10, 10, 480, 180);
    grid->setColumnWidth(0, c.width);
    grid->setColumnWidth(1, c.besideWidth);
    // Tall enough for four lines: no letter of a broken text is cut.
    grid->setRowHeight(0, 4 * grid->fontMetrics().lineSpacing() + 8);
    grid->setItem(0, 0, new QTableWidgetItem(c.text));
    grid->setItem(0, 1, new QTableWidgetItem(c.beside));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    std::vector<std::string> broken;
    {
      const test::DrawnTextWatch watch;
      (void)window.grab();
      for (const std::string& miss : watch.Misses())
        if (miss.find("broken onto") != std::string::npos) broken.push_back(miss);
    }
    if (!c.noted) {
      EXPECT_EQ(broken, std::vector<std::string>{}) << c.what;
    } else {
      EXPECT_EQ(broken.size(), 1u) << c.what << ": " << ::testing::PrintToString(broken);
      if (broken.size() == 1) EXPECT_EQ(broken[0].rfind("Scene > Games: \"" + c.text.toStdString() + "\" (broken onto 2 lines", 0), 0u)
          << c.what << ": " << broken[0];
    }
  }
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// An entry box, read-only or not, whose text is wider than the room it shows it in is told with
// the width its text needs and the room it has: the box shows only a part of it, scrolled to its
// cursor. Its text fitting, a wider box, or the box hidden, it is not.
TEST(DrawnTextCheck, AnEntryBoxWhoseTextIsWiderThanItsBoxIsTold) {
  const QString path = QStringLiteral("/home/someone/tolvenmark-data/football/Seasons/Demo League Copy");
  struct Case {
    const char* what;
    QString text;
    int width;
    bool readOnly;
    bool hidden;
    bool told;
  };
  const std::vector<Case> cases = {
      {"a long path in a narrow box", path, 160, false, false, true},
      {"a long path in a narrow read-only box", path, 160, true, false, true},
      {"a long path in a box wide enough", path, 560, true, false, false},
      {"a short text in the narrow box", QStringLiteral("Demo"), 160, false, false, false},
      {"a long path in a hidden narrow box", path, 160, false, true, false},
  };
  for (const Case& c : cases) {
    QWidget window;
    window.setObjectName(QStringLiteral("Scene"));
    window.resize(600, 100);
    auto* box = new QLineEdit(c.text, &window);
    box->setObjectName(QStringLiteral("Folder"));
    box->setGeometry(10, 10, c.width, 28);
    box->setReadOnly(c.readOnly);
    box->setCursorPosition(0);
    box->setHidden(c.hidden);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::vector<std::string> cut = test::CutEntryTexts(window);
    if (!c.told) {
      EXPECT_TRUE(cut.empty()) << c.what << ": " << (cut.empty() ? std::string() : cut.front());
      continue;
    }
    ASSERT_EQ(cut.size(), 1u) << c.what;
    const std::string needs = std::to_string(box->fontMetrics().horizontalAdvance(c.text));
    EXPECT_EQ(cut.front().rfind("Scene > Folder: \"" + c.text.toStdString() + "\" (needs " + needs + " across, has ", 0), 0u)
        << c.what << ": " << cut.front();
  }
}

}  // namespace
}  // namespace gv

// The pixel checks judge a window as a person sees it on the screen: a caption whose first or
// last letter lies on its marker's outline, a caption on a picture of many shades, black on brown,
// and a field seen through an empty band meant to mask it are told; the same captions kept off
// the outline or in a colour that reads there, and a band that hides the field, are not.
#include <QApplication>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidgetItem>
#include <QTest>
#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/qt/GridTable.h"
#include "support/TestSupport.h"
#include "windows/DrawnTextCheck.h"
#include "windows/PixelCheck.h"

namespace gv {
namespace {

// A marker's shape as the game window draws one: a box filled in the uniform's colour with its
// outline drawn round it in the trim colour, the outline `outline` pixels wide (none: 0).
class Outlined final : public QWidget {
 public:
  Outlined(QWidget* parent, QColor fill, QColor trim, int outline) : QWidget(parent), fill_(fill), trim_(trim), outline_(outline) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), fill_);
    if (outline_ > 0) {
      QPen pen(trim_, outline_);
      pen.setJoinStyle(Qt::MiterJoin);
      painter.setPen(pen);
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(rect().adjusted(outline_ / 2, outline_ / 2, -(outline_ + 1) / 2, -(outline_ + 1) / 2));
    }
  }

 private:
  QColor fill_, trim_;
  int outline_;
};

std::vector<std::string> Told(const std::vector<std::string>& all, const std::string& what) {
  std::vector<std::string> told;
  for (const std::string& fault : all)
    if (fault.find(what) != std::string::npos) told.push_back(fault);
  return told;
}

// A marker's caption is a transparent label laid over its shape, of the shape's box or its own:
// one whose first letter starts on the outline (laid from the box's own edge), or whose last
// letter ends on it, is told; one centred with room to the outline, or kept a few pixels inside
// it, is not, nor one at the edge of a box with no outline.
TEST(PixelCheck, ACaptionWhoseFirstOrLastLetterLiesOnItsMarkersOutlineIsTold) {
  struct Case {
    const char* what;
    Qt::Alignment align;
    int indent;       // the room the label keeps from its box's edge, pixels
    int outline;      // the shape's outline, pixels
    const char* told;  // what is told, "" for nothing
  };
  const std::vector<Case> cases = {
      {"left-aligned from the box's own edge", Qt::AlignLeft, 0, 2, "its first letter touches its box's border"},
      {"right-aligned to the box's own edge", Qt::AlignRight, 0, 2, "its last letter touches its box's border"},
      {"left-aligned from the edge of a thin outline", Qt::AlignLeft, 0, 1, "its first letter touches its box's border"},
      {"centred with room to the outline", Qt::AlignHCenter, 0, 2, ""},
      {"left-aligned, kept four pixels inside the outline", Qt::AlignLeft, 6, 2, ""},
      {"right-aligned, kept four pixels inside the outline", Qt::AlignRight, 6, 2, ""},
      {"left-aligned in a box with no outline", Qt::AlignLeft, 0, 0, ""},
  };
  for (const Case& c : cases) {
    QWidget window;
    window.setObjectName(QStringLiteral("Field"));
    window.resize(300, 120);
    QPalette grass = window.palette();
    grass.setColor(QPalette::Window, QColor(0x2E, 0x6B, 0x2E));
    window.setPalette(grass);
    window.setAutoFillBackground(true);
    const QRect box(40, 40, 0, 20);
    auto* shape = new Outlined(&window, QColor(0x0B, 0x4F, 0x3A), QColor(0xC8, 0x8A, 0x3C), c.outline);
    auto* caption = new QLabel(QStringLiteral("Hawthorne 6"), &window);
    caption->setObjectName(QStringLiteral("Caption"));
    QFont font = caption->font();
    font.setPixelSize(13);
    caption->setFont(font);
    QPalette white = caption->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    caption->setPalette(white);
    caption->setAlignment(c.align | Qt::AlignVCenter);
    caption->setIndent(c.indent);
    // Ten pixels of room beside the letters, at the end their alignment leaves open.
    const int width = caption->fontMetrics().horizontalAdvance(caption->text()) + 10 + c.indent;
    shape->setGeometry(box.left(), box.top(), width, box.height());
    caption->setGeometry(shape->geometry());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::vector<std::string> told = Told(test::InkFaults(window), "letter touches");
    if (*c.told == '\0') {
      EXPECT_EQ(told, std::vector<std::string>{}) << c.what;
    } else {
      EXPECT_EQ(told.size(), 1u) << c.what << ": " << ::testing::PrintToString(told);
      if (told.size() == 1) EXPECT_NE(told[0].find(std::string("Field > Caption: \"Hawthorne 6\": ") + c.told), std::string::npos)
          << c.what << ": " << told[0];
    }
  }
}

// A picture of many shades (the main window's brown texture, each pixel its own shade, with a
// light speck here and there) under a caption framed in black: black letters there are the box's commonest single colour, yet what
// they stand on is the brown, on which black does not read; white reads on it, and black reads
// on a plain white or a plain light face, where a light grey does not.
TEST(PixelCheck, ACaptionOnAPictureOfManyShadesIsJudgedAgainstThePictureAroundItsLetters) {
  class Picture final : public QWidget {
   public:
    QColor plain;
    using QWidget::QWidget;

   protected:
    void paintEvent(QPaintEvent*) override {
      QPainter painter(this);
      if (plain.isValid()) {
        painter.fillRect(rect(), plain);
        return;
      }
      // A brown about #643720, every pixel a shade of its own by a fixed scatter.
      QImage texture(size(), QImage::Format_RGB32);
      for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) {
          const uint32_t h = (static_cast<uint32_t>(x) * 73856093u) ^ (static_cast<uint32_t>(y) * 19349663u);
          const int d = static_cast<int>((h >> 7) % 21) - 10;
          // Here and there a light speck, as a photographed surface has.
          if ((h >> 3) % 61 == 0) texture.setPixel(x, y, qRgb(0xD8, 0xB8, 0x98));
          else texture.setPixel(x, y, qRgb(0x64 + d, 0x37 + d / 2, 0x20 + d / 3));
        }
      painter.drawImage(0, 0, texture);
    }
  };
  struct Case {
    const char* what;
    QColor plain;  // invalid: the brown picture
    QColor ink;
    bool told;
  };
  const std::vector<Case> cases = {
      {"black on the brown picture", QColor(), Qt::black, true},
      {"white on the brown picture", QColor(), Qt::white, false},
      {"black on plain white", Qt::white, Qt::black, false},
      {"black on a plain light face", QColor(0xEF, 0xEF, 0xEF), Qt::black, false},
      {"light grey on plain white", Qt::white, QColor(0xC8, 0xC8, 0xC8), true},
  };
  for (const Case& c : cases) {
    QWidget window;
    window.setObjectName(QStringLiteral("Main"));
    window.resize(300, 100);
    auto* picture = new Picture(&window);
    picture->plain = c.plain;
    picture->setGeometry(window.rect());
    auto* caption = new QLabel(QStringLiteral("Demo League"), picture);
    caption->setObjectName(QStringLiteral("League"));
    QFont font = caption->font();
    font.setPixelSize(16);
    font.setBold(true);
    caption->setFont(font);
    QPalette ink = caption->palette();
    ink.setColor(QPalette::WindowText, c.ink);
    caption->setPalette(ink);
    caption->setAlignment(Qt::AlignCenter);
    const int width = caption->fontMetrics().horizontalAdvance(caption->text()) + 8;
    caption->setGeometry(60, 30, width, 24);
    // The frame round the caption, in black, a pixel outside its letters.
    auto* frame = new Outlined(picture, Qt::transparent, Qt::black, 1);
    frame->setAttribute(Qt::WA_NoSystemBackground);
    frame->setGeometry(caption->geometry().adjusted(-3, -2, 3, 2));
    frame->stackUnder(caption);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::vector<std::string> told = Told(test::InkFaults(window), "does not read");
    if (!c.told) {
      EXPECT_EQ(told, std::vector<std::string>{}) << c.what;
    } else {
      EXPECT_EQ(told.size(), 1u) << c.what << ": " << ::testing::PrintToString(told);
      if (told.size() == 1) EXPECT_NE(told[0].find("Main > League: \"Demo League\": ink " + test::HexOf(c.ink.rgb())), std::string::npos)
          << c.what << ": " << told[0];
    }
  }
}

// A tall picture (a field: grass in stripes) laid behind the window's panels, masked by a band
// below the place the window gives it: a band that draws nothing lets the field show there, and
// is told; a band filled in the window's face colour, or one covered by a panel, is not, nor an
// empty band over a plain backdrop.
TEST(PixelCheck, APictureSeenThroughAnEmptyBandLaidOverItIsTold) {
  class Field final : public QWidget {
   public:
    bool plain = false;
    using QWidget::QWidget;

   protected:
    void paintEvent(QPaintEvent*) override {
      QPainter painter(this);
      for (int y = 0; y < height(); y += 12)
        painter.fillRect(0, y, width(), 12, plain ? QColor(0x2E, 0x6B, 0x2E) : (y / 12) % 2 ? QColor(0x2E, 0x6B, 0x2E) : QColor(0x34, 0x77, 0x34));
      if (plain) return;
      painter.setPen(Qt::white);
      for (int y = 30; y < height(); y += 60) painter.drawLine(0, y, width(), y);
    }
  };
  struct Case {
    const char* what;
    bool filled;   // the band fills its background
    bool covered;  // a panel lies over all of the band
    bool plain;    // the picture is one colour
    bool told;
  };
  const std::vector<Case> cases = {
      {"an empty band over the field", false, false, false, true},
      {"a band filled in the face colour", true, false, false, false},
      {"an empty band under a panel", false, true, false, false},
      {"an empty band over a plain backdrop", false, false, true, false},
  };
  for (const Case& c : cases) {
    QWidget window;
    window.setObjectName(QStringLiteral("Game"));
    window.resize(400, 300);
    auto* field = new Field(&window);
    field->setObjectName(QStringLiteral("Field"));
    field->plain = c.plain;
    field->setGeometry(0, 0, 400, 600);
    auto* band = new QLabel(&window);
    band->setObjectName(QStringLiteral("Band"));
    band->setGeometry(0, 150, 400, 150);
    if (c.filled) {
      QPalette face = band->palette();
      face.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
      band->setPalette(face);
      band->setAutoFillBackground(true);
    }
    if (c.covered) {
      auto* panel = new QWidget(&window);
      panel->setAutoFillBackground(true);
      panel->setGeometry(0, 140, 400, 160);
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const std::vector<std::string> told = test::ShownThroughFaults(window, shown);
    if (!c.told) {
      EXPECT_EQ(told, std::vector<std::string>{}) << c.what;
    } else {
      EXPECT_EQ(told.size(), 1u) << c.what << ": " << ::testing::PrintToString(told);
      if (told.size() == 1)
        EXPECT_NE(told[0].find("Game > Field: 60000 of its pixels show through Game > Band laid over it"), std::string::npos)
            << c.what << ": " << told[0];
    }
  }
}

// A grid scrolled sideways draws its fixed column over the cells that scroll beneath it: the
// part of a cell's text under the fixed column is hidden, not ink on the fixed column's colour,
// so a black name half under a dark green heading column is not told; a black name on a cell
// of that dark green beside it still is.
TEST(PixelCheck, ACellScrolledUnderAGridsFixedColumnIsJudgedByItsPartInSight) {
  for (const bool darkCell : {false, true}) {
    QWidget window;
    window.setObjectName(QStringLiteral("Order"));
    window.resize(420, 160);
    auto* grid = new GridTable(&window);
    grid->setObjectName(QStringLiteral("Grid"));
    grid->setGeometry(0, 0, 420, 160);
    grid->setColumnCount(8);
    grid->setRowCount(3);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    for (int c = 0; c < 8; ++c) grid->setColumnWidth(c, 90);
    for (int r = 0; r < 3; ++r) {
      auto* heading = new QTableWidgetItem(QStringLiteral("Pick %1").arg(r + 1));
      heading->setBackground(QColor(0x00, 0x40, 0x00));
      heading->setForeground(Qt::white);
      grid->setItem(r, 0, heading);
      for (int c = 1; c < 8; ++c) grid->setItem(r, c, new QTableWidgetItem(QStringLiteral("Bayside")));
    }
    if (darkCell) grid->item(1, 7)->setBackground(QColor(0x00, 0x40, 0x00));
    grid->SetFixedCols(1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Scrolled by part of a column: the next cell's name passes half under the fixed column.
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    QApplication::processEvents();
    ASSERT_GT(grid->CoveredWidth(), 0);
    const std::vector<std::string> told = Told(test::InkFaults(window), "does not read");
    if (!darkCell) {
      EXPECT_EQ(told, std::vector<std::string>{});
    } else {
      EXPECT_EQ(told.size(), 1u) << ::testing::PrintToString(told);
    }
  }
}

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// The names of one control array's labels side by side in a row (one board's names over its
// photos) are told when their pixels show them at more than one size; drawn at one size, in rows
// apart, or as labels of different arrays, they are not.
TEST(PixelCheck, OneArraysLabelsInARowDrawnAtMoreThanOneSizeAreTold) {
  const QStringList names = {QStringLiteral("Scarborough"), QStringLiteral("Fennimore"), QStringLiteral("Nettles")};
  struct Case {
    const char* what;
    std::vector<double> points;
    bool rowsApart;
    bool arraysApart;
    int lastWider;
    std::string told;
  };
  const std::vector<Case> cases = {
      {"one size", {10, 10, 10}, false, false, 0, ""},
      {"one name larger", {10, 10, 14}, false, false, 0, "drawn at 2 sizes, one array's texts in one row"},
      {"one name larger in a box a pixel wider (its design rounded)", {10, 10, 14}, false, false, 1,
       "drawn at 2 sizes, one array's texts in one row"},
      {"one name a point smaller", {10, 9, 10}, false, false, 0, "drawn at 2 sizes, one array's texts in one row"},
      {"three sizes", {8, 11, 14}, false, false, 0, "drawn at 3 sizes, one array's texts in one row"},
      {"three sizes, each in a row of its own", {8, 11, 14}, true, false, 0, ""},
      {"three sizes, each of an array of its own", {8, 11, 14}, false, true, 0, ""},
  };
  for (const Case& c : cases) {
    QWidget window;
    window.setObjectName(QStringLiteral("Scene"));
    window.resize(600, 300);
    for (int i = 0; i < 3; ++i) {
      auto* label = new QLabel(names[i], &window);
      label->setObjectName(c.arraysApart ? QStringLiteral("Name%1(1)").arg(i) : QStringLiteral("Name(%1)").arg(i + 1));
      label->setAlignment(Qt::AlignCenter);
      label->setAutoFillBackground(true);
      QPalette palette = label->palette();
      palette.setColor(QPalette::Window, Qt::white);
      palette.setColor(QPalette::WindowText, Qt::black);
      label->setPalette(palette);
      QFont font = label->font();
      font.setPointSizeF(c.points[static_cast<std::size_t>(i)]);
      label->setFont(font);
      label->setGeometry(20 + 170 * i, c.rowsApart ? 20 + 40 * i : 20, 160 + (i == 2 ? c.lastWider : 0), 30);
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::vector<std::string> faults = test::UnevenSizeFaults(window);
    if (c.told.empty()) {
      EXPECT_TRUE(faults.empty()) << c.what << ": " << (faults.empty() ? std::string() : faults.front());
      continue;
    }
    ASSERT_EQ(faults.size(), 1u) << c.what;
    EXPECT_NE(faults.front().find("\"Scarborough\", \"Fennimore\", \"Nettles\": " + c.told), std::string::npos)
        << c.what << ": " << faults.front();
    EXPECT_EQ(faults.front().rfind("Scene > Name(", 0), 0u) << faults.front();
  }
}

}  // namespace
}  // namespace gv

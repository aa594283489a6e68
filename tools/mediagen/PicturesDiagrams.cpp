// The play-diagram pages: the offence in its formation as circles, the defence as X, and the
// play drawn over them (the runner's path, the routes, the ball's flight, the pulling blocks).
#include <QPainterPath>
#include <QtMath>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "MediaPictures.h"
#include "PicturesCommon.h"
#include "display/MediaNames.h"

namespace mediagen {

namespace {

// Turns a table of plays, written in yards from the ball, into one JPEG per distinct picture file.
// PlayDiagramPictures walks the pages, finds each new file's Diagram in the table that Diagrams
// builds, and hands it to DrawDiagram with the page's name as the title. DrawDiagram paints in
// layers: field lines, the players from Offence and Defence, the paths through DrawPath, then the
// title strip. At is the bridge from yards to pixels, so its scale, the picture size here and the
// table's coordinates have to change together.
constexpr int DiagramWidth = 600, DiagramHeight = 375;

// Yards from the ball: x across (negative to the offence's left), y downfield.
struct Spot {
  double x, y;
};

// The kind picks the colour, width and dash of the line in DrawPath, and also its end: Block ends
// in a bar, the other three in an arrow head.
enum class Stroke { Run, Route, Ball, Block };

struct Path {
  Stroke stroke;
  // Corners in the order travelled. The last two give the direction of the end mark, so a path
  // with a single spot draws nothing.
  std::vector<Spot> spots;
};

enum class Formation { UnderCenter, Shotgun, Spread };

struct Diagram {
  // The key matched against a page's file name, letter for letter. It is a view, so it must point
  // at text that outlives the table, as the string literals below do.
  std::string_view file;
  Formation formation;
  // Drawn in this order, so a later path covers an earlier one where they cross.
  std::vector<Path> paths;
};

// Where the offence lines up. The backs are named by place: QB, FB (near), HB (deep).
constexpr Spot QbUnder{0, -1}, FbSpot{0, -4}, HbSpot{0, -6.5}, QbGun{0, -5}, GunBack{1.8, -5};
constexpr Spot SplitL{-15, 0}, FlankR{15, -0.8}, SlotL{-9, -0.8}, SlotR{9, -0.8}, TeR{4.6, 0};

// Gives the eleven spots of a formation: the five linemen shared by all, then the six that differ.
// Shotgun and Spread differ in one man, TeR giving way to SlotR.
std::vector<Spot> Offence(Formation formation) {
  // Neighbours stand 1.5 yards apart, which At turns into 21 pixels, so circles 16 pixels wide
  // keep a gap. The middle {0, 0} is the spot DrawDiagram looks for to draw its square.
  std::vector<Spot> spots = {{-3, 0}, {-1.5, 0}, {0, 0}, {1.5, 0}, {3, 0}};
  // There is no default: a new formation without a case here would come out as the five linemen
  // alone.
  switch (formation) {
    case Formation::UnderCenter:
      for (Spot s : {TeR, SplitL, FlankR, QbUnder, FbSpot, HbSpot}) spots.push_back(s);
      break;
    case Formation::Shotgun:
      for (Spot s : {TeR, SplitL, FlankR, SlotL, QbGun, GunBack}) spots.push_back(s);
      break;
    case Formation::Spread:
      for (Spot s : {SplitL, FlankR, SlotL, SlotR, QbGun, GunBack}) spots.push_back(s);
      break;
  }
  return spots;
}

// Eleven men, the same whatever the offence does: four at 1.2 yards, three at 5, two at 6 and two
// at 12.5.
const Spot Defence[] = {{-3.8, 1.2}, {-1.2, 1.2}, {1.2, 1.2}, {3.8, 1.2}, {-4.5, 5},  {0, 5},
                        {4.5, 5},    {-15, 6},   {15, 6},    {-6, 12.5}, {6, 12.5}};

// Every distinct picture, drawn from the first page that names it.
std::vector<Diagram> Diagrams() {
  using F = Formation;
  using S = Stroke;
  // The quarterback's drop, shared by many of the pass plays. It stops at {0, -6}, and the throws
  // in those rows start from that same spot, so moving one means moving the others.
  const Path dropBack{S::Ball, {QbUnder, {0, -6}}};
  // Starting a path at a named spot makes its line grow out of that player's circle, provided the
  // spot belongs to the row's formation; HbSpot, for one, exists only under centre. Short-Slant
  // leaves FlankR at pixel (510, 254.6), turns at (510, 221) and ends at (412, 173), while the
  // ball comes down at (426, 180.2), just short of the end. The title strip limits the depth: y
  // 17, the deepest used, lands at pixel 41, and the strip covers the top 34.
  return {
      {"Draw.jpg", F::UnderCenter, {{S::Ball, {QbUnder, {0, -4}}}, {S::Run, {HbSpot, {0, -4.4}, {0.6, 3}, {1, 10}}}}},
      {"Dive.jpg", F::UnderCenter, {{S::Run, {HbSpot, {0.8, -1.2}, {1, 7}}}}},
      {"Trap.jpg", F::UnderCenter,
       {{S::Block, {{1.5, 0}, {0.5, -1}, {-2.6, 0.9}}}, {S::Run, {HbSpot, {-0.8, -1.5}, {-1.6, 8}}}}},
      {"Off Tackle.jpg", F::UnderCenter, {{S::Run, {HbSpot, {2.5, -3}, {3.8, 0.5}, {4.8, 8}}}}},
      {"Sweep.jpg", F::UnderCenter,
       {{S::Block, {{1.5, 0}, {2, -1.5}, {7, -1}}},
        {S::Block, {{-1.5, 0}, {0, -1.8}, {8, -0.5}}},
        {S::Run, {HbSpot, {6, -5}, {9.5, -1}, {11, 9}}}}},
      {"Pitch.jpg", F::UnderCenter, {{S::Ball, {QbUnder, {7, -5}}}, {S::Run, {HbSpot, {7, -5}, {11, 2}, {12.5, 9}}}}},
      {"Short-Cross.jpg", F::UnderCenter, {dropBack, {S::Route, {SplitL, {-15, 4}, {6, 6}}}, {S::Ball, {{0, -6}, {3, 5.8}}}}},
      {"Short-Slant.jpg", F::UnderCenter, {dropBack, {S::Route, {FlankR, {15, 2}, {8, 6}}}, {S::Ball, {{0, -6}, {9, 5.4}}}}},
      {"Short-Hitch.jpg", F::UnderCenter, {dropBack, {S::Route, {SplitL, {-15, 6}, {-14, 5}}}, {S::Ball, {{0, -6}, {-14, 5}}}}},
      {"Short-Out.jpg", F::UnderCenter, {dropBack, {S::Route, {FlankR, {15, 5}, {19, 5}}}, {S::Ball, {{0, -6}, {18.5, 5}}}}},
      {"Short-Flat.jpg", F::UnderCenter, {dropBack, {S::Route, {HbSpot, {8, -2.5}, {13, 0}}}, {S::Ball, {{0, -6}, {12.5, -0.2}}}}},
      {"Short-Quick.jpg", F::Shotgun, {{S::Route, {FlankR, {15, 3}}}, {S::Ball, {QbGun, {15, 2.8}}}}},
      {"Screen.jpg", F::UnderCenter,
       {dropBack,
        {S::Block, {{3, 0}, {5.5, -2.5}}},
        {S::Block, {{1.5, 0}, {4.5, -3.5}}},
        {S::Route, {HbSpot, {6, -6}, {7.5, -5}, {9, 4}}},
        {S::Ball, {{0, -6}, {7.5, -5}}}}},
      {"Medium-Cross.jpg", F::UnderCenter, {dropBack, {S::Route, {SplitL, {-15, 10}, {8, 12}}}, {S::Ball, {{0, -6}, {4, 11.6}}}}},
      {"Medium-Slant.jpg", F::UnderCenter, {dropBack, {S::Route, {FlankR, {15, 4}, {6, 11}}}, {S::Ball, {{0, -6}, {7, 10.5}}}}},
      {"Medium-Hitch.jpg", F::UnderCenter, {dropBack, {S::Route, {SplitL, {-15, 12}, {-14, 11}}}, {S::Ball, {{0, -6}, {-14, 11}}}}},
      {"Medium-Out.jpg", F::UnderCenter, {dropBack, {S::Route, {FlankR, {15, 11}, {19, 11}}}, {S::Ball, {{0, -6}, {18.5, 11}}}}},
      {"Medium-Fly.jpg", F::UnderCenter, {dropBack, {S::Route, {SplitL, {-15, 13}}}, {S::Ball, {{0, -6}, {-15, 12.5}}}}},
      {"Long-Cross.jpg", F::UnderCenter, {dropBack, {S::Route, {SplitL, {-15, 13}, {8, 15.5}}}, {S::Ball, {{0, -6}, {5, 15.2}}}}},
      {"Long-Slant.jpg", F::UnderCenter, {dropBack, {S::Route, {FlankR, {15, 7}, {5, 16}}}, {S::Ball, {{0, -6}, {6, 15.4}}}}},
      {"Long-Hitch.jpg", F::UnderCenter, {dropBack, {S::Route, {SplitL, {-15, 16}, {-14, 15}}}, {S::Ball, {{0, -6}, {-14, 15}}}}},
      {"Long-Out.jpg", F::UnderCenter, {dropBack, {S::Route, {FlankR, {15, 15}, {19, 15}}}, {S::Ball, {{0, -6}, {18.5, 15}}}}},
      {"Long-Fly.jpg", F::UnderCenter, {dropBack, {S::Route, {FlankR, {15, 17}}}, {S::Ball, {{0, -6}, {15, 16.5}}}}},
      {"Bomb-Post.jpg", F::Spread, {{S::Route, {SplitL, {-15, 8}, {-4, 17}}}, {S::Ball, {QbGun, {-5, 16}}}}},
      {"Bomb-Fly.jpg", F::Spread, {{S::Route, {FlankR, {15, 17}}}, {S::Route, {SplitL, {-15, 17}}}, {S::Ball, {QbGun, {15, 16.5}}}}},
      {"Combo Pass.jpg", F::UnderCenter,
       {dropBack,
        {S::Route, {SplitL, {-15, 12}, {-6, 15}}},
        {S::Route, {FlankR, {15, 6}, {19, 6}}},
        {S::Route, {TeR, {5, 4}, {0, 7}}},
        {S::Ball, {{0, -6}, {-7, 14.5}}}}},
      {"Fake Reverse.jpg", F::UnderCenter,
       {{S::Route, {FlankR, {8, -3}, {-8, -3.5}}}, {S::Run, {HbSpot, {1, -3.5}, {3.6, 0.6}, {5, 8}}}}},
      {"Over Top.jpg", F::UnderCenter, {{S::Run, {HbSpot, {0.2, -2}, {0.4, 0.3}, {0.6, 4}}}}},
      {"Stretch.jpg", F::UnderCenter, {{S::Run, {HbSpot, {5, -3.5}, {7, -1}, {7.5, 8}}}}},
      {"Quick Pitch.jpg", F::UnderCenter, {{S::Ball, {QbUnder, {5, -4}}}, {S::Run, {HbSpot, {5, -4}, {9, 1}, {10, 8}}}}},
      {"End Around.jpg", F::UnderCenter, {{S::Run, {FlankR, {1, -3}, {-10, -2}, {-13, 7}}}, {S::Ball, {QbUnder, {1, -3}}}}},
      {"Reverse.jpg", F::UnderCenter,
       {{S::Run, {HbSpot, {-4, -3}}}, {S::Ball, {QbUnder, {-4, -3}}}, {S::Run, {FlankR, {-4, -3}, {-12, -1}, {-13, 8}}}}},
      {"QB Bootleg.jpg", F::UnderCenter,
       {{S::Route, {HbSpot, {-3, -3}, {-6, 0}}}, {S::Run, {QbUnder, {-2, -3.5}, {6, -5}, {9, 4}}}, {S::Route, {TeR, {4, 3}, {-4, 5}}}}},
      {"Delay Draw.jpg", F::Shotgun, {{S::Ball, {QbGun, {0, -7}}}, {S::Run, {GunBack, {1, -6}, {0.2, -6.5}, {0.5, 2}, {0.8, 9}}}}},
      {"Double Reverse.jpg", F::UnderCenter,
       {{S::Run, {HbSpot, {-4, -3}}},
        {S::Run, {SplitL, {-5, -3}, {5, -3.5}}},
        {S::Run, {FlankR, {6, -3.2}, {-8, -2}, {-12, 8}}},
        {S::Ball, {QbUnder, {-4, -3}}}}},
      {"Statue of Liberty.jpg", F::UnderCenter,
       {{S::Ball, {QbUnder, {0, -6}}}, {S::Run, {HbSpot, {-1, -6.4}, {-6, -4}, {-8, 7}}}, {S::Route, {FlankR, {15, 10}}}}},
      {"Medium-Fade.jpg", F::UnderCenter, {dropBack, {S::Route, {FlankR, {15, 6}, {18.5, 14}}}, {S::Ball, {{0, -6}, {18, 13.5}}}}},
      {"Long Slant & Go.jpg", F::UnderCenter,
       {dropBack, {S::Route, {FlankR, {15, 4}, {11.5, 7}, {11.5, 17}}}, {S::Ball, {{0, -6}, {11.5, 16}}}}},
      {"Hook & Ladder.jpg", F::Shotgun,
       {{S::Route, {SplitL, {-15, 10}, {-14, 9}}}, {S::Route, {SlotL, {-11, 8}, {-15, 16}}}, {S::Ball, {QbGun, {-14, 9}}},
        {S::Ball, {{-14, 9}, {-12.5, 9.6}}}}},
      {"Flea Flicker.jpg", F::UnderCenter,
       {{S::Run, {HbSpot, {0, -2.5}}}, {S::Ball, {{0, -2.5}, {0, -7}}}, {S::Ball, {QbUnder, {0, -7}}},
        {S::Route, {FlankR, {15, 17}}}}},
      {"Hail Mary.jpg", F::Spread,
       {{S::Route, {SplitL, {-6, 17}}}, {S::Route, {FlankR, {6, 17}}}, {S::Route, {SlotL, {-1, 17}}},
        {S::Route, {SlotR, {2, 17}}}, {S::Ball, {QbGun, {0, -9}}}, {S::Ball, {{0, -9}, {0, 16.5}}}}},
      {"Reverse Flea Flicker.jpg", F::UnderCenter,
       {{S::Run, {FlankR, {-3, -3}}}, {S::Ball, {QbUnder, {-3, -3}}}, {S::Ball, {{-3, -3}, {0, -7}}},
        {S::Route, {SplitL, {-15, 17}}}}},
      {"Trick Pass.jpg", F::UnderCenter,
       {{S::Ball, {QbUnder, {10, -2.5}}}, {S::Route, {FlankR, {10, -2.5}}}, {S::Route, {SplitL, {-15, 16}}},
        {S::Ball, {{10, -2.5}, {-14.5, 15.5}}}}},
      {"Run Pass Option.jpg", F::Shotgun,
       {{S::Run, {QbGun, {4, -3}, {6, 5}}}, {S::Route, {FlankR, {15, 3}, {9, 7}}}, {S::Ball, {{4, -3}, {9.5, 6.6}}}}},
      {"Option.jpg", F::UnderCenter,
       {{S::Run, {QbUnder, {4, -2}, {7, 0}, {8, 7}}}, {S::Route, {HbSpot, {9, -3.5}, {12, 3}}}, {S::Ball, {{7, 0}, {10.5, -1}}}}},
      {"Triple Option.jpg", F::UnderCenter,
       {{S::Run, {FbSpot, {0.5, 4}}},
        {S::Run, {QbUnder, {4, -2}, {7, 6}}},
        {S::Route, {HbSpot, {9, -3.5}, {12, 3}}},
        {S::Ball, {{5.5, -1}, {10, -2.4}}}}},
  };
}

// Yards to pixels: 14 pixels a yard across, 12 downfield, the ball a little below the middle.
QPointF At(Spot s) { return QPointF(DiagramWidth / 2.0 + s.x * 14.0, 245 - s.y * 12.0); }

void DrawArrowHead(QPainter& p, QPointF from, QPointF to, QColor colour) {
  const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
  const QPointF a = to - QPointF(std::cos(angle - 0.45) * 12, std::sin(angle - 0.45) * 12);
  const QPointF b = to - QPointF(std::cos(angle + 0.45) * 12, std::sin(angle + 0.45) * 12);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPolygon(QPolygonF({to, a, b}));
}

// Draws the line through the spots, then the end mark. It sets pen and brush itself, because the
// previous path's end mark has changed them.
void DrawPath(QPainter& p, const Path& path) {
  QColor colour;
  QPen pen;
  // A new kind needs its own case, since nothing else sets the colour and the pen.
  switch (path.stroke) {
    case Stroke::Run: colour = QColor(200, 30, 30); pen = QPen(colour, 4); break;
    case Stroke::Route: colour = QColor(20, 60, 170); pen = QPen(colour, 3); break;
    case Stroke::Ball: colour = QColor(90, 50, 20); pen = QPen(colour, 2.5, Qt::DashLine); break;
    case Stroke::Block: colour = QColor(70, 70, 70); pen = QPen(colour, 3); break;
  }
  // Set after the switch, as each case replaces the whole pen.
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  QPolygonF line;
  for (Spot s : path.spots) line << At(s);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(line);
  // The end mark needs a direction, and reading the spot before the last would run off the front
  // of a shorter line.
  if (line.size() < 2) return;
  const QPointF end = line.back(), before = line[line.size() - 2];
  if (path.stroke == Stroke::Block) {
    // A block ends in a bar across its path.
    const double angle = std::atan2(end.y() - before.y(), end.x() - before.x());
    // The direction turned by a quarter circle and scaled to 8 pixels, so the bar is 16 long. A
    // path heading straight right has angle 0 and gets (0, 8), an upright bar.
    const QPointF across(-std::sin(angle) * 8, std::cos(angle) * 8);
    p.setPen(QPen(colour, 4));
    p.drawLine(end - across, end + across);
  } else {
    DrawArrowHead(p, before, end, colour);
  }
}

QImage DrawDiagram(const Diagram& diagram, std::string_view title) {
  QImage image = NewPicture(DiagramWidth, DiagramHeight, QColor(250, 248, 238));
  QPainter p(&image);
  SmoothPainter(p);
  // Faint yard lines every five yards, the line of scrimmage marked.
  p.setPen(QPen(QColor(200, 205, 195), 1));
  // Lines at -5, 0, 5, 10 and 15 yards, from pixel 6 to 594 across. The cast is needed because
  // braces do not allow a variable int to turn into a double by itself.
  for (int y = -5; y <= 15; y += 5) p.drawLine(At({-21, double(y)}), At({21, double(y)}));
  p.setPen(QPen(QColor(120, 140, 120), 2, Qt::DashLine));
  // At 0.55 yards the line runs between the linemen at 0 and the nearest defenders at 1.2; at 0 it
  // would cut through the linemen.
  p.drawLine(At({-21, 0.55}), At({21, 0.55}));
  // The players: the offence as circles (the centre a square), the defence as X.
  p.setPen(QPen(QColor(30, 30, 30), 2));
  p.setBrush(Qt::white);
  bool centre = true;
  for (Spot s : Offence(diagram.formation)) {
    const QPointF c = At(s);
    // Picks the man on the ball. The flag lets only the first spot at {0, 0} become the square.
    if (s.x == 0 && s.y == 0 && centre) {
      p.drawRect(QRectF(c.x() - 8, c.y() - 8, 16, 16));
      centre = false;
    } else {
      p.drawEllipse(c, 8, 8);
    }
  }
  p.setPen(QPen(QColor(40, 40, 40), 2.5));
  for (Spot s : Defence) {
    const QPointF c = At(s);
    p.drawLine(c + QPointF(-7, -7), c + QPointF(7, 7));
    p.drawLine(c + QPointF(-7, 7), c + QPointF(7, -7));
  }
  // After the players, so a line stays visible across the men it passes, and before the title
  // strip, which would cover a path that climbed too high.
  for (const Path& path : diagram.paths) DrawPath(p, path);
  // The play's name across the top.
  p.fillRect(QRectF(0, 0, DiagramWidth, 34), QColor(20, 50, 30));
  // A string view need not end in a null character, so its length goes along with it.
  DrawFittedText(p, QRectF(10, 2, DiagramWidth - 20, 30), QString::fromUtf8(title.data(), int(title.size())),
                 QColor(250, 250, 240), 22);
  return image;
}

}  // namespace

// The result is in page order. Where several pages share a file, the first one's name becomes the
// title.
std::vector<MediaFile> PlayDiagramPictures() {
  const std::vector<Diagram> diagrams = Diagrams();
  std::vector<MediaFile> files;
  std::set<std::string_view> drawn;
  for (const gv::PlayDiagramPage& page : gv::PlayDiagramPages) {
    // The insert reports false for a name seen before. The name is recorded before the lookup, so
    // later pages with the same file are skipped whether or not a diagram was found.
    if (!drawn.insert(page.file).second) continue;
    for (const Diagram& diagram : diagrams) {
      // A page whose file matches no row adds nothing to the result.
      if (diagram.file != page.file) continue;
      files.push_back({std::string(page.file), EncodeJpeg(DrawDiagram(diagram, page.name))});
      // The first match wins; a second row with the same file name would not be reached.
      break;
    }
  }
  return files;
}

}  // namespace mediagen

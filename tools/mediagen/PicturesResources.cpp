// The program's own pictures: the game window's stock pictures (weather, helmets, the player
// figures, the referee's signals, the coin and the flag), the main window's and the about
// window's pictures, and the program folder's background textures.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <string>

#include "MediaPictures.h"
#include "display/MediaNames.h"
#include "PicturesCommon.h"
#include "PicturesLogos.h"
#include "PicturesShapes.h"

namespace mediagen {

namespace {

// Draws the stock pictures of the game, main and about windows and the background textures, and
// returns them as PNG or JPEG bytes. ResourcePictures gathers the window pictures,
// ProgramFolderPictures the textures, and ProgramIconPng gives the icon alone at a chosen size.
// The functions that make a whole picture start a fresh image, paint it from back to front and
// share no state; the tables RoleFigures and Signals feed one drawing function each. Grain, crowd,
// rain and snow come from noise seeded with fixed words, so a changed word means a changed
// picture.
constexpr int FigureWidth = 140, FigureHeight = 196;
// DrawWeather's coordinates are written for 64 pixels and do not scale, so this cannot change
// alone.
constexpr int WeatherSize = 64;

// ---- Textures --------------------------------------------------------------------------------

QImage DrawTexture(QColor base, uint64_t seed, int strength, int width, int height) {
  QImage image = NewPicture(width, height, base);
  QPainter p(&image);
  // A texture brush repeats the small tile over the whole picture. The light goes on afterwards,
  // so it shades the grain too.
  p.fillRect(image.rect(), QBrush(GrainTile(128, seed, strength)));
  // The ramp's radius is 0.7 of the longer side. At 640 x 480 that is 448 pixels, while a corner
  // is 400 from the middle, so the corners get about 89 percent of the way to the darkest value.
  QRadialGradient light(width / 2.0, height / 2.0, std::max(width, height) * 0.7);
  light.setColorAt(0, QColor(255, 255, 255, 20));
  light.setColorAt(1, QColor(0, 0, 0, 70));
  p.fillRect(image.rect(), light);
  return image;
}

QImage DrawLeather() {
  // DrawTexture's own painter is gone by the time it returns, so a second one can be opened on the
  // image.
  QImage image = DrawTexture(QColor(120, 60, 28), SeedOf("leather"), 40, 640, 480);
  QPainter p(&image);
  SmoothPainter(p);
  // Pebbles of the ball's leather.
  Noise noise(SeedOf("pebbles"));
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 2400; ++i) {
    // Nearly clear black: pebbles that overlap add up to darker spots, and the grain beneath still
    // shows.
    p.setBrush(QColor(0, 0, 0, 18 + noise.Between(0, 20)));
    p.drawEllipse(QPointF(noise.Unit() * 640, noise.Unit() * 480), 2.5, 2.5);
  }
  return image;
}

// ---- Weather -------------------------------------------------------------------------------

void DrawCloud(QPainter& p, QPointF at, double size, QColor colour) {
  // Three puffs over a flat base. The point given is the level of the outer puffs' centres and of
  // the base's top edge, not the middle of the cloud. At size 36 the base is 54 wide and 10.8
  // high.
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(at + QPointF(-size * 0.45, 0), size * 0.35, size * 0.28);
  p.drawEllipse(at + QPointF(0, -size * 0.12), size * 0.42, size * 0.36);
  p.drawEllipse(at + QPointF(size * 0.45, 0), size * 0.32, size * 0.26);
  p.drawRoundedRect(QRectF(at.x() - size * 0.75, at.y(), size * 1.5, size * 0.3), 8, 8);
}

// 0 to 2 clear to cloudy, 3 overcast, 4 to 6 rain, 7 to 9 snow, each step heavier.
QImage DrawWeather(int index) {
  QImage image = NewPicture(WeatherSize, WeatherSize, QColor(120, 170, 225));
  QPainter p(&image);
  SmoothPainter(p);
  // Fair weather is finished in this branch. The sun comes first so that a cloud can cover part of
  // it.
  if (index <= 2) {
    p.setPen(QPen(QColor(250, 200, 40), 3));
    p.setBrush(QColor(255, 215, 60));
    p.drawEllipse(QPointF(24, 24), 12, 12);
    // Eight rays, 45 degrees apart. Each shift and turn is undone by the restore; otherwise they
    // would pile up and carry the later rays, and the cloud after them, out of place.
    for (int a = 0; a < 360; a += 45) {
      p.save();
      p.translate(24, 24);
      p.rotate(a);
      p.drawLine(QPointF(16, 0), QPointF(21, 0));
      p.restore();
    }
    // No cloud at 0, a small one off to the right at 1, and at 2 a larger one further left, over
    // more of the sun.
    if (index >= 1) DrawCloud(p, QPointF(index == 1 ? 42 : 36, 40), index == 1 ? 22 : 34, QColor(245, 245, 245));
    return image;
  }
  const QColor cloud = index == 3 ? QColor(150, 150, 160) : QColor(120, 125, 135);
  DrawCloud(p, QPointF(32, 22), 36, cloud);
  // Overcast is the cloud alone; what follows is for 4 and up.
  if (index == 3) return image;
  // Rain and snow share one scale: 4 and 7 give 1, 6 and 9 give 3. The loop then draws six marks
  // per step, so 6, 12 or 18.
  const int heavy = index <= 6 ? index - 3 : index - 6;  // 1 to 3
  // The index goes into the seed so that the six pictures do not share one scatter.
  Noise noise(SeedOf("weather") + static_cast<uint64_t>(index));
  for (int i = 0; i < heavy * 6; ++i) {
    const QPointF at(6 + noise.Unit() * 52, 36 + noise.Unit() * 24);
    if (index <= 6) {
      p.setPen(QPen(QColor(40, 80, 200), 2, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(at, at + QPointF(-3, 7));
    } else {
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      p.drawEllipse(at, 2.5, 2.5);
    }
  }
  return image;
}

// ---- Player figures ------------------------------------------------------------------------

struct RoleFigure {
  // The file name the picture is stored under; the caption is separate.
  const char* name;
  const char* label;
  Pose pose;
};

// The caption band is painted after the figure and is partly clear. It starts at pixel 170, while
// the figure's box runs to 174, so whatever stands in those last 4 pixels shows through it.
QImage DrawRoleFigure(const RoleFigure& role) {
  QImage image = NewPicture(FigureWidth, FigureHeight, QColor(225, 232, 240));
  QPainter p(&image);
  SmoothPainter(p);
  QLinearGradient sky(0, 0, 0, FigureHeight);
  sky.setColorAt(0, QColor(200, 215, 235));
  sky.setColorAt(1, QColor(70, 130, 70));
  p.fillRect(image.rect(), sky);
  DrawFigure(p, QRectF(10, 8, FigureWidth - 20, FigureHeight - 30), role.pose, QColor(30, 60, 140),
             QColor(220, 220, 210));
  p.fillRect(QRectF(0, FigureHeight - 26, FigureWidth, 26), QColor(20, 20, 20, 170));
  DrawFittedText(p, QRectF(0, FigureHeight - 26, FigureWidth, 26), role.label, Qt::white, 18);
  return image;
}

// ResourcePictures makes one picture per row, so a new row is enough to add one. The inner braces
// fill Pose in the order it declares its members; a change to that order would shift the values in
// each row, and in DrawOldPlayer too.
const RoleFigure RoleFigures[] = {
    {"QbImage.png", "QB", {-30, 150, 15, -15, 0, true, false}},
    {"RunningQbImage.png", "QB", {50, -40, 45, -35, 15, true, false}},
    {"RbImage.png", "RB", {40, -50, 50, -40, 20, true, false}},
    {"WrImage.png", "WR", {160, 170, 30, -25, 5, false, false}},
    {"OLImage.png", "OL", {40, 40, 25, -20, 10, false, true}},
    {"DlImage.png", "DL", {10, 10, 30, -25, 25, false, true}},
    {"LbImage.png", "LB", {35, 35, 20, -20, 10, false, true}},
    {"DbImage.png", "DB", {30, -30, 20, -28, -8, false, false}},
    {"KickerImage.png", "K", {60, -60, 70, -10, -5, false, false}},
    {"PunterImage.png", "P", {120, 100, 80, -5, -8, false, false}},
    {"GenericImage.png", "", {15, -15, 8, -8, 0, false, false}},
};

// ---- The referee's signals, the coin and the flag ------------------------------------------

struct Signal {
  const char* name;
  // An angle of 90 is an arm held level and 178 one almost straight up, so the pair 178, -178
  // raises both arms, one on each side.
  double leftArm, rightArm;
};

// Each signal as the referee's two arm angles (from straight down, positive to his left).
const Signal Signals[] = {
    {"ImageIllegalMotion.png", 90, 0},       {"ImageFalsStart.png", 100, -100},
    {"ImageInterference.png", 95, -95},      {"ImageHolding.png", 60, -40},
    {"ImageIllegalShift.png", 135, -135},    {"ImageTripping.png", 20, -160},
    {"ImageOffside.png", 120, 5},            {"ImageIneligibleReceiver.png", 150, -20},
    {"ImageFacemask.png", 170, -30},         {"ImageDelay.png", 140, -140},
    {"ImagePasserOverLine.png", 45, -170},   {"ImageIntentionalGrounding.png", 45, -45},
    {"ImageUnsportsmanlike.png", 100, -100}, {"ImageRoughingPasser.png", 30, -150},
    {"ImageDecline.png", 80, -80},           {"ImageTouchdown.png", 178, -178},
    {"ImageFirstDown.png", 90, -10},         {"ImagePersonalFoul.png", 165, -165},
};

// Only the arms come from the table; the legs get the same 10 and -10 for each signal.
QImage DrawSignal(const Signal& signal) {
  QImage image = NewPicture(120, 168, QColor(60, 120, 60));
  QPainter p(&image);
  SmoothPainter(p);
  Pose pose;
  pose.leftArm = signal.leftArm;
  pose.rightArm = signal.rightArm;
  pose.leftLeg = 10;
  pose.rightLeg = -10;
  DrawFigure(p, QRectF(4, 6, 112, 156), pose, Qt::white, QColor(20, 20, 20), true);
  return image;
}

// The disc and its inner ring are common to both faces. The ground is transparent, so the result
// has to be stored as PNG: JPEG has no transparency.
QImage DrawCoin(bool heads) {
  QImage image = NewPicture(128, 128, Qt::transparent);
  QPainter p(&image);
  SmoothPainter(p);
  // Centred up and to the left of the disc's middle at (64, 64), so the light seems to fall from
  // there.
  QRadialGradient shine(48, 44, 80);
  shine.setColorAt(0, QColor(255, 235, 150));
  shine.setColorAt(1, QColor(190, 140, 40));
  p.setPen(QPen(QColor(130, 90, 20), 4));
  p.setBrush(shine);
  p.drawEllipse(QPointF(64, 64), 60, 60);
  p.setPen(QPen(QColor(150, 110, 30), 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(64, 64), 50, 50);
  if (heads) {
    DrawHelmet(p, QRectF(30, 26, 68, 68), QColor(200, 160, 60), QColor(120, 85, 20), QColor(240, 215, 130));
    DrawFittedText(p, QRectF(24, 88, 80, 22), "HEADS", QColor(110, 75, 15), 16);
  } else {
    p.setPen(QPen(QColor(110, 75, 15), 3));
    p.setBrush(QColor(205, 165, 70));
    p.drawEllipse(QPointF(64, 56), 30, 18);
    p.drawLine(QPointF(50, 56), QPointF(78, 56));
    DrawFittedText(p, QRectF(24, 88, 80, 22), "TAILS", QColor(110, 75, 15), 16);
  }
  return image;
}

QImage DrawPenaltyFlag() {
  QImage image = NewPicture(96, 96, Qt::transparent);
  QPainter p(&image);
  SmoothPainter(p);
  QPainterPath cloth;
  // The top and bottom edges are curves whose two control points pull in opposite directions,
  // which gives the cloth its ripple.
  cloth.moveTo(20, 30);
  cloth.cubicTo(40, 16, 60, 40, 84, 24);
  cloth.lineTo(80, 74);
  cloth.cubicTo(58, 88, 38, 62, 16, 78);
  cloth.closeSubpath();
  p.setPen(QPen(QColor(170, 140, 0), 2));
  p.setBrush(QColor(255, 215, 0));
  p.drawPath(cloth);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 40, 40));
  p.drawEllipse(QPointF(50, 52), 7, 7);
  return image;
}

// ---- The main window and the about window --------------------------------------------------

// The stock football of the printed cards' photo area: a leather ball with its laces on a
// white card, 84 x 75 pixels.
QImage DrawStockFootball() {
  QImage image = NewPicture(84, 75, QColor(255, 255, 255));
  QPainter p(&image);
  SmoothPainter(p);
  // The origin moves to the middle first and turns second, so what follows is laid out along the
  // ball's own axes and tilts with it. Turned first, the shift itself would be rotated and the
  // ball would land off centre. The negative angle raises the right end.
  p.translate(42, 37.5);
  p.rotate(-30);
  QRadialGradient leather(-8, -8, 44);
  leather.setColorAt(0, QColor(168, 92, 48));
  leather.setColorAt(1, QColor(104, 50, 22));
  p.setPen(QPen(QColor(70, 32, 12), 2));
  p.setBrush(leather);
  p.drawEllipse(QPointF(0, 0), 36, 21);
  p.setPen(QPen(QColor(245, 245, 240), 2.5));
  // At x 26 the ball's outline is about 14.5 from its long axis, so a half length of 10 keeps the
  // stripes inside it.
  p.drawLine(QPointF(-26, -10), QPointF(-26, 10));
  p.drawLine(QPointF(26, -10), QPointF(26, 10));
  p.setPen(QPen(QColor(245, 245, 240), 2));
  p.drawLine(QPointF(-12, -3), QPointF(12, -3));
  // Five stitches, each running from 4 above to 4 below the lace at y -3.
  for (int k = -10; k <= 10; k += 5) p.drawLine(QPointF(k, -7), QPointF(k, 1));
  return image;
}

// Heights are fractions of the picture, so the same scene serves 800 x 450 and 400 x 240. The sky
// is painted down to 0.55, but the stands start at 0.3 and cover its lower part, and the turf
// takes over at 0.58, where the stands end.
QImage DrawStadiumScene(int width, int height, uint64_t seed) {
  QImage image = NewPicture(width, height, QColor(20, 30, 60));
  QPainter p(&image);
  SmoothPainter(p);
  QLinearGradient sky(0, 0, 0, height * 0.55);
  sky.setColorAt(0, QColor(10, 16, 40));
  sky.setColorAt(1, QColor(50, 70, 120));
  p.fillRect(QRectF(0, 0, width, height * 0.55), sky);
  // The stands: rows of seeded crowd dots.
  p.fillRect(QRectF(0, height * 0.3, width, height * 0.28), QColor(45, 45, 55));
  Noise noise(seed);
  p.setPen(Qt::NoPen);
  // The count follows the width: 1600 dots at 800 pixels, 800 at 400.
  for (int i = 0; i < width * 2; ++i) {
    p.setBrush(QColor(noise.Between(60, 240), noise.Between(60, 240), noise.Between(60, 240), 160));
    p.drawEllipse(QPointF(noise.Unit() * width, height * 0.31 + noise.Unit() * height * 0.26), 1.6, 1.6);
  }
  // Light towers and the field.
  for (double x : {0.12, 0.88}) {
    p.setBrush(QColor(255, 250, 220));
    p.drawRect(QRectF(width * x - 18, height * 0.08, 36, 14));
    // At a height of 450 the pole runs from 50 to 149, past the top of the stands at 135, so it
    // appears to stand among them.
    p.fillRect(QRectF(width * x - 2, height * 0.08 + 14, 4, height * 0.22), QColor(90, 90, 90));
  }
  QLinearGradient turf(0, height * 0.58, 0, height);
  turf.setColorAt(0, QColor(40, 110, 45));
  turf.setColorAt(1, QColor(60, 140, 55));
  p.fillRect(QRectF(0, height * 0.58, width, height * 0.42), turf);
  p.setPen(QPen(QColor(245, 245, 240, 200), 2));
  // Thirteen lines fan out from the middle. Their spacing grows from 0.04 of the width at the far
  // edge to 0.16 at the near one, which gives the depth: 32 and 128 pixels at a width of 800. The
  // outer ones run past the sides and are cut off.
  for (int i = -6; i <= 6; ++i)
    p.drawLine(QPointF(width / 2.0 + i * width * 0.04, height * 0.58), QPointF(width / 2.0 + i * width * 0.16, height));
  return image;
}

// Each end holds a helmet in a square as wide as the banner is high, and the words get what lies
// between. At 740 x 200 that is 340 pixels; a banner no wider than twice its height would leave
// them no room.
QImage DrawProductBanner(int width, int height) {
  QImage image = NewPicture(width, height, QColor(16, 36, 90));
  QPainter p(&image);
  SmoothPainter(p);
  QLinearGradient band(0, 0, 0, height);
  band.setColorAt(0, QColor(30, 60, 140));
  band.setColorAt(1, QColor(10, 24, 60));
  p.fillRect(image.rect(), band);
  p.setPen(QPen(QColor(200, 170, 70), 4));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(3, 3, width - 6, height - 6));
  DrawFittedText(p, QRectF(height, 8, width - 2 * height, height * 0.62), "GRIDVANE!", QColor(250, 230, 150),
                 int(height * 0.55));
  DrawFittedText(p, QRectF(height, height * 0.62, width - 2 * height, height * 0.32), "ZO Daredizo",
                 QColor(230, 230, 240), int(height * 0.28), false);
  DrawHelmet(p, QRectF(8, 8, height - 16, height - 16), QColor(200, 40, 40), QColor(220, 220, 220),
             QColor(250, 250, 250));
  // The last argument is the one DrawNeutralHelmet fills with facingLeft, so this helmet looks in
  // towards the words.
  DrawHelmet(p, QRectF(width - height + 8, 8, height - 16, height - 16), QColor(40, 80, 200), QColor(220, 220, 220),
             QColor(250, 250, 250), true);
  return image;
}

// Measures are shares of the size, pen widths included, so one drawing serves both the 64 and the
// 256 pixel icon: the outline is 1.92 wide in the one and 7.68 in the other.
QImage DrawProgramIcon(int size) {
  QImage image = NewPicture(size, size, Qt::transparent);
  QPainter p(&image);
  SmoothPainter(p);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 90, 40));
  p.drawRoundedRect(QRectF(0, 0, size, size), size * 0.18, size * 0.18);
  p.translate(size / 2.0, size / 2.0);
  p.rotate(-35);
  p.setPen(QPen(QColor(70, 30, 10), size * 0.03));
  p.setBrush(QColor(150, 75, 30));
  p.drawEllipse(QPointF(0, 0), size * 0.4, size * 0.24);
  p.setPen(QPen(Qt::white, size * 0.03));
  p.drawLine(QPointF(-size * 0.16, 0), QPointF(size * 0.16, 0));
  for (int i = -2; i <= 2; ++i) p.drawLine(QPointF(i * size * 0.06, -size * 0.05), QPointF(i * size * 0.06, size * 0.05));
  return image;
}

QImage DrawOldPlayer() {
  QImage image = NewPicture(FigureWidth, FigureHeight, QColor(200, 180, 140));
  QPainter p(&image);
  SmoothPainter(p);
  // An old photograph: sepia, a leather-helmeted player.
  p.fillRect(image.rect(), QBrush(GrainTile(64, SeedOf("old photo"), 40)));
  Pose pose{40, -40, 30, -30, 10, true, false};
  DrawFigure(p, QRectF(10, 10, FigureWidth - 20, FigureHeight - 20), pose, QColor(110, 80, 50), QColor(170, 150, 110));
  // Comes last, over grain and figure. A pen 6 wide on a rectangle 3 pixels in from the edge fills
  // just the outer 6 pixels.
  p.setPen(QPen(QColor(90, 70, 40), 6));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(3, 3, FigureWidth - 6, FigureHeight - 6));
  return image;
}

QImage DrawCaptionCard(int width, int height, const QString& text, QColor back, QColor fore) {
  QImage image = NewPicture(width, height, back);
  QPainter p(&image);
  SmoothPainter(p);
  p.setPen(QPen(fore, 3));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(4, 4, width - 8, height - 8), 10, 10);
  // Half the card's height goes along as the text size, so 40 on a card 80 high.
  DrawFittedText(p, QRectF(12, 8, width - 24, height - 16), text, fore, height / 2);
  return image;
}

QImage DrawTvMark() {
  QImage image = NewPicture(200, 64, QColor(15, 15, 20));
  QPainter p(&image);
  SmoothPainter(p);
  p.setPen(QPen(QColor(200, 200, 210), 3));
  p.setBrush(QColor(40, 40, 60));
  p.drawRoundedRect(QRectF(8, 10, 56, 40), 8, 8);
  // The two aerials start on the set's top edge and lean outwards evenly about its middle at x 36.
  p.drawLine(QPointF(24, 10), QPointF(16, 2));
  p.drawLine(QPointF(48, 10), QPointF(56, 2));
  DrawFittedText(p, QRectF(72, 8, 120, 48), "GRIDVANE TV", QColor(230, 230, 240), 22);
  return image;
}

}  // namespace

// The warm and cold papers have separate seed words, so they can differ in grain as well as in
// tint.
std::vector<MediaFile> ProgramFolderPictures() {
  return {
      {"FootballTexture.jpg", EncodeJpeg(DrawLeather())},
      {"pbp texture warm.jpg", EncodeJpeg(DrawTexture(QColor(222, 200, 160), SeedOf("warm paper"), 30, 640, 480))},
      {"pbp texture cold.jpg", EncodeJpeg(DrawTexture(QColor(170, 188, 210), SeedOf("cold paper"), 30, 640, 480))},
  };
}

std::vector<uint8_t> ProgramIconPng(int size) { return EncodePng(DrawProgramIcon(size)); }

// The encoder is chosen by hand in each entry and must agree with the name: EncodePng for .png,
// EncodeJpeg for .jpg.
std::vector<MediaFile> ResourcePictures() {
  std::vector<MediaFile> files;
  // One number asks for both the name and the picture, so the order of the names must follow
  // DrawWeather's scale from 0 to 9.
  for (int i = 0; i <= 9; ++i)
    files.push_back({gv::WeatherPictureName(i), EncodePng(DrawWeather(i))});
  // Number 1 faces right and number 2 left, so they look at each other when 1 stands on the left.
  files.push_back({gv::HelmetPictureName(1), EncodePng(DrawNeutralHelmet(128, 96, false))});
  files.push_back({gv::HelmetPictureName(2), EncodePng(DrawNeutralHelmet(128, 96, true))});
  for (const RoleFigure& role : RoleFigures) files.push_back({role.name, EncodePng(DrawRoleFigure(role))});
  // This scene and the one for the about window use different seed words, so their crowds are not
  // drawn from the same noise.
  files.push_back({"MainMenuSplash.jpg", EncodeJpeg(DrawStadiumScene(800, 450, SeedOf("splash")))});
  files.push_back({"MainMenuLogo.png", EncodePng(DrawProgramIcon(256))});
  files.push_back({"GridvaneImage.png", EncodePng(DrawProductBanner(740, 200))});
  files.push_back({"OldPlayerImage.jpg", EncodeJpeg(DrawOldPlayer())});
  files.push_back({"ProgramIcon.png", EncodePng(DrawProgramIcon(64))});
  files.push_back({"AboutProgram.jpg", EncodeJpeg(DrawStadiumScene(400, 240, SeedOf("about")))});
  files.push_back({"AboutMaker.jpg", EncodeJpeg(DrawCaptionCard(240, 80, "Gridvane", QColor(16, 36, 90),
                                                                QColor(250, 230, 150)))});
  files.push_back({"AboutSocialMedia.jpg", EncodeJpeg(DrawCaptionCard(240, 80, "Follow us", QColor(30, 90, 160),
                                                                      QColor(255, 255, 255)))});
  files.push_back({"TVMimage.png", EncodePng(DrawTvMark())});
  for (const Signal& signal : Signals) files.push_back({signal.name, EncodePng(DrawSignal(signal))});
  files.push_back({"CoinHeads.png", EncodePng(DrawCoin(true))});
  files.push_back({"CoinTails.png", EncodePng(DrawCoin(false))});
  files.push_back({"PenaltyFlag.png", EncodePng(DrawPenaltyFlag())});
  files.push_back({"StockFootball.png", EncodePng(DrawStockFootball())});
  return files;
}

}  // namespace mediagen

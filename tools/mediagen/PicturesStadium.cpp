#include "PicturesStadium.h"

#include <QBrush>
#include <QColorSpace>
#include <QPainter>
#include <QTransform>

#include <cctype>
#include <cstring>
#include <map>
#include <mutex>
#include <tuple>

#include "PicturesCommon.h"

namespace mediagen {

namespace {

// The field is drawn lying down (length across) and turned for the vertical picture.
struct Frame {
  int length, width;  // pixels along the 120 yards and across the 53 1/3
  double X(double yards) const { return yards * length / 120.0; }
  double Y(double yardsAcross) const { return yardsAcross * width / (160.0 / 3.0); }
};

QColor BaseColour(const FieldLook& look) {
  switch (look.ground) {
    case Ground::Dome: return look.older ? QColor(44, 128, 84) : QColor(52, 140, 62);
    case Ground::Turf: return look.older ? QColor(40, 120, 70) : QColor(46, 134, 58);
    case Ground::Grass: break;
  }
  return look.older ? QColor(70, 112, 44) : QColor(54, 118, 46);
}

void DrawGround(QPainter& p, const Frame& f, const FieldLook& look, uint64_t seed) {
  const QColor base = BaseColour(look);
  p.fillRect(QRectF(0, 0, f.length, f.width), base);
  // Mowing stripes on grass, faint seams on turf, none under a dome.
  if (look.ground != Ground::Dome) {
    const int alpha = look.ground == Ground::Grass ? 26 : 10;
    for (int band = 0; band < 24; ++band)
      p.fillRect(QRectF(f.X(band * 5), 0, f.X(5), f.width),
                 band % 2 ? QColor(255, 255, 255, alpha) : QColor(0, 0, 0, alpha));
  }
  const int strength = look.ground == Ground::Grass ? 46 : 24;
  p.fillRect(QRectF(0, 0, f.length, f.width), QBrush(GrainTile(128, seed, strength)));
  if (look.ground == Ground::Dome) {
    // The dome's lights leave the edges darker.
    QLinearGradient shade(0, 0, 0, f.width);
    shade.setColorAt(0, QColor(0, 0, 0, 60));
    shade.setColorAt(0.2, QColor(0, 0, 0, 0));
    shade.setColorAt(0.8, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 60));
    p.fillRect(QRectF(0, 0, f.length, f.width), shade);
  }
}

void DrawEndZones(QPainter& p, const Frame& f, const FieldLook& look) {
  QColor zone = look.tint.isValid() ? look.tint : BaseColour(look).darker(125);
  zone.setAlpha(look.tint.isValid() ? 150 : 255);
  p.fillRect(QRectF(0, 0, f.X(10), f.width), zone);
  p.fillRect(QRectF(f.X(110), 0, f.X(10), f.width), zone);
}

void DrawLines(QPainter& p, const Frame& f, const FieldLook& look) {
  const QColor white(246, 246, 240);
  const double line = std::max(2.0, f.X(0.35));
  // Sidelines and end lines frame the field.
  p.setPen(QPen(white, line * 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(line * 0.8, line * 0.8, f.length - line * 1.6, f.width - line * 1.6));
  // A line every five yards from goal line to goal line.
  p.setPen(QPen(white, line));
  for (int yard = 10; yard <= 110; yard += 5) p.drawLine(QPointF(f.X(yard), 0), QPointF(f.X(yard), f.width));
  // The hash marks: every yard at both sidelines and on both inbound lines (wider apart in
  // the older game).
  if (look.hashMarks) {
    const double inbound = look.older ? 20.0 : 23.58;
    const double tick = f.Y(0.9);
    p.setPen(QPen(white, std::max(1.5, line * 0.7)));
    for (int yard = 11; yard < 110; ++yard) {
      if (yard % 5 == 0) continue;
      const double x = f.X(yard);
      p.drawLine(QPointF(x, f.Y(0.4)), QPointF(x, f.Y(0.4) + tick));
      p.drawLine(QPointF(x, f.width - f.Y(0.4)), QPointF(x, f.width - f.Y(0.4) - tick));
      p.drawLine(QPointF(x, f.Y(inbound) - tick / 2), QPointF(x, f.Y(inbound) + tick / 2));
      p.drawLine(QPointF(x, f.width - f.Y(inbound) - tick / 2), QPointF(x, f.width - f.Y(inbound) + tick / 2));
    }
  }
  // The numbers, twelve yards in from each sideline, upright from the near side.
  const QFont font = PictureFont(static_cast<int>(f.Y(2.2)));
  for (int yard = 20; yard <= 100; yard += 10) {
    const int shown = yard <= 60 ? yard - 10 : 110 - yard;
    const QString text = QString::number(shown);
    DrawTextAt(p, QPointF(f.X(yard), f.width - f.Y(12)), text, font, white);
    p.save();
    p.translate(f.X(yard), f.Y(12));
    p.rotate(180);
    DrawTextAt(p, QPointF(0, 0), text, font, white);
    p.restore();
  }
}

void DrawWeather(QPainter& p, const Frame& f, const FieldLook& look, uint64_t seed) {
  if (look.weather == FieldWeather::Dry) return;
  Noise noise(seed ^ 0x5EEDull);
  p.setPen(Qt::NoPen);
  if (look.weather == FieldWeather::Rain) {
    p.fillRect(QRectF(0, 0, f.length, f.width), QColor(10, 20, 30, 70));
    for (int i = 0; i < 60; ++i) {
      const double w = f.X(1.5 + noise.Unit() * 5), h = f.Y(0.8 + noise.Unit() * 3);
      p.setBrush(QColor(120, 140, 150, 40 + noise.Between(0, 40)));
      p.drawEllipse(QRectF(noise.Unit() * f.length, noise.Unit() * f.width, w, h));
    }
    return;
  }
  p.fillRect(QRectF(0, 0, f.length, f.width), QColor(236, 240, 246, 170));
  for (int i = 0; i < 140; ++i) {
    const double w = f.X(1 + noise.Unit() * 6), h = f.Y(0.6 + noise.Unit() * 3);
    p.setBrush(QColor(250, 252, 255, 50 + noise.Between(0, 70)));
    p.drawEllipse(QRectF(noise.Unit() * f.length, noise.Unit() * f.width, w, h));
  }
}

// The dry, wet or snowed surface without a franchise's tint and city, kept for reuse.
QImage DrawSurface(FieldLook look, const Frame& f) {
  const uint64_t seed = SeedOf("surface") ^ (static_cast<uint64_t>(look.ground) << 8) ^
                        (static_cast<uint64_t>(look.weather) << 12) ^ (look.older ? 1u : 0u) ^
                        (look.hashMarks ? 0x100000u : 0u);
  QImage image = NewPicture(f.length, f.width, Qt::black);
  QPainter p(&image);
  SmoothPainter(p);
  DrawGround(p, f, look, seed);
  DrawEndZones(p, f, look);
  DrawLines(p, f, look);
  DrawWeather(p, f, look, seed);
  return image;
}

// A surface drawn once and shared by every picture of its look, already turned for the
// vertical field.
const QImage& CachedSurface(const FieldLook& look, const Frame& f) {
  using Key = std::tuple<int, bool, int, bool, bool>;
  static std::mutex guard;
  static std::map<Key, QImage> cache;
  const Key key{static_cast<int>(look.ground), look.older, static_cast<int>(look.weather), look.hashMarks,
                look.vertical};
  std::lock_guard<std::mutex> lock(guard);
  auto found = cache.find(key);
  if (found == cache.end()) {
    FieldLook plain = look;
    plain.endZoneText.clear();
    plain.tint = QColor();
    QImage surface = DrawSurface(plain, f);
    if (look.vertical) surface = surface.transformed(QTransform().rotate(90));
    found = cache.emplace(key, std::move(surface)).first;
  }
  return found->second;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// "NewYorkG3-rain" -> "NEW YORK", "St.LouisC2" -> "ST. LOUIS", "Green Bay" -> "GREEN BAY".
QString CityOfBase(std::string base) {
  for (const char* suffix : {"-rain", "-snow"})
    if (EndsWith(base, suffix)) base.resize(base.size() - std::string(suffix).size());
  while (!base.empty() && std::isdigit(static_cast<unsigned char>(base.back()))) base.pop_back();
  // A franchise letter after the city ("NewYorkG", "ChicagoC") is not part of the name.
  if (base.size() > 2 && std::isupper(static_cast<unsigned char>(base.back())) &&
      std::islower(static_cast<unsigned char>(base[base.size() - 2])))
    base.pop_back();
  std::string city;
  for (size_t i = 0; i < base.size(); ++i) {
    const char c = base[i];
    if (i > 0 && std::isupper(static_cast<unsigned char>(c)) && base[i - 1] != ' ') city += ' ';
    city += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return QString::fromStdString(city);
}

QColor TintOf(const std::string& base) {
  static const QColor tints[] = {QColor(150, 20, 30),  QColor(20, 40, 130), QColor(200, 110, 10),
                                 QColor(90, 20, 110),  QColor(10, 90, 100), QColor(120, 80, 20),
                                 QColor(30, 30, 30),   QColor(170, 30, 90), QColor(0, 70, 150),
                                 QColor(110, 110, 20)};
  std::string city = CityOfBase(base).toStdString();
  return tints[SeedOf(city) % (sizeof(tints) / sizeof(tints[0]))];
}

}  // namespace

namespace {

Frame FrameOf(const FieldLook& look) {
  return look.vertical ? Frame{VerticalFieldHeight, VerticalFieldWidth}
                       : Frame{HorizontalFieldWidth, HorizontalFieldHeight};
}

bool IsStockLook(const FieldLook& look) { return !look.tint.isValid() && look.endZoneText.isEmpty(); }

// A franchise's tint and city over its surface (already in `image`).
void PaintFranchise(QImage& image, const FieldLook& look, const Frame& f) {
  QPainter p(&image);
  SmoothPainter(p);
  // Drawn lying down; on the vertical picture the painter turns it as the surface was turned.
  if (look.vertical) {
    p.translate(VerticalFieldWidth, 0);
    p.rotate(90);
  }
  if (look.tint.isValid()) {
    QColor wash = look.tint;
    wash.setAlpha(34);
    p.fillRect(QRectF(0, 0, f.length, f.width), wash);
    QColor zone = look.tint;
    zone.setAlpha(look.weather == FieldWeather::Snow ? 90 : 150);
    p.fillRect(QRectF(0, 0, f.X(10) - 3, f.width), zone);
    p.fillRect(QRectF(f.X(110) + 3, 0, f.X(10) - 3, f.width), zone);
  }
  if (!look.endZoneText.isEmpty()) {
    // The city reads along each end zone, facing the field.
    for (int side = 0; side < 2; ++side) {
      p.save();
      p.translate(side == 0 ? f.X(5) : f.X(115), f.width / 2.0);
      p.rotate(side == 0 ? -90 : 90);
      const QRectF box(-f.width * 0.45, -f.X(4), f.width * 0.9, f.X(8));
      DrawFittedText(p, box, look.endZoneText, QColor(255, 255, 255, 235), static_cast<int>(f.X(6)));
      p.restore();
    }
  }
}

// True when `canvas` can take the surface's pixels as they are: same size, layout and the
// metadata the encoders write.
bool FitsSurface(const QImage& canvas, const QImage& surface) {
  return !canvas.isNull() && canvas.size() == surface.size() && canvas.format() == surface.format() &&
         canvas.bytesPerLine() == surface.bytesPerLine() && canvas.dotsPerMeterX() == surface.dotsPerMeterX() &&
         canvas.dotsPerMeterY() == surface.dotsPerMeterY() && canvas.devicePixelRatio() == surface.devicePixelRatio() &&
         canvas.colorSpace() == surface.colorSpace() && canvas.textKeys() == surface.textKeys();
}

}  // namespace

QImage DrawField(const FieldLook& look) {
  const Frame f = FrameOf(look);
  // Shared with the cache until the painter below writes to it.
  QImage image = CachedSurface(look, f);
  if (IsStockLook(look)) return image;
  PaintFranchise(image, look, f);
  return image;
}

std::vector<uint8_t> EncodedField(const FieldLook& look, QImage& canvas) {
  const Frame f = FrameOf(look);
  const QImage& surface = CachedSurface(look, f);
  if (IsStockLook(look)) return EncodeJpeg(surface);
  // The surface's pixels are copied into the caller's canvas, kept from picture to picture:
  // a fresh copy of a few megabytes for every field cost more than drawing on it.
  if (FitsSurface(canvas, surface)) {
    std::memcpy(canvas.bits(), surface.constBits(), static_cast<size_t>(surface.sizeInBytes()));
  } else {
    canvas = surface.copy();
  }
  PaintFranchise(canvas, look, f);
  return EncodeJpeg(canvas);
}

FieldLook LookOfFieldPicture(const std::string& fileName) {
  FieldLook look;
  std::string base = fileName.substr(0, fileName.size() - 4);  // without ".jpg"
  if (base.rfind("Vertical", 0) == 0 || base.rfind("v-", 0) == 0) {
    look.vertical = true;
    base = base.rfind("v-", 0) == 0 ? base.substr(2) : base.substr(8);
  } else if (base.rfind("h", 0) == 0) {
    base = base.rfind("h-", 0) == 0 ? base.substr(2) : base.substr(1);
  } else {
    look.vertical = true;  // a franchise base alone is the vertical field; "h" + it the horizontal
  }
  if (EndsWith(base, "-rain") || EndsWith(base, "-Rain")) look.weather = FieldWeather::Rain;
  if (EndsWith(base, "-snow") || EndsWith(base, "-Snow")) look.weather = FieldWeather::Snow;
  if (base.rfind("NoHashmarks", 0) == 0) {
    look.hashMarks = false;
    look.older = true;
    return look;
  }
  const std::string stem = base.substr(0, base.find('-'));
  if (stem == "Dome" || stem == "Dome2" || stem == "Turf" || stem == "Turf2" || stem == "Grass" || stem == "Grass2") {
    look.ground = stem[0] == 'D' ? Ground::Dome : stem[0] == 'T' ? Ground::Turf : Ground::Grass;
    look.older = stem.back() == '2';
    return look;
  }
  // A franchise field: grass, older when its base carries an era digit.
  std::string dry = base.substr(0, base.find("-rain"));
  dry = dry.substr(0, dry.find("-snow"));
  look.older = !dry.empty() && std::isdigit(static_cast<unsigned char>(dry.back()));
  look.endZoneText = CityOfBase(base);
  look.tint = TintOf(base);
  return look;
}

}  // namespace mediagen

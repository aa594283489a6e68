/*
 * Gives the picture makers their font, blank canvases, text drawing, seeded noise and in-memory
 * encoding. PictureFont and NewPicture both go through LoadedFamilies, whose first call makes the
 * Qt application if there is none and loads the two font files; later calls reuse the family
 * names. That first call belongs on the application's thread, before workers draw. Randomness
 * comes from Noise, whose sequence depends solely on its seed, and finished images leave through
 * Encode as byte vectors.
 */
#include "PicturesCommon.h"

#include <QIODevice>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainterPath>
#include <QStringList>

#include <stdexcept>
#include <string>

namespace mediagen {

namespace {

constexpr const char* FontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* BoldFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// An application that already runs is kept, but it must be a QGuiApplication: a plain
// QCoreApplication cannot serve fonts, so it is refused.
void EnsureGuiApplication() {
  if (QCoreApplication::instance()) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
      throw std::runtime_error("the pictures need a QGuiApplication to draw text");
    return;
  }
  // Qt picks its platform while the application is constructed, so the variable has to be set
  // before that.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // QGuiApplication keeps references to argc and argv, so they must live as long as it does; hence
  // the statics.
  static int argc = 1;
  static char name[] = "mediagen";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
}

QString LoadFamily(const char* file) {
  const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(file));
  // addApplicationFont returns -1 on failure, which ends in the same throw as a file without
  // families.
  const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
  if (families.isEmpty()) throw std::runtime_error(std::string("cannot load the picture font ") + file);
  return families.first();
}

struct Families {
  QString plain, bold;
};

const Families& LoadedFamilies() {
  // A static's initialiser runs once even with several threads calling. If it throws, the next
  // call tries again.
  static const Families families = [] {
    EnsureGuiApplication();
    return Families{LoadFamily(FontFile), LoadFamily(BoldFontFile)};
  }();
  return families;
}

// A write-only device that appends to a byte vector: the encoder's output lands in the
// returned bytes directly, not in a growing QByteArray copied out afterwards.
class BytesDevice : public QIODevice {
 public:
  explicit BytesDevice(std::vector<uint8_t>& bytes) : bytes_(bytes) {}

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    const auto* from = reinterpret_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), from, from + size);
    return size;
  }

 private:
  std::vector<uint8_t>& bytes_;
};

std::vector<uint8_t> Encode(const QImage& image, const char* format, int quality) {
  std::vector<uint8_t> bytes;
  // Half a byte a pixel holds the grainiest field: the buffer is seldom grown.
  bytes.reserve(static_cast<size_t>(image.width()) * static_cast<size_t>(image.height()) / 2 + 4096);
  BytesDevice device(bytes);
  // QIODevice refuses writes until it is opened.
  device.open(QIODevice::WriteOnly);
  QImageWriter writer(&device, format);
  // A negative quality, as EncodePng passes, leaves the encoder's default in place.
  if (quality >= 0) writer.setQuality(quality);
  if (!writer.write(image)) throw std::runtime_error("cannot encode a picture as " + std::string(format));
  return bytes;
}

}  // namespace

QFont PictureFont(int pixelSize, bool bold) {
  const Families& families = LoadedFamilies();
  QFont font(bold ? families.bold : families.plain);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  // Without merging, a glyph the font lacks is not borrowed from whatever other fonts the machine
  // has.
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

std::vector<uint8_t> EncodeJpeg(const QImage& image) {
  return Encode(image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32), "jpg",
                JpegQuality);
}

std::vector<uint8_t> EncodePng(const QImage& image) { return Encode(image, "png", -1); }

QImage NewPicture(int width, int height, QColor fill) {
  LoadedFamilies();  // the painter's text needs the application and the font
  // An opaque fill gives the format EncodeJpeg takes without converting; a translucent one needs
  // the alpha channel.
  QImage image(width, height, fill.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

void SmoothPainter(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

uint64_t SeedOf(std::string_view name) {
  uint64_t hash = 1469598103934665603ull;  // FNV-1a
  for (char c : name) {
    // The cast keeps bytes above 0x7F from being sign-extended, which would change the hash where
    // char is signed.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

uint64_t Noise::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The top 53 bits over 2^53: the largest result is (2^53 - 1) / 2^53, still below 1.
double Noise::Unit() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }

int Noise::Between(int low, int high) {
  // An empty or reversed range gives low and draws no number, so the sequence does not advance.
  // Otherwise Between(3, 7) takes Next() % 5, 0 to 4, and returns 3 to 7.
  if (high <= low) return low;
  return low + static_cast<int>(Next() % static_cast<uint64_t>(high - low + 1));
}

QImage GrainTile(int size, uint64_t seed, int strength) {
  QImage tile(size, size, QImage::Format_ARGB32_Premultiplied);
  Noise noise(seed);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const uint64_t r = noise.Next();
      // One draw serves both choices: the remainder gives the alpha, bit 32 the colour. With
      // strength 10 the alpha is 0 to 10; strength must not be -1, which would divide by zero.
      const int alpha = static_cast<int>(r % static_cast<uint64_t>(strength + 1));
      const int value = (r >> 32) & 1 ? alpha : 0;  // premultiplied white or black
      tile.setPixel(x, y, qRgba(value, value, value, alpha));
    }
  }
  return tile;
}

// The lowest byte is red: 0x112233 gives red 0x33, green 0x22, blue 0x11. Bits above the third
// byte are ignored.
QColor FromBgr(int32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

void DrawTextAt(QPainter& painter, const QPointF& centre, const QString& text, const QFont& font, QColor color) {
  // Filled as a path, not through the glyph cache, so the pixels never depend on what was
  // drawn before.
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF bounds = path.boundingRect();
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  // The path starts at the baseline origin, so it is shifted by the centre of its outline's
  // bounds; text is centred by its shape, not by its line height.
  painter.translate(centre - bounds.center());
  painter.drawPath(path);
  painter.restore();
}

void DrawFittedText(QPainter& painter, const QRectF& box, const QString& text, QColor color, int maxPixels,
                    bool bold) {
  int pixels = maxPixels;
  QFont font = PictureFont(pixels, bold);
  // Sizes fall by 2 until the text fits or the size is 6 or less. From 9 the sizes tried are 9 and
  // 7, then 5 is used unmeasured, so very long text can still overrun the box.
  while (pixels > 6) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF need = path.boundingRect();
    if (need.width() <= box.width() && need.height() <= box.height()) break;
    pixels -= 2;
    font = PictureFont(pixels, bold);
  }
  DrawTextAt(painter, box.center(), text, font, color);
}

}  // namespace mediagen

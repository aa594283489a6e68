#pragma once
// What every picture of the media set shares: the one font, the fixed encoders and the
// seeded noise. Nothing here depends on the clock or the machine's fonts, so a second run
// draws the same pixels and writes the same bytes.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdint>
#include <string_view>
#include <vector>

namespace mediagen {

// The font every picture writes with, loaded from its file. Makes the Qt application the
// painter needs when there is none yet (offscreen unless a platform is set). Throws
// std::runtime_error naming the file when the font cannot be loaded.
QFont PictureFont(int pixelSize, bool bold = true);

// Fixed-quality baseline JPEG and plain PNG, both without dates or comments.
constexpr int JpegQuality = 88;
std::vector<uint8_t> EncodeJpeg(const QImage& image);
std::vector<uint8_t> EncodePng(const QImage& image);

// A blank picture of the given size and colour, ready for a painter.
QImage NewPicture(int width, int height, QColor fill);
// A painter with antialiasing on.
void SmoothPainter(QPainter& painter);

// A seed from a name: the same name always gives the same noise.
uint64_t SeedOf(std::string_view name);

// A small seeded generator (splitmix64): the drawings' only source of variety.
class Noise {
 public:
  explicit Noise(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  // A number in [0, 1).
  double Unit();
  // A whole number in [low, high].
  int Between(int low, int high);

 private:
  uint64_t state_;
};

// A square tile of seeded grain: each pixel black or white at an alpha up to `strength`.
// Filled across a surface as a brush, it gives grass, turf, paper or leather their grain.
QImage GrainTile(int size, uint64_t seed, int strength);

// A colour given as 0xBBGGRR (the league files' order).
QColor FromBgr(int32_t bgr);

// Draws `text` centred on `centre`.
void DrawTextAt(QPainter& painter, const QPointF& centre, const QString& text, const QFont& font, QColor color);
// Draws `text` centred in `box`, at the largest pixel size up to `maxPixels` that fits.
void DrawFittedText(QPainter& painter, const QRectF& box, const QString& text, QColor color, int maxPixels,
                    bool bold = true);

}  // namespace mediagen

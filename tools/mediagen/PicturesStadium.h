#pragma once
// The field surfaces: 120 yards with lines, numbers and hash marks, on grass, turf or a dome's
// carpet, dry, wet or snowed on; a franchise's field is its weather's surface tinted with its
// city in the end zones.
#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace mediagen {

constexpr int HorizontalFieldWidth = 1344, HorizontalFieldHeight = 533;
constexpr int VerticalFieldWidth = 600, VerticalFieldHeight = 1793;

enum class Ground { Grass, Turf, Dome };
enum class FieldWeather { Dry, Rain, Snow };

struct FieldLook {
  Ground ground = Ground::Grass;
  bool older = false;  // an older season's colours and hash marks
  FieldWeather weather = FieldWeather::Dry;
  bool hashMarks = true;
  bool vertical = false;
  QString endZoneText;   // a franchise's city; empty for a stock surface
  QColor tint;           // a franchise's tint; invalid for none
};

QImage DrawField(const FieldLook& look);
// The field encoded as its JPEG, the same bytes as EncodeJpeg(DrawField(look)). `canvas` is
// the caller's scratch picture, reused from one field to the next (empty at first).
std::vector<uint8_t> EncodedField(const FieldLook& look, QImage& canvas);

// How a field picture's file name is drawn: a stock surface by its name, a franchise base by
// its weather suffix and era digit, its city from the base ("NewYorkG3-rain" -> "NEW YORK").
FieldLook LookOfFieldPicture(const std::string& fileName);

}  // namespace mediagen

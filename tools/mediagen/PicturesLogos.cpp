// The logo plates, the league logo, the neutral helmets and the uniform plates.
#include <QPainterPath>

#include "MediaPictures.h"
#include "PicturesCommon.h"
#include "PicturesLogos.h"
#include "PicturesShapes.h"
#include "league/TeamPresentation.h"

namespace mediagen {

namespace {

// Draws the square logo plates, the league shield, a neutral helmet and the home and road uniform
// plates. LogoPictures makes the stock set, taking each franchise's colours from ColoursOf, which
// picks them by a number worked out from the logo's file name. TeamLogoPlate uses the same
// DrawPlate with colours handed in by the caller, while UniformPlate does its own drawing. The
// shield and shirt coordinates are fixed for a picture 256 pixels square, so LogoSize cannot
// change without them.
struct PlateColours {
  QColor text, back;
};

// A franchise's plate colours, the same for the same name on every run.
PlateColours ColoursOf(const std::string& name) {
  // The seed's remainder picks the row, text colour first: a seed of 123 over ten entries gives 3,
  // dark text on orange. Adding, removing or moving a row can therefore change the colours of
  // existing names.
  static const PlateColours palette[] = {
      {QColor(255, 255, 255), QColor(150, 20, 35)},  {QColor(255, 200, 40), QColor(20, 40, 120)},
      {QColor(255, 255, 255), QColor(0, 90, 60)},    {QColor(20, 20, 20), QColor(250, 160, 30)},
      {QColor(255, 255, 255), QColor(90, 30, 120)},  {QColor(200, 170, 90), QColor(25, 25, 30)},
      {QColor(255, 255, 255), QColor(0, 110, 150)},  {QColor(230, 230, 230), QColor(110, 40, 20)},
      {QColor(255, 220, 0), QColor(30, 30, 30)},     {QColor(255, 255, 255), QColor(180, 60, 20)},
  };
  return palette[SeedOf(name) % (sizeof(palette) / sizeof(palette[0]))];
}

// The frame's pen is 10 wide and centred on the rectangle, so it reaches 5 pixels outwards. The
// thin dark line sits 4 pixels out and must come second, or the frame would hide most of it.
QImage DrawPlate(const QString& abbreviation, QColor text, QColor back) {
  QImage image = NewPicture(LogoSize, LogoSize, QColor(255, 255, 255));
  QPainter p(&image);
  SmoothPainter(p);
  const QRectF plate(12, 12, LogoSize - 24, LogoSize - 24);
  p.setPen(QPen(text, 10));
  p.setBrush(back);
  p.drawRoundedRect(plate, 36, 36);
  p.setPen(QPen(back.darker(160), 3));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(plate.adjusted(-4, -4, 4, 4), 40, 40);
  DrawFittedText(p, plate.adjusted(18, 30, -18, -30), abbreviation, text, 120);
  return image;
}

QImage DrawLeagueLogo() {
  QImage image = NewPicture(LogoSize, LogoSize, QColor(255, 255, 255));
  QPainter p(&image);
  SmoothPainter(p);
  // A shield with a football and the league's name.
  QPainterPath shield;
  // The left side mirrors the right about x 128: 226 answers 30, and 190 answers 66. Change both
  // halves together.
  shield.moveTo(128, 14);
  shield.lineTo(226, 44);
  shield.cubicTo(226, 150, 190, 206, 128, 244);
  shield.cubicTo(66, 206, 30, 150, 30, 44);
  shield.closeSubpath();
  p.setPen(QPen(QColor(190, 160, 60), 8));
  p.setBrush(QColor(18, 40, 100));
  p.drawPath(shield);
  p.setPen(QPen(QColor(80, 35, 10), 3));
  p.setBrush(QColor(150, 75, 30));
  p.drawEllipse(QPointF(128, 150), 52, 30);
  p.setPen(QPen(Qt::white, 3));
  p.drawLine(QPointF(104, 150), QPointF(152, 150));
  for (int x = 110; x <= 146; x += 9) p.drawLine(QPointF(x, 143), QPointF(x, 157));
  DrawFittedText(p, QRectF(46, 50, 164, 60), "GRIDVANE", QColor(240, 220, 140), 40);
  return image;
}

}  // namespace

// Scales to the size asked for, leaving a tenth of each side as margin. At 128 x 96 the helmet's
// box is 102.4 x 76.8, starting at (12.8, 9.6).
QImage DrawNeutralHelmet(int width, int height, bool facingLeft) {
  QImage image = NewPicture(width, height, QColor(255, 255, 255));
  QPainter p(&image);
  SmoothPainter(p);
  DrawHelmet(p, QRectF(width * 0.1, height * 0.1, width * 0.8, height * 0.8), QColor(150, 150, 155),
             QColor(60, 60, 60), QColor(235, 235, 235), facingLeft);
  return image;
}

std::vector<MediaFile> LogoPictures() {
  std::vector<MediaFile> files;
  for (const gv::FranchiseLogo& logo : gv::FranchiseLogos()) {
    const PlateColours colours = ColoursOf(logo.file);
    files.push_back({logo.file, EncodeJpeg(DrawPlate(QString::fromStdString(logo.abbreviation).toUpper(),
                                                     colours.text, colours.back))});
  }
  files.push_back({"LeagueLogo.jpg", EncodeJpeg(DrawLeagueLogo())});
  // Encoded once; both names below get the same bytes.
  const std::vector<uint8_t> helmet = EncodeJpeg(DrawNeutralHelmet(LogoSize, LogoSize, false));
  files.push_back({"Blank.jpg", helmet});
  files.push_back({"Default.jpg", helmet});
  return files;
}

// Blanks around the abbreviation are dropped first, which the stock set does not do.
std::vector<uint8_t> TeamLogoPlate(const std::string& abbreviation, int32_t textColor, int32_t backColor) {
  return EncodeJpeg(DrawPlate(QString::fromStdString(abbreviation).trimmed().toUpper(), FromBgr(textColor),
                              FromBgr(backColor)));
}

std::vector<uint8_t> UniformPlate(const std::string& location, int32_t mainColor, int32_t trimColor, bool home) {
  const QColor main = FromBgr(mainColor), trim = FromBgr(trimColor);
  // At home the team wears its colour; on the road white with its colour as trim.
  const QColor jersey = home ? main : QColor(245, 245, 245);
  // With red as main and white as trim, the home shirt is red with white edges and number, and the
  // road shirt near white with red ones. The trim colour is not used on the road.
  const QColor edge = home ? trim : main;
  QImage image = NewPicture(LogoSize, LogoSize, QColor(255, 255, 255));
  QPainter p(&image);
  SmoothPainter(p);
  QPainterPath shirt;
  // Goes clockwise from the collar and mirrors about x 128, so 230 answers 26 and 186 answers 70.
  shirt.moveTo(88, 20);
  shirt.cubicTo(104, 40, 152, 40, 168, 20);
  shirt.lineTo(230, 50);
  shirt.lineTo(212, 104);
  shirt.lineTo(186, 92);
  shirt.lineTo(186, 206);
  shirt.lineTo(70, 206);
  shirt.lineTo(70, 92);
  shirt.lineTo(44, 104);
  shirt.lineTo(26, 50);
  shirt.closeSubpath();
  p.setPen(QPen(edge, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(jersey);
  p.drawPath(shirt);
  p.setPen(QPen(edge, 10));
  p.drawLine(QPointF(32, 70), QPointF(60, 82));
  p.drawLine(QPointF(224, 70), QPointF(196, 82));
  DrawFittedText(p, QRectF(76, 96, 104, 84), "00", edge, 70);
  // Stands below the hem on the white ground, so its dark grey does not depend on the team's
  // colours.
  DrawFittedText(p, QRectF(8, 212, 240, 40), QString::fromStdString(location).trimmed().toUpper(),
                 QColor(40, 40, 40), 30);
  return EncodeJpeg(image);
}

}  // namespace mediagen

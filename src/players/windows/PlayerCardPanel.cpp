/*
 * Draws one player card with child labels and frames that are created once and refilled for each
 * card. SetCard keeps the two scale factors first, because Pixels, and through it Fill, reads them
 * for every placement. Each text line then goes through Fill, which places it, fits its font and
 * colours it, while the photo, frames and logo are set directly. SetLook changes the colours
 * afterwards, and paintEvent draws only the back and border behind the children.
 */
#include "players/windows/PlayerCardPanel.h"

#include <algorithm>

#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QPainter>

#include "platform/ReadableColours.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "platform/qt/StockPictures.h"
#include "platform/qt/TextFit.h"
#include "players/PlayerCardBox.h"

namespace gv {
namespace {

// A photo from league data is decoded only within these bounds.
constexpr qint64 LargestPhotoFile = 16 * 1024 * 1024;
// Tested on each side before any pixels are decoded: an image of 4096 by 4096 at four bytes a
// pixel already takes 64 MB.
constexpr int LargestPhotoSide = 4096;

// The lowest byte is red and the third is blue, so 0xFF8000 gives red 0, green 128, blue 255.
QColor Stored(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QString Text(const std::string& s) { return QString::fromStdString(Cp1252ToUtf8(s)); }

// Every failure gives a null pixmap, which SetCard takes as the cue to try the stock figure.
QPixmap ReadPhoto(const std::string& file) {
  const auto host = file.empty() ? std::nullopt : MapPath(file);
  if (!host) return {};
  const QString path = QString::fromStdString(host->string());
  // A missing file has size 0 and passes here; the reader's invalid size turns it away below.
  if (QFile(path).size() > LargestPhotoFile) return {};
  QImageReader reader(path);
  const QSize size = reader.size();
  if (!size.isValid() || size.width() > LargestPhotoSide || size.height() > LargestPhotoSide) return {};
  const QImage image = reader.read();
  return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

}  // namespace

// The panel starts hidden and SetCard does not show it, so the owner has to.
PlayerCardPanel::PlayerCardPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PlayerCardPanel"));
  panel_ = new QFrame(this);
  panel_->setObjectName(QStringLiteral("MouseOverRatingShape"));
  photo_ = new QLabel(this);
  photo_->setObjectName(QStringLiteral("PlayerImage"));
  photo_->setScaledContents(true);
  photoFrame_ = new QFrame(this);
  photoFrame_->setObjectName(QStringLiteral("MouseOverPlayerImageShape"));
  // The frame lies over the photo at the same rectangle; if it took the mouse, the photo's tooltip
  // would not appear.
  photoFrame_->setAttribute(Qt::WA_TransparentForMouseEvents);
  logo_ = new QLabel(this);
  logo_->setObjectName(QStringLiteral("MouseOverTeamImage"));
  logo_->setScaledContents(true);
  // SetCard looks its labels up by these names and uses the result without a null test, so a name
  // it asks for must be in this list.
  for (const char* n : {"PlayerNameLabel", "PlayerPositionLabel", "DefendedLabel", "PlayerRatingLabel0",
                        "PlayerRatingLabel1", "PlayerRatingLabel2", "PlayerRatingLabel3", "PlayerRatingLabel4",
                        "PlayerRatingLabel5", "PlayerRatingLabel10", "PlayerStatLabel0", "PlayerStatLabel1",
                        "PlayerStatLabel2", "PlayerStatLabel3", "PlayerStatLabel4", "MouseOverUsageWarningLabel"})
    MakeLabel(n);
  hide();
}

QLabel* PlayerCardPanel::MakeLabel(const std::string& name) {
  auto* label = new QLabel(this);
  label->setObjectName(QString::fromStdString(name));
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(false);
  labels_[name] = label;
  return label;
}

QLabel* PlayerCardPanel::Element(const std::string& name) const {
  const auto it = labels_.find(name);
  return it == labels_.end() ? nullptr : it->second;
}

// Positions are cut to whole pixels and sizes kept to at least 1: at 0.05 pixels per twip, a left
// of 130 becomes 6 and a width of 10 becomes 1.
QRect PlayerCardPanel::Pixels(double left, double top, double width, double height) const {
  return QRect(static_cast<int>(left * across_), static_cast<int>(top * down_),
               std::max(1, static_cast<int>(width * across_)), std::max(1, static_cast<int>(height * down_)));
}

// The geometry and text are set first, since the font is fitted to the label's own contents
// rectangle and lines.
void PlayerCardPanel::Fill(QLabel* label, const CardLabel& line) {
  label->setGeometry(Pixels(line.Rect.Left, line.Rect.Top, line.Rect.Width, line.Rect.Height));
  label->setText(Text(line.Text));
  QFont font = label->font();
  if (!line.FontName.empty()) font.setFamily(QString::fromStdString(line.FontName));
  font.setBold(line.Bold);
  // A line with a font size of its own (points, 20 twips each) is drawn at that size scaled
  // like the card; otherwise the font fills about two thirds of the height of each of the
  // label's lines (a block of ratings holds several).
  const QStringList lines = label->text().split(QLatin1Char('\n'));
  // At 0.1 pixels per twip, a size of 9 gives 18 pixels; without a size, three lines in 600 twips
  // give 60 * 0.62 / 3, cut to 12. An empty text still splits into one line, so the division is
  // never by zero.
  if (line.FontSize > 0)
    font.setPixelSize(std::max(ReadableTextPixels(), static_cast<int>(line.FontSize * 20 * down_)));
  else
    font.setPixelSize(std::max(ReadableTextPixels(), static_cast<int>(line.Rect.Height * down_ * 0.62 / lines.size())));
  // A text wider or taller than its line at that size takes a smaller one (never below the
  // readable size) rather than be cut at the card's edges.
  const QSize room = label->contentsRect().size();
  // Shrinks a pixel at a time until the widest line leaves 2 pixels spare and all lines fit the
  // height; at the readable size it stops, whether or not the text fits.
  for (; font.pixelSize() > ReadableTextPixels(); font.setPixelSize(font.pixelSize() - 1)) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& l : lines) widest = std::max(widest, metrics.horizontalAdvance(l));
    if (widest <= room.width() - 2 && static_cast<int>(lines.size()) * metrics.height() <= room.height()) break;
  }
  label->setFont(font);
  QString style = QStringLiteral("color: %1;").arg(Stored(ReadableOn(line.ForeColor, line.BackColor)).name());
  // A negative back colour means none, and the card shows through.
  style += line.BackColor < 0 ? QStringLiteral("background: transparent;")
                              : QStringLiteral("background: %1;").arg(Stored(line.BackColor).name());
  label->setStyleSheet(style);
  label->setVisible(line.Visible);
}

void PlayerCardPanel::SetCard(const PlayerCardModel& card, double acrossPerTwip, double downPerTwip,
                              const QPixmap* logo) {
  across_ = acrossPerTwip;
  down_ = downPerTwip;
  colourB_ = card.ColourB;
  setGeometry(Pixels(card.Box.Left, card.Box.Top, card.Box.Width, card.Box.Height));
  Fill(Element("PlayerNameLabel"), card.Name);
  Fill(Element("PlayerPositionLabel"), card.Nickname);
  Fill(Element("DefendedLabel"), card.Matchup);
  for (int i = 0; i <= 3; ++i) Fill(Element("PlayerRatingLabel" + std::to_string(i)), card.Identity[i]);
  Fill(Element("PlayerRatingLabel4"), card.RatingsBlock);
  Fill(Element("PlayerRatingLabel5"), card.Badge);
  Fill(Element("PlayerRatingLabel10"), card.CloseBadge);
  for (int i = 0; i <= 4; ++i) Fill(Element("PlayerStatLabel" + std::to_string(i)), card.Stats[i]);
  // Replaces the font Fill chose for this label, so it must follow the loop above: a first line at
  // 14 pixels gives Arial at 13, and never less than 6.
  Element("PlayerStatLabel4")->setFont([&] {
    QFont f = Element("PlayerStatLabel0")->font();
    f.setFamily(QStringLiteral("Arial"));
    f.setPixelSize(std::max(6, f.pixelSize() - 1));
    return f;
  }());
  // Fill leaves alignment alone, so the fifth line keeps the centring from MakeLabel.
  for (int i = 0; i <= 3; ++i) Element("PlayerStatLabel" + std::to_string(i))->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Fill(Element("MouseOverUsageWarningLabel"), card.UsageWarning);

  panel_->setGeometry(Pixels(card.RatingsPanel.Left, card.RatingsPanel.Top, card.RatingsPanel.Width,
                             card.RatingsPanel.Height));
  panel_->setStyleSheet(QStringLiteral("background: %1; border: 1px solid %2;")
                            .arg(Stored(card.ColourA).name(), Stored(card.ColourB).name()));
  panel_->setVisible(card.RatingsPanelVisible);

  const QRect photoRect = Pixels(card.Photo.Left, card.Photo.Top, card.Photo.Width, card.Photo.Height);
  photo_->setGeometry(photoRect);
  photo_->setToolTip(Text(card.PhotoToolTip));
  QPixmap picture = ReadPhoto(card.PhotoFile);
  if (picture.isNull() && !card.PhotoFigure.empty()) picture = StockPicture(card.PhotoFigure + ".png");
  // Set even when no picture was found, so that the previous card's photo does not stay.
  photo_->setPixmap(picture);
  photo_->setVisible(card.PhotoVisible);
  photoFrame_->setGeometry(photoRect);
  photoFrame_->setStyleSheet(QStringLiteral("border: 2px solid %1; background: transparent;").arg(Stored(card.ColourA).name()));
  photoFrame_->setVisible(card.PhotoVisible);

  logo_->setGeometry(Pixels(card.Logo.Left, card.Logo.Top, card.Logo.Width, card.Logo.Height));
  // Without a logo the old pixmap remains in the label, which the next line hides.
  if (logo != nullptr) logo_->setPixmap(*logo);
  logo_->setVisible(card.LogoVisible && logo != nullptr && !logo->isNull());

  // Stacking: the panel behind the block, the badges, warning and logo in front.
  panel_->lower();
  // Each raise puts its widget on top of all the others, so the logo, raised last, ends up in
  // front.
  photoFrame_->raise();
  for (const char* n : {"PlayerRatingLabel5", "PlayerRatingLabel10", "MouseOverUsageWarningLabel"}) Element(n)->raise();
  logo_->raise();
  update();
}

// Call it after SetCard, which sets the photo frame's style and visibility again for each card;
// the back colour lasts until the next call here.
void PlayerCardPanel::SetLook(int32_t backColor, int32_t photoFrameColor, bool photoFrameVisible) {
  back_ = backColor;
  photoFrame_->setStyleSheet(
      QStringLiteral("border: 2px solid %1; background: transparent;").arg(Stored(photoFrameColor).name()));
  photoFrame_->setVisible(photoFrameVisible);
  update();
}

void PlayerCardPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Stored(back_));
  painter.setPen(QPen(Stored(colourB_), 1));
  // A one-pixel pen draws the right and bottom edges at x + width and y + height, so the rectangle
  // is a pixel smaller to keep them inside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace gv

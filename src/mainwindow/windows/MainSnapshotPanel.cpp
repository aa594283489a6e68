/*
 * Puts the SnapshotPanel model, measured in twips, onto child widgets of Picture2.
 * SnapshotGeometryOfWindow measures the laid-out controls for whoever builds the model, and
 * DrawSnapshotPanel copies the finished model onto the widgets. These form a fixed pool that is
 * found again by object name, so MakePools has to run before the drawing code looks a widget up.
 * Later draws reuse the same widgets and hide those the model does not need.
 */
#include "mainwindow/windows/MainSnapshotPanel.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QFrame>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <string>

#include "league/SettingsHooks.h"
#include "mainwindow/SnapshotPanels.h"
#include "platform/ReadableColours.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "platform/qt/StockPictures.h"
#include "platform/qt/TextFit.h"

namespace gv {

namespace {

// Pictures larger than this are not decoded (a damaged or hostile file cannot exhaust memory).
constexpr int LargestPictureSide = 4096;
// Counted in bytes: a file of exactly 16,777,216 still passes, one byte more is refused.
constexpr qint64 LargestPictureFile = 16 * 1024 * 1024;

int Px(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }

// Twips to pixels: edges are converted, not sizes, so labels placed edge to edge in twips
// stay so in pixels.
QRect PixelRect(double left, double top, double width, double height) {
  // At 15 twips to the pixel, a label at 22 with width 22 has its edges at 1 and 3, so it is 2
  // pixels wide and a neighbour starting at 44 begins at 3. Rounding the width by itself would
  // give 1 and leave a gap. A negative extent becomes 0.
  const int l = Px(left), t = Px(top);
  return QRect(l, t, std::max(0, Px(left + width) - l), std::max(0, Px(top + height) - t));
}

// A colour as the league files store it: red in the low byte.
QString ColourName(uint32_t stored) {
  // For example 0x00004080 has red 0x80, green 0x40 and blue 0, which gives "#804000". The top
  // byte is ignored.
  return QColor(static_cast<int>(stored & 0xFF), static_cast<int>((stored >> 8) & 0xFF),
                static_cast<int>((stored >> 16) & 0xFF))
      .name();
}

Qt::Alignment AlignmentOf(int alignment) {
  switch (alignment) {
    case SnapshotRight: return Qt::AlignRight | Qt::AlignVCenter;
    case SnapshotCentre: return Qt::AlignCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

// Looks at direct children only and gives null when there is none of that name and type.
template <class T>
T* Named(QWidget* parent, const QString& name) {
  return parent->findChild<T*>(name, Qt::FindDirectChildrenOnly);
}

QLabel* MakeLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->hide();
  return label;
}

void MakePools(QWidget* picture2) {
  // The whole pool is made in one go, so the presence of this one label stands for all the rest.
  if (Named<QLabel>(picture2, "Llab_1")) return;
  // The frames are made before the labels and pictures because later siblings lie above earlier
  // ones.
  for (int i = 1; i <= SnapshotFramePool; ++i) {
    auto* frame = new QFrame(picture2);
    frame->setObjectName(QString("LeaderBorder_%1").arg(i));
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setStyleSheet(QString("QFrame#LeaderBorder_%1 { border: 1px solid black; background: transparent; }").arg(i));
    frame->hide();
  }
  for (int i = 1; i <= SnapshotLabelPool; ++i) MakeLabel(picture2, QString("Llab_%1").arg(i));
  for (int i = 0; i <= SnapshotPictureLast; ++i) MakeLabel(picture2, QString("LeaderImage_%1").arg(i))->setScaledContents(true);
  for (const char* name : {"TeamLabel", "PlayoffModuleLabel"}) MakeLabel(picture2, name);
  for (const char* name : {"TeamImage", "QbImage"}) MakeLabel(picture2, name)->setScaledContents(true);
  auto* line = new QFrame(picture2);
  line->setObjectName("TeamAccentLine");
  line->hide();
}

void ShowLabel(QLabel* label, const SnapshotLabel& l, double fontSize) {
  label->setText(QString::fromStdString(Cp1252ToUtf8(l.Caption)));
  label->setGeometry(PixelRect(l.Left, l.Top, l.Width, l.Height));
  label->setAlignment(AlignmentOf(l.Alignment));
  QFont font = label->font();
  // Qt does not accept a point size of zero or less, and the size is derived from a label height
  // that may be 0.
  font.setPointSizeF(std::max(1.0, fontSize));
  font.setBold(l.Bold);
  label->setFont(font);
  label->setStyleSheet(QString("QLabel { background-color: %1; color: %2; border: none; padding: 0px; }")
                           .arg(ColourName(l.BackColor), ColourName(ReadableOn(l.ForeColor, l.BackColor))));
}

// Reads a picture file of the data tree, refusing files and pictures beyond the limits.
QPixmap ReadPictureFile(const std::string& file) {
  const auto host = file.empty() ? std::nullopt : MapPath(file);
  if (!host) return {};
  const QString path = QString::fromStdString(host->string());
  // A missing file has size 0 and passes here; it is turned away below, where the reader finds no
  // valid picture size.
  if (QFile(path).size() > LargestPictureFile) return {};
  QImageReader reader(path);
  // Asks the reader for the dimensions before the pixels are decoded, so the side limit applies
  // before memory is taken for the image. A picture whose size cannot be told this way is refused
  // as well.
  const QSize size = reader.size();
  if (!size.isValid() || size.width() > LargestPictureSide || size.height() > LargestPictureSide) return {};
  const QImage image = reader.read();
  return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

void ShowPicture(QLabel* label, const SnapshotPicture& p) {
  label->setGeometry(PixelRect(p.Left, p.Top, p.Width, p.Height));
  label->setToolTip(QString::fromStdString(Cp1252ToUtf8(p.ToolTip)));
  // Drops the former picture first, so a label that ends up hidden holds on to no old image.
  label->setPixmap(QPixmap());
  if (!p.Visible) {
    label->hide();
    return;
  }
  QPixmap picture = ReadPictureFile(p.File);
  // With no file named, the stock picture is tried in any case. With a file that could not be
  // read, it is tried only if the model sets StockWhenFileFails; otherwise the label is hidden.
  if (picture.isNull() && (p.File.empty() || p.StockWhenFileFails)) picture = StockPicture(p.StockName);
  if (picture.isNull()) {
    label->hide();
    return;
  }
  label->setPixmap(picture);
  label->show();
  label->raise();
}

}  // namespace

void MakeSnapshotPanelPools(QWidget* picture2) {
  if (picture2) MakePools(picture2);
}

SnapshotGeometry SnapshotGeometryOfWindow(QWidget* central, QWidget* picture1, QWidget* picture2, QWidget* list) {
  // The layout computed from the central widget supplies every value first, and the controls that
  // exist then overwrite their own. `central` is used unchecked and must not be null, while the
  // other three may be.
  SnapshotGeometry g = SnapshotGeometryOfLayout(central->width() * TwipsPerPixel, central->height() * TwipsPerPixel);
  if (picture2) {
    g.Width = picture2->width() * TwipsPerPixel;
    g.Height = picture2->height() * TwipsPerPixel;
  }
  if (picture1) {
    g.StandingsWidth = picture1->width() * TwipsPerPixel;
    g.StandingsHeight = picture1->height() * TwipsPerPixel;
  }
  if (list) {
    g.ListLeft = list->x() * TwipsPerPixel;
    g.ListTop = list->y() * TwipsPerPixel;
    g.ListHeight = list->height() * TwipsPerPixel;
  }
  return g;
}

void DrawSnapshotPanel(QWidget* picture2) {
  if (!picture2) return;
  MakePools(picture2);
  const SnapshotPanelModel& model = SnapshotPanel;
  // One font size serves the whole panel, taken from the height of the first label: 290 twips give
  // 10 points.
  const double fontSize = model.Labels[1].Height / 29.0;
  for (int i = 1; i <= SnapshotFramePool; ++i) {
    auto* frame = Named<QFrame>(picture2, QString("LeaderBorder_%1").arg(i));
    const SnapshotFrame& f = model.Frames[static_cast<std::size_t>(i)];
    frame->setGeometry(PixelRect(f.Left, f.Top, f.Width, f.Height));
    frame->setVisible(f.Visible);
  }
  std::vector<QLabel*> shown;
  for (int i = 1; i <= SnapshotLabelPool; ++i) {
    auto* label = Named<QLabel>(picture2, QString("Llab_%1").arg(i));
    const SnapshotLabel& l = model.Labels[static_cast<std::size_t>(i)];
    if (i > model.LabelCount) {
      // isHidden asks about the label's own state. isVisible would also be false while a parent is
      // hidden, and the label would then come back with that parent.
      if (!label->isHidden()) label->hide();
      continue;
    }
    ShowLabel(label, l, fontSize);
    label->show();
    shown.push_back(label);
  }
  // Team codes and figures stand in narrow columns side by side: at a size the panel was not
  // drawn for, the whole panel takes a font at which no figure runs under its neighbour.
  FitLabelGroup(shown);
  // The pictures lie above the frames and labels.
  for (int i = 0; i <= SnapshotPictureLast; ++i)
    ShowPicture(Named<QLabel>(picture2, QString("LeaderImage_%1").arg(i)), model.Pictures[static_cast<std::size_t>(i)]);

  auto* title = Named<QLabel>(picture2, "TeamLabel");
  ShowLabel(title, model.TeamLabel, fontSize * 1.2);
  title->setVisible(model.TeamLabel.Visible);
  auto* place = Named<QLabel>(picture2, "PlayoffModuleLabel");
  // Works on a copy, so widening it leaves the model as it was.
  SnapshotLabel placeLook = model.PlayoffModuleLabel;
  placeLook.Width = std::max(placeLook.Width, 3000.0);
  ShowLabel(place, placeLook, fontSize);
  // Takes the size from the text and font, so from here the model decides only where the label's
  // top left corner stands.
  place->adjustSize();
  place->setVisible(model.PlayoffModuleLabel.Visible);
  ShowPicture(Named<QLabel>(picture2, "TeamImage"), model.TeamImage);
  ShowPicture(Named<QLabel>(picture2, "QbImage"), model.QbImage);
  auto* line = Named<QFrame>(picture2, "TeamAccentLine");
  const SnapshotLine& accent = model.TeamAccentLine;
  // The line is a frame one pixel high running from X1 to X2 at Y1. If X2 lies left of X1,
  // PixelRect makes it zero wide.
  line->setGeometry(PixelRect(accent.X1, accent.Y1, accent.X2 - accent.X1, TwipsPerPixel));
  line->setStyleSheet(QString("QFrame#TeamAccentLine { background-color: %1; border: none; }").arg(ColourName(accent.Color)));
  line->setVisible(accent.Visible);
}

}  // namespace gv

/*
 * Shows the box view model as Qt widgets and turns the user's input into calls to the window's
 * handlers. The constructor builds all the widgets once and hidden, and Draw then copies the
 * global BoxView onto them, converting twips to pixels and Windows-1252 text to Unicode. The cells
 * are no widgets: the canvas paints them straight from the model and finds the clicked one by its
 * rectangle. Typed search text goes back into the model, except while Draw itself fills the boxes,
 * which the drawing_ flag marks.
 */
#include "reports/windows/BoxViewControls.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPixmap>
#include <QPushButton>

#include <cmath>

#include "platform/ReadableColours.h"
#include "platform/HostPaths.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "platform/qt/PaintedText.h"
#include "platform/qt/TextFit.h"
#include "reports/BoxView.h"

namespace gv {

namespace {

// Fifteen twips make one pixel, rounded to the nearest: 1950 gives 130, and 100 gives 7 (6.67).
int Px(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }

// The model's colours keep red in the lowest byte: 0xFF8000 means red 0, green 128, blue 255.
// Higher bits are ignored.
QColor Colour(int32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

QString Text(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

// The text colour goes through ReadableOn together with its background, so the shown colour may
// differ from the model's. Without autofill the background colour would not be painted.
void SetColours(QWidget* w, int32_t fore, int32_t back) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, Colour(ReadableOn(fore, back)));
  p.setColor(QPalette::Window, Colour(back));
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

// dy is in pixels and is added after the conversion from twips. Negative sizes become 0.
void Place(QWidget* w, const BoxControl& c, int dy = 0) {
  w->setGeometry(Px(c.Left), Px(c.Top) + dy, std::max(0, Px(c.Width)), std::max(0, Px(c.Height)));
  w->setVisible(c.Visible);
}

// Plain text keeps a caption containing markup characters from being read as rich text. The label
// stays hidden until Draw places it.
QLabel* MakeLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setAutoFillBackground(true);
  label->hide();
  return label;
}

// Qt refuses point sizes of zero or less, so a model without a font size still gets a valid font.
QFont CellFont(double points, bool bold = false) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(std::max(1.0, points));
  font.setBold(bold);
  return font;
}

// The controls of the search panel, in twips: name, caption, left, top, width, height.
struct PanelPart {
  const char* name;
  const char* caption;
  int left, top, width, height;
};
constexpr PanelPart PanelLabels[] = {
    {"Label2", "Off Team", 90, 270, 780, 240},
    {"Label3", "Play Result or Players", 1845, 270, 1950, 240},
    {"Label4", "Formation", 4065, 315, 885, 240},
    {"Label5", "Offensive Play Call", 5295, 315, 1635, 240},
    {"Label8", "Formation", 7380, 315, 870, 240},
    {"Label7", "Coverage", 8460, 315, 810, 240},
    {"Label6", "Defensive Play Call", 9435, 315, 1680, 240},
    {"Label9", "Down", 135, 945, 480, 240},
    {"Label10", "To Go", 540, 1620, 540, 240},
    {"Label11", "-", 765, 1935, 90, 270},
};
struct BoxPlace {
  int left, top, width;
};
// The index is the box number used in BoxSearchText and in the object names, so the order may not
// change. Boxes 0 .. 6 form the top row, 7 .. 12 stand below it in pairs, 13 is under "Down", and
// 14 and 15 stand on either side of the "-". The height is the same for all, 360 twips or 24
// pixels.
constexpr BoxPlace SearchBoxPlaces[16] = {
    {135, 540, 690},   {1800, 540, 2040}, {4140, 585, 735},  {5130, 585, 2040}, {7470, 585, 690},
    {8595, 585, 510},  {9450, 585, 1635}, {1800, 945, 2040}, {1800, 1350, 2040}, {5130, 990, 2040},
    {5130, 1395, 2040}, {9450, 990, 1635}, {9450, 1395, 1635}, {180, 1215, 420},  {180, 1890, 510},
    {900, 1890, 510},
};

}  // namespace

// ---- The canvas ----

BoxCanvas::BoxCanvas(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("BoxPicture"));
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  setMouseTracking(false);
}

// The rectangle is in canvas coordinates, so scrolling does not change it. A number outside 1 ..
// BoxLabelCount gives an empty rectangle, which contains no point.
QRect BoxCanvas::CellRect(int index) const {
  if (index < 1 || index > BoxView.BoxLabelCount) return {};
  const BoxCell& c = BoxView.Cells[static_cast<std::size_t>(index)];
  return QRect(Px(c.Left), Px(c.Top), Px(c.Width), Px(c.Height));
}

// Searches from the last cell down because painting runs upwards: where two cells overlap, the
// click goes to the one drawn on top. Cell numbers start at 1, which leaves 0 free for "none".
int BoxCanvas::CellAt(const QPoint& point) const {
  for (int k = BoxView.BoxLabelCount; k >= 1; --k) {
    const BoxCell& c = BoxView.Cells[static_cast<std::size_t>(k)];
    if (c.Visible && c.Width > 0 && CellRect(k).contains(point)) return k;
  }
  return 0;
}

void BoxCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), Qt::white);
  // A box of many lines gives each line less height than its font's: the font steps down until
  // a line's letters stand inside the lowest cell that holds a text, but never below the
  // readable size.
  QFont font = CellFont(BoxView.BoxLabelFontSize);
  // 0 means that no cell with text has been found yet; the font then keeps the model's size. The
  // search covers the whole pool and not only the part being repainted, or a partial repaint could
  // choose another font size than its surroundings.
  int lowest = 0;
  for (int k = 1; k <= BoxView.BoxLabelCount; ++k) {
    const BoxCell& c = BoxView.Cells[static_cast<std::size_t>(k)];
    if (!c.Visible || c.Width <= 0 || Text(c.Caption).trimmed().isEmpty()) continue;
    const int h = CellRect(k).height();
    if (h > 0 && (lowest == 0 || h < lowest)) lowest = h;
  }
  // Steps down a quarter point at a time and stops before a step that would go under the readable
  // size. A font that starts below that size is left as it is.
  while (lowest > 0 && QFontMetrics(font).height() > lowest && font.pointSizeF() - 0.25 >= ReadableTextPoints())
    font.setPointSizeF(font.pointSizeF() - 0.25);
  painter.setFont(font);
  for (int k = 1; k <= BoxView.BoxLabelCount; ++k) {
    const BoxCell& c = BoxView.Cells[static_cast<std::size_t>(k)];
    if (!c.Visible || c.Width <= 0) continue;
    const QRect r = CellRect(k);
    // Cells outside the area to repaint are skipped, which keeps a small repaint of a large pool
    // cheap.
    if (!r.intersects(event->rect())) continue;
    painter.fillRect(r, Colour(c.BackColor));
    painter.setPen(Colour(c.ForeColor));
    const Qt::Alignment align = c.Align == BoxAlign::Left    ? Qt::AlignLeft
                                : c.Align == BoxAlign::Right ? Qt::AlignRight
                                                             : Qt::AlignHCenter;
    // The text keeps two pixels from the cell's edges where the cell has them to spare: a
    // figure written flush to its column's edge (the totals' averages) would otherwise lose
    // its last digit's edge to the next cell, while a heading as wide as its cell keeps it all.
    const QString caption = Text(c.Caption);
    // In a cell 40 pixels wide, a caption of 36 pixels gets the margins and one of 37 uses the
    // full width.
    const bool room = painter.fontMetrics().horizontalAdvance(caption) + 4 <= r.width();
    DrawPaintedText(painter, room ? r.adjusted(2, 0, -2, 0) : r, static_cast<int>(align | Qt::AlignVCenter), caption);
  }
}

// A right click counts anywhere on the canvas, a left click only on a cell. Accepting the event
// keeps it from going on to the parent widgets.
void BoxCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    if (onRightClick) onRightClick();
  } else if (event->button() == Qt::LeftButton) {
    if (const int k = CellAt(event->position().toPoint()); k && onCellClicked) onCellClicked(k);
  }
  event->accept();
}

// ---- The controls ----

BoxViewControls::BoxViewControls(QWidget* window) : QObject(window), window_(window) {
  // The parent decides how a widget moves. Children of the canvas scroll with the picture,
  // children of background_ stay within the viewport, and children of the window need reservedTop
  // added in Draw. Qt deletes them all with their parents.
  background_ = new QWidget(window);
  background_->setObjectName(QStringLiteral("BackgroundPicture"));
  SetColours(background_, BoxBlack, BoxWhite);
  background_->hide();
  canvas_ = new BoxCanvas(background_);
  // The handler is looked up at the time of the click, so the window can set onCell after
  // construction.
  canvas_->onCellClicked = [this](int k) {
    if (onCell) onCell(k);
  };
  canvas_->onRightClick = [this] {
    if (onRightClick) onRightClick();
  };
  notAvailable_ = MakeLabel(background_, QStringLiteral("NotAvailableLabel"));
  notAvailable_->setAlignment(Qt::AlignCenter);
  notAvailable_->setFont(CellFont(14, true));
  headline_ = MakeLabel(canvas_, QStringLiteral("BoxHeadlineLabel"));
  headline_->setAlignment(Qt::AlignCenter);
  tvm_ = MakeLabel(canvas_, QStringLiteral("TVMimage"));
  for (int i = 1; i <= BoxButtonCount; ++i) {
    QLabel* b = MakeLabel(window, QStringLiteral("BoxButton%1").arg(i));
    b->setAlignment(Qt::AlignCenter);
    b->setFont(CellFont(9, true));
    b->setCursor(Qt::PointingHandCursor);
    // The section buttons are labels and have no click signal; eventFilter catches their mouse
    // presses instead.
    b->installEventFilter(this);
    buttons_[static_cast<std::size_t>(i - 1)] = b;
  }
  for (int i = 1; i <= BoxPhotoCount; ++i) {
    QLabel* photo = MakeLabel(window, QStringLiteral("PlayerImage%1").arg(i));
    // The picture is stretched to the label's size, which comes from the model.
    photo->setScaledContents(true);
    photos_[static_cast<std::size_t>(i - 1)] = photo;
    QLabel* caption = MakeLabel(window, QStringLiteral("PlayerImageLabel%1").arg(i));
    caption->setAlignment(Qt::AlignCenter);
    caption->setFont(CellFont(7));
    photoCaptions_[static_cast<std::size_t>(i - 1)] = caption;
  }
  BuildSearchPanel();

  filmSearchFrame_ = new QFrame(window);
  filmSearchFrame_->setObjectName(QStringLiteral("SearchFrame"));
  filmSearchFrame_->hide();
  filmSearchText_ = new QLineEdit(filmSearchFrame_);
  filmSearchText_->setObjectName(QStringLiteral("SearchText"));
  filmSearchText_->setPlaceholderText(QStringLiteral("Search"));
  connect(filmSearchText_, &QLineEdit::textChanged, this, [this](const QString& text) {
    // textChanged also fires when Draw sets the text, and that must not count as a new search.
    if (drawing_) return;
    BoxView.FilmSearchText = Utf8ToCp1252(text.toStdString());
    if (onFilmSearchChanged) onFilmSearchChanged();
    // Gives the focus back to the box after the handler has run, so that typing can go on.
    filmSearchText_->setFocus();
  });
}

// Builds the search panel as a child of the canvas, so it scrolls with the box picture and takes
// its place from the model without reservedTop.
void BoxViewControls::BuildSearchPanel() {
  searchPanel_ = new QFrame(canvas_);
  searchPanel_->setObjectName(QStringLiteral("BoxSearchFrame"));
  searchPanel_->setFrameShape(QFrame::Box);
  SetColours(searchPanel_, BoxBlack, BoxButtonColour);
  searchPanel_->hide();
  auto* title = new QLabel(QStringLiteral("Search Play-By-Play"), searchPanel_);
  title->setObjectName(QStringLiteral("BoxSearchFrameCaption"));
  title->setGeometry(Px(90), 0, Px(3000), Px(240));
  for (const PanelPart& part : PanelLabels) {
    auto* label = new QLabel(QString::fromLatin1(part.caption), searchPanel_);
    label->setObjectName(QString::fromLatin1(part.name));
    label->setGeometry(Px(part.left), Px(part.top), Px(part.width), Px(part.height));
  }
  for (int b = 0; b < BoxSearchBoxCount; ++b) {
    auto* box = new QLineEdit(searchPanel_);
    box->setObjectName(QStringLiteral("BoxSearchText%1").arg(b));
    const BoxPlace& place = SearchBoxPlaces[b];
    box->setGeometry(Px(place.left), Px(place.top), Px(place.width), Px(360));
    // b is captured by value, so each box keeps writing to its own entry. Typing only stores the
    // text; the search waits for Enter or the Search button.
    connect(box, &QLineEdit::textChanged, this, [this, b](const QString& text) {
      if (!drawing_) BoxView.BoxSearchText[b] = Utf8ToCp1252(text.toStdString());
    });
    connect(box, &QLineEdit::returnPressed, this, [this] {
      if (onSearch) onSearch();
    });
    searchBoxes_[static_cast<std::size_t>(b)] = box;
  }
  clearCommand_ = new QPushButton(QStringLiteral("Clear"), searchPanel_);
  clearCommand_->setObjectName(QStringLiteral("BoxClearCommand"));
  // In a QDialog an auto-default button also answers Enter, which here belongs to the search
  // boxes.
  clearCommand_->setAutoDefault(false);
  clearCommand_->setGeometry(Px(4320), Px(1845), Px(1185), Px(510));
  connect(clearCommand_, &QPushButton::clicked, this, [this] {
    if (onClear) onClear();
  });
  searchCommand_ = new QPushButton(QStringLiteral("Search"), searchPanel_);
  searchCommand_->setObjectName(QStringLiteral("BoxSearchCommand"));
  searchCommand_->setAutoDefault(false);
  searchCommand_->setGeometry(Px(5805), Px(1845), Px(1185), Px(510));
  connect(searchCommand_, &QPushButton::clicked, this, [this] {
    if (onSearch) onSearch();
  });
}

// A press on a section button is consumed whichever mouse button made it, but only the left one
// calls onButton. Other events take the normal path.
bool BoxViewControls::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    const auto* press = static_cast<QMouseEvent*>(event);
    for (int i = 1; i <= BoxButtonCount; ++i)
      if (watched == Button(i)) {
        if (press->button() == Qt::LeftButton && onButton) onButton(i);
        return true;
      }
  }
  return QObject::eventFilter(watched, event);
}

// Safe to repeat after any change of the model, since it sets every control anew. drawing_ stays
// true throughout to silence the text boxes' signals, so each way out has to reset it, or typing
// would no longer reach the model.
void BoxViewControls::Draw(bool shown, int reservedTop) {
  drawing_ = true;
  const BoxViewState& V = BoxView;
  if (!shown) {
    // Hiding the background also hides what lies inside it: canvas, headline, search panel and
    // "Not Available". The controls parented to the window have to be hidden one by one.
    background_->hide();
    for (QLabel* b : buttons_) b->hide();
    for (QLabel* p : photos_) p->hide();
    for (QLabel* c : photoCaptions_) c->hide();
    filmSearchFrame_->hide();
    drawing_ = false;
    return;
  }
  Place(background_, V.Background, reservedTop);
  background_->raise();
  // The canvas may be larger than the background, which clips it. Scrolling is a change of
  // BoxPictureTop: -150 twips moves the picture up 10 pixels.
  canvas_->setGeometry(0, Px(V.BoxPictureTop), Px(V.BoxPictureWidth), Px(V.BoxPictureHeight));
  canvas_->show();
  // The cells live in the model, so Qt cannot notice their changes; the repaint has to be asked
  // for.
  canvas_->update();

  for (int i = 1; i <= BoxButtonCount; ++i) {
    // The model's buttons are numbered from 1, while buttons_ starts at 0; Button(i) makes up the
    // difference.
    const BoxControl& c = V.Buttons[i];
    QLabel* b = Button(i);
    b->setText(Text(c.Caption));
    SetColours(b, c.ForeColor, c.BackColor);
    Place(b, c, reservedTop);
    // Raised after the background, or the background would cover the buttons where they overlap.
    b->raise();
  }

  headline_->setText(Text(V.Headline.Caption));
  headline_->setFont(CellFont(V.HeadlineFontSize, true));
  SetColours(headline_, V.Headline.ForeColor, V.Headline.BackColor);
  Place(headline_, V.Headline);

  notAvailable_->setText(Text(V.NotAvailable.Caption));
  Place(notAvailable_, V.NotAvailable);
  notAvailable_->raise();

  Place(searchPanel_, V.SearchPanel);
  // Only a differing text is set, because setText moves the cursor to the end and would disturb
  // someone typing in the middle.
  for (int b = 0; b < BoxSearchBoxCount; ++b)
    if (SearchBox(b)->text() != Text(V.BoxSearchText[b])) SearchBox(b)->setText(Text(V.BoxSearchText[b]));

  Place(filmSearchFrame_, V.FilmSearchFrame, reservedTop);
  filmSearchText_->setGeometry(0, 0, filmSearchFrame_->width(), filmSearchFrame_->height());
  if (filmSearchText_->text() != Text(V.FilmSearchText)) filmSearchText_->setText(Text(V.FilmSearchText));
  if (V.FilmSearchFrame.Visible) filmSearchFrame_->raise();

  // The bottom picture's figure comes from the media set; the view only keeps its place.
  Place(tvm_, V.Tvm);

  for (int i = 1; i <= BoxPhotoCount; ++i) {
    const BoxPhoto& p = V.Photos[i];
    QLabel* photo = Photo(i);
    // Starts empty on every draw, so a photo without a file, or with one that cannot be found or
    // loaded, clears the previous player's picture.
    QPixmap picture;
    if (!p.File.empty())
      if (const auto host = MapPath(p.File)) picture.load(QString::fromStdString(host->string()));
    photo->setPixmap(picture);
    photo->setProperty("stockImage", QString::fromStdString(p.StockImage));
    photo->setGeometry(Px(p.Left), Px(p.Top) + reservedTop, Px(p.Width), Px(p.Height));
    photo->setVisible(p.Shown);
    if (p.Shown) photo->raise();
    QLabel* caption = PhotoCaption(i);
    // The model breaks caption lines with a carriage return, and the label needs a newline.
    caption->setText(Text(Replace(p.Caption.Caption, "\r", "\n")));
    SetColours(caption, p.Caption.ForeColor, p.Caption.BackColor);
    Place(caption, p.Caption, reservedTop);
    if (p.Caption.Visible) caption->raise();
  }
  drawing_ = false;
}

}  // namespace gv

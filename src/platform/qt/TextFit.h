#pragma once
// Fonts that fit their boxes: a panel drawn at a size the design did not foresee keeps every
// text whole by taking a smaller font, never by cutting the text.
#include <QFont>
#include <QString>

#include <vector>

class QAbstractButton;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QWidget;

namespace gv {

// The smallest height, in pixels, of the font a window draws a text in: what the main window's
// panels use for their body text on a 1280 x 800 screen. A text that does not fit at it takes
// more room, a shorter form or a second line, never a smaller font.
int ReadableTextPixels();
// The same as a point size on the screen: the least size every fitting below keeps to.
double ReadableTextPoints();

// The largest point size, at most `font`'s and a quarter point at a time below it, at which
// `text` (its lines broken at '\n') fits `width` x `height` pixels (a height of 0 is not
// checked). Never below ReadableTextPoints().
double FittingPointSize(const QFont& font, const QString& text, int width, int height = 0);

// Gives every label of the group one point size, the largest at which each label's text fits
// its box (its margins left out). Labels that wrap or show a picture keep their fonts.
void FitLabelGroup(const std::vector<QLabel*>& labels);

// The same for one label on its own.
void FitLabelText(QLabel& label);

// The same for a label part of whose box lies beyond its parent's: the text keeps whole in the
// part the parent shows (a parent not yet given a size does not count).
void FitLabelTextInParent(QLabel& label);

// The width a push button's, check box's or radio button's caption takes in `font` with the
// room its style keeps around it: a push button's bevel and margins, an indicator and the gap
// after it.
int ButtonCaptionWidth(const QAbstractButton& button, const QFont& font);

// The height a caption's letters take in `font`: its ascent and descent, less the pixel at the
// top and the bottom no letter of a caption reaches.
int CaptionLettersHeight(const QFont& font);

// A button whose caption, with its style's margins or indicator, is wider than the button, or
// whose letters are taller than it, takes the largest smaller font (in quarter points, never
// below `smallest` nor the readable size) in which the caption is shown whole. The fitting starts from `from` when
// given (the font the window designs the button in, so a button fitted small once takes its
// whole font again when its box grows), else from the button's present font.
void FitButtonCaption(QAbstractButton& button, double smallest = 5, const QFont* from = nullptr);

// A push button tall enough for two lines whose caption is wider than the button shows it on
// two lines, broken at the blank (or after the backslash) that leaves the shorter widest line,
// as a button of the older toolkit wrapped its caption.
void WrapButtonCaption(QPushButton& button);

// The fitting above for whatever `widget` is: a push button's caption wraps or takes a smaller
// font, a check box's or option's caption and a label's text (as much as its parent shows)
// take a smaller font where they would be cut. Other widgets are left as they are.
void FitShownText(QWidget& widget);

// The font the window gave `widget`, which the fittings here start from: remembered at the first
// fitting, and taken afresh once the window has set a font other than the one fitted last.
QFont FontBeforeFitting(QWidget& widget);
// Remembers `widget`'s present font as the one fitted last.
void NoteFittedFont(QWidget& widget);

// A folder list's path over the list: `path` shown whole in `label` at `top` of its parent,
// `width` across, in the label's font, on as many lines as it needs (broken after its
// backslashes) instead of a smaller font. Returns the height the label takes, at least
// `lineHeight`.
int ShowPathOnLines(QLabel& label, const QString& path, int width, int lineHeight);

// Shows `text` in the label, fitted from the font the window gave it (not from one fitted to an
// earlier, longer text), as FitShownText fits it.
void SetFittedText(QLabel& label, const QString& text);

// A label that wraps its text whose lines are taller than it (or a word wider) takes the largest
// smaller font, a quarter point at a time, at which its lines fit.
void FitWrappedLabel(QLabel& label);

// A drop-down list given its size whose widest entry (a rule of hyphens aside) is wider than its
// closed box, or whose letters are taller than it, takes the largest smaller font, fitted from
// the font it had when first fitted, at which every entry shows whole. It is fitted again each
// time it is given another size (a layout sizes it after its entries are set).
void FitComboItems(QComboBox& box);

// A list whose widest item is wider than its view takes the largest smaller font at which every
// item shows whole (the sizes as FittingPointSize gives them).
void FitListItems(QListWidget& list);

class GridData;

// Gives the table the largest font, at most its own, at which every heading cell (the fixed
// rows) shows its whole text in its column: a narrow column would otherwise end it in "...".
void FitGridHeadings(QTableWidget& table, const GridData& data);

// The pixels each column of the table needs to show its widest text whole in its font, the
// cell's margins on both sides and the grid's line included (0 for a column without text).
std::vector<int> GridColumnNeeds(const QTableWidget& table);

// Column widths that show every text whole within `room` pixels: the planned widths while every
// column's text fits and they add up to no more than the room; otherwise each column gets what
// its text needs and what is left of the room is shared in the planned proportions. When the
// texts need more than the room the widths are what they need (`fits` false).
std::vector<int> FitColumnWidths(const std::vector<int>& planned, const std::vector<int>& needs, int room,
                                 bool* fits = nullptr);

// Gives the table's columns widths that show every text whole within `room` pixels (the
// planned widths' sum when 0), taking a smaller font, never below `smallest` points nor the readable size, while
// the texts need more than the room. True when every text fits.
bool FitGridColumns(QTableWidget& table, const std::vector<int>& planned, int room, double smallest);

}  // namespace gv

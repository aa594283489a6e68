#pragma once
// Fonts that fit their boxes: a panel drawn at a size the design did not foresee keeps every
// text whole by taking a smaller font, never by cutting the text.
#include <QFont>
#include <QString>

#include <vector>

class QLabel;
class QTableWidget;

namespace gv {

// The largest point size, at most `font`'s, at which `text` fits `width` x `height` pixels
// (a height of 0 is not checked). Never below 4 points.
double FittingPointSize(const QFont& font, const QString& text, int width, int height = 0);

// Gives every label of the group one point size, the largest at which each label's text fits
// its box (its margins left out). Labels that wrap or show a picture keep their fonts.
void FitLabelGroup(const std::vector<QLabel*>& labels);

// The same for one label on its own.
void FitLabelText(QLabel& label);

class GridData;

// Gives the table the largest font, at most its own, at which every heading cell (the fixed
// rows) shows its whole text in its column: a narrow column would otherwise end it in "...".
void FitGridHeadings(QTableWidget& table, const GridData& data);

}  // namespace gv

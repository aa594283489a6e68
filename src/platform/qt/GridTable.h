#pragma once
// Shows a GridData in a QTableWidget: texts, column widths and row heights (twips, 0 hides),
// header and cell colours, bold cells and the current cell. Every window that draws a grid of
// the core goes through here, so a grid looks and hides alike everywhere.
#include <QColor>
#include <cstdint>

#include "league/SettingsHooks.h"

class QTableWidget;
class QWidget;

namespace gv {

class GridData;

// The grids' name for the one twips-to-pixel conversion.
constexpr double GridTwipsPerPixel = TwipsPerPixel;

// A stored colour (red in the low byte) as Qt's; -1 gives an invalid colour.
QColor GridStoredColor(int32_t color);

// Fills `table` from `data`; widths and heights are multiplied by the scales before they become
// pixels. Signals of the table are blocked while it fills, so no handler runs.
void ShowGridData(QTableWidget& table, const GridData& data, double scaleX = 1.0, double scaleY = 1.0);

// A read-only table without Qt's own headers (the grid's fixed rows are its headers).
QTableWidget* MakeGridTable(QWidget* parent);

}  // namespace gv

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

// The rule of platform/ReadableColours.h for Qt's colours: `text` when it reads on `back`,
// otherwise black or white, whichever stands farther from `back`; an invalid colour is kept.
QColor ReadableOn(const QColor& text, const QColor& back);

// The colour a text drawn without a background of its own stands on inside `holder`: the
// background of the nearest widget, from `holder` up, that fills its own (a picture's mean
// colour), else the window's.
QColor ShownBackground(const QWidget& holder);

// Fills `table` from `data`; widths and heights are multiplied by the scales before they become
// pixels. Signals of the table are blocked while it fills, so no handler runs. The texts are
// the league's (Windows-1252) and are shown as such; a cell whose text colour stands too close
// to its background is drawn in black or white (ReadableOn).
void ShowGridData(QTableWidget& table, const GridData& data, double scaleX = 1.0, double scaleY = 1.0);

// Gives the area of `table` outside its cells the stored colour `backdrop` (-1: the table's
// own), while every cell keeps its own background or the ordinary cells' white; each cell's
// text stays readable on what it is drawn on. Called after ShowGridData.
void ShowGridBackdrop(QTableWidget& table, int32_t backdrop);

// A read-only table without Qt's own headers (the grid's fixed rows are its headers).
QTableWidget* MakeGridTable(QWidget* parent);

}  // namespace gv

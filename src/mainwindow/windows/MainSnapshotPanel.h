#pragma once
// Draws the snapshot panel model (mainwindow/SnapshotPanels.h) into the main window's right
// panel Picture2: the label pool Llab, the frames LeaderBorder, the pictures LeaderImage and
// the one-team controls TeamImage, TeamLabel, TeamAccentLine, PlayoffModuleLabel and QbImage.
class QWidget;

namespace gv {

struct SnapshotGeometry;

// The panel's sizes from the window's controls as they are laid out now.
SnapshotGeometry SnapshotGeometryOfWindow(QWidget* central, QWidget* picture1, QWidget* picture2, QWidget* list);

// Makes the pools of `picture2` once (see DrawSnapshotPanel), so their labels can take clicks
// before the first panel is drawn.
void MakeSnapshotPanelPools(QWidget* picture2);

// Shows SnapshotPanel in `picture2`, making the pools the first time (objects "Llab_1" ..
// "Llab_1000", "LeaderBorder_1" .. "LeaderBorder_30", "LeaderImage_0" .. "LeaderImage_16").
// Photos and logos are read by their data-tree path; an unreadable photo gives the stock
// figure when the model asks for it, an unreadable logo stays hidden.
void DrawSnapshotPanel(QWidget* picture2);

}  // namespace gv

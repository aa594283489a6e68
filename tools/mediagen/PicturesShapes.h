#pragma once
// Shapes more than one picture draws: the neutral helmet and a plain player figure.
#include <QColor>
#include <QPainter>
#include <QRectF>

namespace mediagen {

// A helmet in side view filling `box`, facing right unless `facingLeft`.
void DrawHelmet(QPainter& p, const QRectF& box, QColor shell, QColor mask, QColor stripe, bool facingLeft = false);

// A figure's pose: angles in degrees from straight down (positive swings forward, to the
// right), the body's lean, and what the figure holds.
struct Pose {
  double leftArm = 20, rightArm = -20;
  double leftLeg = 12, rightLeg = -12;
  double lean = 0;
  bool ball = false;       // a ball in the right hand
  bool crouch = false;     // a lineman's stance
};

// A player (or, with `referee`, a referee in stripes) inside `box`.
void DrawFigure(QPainter& p, const QRectF& box, const Pose& pose, QColor jersey, QColor pants, bool referee = false);

}  // namespace mediagen

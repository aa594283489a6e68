/*
 * Draws a helmet and a player or referee figure as vector shapes on a painter the caller owns.
 * Both drawing functions save the painter, move and scale it so that fixed design units land in
 * the given box, and restore it at the end. The figure is a chain of joints: hip first, then neck,
 * shoulders, knees and hands, worked out from the pose's angles. It paints from legs to body to
 * arms to head, so later parts cover earlier ones, and a player's head is handed to the helmet
 * routine.
 */
#include "PicturesShapes.h"

#include <QPainterPath>
#include <QtMath>

namespace mediagen {

void DrawHelmet(QPainter& p, const QRectF& box, QColor shell, QColor mask, QColor stripe, bool facingLeft) {
  p.save();
  p.translate(box.center());
  // The shape is laid out in 100 units around the origin, and the shorter side sets the scale: a
  // box of 50 by 80 gives 0.5.
  const double s = std::min(box.width(), box.height()) / 100.0;
  // A negative x scale mirrors the helmet in place, because the origin already sits at the box's
  // centre.
  p.scale(facingLeft ? -s : s, s);
  // The shell: a dome with the ear flap down the back.
  QPainterPath dome;
  dome.moveTo(-40, 28);
  dome.cubicTo(-52, -10, -30, -44, 4, -44);
  dome.cubicTo(34, -44, 46, -20, 44, 4);
  dome.lineTo(26, 6);
  dome.lineTo(22, 26);
  dome.cubicTo(8, 34, -20, 36, -40, 28);
  dome.closeSubpath();
  p.setPen(QPen(shell.darker(170), 3));
  p.setBrush(shell);
  p.drawPath(dome);
  // The stripe over the crown.
  QPainterPath band;
  band.moveTo(-38, -14);
  band.cubicTo(-30, -40, 0, -46, 30, -34);
  p.setPen(QPen(stripe, 7, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(band);
  // The ear hole and the face mask.
  p.setPen(QPen(shell.darker(200), 2));
  p.setBrush(shell.darker(140));
  p.drawEllipse(QPointF(-6, 8), 7, 7);
  p.setPen(QPen(mask, 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(26, 0), QPointF(50, 2));
  p.drawLine(QPointF(24, 16), QPointF(48, 18));
  p.drawLine(QPointF(48, 0), QPointF(46, 30));
  p.drawLine(QPointF(36, 1), QPointF(34, 30));
  p.drawLine(QPointF(22, 30), QPointF(46, 30));
  p.restore();
}

namespace {

// The point `length` away from `from`. With y growing downwards, 0 degrees is straight down, 90 is
// to the right and 180 is straight up.
QPointF Swing(QPointF from, double length, double degrees) {
  const double r = qDegreesToRadians(degrees);
  return from + QPointF(length * std::sin(r), length * std::cos(r));
}

}  // namespace

void DrawFigure(QPainter& p, const QRectF& box, const Pose& pose, QColor jersey, QColor pants, bool referee) {
  p.save();
  p.translate(box.center().x(), box.top());
  // The figure is 200 units tall and the origin is the top middle of the box; the width has no
  // part in the scale.
  const double s = box.height() / 200.0;
  p.scale(s, s);
  const double drop = pose.crouch ? 30 : 0;
  const QPointF hip(0, 112 + drop * 0.5);
  // Measured from straight up, so a positive lean tips right. Upright, the hip is at y 112 and the
  // neck at 50; crouched, the hip sinks to 127 and the torso shortens to 50 units, tipped 40
  // degrees further.
  const QPointF neck = Swing(hip, 62 - drop * 0.4, 180 - pose.lean - (pose.crouch ? 40 : 0));
  const QPointF shoulderL = neck + QPointF(-14, 6), shoulderR = neck + QPointF(14, 6);
  const QColor skin(214, 170, 130), outline(40, 40, 40);
  const double limb = 13;
  // Legs.
  p.setPen(QPen(pants, limb, Qt::SolidLine, Qt::RoundCap));
  for (double angle : {pose.leftLeg, pose.rightLeg}) {
    const QPointF knee = Swing(hip, 40, angle + (pose.crouch ? 35 : 0));
    // The shin takes 0.4 of the leg's angle, so it hangs straighter than the thigh.
    const QPointF foot = Swing(knee, 40 - drop * 0.2, angle * 0.4);
    p.drawLine(hip, knee);
    p.setPen(QPen(referee ? QColor(20, 20, 20) : pants, limb, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(knee, foot);
    p.setPen(QPen(QColor(20, 20, 20), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(foot, foot + QPointF(10, 0));
    // The shin and shoe changed the pen, and the next leg's thigh needs the trousers' colour
    // again.
    p.setPen(QPen(pants, limb, Qt::SolidLine, Qt::RoundCap));
  }
  // Body: a jersey, striped for a referee.
  QPainterPath body;
  body.moveTo(shoulderL);
  body.lineTo(shoulderR);
  body.lineTo(hip + QPointF(11, 0));
  body.lineTo(hip + QPointF(-11, 0));
  body.closeSubpath();
  p.setPen(QPen(outline, 2));
  p.setBrush(referee ? QColor(245, 245, 245) : jersey);
  p.drawPath(body);
  if (referee) {
    p.save();
    // The stripes run the full height and the clip trims them to the jersey. The inner save and
    // restore end the clip before the arms and head are drawn outside it.
    p.setClipPath(body);
    p.setPen(QPen(QColor(15, 15, 15), 5));
    for (int x = -30; x <= 30; x += 10) p.drawLine(QPointF(hip.x() + x, 0), QPointF(hip.x() + x, 200));
    p.restore();
  }
  // Arms, with the hands.
  for (int side = 0; side < 2; ++side) {
    const QPointF shoulder = side == 0 ? shoulderL : shoulderR;
    const double angle = side == 0 ? pose.leftArm : pose.rightArm;
    const QPointF elbow = Swing(shoulder, 30, angle);
    const QPointF hand = Swing(elbow, 28, angle);
    p.setPen(QPen(referee ? QColor(245, 245, 245) : jersey, limb - 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(shoulder, elbow);
    p.setPen(QPen(skin, limb - 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(elbow, hand);
    if (side == 1 && pose.ball) {
      p.setPen(QPen(QColor(60, 30, 10), 2));
      p.setBrush(QColor(140, 70, 30));
      p.drawEllipse(hand, 11, 7);
    }
  }
  // Head: a helmet for a player, a cap for a referee.
  const QPointF head = neck + QPointF(0, -18);
  if (referee) {
    p.setPen(QPen(outline, 2));
    p.setBrush(skin);
    p.drawEllipse(head, 14, 16);
    p.setBrush(Qt::black);
    // Qt counts these angles in sixteenths of a degree, so this is the upper half of the ellipse.
    p.drawChord(QRectF(head.x() - 15, head.y() - 18, 30, 20), 0, 180 * 16);
    p.drawRect(QRectF(head.x(), head.y() - 9, 20, 4));
  } else {
    DrawHelmet(p, QRectF(head.x() - 22, head.y() - 22, 44, 44), jersey.darker(110), QColor(200, 200, 200),
               QColor(240, 240, 240));
  }
  p.restore();
}

}  // namespace mediagen

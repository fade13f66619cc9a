/*
 * Places a set of shapes as one block. It unites their rectangles, derives one scale and one
 * margin from the first shape's available area, and then writes a new offset and size to each
 * shape. The reckoning is done in twips, while the shapes' own properties are in EMU, so values
 * are converted on the way in and out. All rectangles are read before the first shape is changed,
 * because the union must rest on the old places.
 */
#include "drawing/finish/fit_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <QRectF>

#include "drawing/host_shapes.h"
#include "platform/lum/drawing/abstract_shape.h"
#include "values/twips.h"

namespace inlet {
namespace {

constexpr double kMargin = 283;  // twips: half a centimetre
constexpr double kNegligible = 1e-12;

/// The bounds of a rectangle turned about the origin. Quarter and half turns are exact, and a turn
/// whose sine is negligible only scales the rectangle, or leaves it as it is.
QRectF GetRotatedBounds(const QRectF& rectangle, double degrees) {
  double sine = 0;
  double cosine = 0;
  if (degrees == 0) {
    return rectangle;
  } else if (degrees == 90 || degrees == -270) {
    sine = 1;
  } else if (degrees == 270 || degrees == -90) {
    sine = -1;
  } else if (degrees == 180) {
    cosine = -1;
  } else {
    const double radians = degrees * (std::numbers::pi / 180);
    sine = std::sin(radians);
    cosine = std::cos(radians);
  }

  if (std::abs(sine) <= kNegligible) {
    // A turn of 360 degrees gives a sine of about -2.4e-16 instead of 0 and ends here.
    if (std::abs(cosine - 1) <= kNegligible) return rectangle;
    double x = cosine * rectangle.x();
    double y = cosine * rectangle.y();
    double width = cosine * rectangle.width();
    double height = cosine * rectangle.height();
    // A half turn makes the sides negative: x 10 and width 20 become -10 and -20, then -30 and 20.
    if (width < 0) x -= width = -width;
    if (height < 0) y -= height = -height;
    return {x, y, width, height};
  }

  const std::array corners{rectangle.topLeft(), rectangle.topRight(), rectangle.bottomRight(),
                           rectangle.bottomLeft()};
  // The bounds start from a turned corner; starting from zero would draw the origin into them.
  QPointF least = {cosine * corners[0].x() - sine * corners[0].y(),
                   sine * corners[0].x() + cosine * corners[0].y()};
  QPointF most = least;
  for (const QPointF& corner : std::span(corners).subspan(1)) {
    const QPointF turned(cosine * corner.x() - sine * corner.y(),
                         sine * corner.x() + cosine * corner.y());
    least = {std::min(least.x(), turned.x()), std::min(least.y(), turned.y())};
    most = {std::max(most.x(), turned.x()), std::max(most.y(), turned.y())};
  }
  return {least, most};
}

QRectF MakeRectFromEdges(drawing::AbstractShape& shape) {
  ShapeRect edges;
  GetHostInterface(shape).GetRectValue(edges);
  return {QPointF(edges.left, edges.top), QPointF(edges.right, edges.bottom)};
}

/// A shape without extent along an axis fits at any scale.
double ScaleToFit(double room, double extent) { return extent > 0 ? room / extent : 1; }

/// Moves a rectangle so that, rotated, its bounds start where it did itself. Where those bounds
/// would leave the area, it gives up its margin.
void MakeRoomForRotation(QRectF& rectangle, double degrees, QSizeF area, double margin) {
  // The bounds are turned about the origin, so they are moved back onto the rectangle's centre.
  // For 200 by 100 at (0, 0) and 90 degrees they become 100 by 200 at (50, -50). The overhang is
  // then (-50, 50), which is where the rectangle goes.
  QRectF bounds = GetRotatedBounds(rectangle, degrees);
  bounds.moveCenter(rectangle.center());
  const QPointF overhang(std::trunc(rectangle.x() - bounds.x()),
                         std::trunc(rectangle.y() - bounds.y()));
  bounds.translate(overhang);
  if (bounds.right() > area.width()) rectangle.translate(-margin, 0);
  if (bounds.bottom() > area.height()) rectangle.translate(0, -margin);
  rectangle.translate(overhang);
}

}  // namespace

void FitShapesToPage(std::span<drawing::AbstractShape* const> shapes) {
  if (shapes.empty()) return;
  std::vector<QRectF> rectangles;
  QRectF all;
  for (drawing::AbstractShape* shape : shapes) {
    all |= rectangles.emplace_back(MakeRectFromEdges(*shape));
  }

  const drawing::Size room = shapes.front()->availableArea();
  const QSizeF area(room.width / kEmuPerTwip, room.height / kEmuPerTwip);
  // An area of 9000 by 12000 and a union of 12000 by 6000 give 0.75, 2 and 1, hence 0.75. The 1
  // keeps small shapes from growing.
  const double scale = std::min(
      {ScaleToFit(area.width(), all.width()), ScaleToFit(area.height(), all.height()), 1.0});
  // Where this holds, the scale is 1, so the margin is not shrunk with the shapes below.
  const bool hasRoom =
      area.width() > all.width() + kMargin && area.height() > all.height() + kMargin;
  const double margin = hasRoom ? kMargin : 0;

  for (size_t i = 0; i < shapes.size(); ++i) {
    drawing::ShapeProperties& properties = shapes[i]->properties();
    const QRectF moved = rectangles[i].translated(margin - all.left(), margin - all.top());
    QRectF placed(moved.topLeft() * scale, moved.size() * scale);
    const double rotation = properties.rotation.value_or(drawing::Angle{}).value;
    MakeRoomForRotation(placed, rotation / drawing::kDegree, area, margin);
    properties.offset = {TwipsToEmu(placed.x()), TwipsToEmu(placed.y())};
    properties.size = {TwipsToEmu(placed.width()), TwipsToEmu(placed.height())};
  }
}

}  // namespace inlet

#include "drawing/finish/fit_shapes.h"

#include <algorithm>

#include <QRectF>
#include <QTransform>

#include "drawing/host_shapes.h"
#include "platform/lum/drawing/abstract_shape.h"
#include "values/twips.h"

namespace inlet {
namespace {

constexpr double kMargin = 283;  // twips: half a centimetre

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
  QRectF bounds = QTransform().rotate(degrees).mapRect(rectangle);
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
  const double scale = std::min(
      {ScaleToFit(area.width(), all.width()), ScaleToFit(area.height(), all.height()), 1.0});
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

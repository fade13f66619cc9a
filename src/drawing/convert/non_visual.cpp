#include "drawing/convert/non_visual.h"

#include "drawing/convert/assign.h"
#include "drawing/dml_callback.h"
#include "platform/lum/drawing/abstract_shape.h"

namespace inlet {
namespace {

using enum drawing::ShapeLock;
using drawing::AbstractShape;

// The locks that each kind of element can set.
constexpr std::array kFrameLocks{NoGroup, NoSelect, NoChangeAspect, NoMove, NoResize};
constexpr std::array kOutlineLocks{NoRotate, NoEditPoints, NoAdjustHandles, NoChangeArrowheads,
                                   NoChangeShapeType};

/// Sets those of the listed locks that the source states.
template <class... Lists>
void ApplyLocks(const drawing::ShapeLocks& source, AbstractShape& shape, const Lists&... lists) {
  const auto apply = [&](std::span<const drawing::ShapeLock> locks) {
    for (const drawing::ShapeLock lock : locks) {
      if (const auto on = source.lock(lock)) shape.properties().locks.setLock(lock, *on);
    }
  };
  (apply(lists), ...);
}

void ConvertShapeHyperlink(const dml::Hyperlink& source, drawing::ShapeProperties& target) {
  if (source.target.empty()) return;
  const size_t hash = source.target.rfind(u'#');
  drawing::ShapeHyperlink link{source.target.substr(0, hash)};
  if (hash != WStr::npos) link.subAddress = source.target.substr(hash + 1);
  if (!source.tooltip.empty()) link.screenTip = source.tooltip;
  target.hyperlink = std::move(link);
  target.button = true;
}

}  // namespace

void ConvertNonVisualProps(const dml::NvDrawingPr& source, AbstractShape& shape,
                           INDgDmlCallback& callback) {
  callback.RegisterShape(shape, source.id);
  if (const auto hostShape = Query<INTxHostShape>(&shape)) hostShape->SetName(source.name);

  drawing::ShapeProperties& target = shape.properties();
  Assign(target.description, source.description);
  Assign(target.hidden, source.hidden);
  Assign(target.title, source.title);
  if (source.clickHyperlink) ConvertShapeHyperlink(*source.clickHyperlink, target);
}

void ApplySpLocks(const dml::NvShapeDrawingPr& source, AbstractShape& shape) {
  ApplyLocks(source.locks, shape, kFrameLocks, kOutlineLocks, std::array{NoTextEdit});
  Assign(shape.properties().textBox, source.textBox);
}

void ApplyPicLocks(const dml::NvPictureDrawingPr& source, AbstractShape& shape) {
  ApplyLocks(source.locks, shape, kFrameLocks, kOutlineLocks, std::array{NoCrop});
  Assign(shape.properties().preferRelativeResize, source.preferRelativeResize);
}

void ApplyCxnSpLocks(const dml::NvCxnShapeDrawingPr& source, AbstractShape& shape) {
  ApplyLocks(source.locks, shape, kFrameLocks, kOutlineLocks);
  drawing::ShapeProperties& target = shape.properties();
  if (source.start)
    target.startConnection = drawing::ConnectionInfo{source.start->id, source.start->index};
  if (source.end) target.endConnection = drawing::ConnectionInfo{source.end->id, source.end->index};
}

void ApplyGrpSpLocks(const dml::NvGroupShapeDrawingPr& source, AbstractShape& shape) {
  ApplyLocks(source.locks, shape, kFrameLocks, std::array{NoRotate});
}

void ApplyGraphicFrameLocks(const dml::NvGraphicFrameDrawingPr& source, AbstractShape& shape) {
  ApplyLocks(source.locks, shape, kFrameLocks, std::array{NoDrilldown});
}

void ApplyDrawingFrameLocks(const dml::NvGraphicFrameDrawingPr& source, AbstractShape& shape) {
  ApplyLocks(source.locks, shape, kFrameLocks);
}

}  // namespace inlet

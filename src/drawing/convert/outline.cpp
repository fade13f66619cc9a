#include "drawing/convert/outline.h"

#include "drawing/convert/fill.h"

namespace inlet {
namespace {

std::vector<double> ConvertCustomDash(const std::vector<dml::DashStop>& stops) {
  std::vector<double> lengths;
  for (const dml::DashStop& stop : stops) lengths.insert(lengths.end(), {stop.dash, stop.space});
  return lengths;
}

}  // namespace

drawing::Outline ConvertDmlOutline(const dml::Line& source, INDmlPictureSource* helper) {
  drawing::Outline outline{.width = source.width,
                           .endingCap = source.cap,
                           .compoundLine = source.compound,
                           .alignment = source.alignment,
                           .joinType = source.join,
                           .headEnd = source.headEnd,
                           .tailEnd = source.tailEnd};
  if (source.fill) outline.fill = NDmlFillConverter(helper).ConvertDmlFill(*source.fill);
  if (const auto* preset = std::get_if<drawing::LineDashType>(&source.dash)) {
    outline.dashType = *preset;
  }
  if (const auto* stops = std::get_if<std::vector<dml::DashStop>>(&source.dash)) {
    outline.customDash = ConvertCustomDash(*stops);
  }
  if (source.join == drawing::LineJoinType::Miter) outline.miterLimit = source.miterLimit;
  return outline;
}

}  // namespace inlet

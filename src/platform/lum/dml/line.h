// An outline (a:ln) as it is parsed.
#pragma once

#include "platform/lum/dml/fill.h"
#include "platform/lum/drawing/outline.h"

namespace inlet::dml {

struct DashStop {
  double dash = 0;
  double space = 0;
};

struct Line {
  std::optional<uint32_t> width;
  std::optional<drawing::LineCap> cap;
  std::optional<drawing::CompoundLine> compound;
  std::optional<drawing::PenAlignment> alignment;
  std::unique_ptr<Fill> fill;
  std::variant<std::monostate, drawing::LineDashType, std::vector<DashStop>> dash;
  std::optional<drawing::LineJoinType> join;
  std::optional<double> miterLimit;
  drawing::LineEnd headEnd;
  drawing::LineEnd tailEnd;
};

Line ReadLine(const xml::Element& element);

}  // namespace inlet::dml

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

// An unknown name gives none.

std::optional<drawing::LineCap> MapLineCap(std::string_view name);
std::optional<drawing::CompoundLine> MapCompoundLine(std::string_view name);
std::optional<drawing::PenAlignment> MapPenAlignment(std::string_view name);
std::optional<drawing::LineDashType> MapPresetDash(std::string_view name);

Line ReadLine(const xml::Element& element);

}  // namespace inlet::dml

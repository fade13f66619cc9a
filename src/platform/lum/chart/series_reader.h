// Reads the plots of a c:plotArea with their series.
#pragma once

#include "platform/lum/chart/chart.h"

namespace inlet::xml {
class Element;
}

namespace inlet::lum {
class Part;
}

namespace inlet::chart {

/// Each child whose name ends in "Chart" is a plot, in the order of the file.
std::vector<Plot> ReadPlots(const xml::Element& plotArea, const lum::Part& part);

}  // namespace inlet::chart

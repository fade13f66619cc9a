// Reads a run and what is inside it.
#pragma once

#include "platform/lum/wml/content_reader.h"

namespace inlet::wml {

struct Run;

std::unique_ptr<Run> ReadRun(const xml::Element& element, const lum::Part& part);

}  // namespace inlet::wml

// The colours, fills and lines of text effects. They are those of DrawingML in another namespace
// and with fewer choices, so they are read into the same models.
#pragma once

#include <memory>

#include "platform/lum/dml/line.h"

namespace inlet::wml {

/// The colour that `parent` holds as a child; an RGB colour wins over a scheme colour.
dml::DmlColor ReadW14Color(const xml::Element& parent);

/// The fill that `parent` holds as a child, or null. No fill wins over a solid one, and that over a
/// gradient.
std::unique_ptr<dml::Fill> ReadW14Fill(const xml::Element& parent);

/// A line without a join has a bevel.
dml::Line ReadW14Line(const xml::Element& element);

}  // namespace inlet::wml

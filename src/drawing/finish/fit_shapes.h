// Fits pasted shapes into the room that there is for them.
#pragma once

#include <span>

namespace inlet {

namespace drawing {
class AbstractShape;
}

/// Moves the shapes together to the corner of the first one's available area, a little way in if
/// they have the room, and shrinks them alike if they do not fit.
void FitShapesToPage(std::span<drawing::AbstractShape* const> shapes);

}  // namespace inlet

#include "drawing/text/lost_text.h"

#include "platform/lum/problems.h"

namespace inlet {

void ReportLostShapeText() {
  // The problem names no part, so that it is kept once.
  lum::ReportProblem(
      {"", "the text of shapes in notes, comments and text boxes is left out", E_NOTIMPL});
}

}  // namespace inlet

/*
 * Decides, for one mc:AlternateContent, whether its mc:Fallback takes its place in the tree. The
 * parent is looked at first and the mc:Choice branches after it, and one reason to keep the
 * element settles it.
 */
#include "platform/lum/xml/fallback.h"

#include "platform/lum/xml/element.h"

namespace inlet::xml {
namespace {

using enum Token;

Space SpaceOf(const Element& element) { return FindSpace(element.GetName().namespaceUri); }

bool IsTextMarkup(const Element& element) {
  // Both excluded tokens lie in the `w` space, so the test of the space alone would let them
  // through.
  const Space space = SpaceOf(element);
  return element.GetToken() != w_drawing && element.GetToken() != w_numPicBullet &&
         (space == Space::w || space == Space::m || space == Space::mc);
}

/// DrawingML, or a VML picture or object.
bool HoldsDrawing(const Element& element) {
  for (const Element& child : element) {
    const Token token = child.GetToken();
    if (token == w_drawing || token == w_pict || token == w_object || HoldsDrawing(child)) {
      return true;
    }
  }
  return false;
}

bool HoldsExtension(const Element& choice) {
  for (const Element& child : choice) {
    if (SpaceOf(child) == Space::orv) return true;
  }
  return false;
}

}  // namespace

// Extensions count only as direct children of a choice, drawings at whatever depth. Without an
// mc:Choice nothing objects, so the answer is true.
bool YieldsToFallback(const Element& alternateContent, const Element* parent) {
  if (parent && !IsTextMarkup(*parent)) return false;
  for (const Element& branch : alternateContent) {
    if (branch.GetToken() == mc_Choice && (HoldsExtension(branch) || HoldsDrawing(branch))) {
      return false;
    }
  }
  return true;
}

}  // namespace inlet::xml

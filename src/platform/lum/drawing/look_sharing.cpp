/*
 * Holds the slower half of look sharing, which the inline tests in the header call only for a set
 * value that is not already the remembered copy.
 */
#include "platform/lum/drawing/look_sharing.h"

namespace inlet::drawing {

template <class T>
void LookSharing::ShareOrRemember(Boxed<T>& value, Boxed<T>& last) {
  if (value == last) {
    value = last;
  } else {
    // A different value replaces the remembered one, so only runs of equal looks share: in A, B, A
    // the second A finds B.
    last = value;
  }
}

// The body is visible only here, so each type that `Share` passes needs an instantiation, or
// linking fails.
template void LookSharing::ShareOrRemember(Boxed<Geometry2D>&, Boxed<Geometry2D>&);
template void LookSharing::ShareOrRemember(Boxed<Outline>&, Boxed<Outline>&);
template void LookSharing::ShareOrRemember(Boxed<Fill>&, Boxed<Fill>&);
template void LookSharing::ShareOrRemember(Boxed<EffectList>&, Boxed<EffectList>&);
template void LookSharing::ShareOrRemember(Boxed<Scene3D>&, Boxed<Scene3D>&);
template void LookSharing::ShareOrRemember(Boxed<Shape3D>&, Boxed<Shape3D>&);
template void LookSharing::ShareOrRemember(Boxed<ShapeStyle>&, Boxed<ShapeStyle>&);
template void LookSharing::ShareOrRemember(Boxed<TextFrameProperties>&,
                                           Boxed<TextFrameProperties>&);
template void LookSharing::ShareOrRemember(Boxed<TextPath>&, Boxed<TextPath>&);

}  // namespace inlet::drawing

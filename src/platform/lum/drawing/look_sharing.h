// A document repeats a few looks for many shapes in a row, so each shape's look is kept once.
#pragma once

#include "platform/lum/drawing/shape_properties.h"

namespace inlet::drawing {

/// Remembers the last value of each part of a look, and gives an equal one the same copy.
class LookSharing {
 public:
  void Share(ShapeProperties& properties) {
    ShareEqual(properties.geometry, m_last.geometry);
    ShareEqual(properties.outline, m_last.outline);
    ShareEqual(properties.fill, m_last.fill);
    ShareEqual(properties.picture, m_last.picture);
    ShareEqual(properties.effects, m_last.effects);
    ShareEqual(properties.scene3D, m_last.scene3D);
    ShareEqual(properties.shape3D, m_last.shape3D);
    ShareEqual(properties.style, m_last.style);
    ShareEqual(properties.textFrame, m_last.textFrame);
    ShareEqual(properties.textPath, m_last.textPath);
  }

  /// Gives the shape the geometry, as the copy of the last one when that is equal, so that the
  /// many shapes of one kind make no copy of their own.
  void PutGeometry(ShapeProperties& properties, Geometry2D geometry) {
    if (m_last.geometry && *m_last.geometry == geometry) {
      properties.geometry = m_last.geometry;
    } else {
      properties.geometry = std::move(geometry);
    }
  }

 private:
  /// Most parts of a look are unset, or the very copy of the last one: those take a test each.
  template <class T>
  static void ShareEqual(Boxed<T>& value, Boxed<T>& last) {
    if (value && !value.IsSharedWith(last)) ShareOrRemember(value, last);
  }
  /// Apart from the tests, so that the tests of all parts stay close together.
  template <class T>
  static void ShareOrRemember(Boxed<T>& value, Boxed<T>& last);

  ShapeProperties m_last;  // only its looks
};

}  // namespace inlet::drawing

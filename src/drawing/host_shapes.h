// Small operations on the host's shapes that several roads of the drawing import share.
#pragma once

#include "platform/host/shape_layout.h"

namespace inlet {

class NTxDocumentImporter;
struct INTxHostDocument;

/// The host's side of a shape, which lives as long as the shape. Throws when there is none.
INTxHostShape& GetHostInterface(drawing::AbstractShape& shape);

/// The outermost shape that holds this one; a top-level shape is its own.
INTxHostShape& GetTopGroupShape(INTxHostShape& shape);
/// Null when the shape's top group does not stand in the text.
INTxHostAnchor* GetAnchorOfTopShape(INTxHostShape& shape);
/// The layout of the shape's top group, or null.
INTxShapeLayout* QueryHostShape(INTxHostShape& shape);

bool IsInlineLayout(INTxHostShape& shape);
/// Whether the shape's anchor is the character of an inline shape, whatever its wrapping says.
bool IsAnchorInInlineStory(INTxHostShape& shape, NTxDocumentImporter& importer);

void AssignFreshShapeId(INTxHostShape& shape);

/// Sets one of the host's own properties of the shape (properties/host_shape.h).
template <class T, class Value>
void SetHostShapeProperty(INTxHostShape& shape, const Property<T>& property, Value value) {
  if constexpr (std::is_same_v<T, WStr>) {
    shape.SetStringProperty(property.id, value);
  } else {
    shape.SetProperty(property.id, static_cast<uint32_t>(value));
  }
}
/// With `keep`, the shape takes the document's id when the host has not given it away; else, and
/// for an id of 0, which is none, a new one.
void AssignHostShapeId(INTxHostShape& shape, uint32_t indexId, bool keep);

/// The shape into which the host is inserting, or null.
drawing::AbstractShape* QueryImportTarget(const NTxDocumentImporter& importer);
/// Whether the host wants to hear of this inserted shape when the import ends.
bool IsHostSpecialInsertShape(const NTxDocumentImporter& importer, INTxHostShape& shape);

struct WrapPreset {
  WrapMode mode = WrapMode::None;
  bool isBehindText = false;
};

/// How the user wants an inserted picture wrapped; in line when the host does not say.
WrapPreset GetHostWrapPreset(INTxHostDocument& hostDocument);

}  // namespace inlet

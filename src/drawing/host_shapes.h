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

#include "formatting/styles/style_references.h"

#include "formatting/styles/host_style.h"
#include "formatting/styles/style_sheet_builder.h"
#include "framework/importer.h"
#include "platform/host/properties/table.h"

namespace inlet {
namespace {

INTxHostStyle* FindStyleOr(NTxDocumentImporter& importer, WStrView id, StyleType type,
                           BuiltinStyle fallback) {
  NTxStyleSheetBuilder& builder = importer.GetStyleSheetBuilder();
  INTxHostStyle* style = builder.FindHostStyleById(id, type);
  return style ? style : builder.GetBuiltinStyle(fallback);
}

}  // namespace

void SetStyleRefOrIndex(NTxDocumentImporter& importer, WStrView styleId,
                        lum::NPropertyBagRef& paragraphBag) {
  if (auto* style = FindStyleOr(importer, styleId, StyleType::Paragraph, BuiltinStyle::Normal)) {
    SetStyleRef(paragraphBag, style);
  }
}

void SetStyleRefForCharacterStyle(NTxDocumentImporter& importer, WStrView styleId,
                                  lum::NPropertyBagRef& runBag) {
  if (auto* style =
          importer.GetStyleSheetBuilder().FindHostStyleById(styleId, StyleType::Character)) {
    SetStyleRef(runBag, style);
  }
}

void SetTableStyleProperty(NTxDocumentImporter& importer, WStrView styleId,
                           lum::NPropertyBagRef& rowBag) {
  if (auto* style = FindStyleOr(importer, styleId, StyleType::Table, BuiltinStyle::NormalTable)) {
    rowBag.Set(table::kTableStyle, style);
  }
}

void SetHostStyleIndex(NTxDocumentImporter& importer, BuiltinStyle index,
                       lum::NPropertyBagRef& bag) {
  if (auto* style = importer.GetStyleSheetBuilder().GetBuiltinStyle(index)) SetStyleRef(bag, style);
}

}  // namespace inlet

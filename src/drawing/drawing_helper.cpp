/*
 * Forwards each question of the DrawingML readers to the document or to an object it owns or
 * reaches, and keeps no state of its own. Pictures go through the drawing importer, external
 * targets through the drawing callback.
 */
#include "drawing/drawing_helper.h"

#include "drawing/convert/theme_converter.h"
#include "drawing/drawing_importer.h"
#include "formatting/settings/document_properties.h"
#include "framework/ooxml_document.h"

namespace inlet {

const lum::Part* NOoxmlDrawingHelper::GetCurrentPart() { return m_document.GetCurrentPart(); }

// Relationship ids are looked up on the current part, so every push needs its PopPart, or later
// ids would resolve against the wrong part.
void NOoxmlDrawingHelper::PushPart(const lum::Part& part) { m_document.PushPart(&part); }

void NOoxmlDrawingHelper::PopPart() { m_document.PopPart(); }

INTxHostMedia* NOoxmlDrawingHelper::GetMediaForRelationship(WStrView id) {
  ComPtr<INTxHostMedia> media;
  m_document.GetDrawingImporter().GetMediaForRelationship(id, media);
  return media.Get();
}

HRESULT NOoxmlDrawingHelper::GetExternalTarget(INTxHostMedia& receiver, WStrView id) {
  // The callback takes these two arguments in the opposite order.
  return m_document.GetDrawingCallback().GetExternalTarget(id, receiver);
}

chart::INChartHost* NOoxmlDrawingHelper::GetChartHost() {
  return m_document.GetHostDocument().GetChartHost();
}

bool NOoxmlDrawingHelper::IsLegacyWordProducer() {
  return IsDocumentFromOldWord(m_document.GetHostDocument());
}

// True only when the mode is neither class 01 nor class 04.
bool NOoxmlDrawingHelper::IsNotModeClass1Or4() {
  return !m_document.GetImportMode().IsModeClass01Or04();
}

std::unique_ptr<drawing::NThemeHelper> NOoxmlDrawingHelper::MakeThemeHelper() {
  return std::make_unique<ThemeConverter>(*this);
}

}  // namespace inlet

#include "drawing/convert/theme_converter.h"

#include "drawing/convert/color.h"
#include "drawing/convert/fill.h"
#include "drawing/convert/outline.h"
#include "drawing/convert/shape_properties.h"
#include "drawing/convert/text_frame.h"

namespace inlet {

drawing::Color ThemeConverter::ConvertColor(const dml::DmlColor& color) {
  return ConvertDmlColor(color);
}

drawing::SchemeColor ThemeConverter::ConvertSchemeColor(dml::SchemeColorValue value) {
  return MapColorMappingValue(value);
}

drawing::Fill ThemeConverter::ConvertFill(const dml::Fill& fill) {
  return NDmlFillConverter(this).ConvertDmlFill(fill);
}

drawing::Outline ThemeConverter::ConvertOutline(const dml::Line& line) {
  return ConvertDmlOutline(line, this);
}

drawing::ShapeProperties ThemeConverter::ConvertAppearance(const dml::ShapeProperties& properties) {
  drawing::ShapeProperties result;
  inlet::ConvertAppearance(properties, result, this);
  return result;
}

drawing::TextFrameProperties ThemeConverter::ConvertTextFrame(const dml::TextBodyPr& body) {
  drawing::TextFrameProperties frame;
  ConvertDmlTextBodyProps(body, frame, {});
  return frame;
}

drawing::ShapeStyle ThemeConverter::ConvertStyle(const dml::DmlShapeStyle& style) {
  return ConvertDmlShapeStyle(style);
}

HRESULT ThemeConverter::GetMediaForRelationship(WStrView id, ComPtr<INTxHostMedia>& media) {
  media = m_helper.GetMediaForRelationship(id);
  return media ? S_OK : E_FAIL;
}

HRESULT ThemeConverter::GetExternalTarget(WStrView id, INTxHostMedia& receiver) {
  return m_helper.GetExternalTarget(receiver, id);
}

}  // namespace inlet

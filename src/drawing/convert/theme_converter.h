// Lends the DrawingML converters to the core library while it reads a theme.
#pragma once

#include "drawing/convert/picture_source.h"
#include "platform/lum/drawing/drawing_helper.h"
#include "platform/lum/drawing/theme_helper.h"

namespace inlet {

class ThemeConverter final : public drawing::NThemeHelper, private INDmlPictureSource {
 public:
  explicit ThemeConverter(drawing::INDrawingHelper& helper) : m_helper(helper) {}

  drawing::Color ConvertColor(const dml::DmlColor& color) override;
  drawing::SchemeColor ConvertSchemeColor(dml::SchemeColorValue value) override;
  drawing::Fill ConvertFill(const dml::Fill& fill) override;
  drawing::Outline ConvertOutline(const dml::Line& line) override;
  drawing::ShapeProperties ConvertAppearance(const dml::ShapeProperties& properties) override;
  drawing::TextFrameProperties ConvertTextFrame(const dml::TextBodyPr& body) override;
  drawing::ShapeStyle ConvertStyle(const dml::DmlShapeStyle& style) override;

 private:
  HRESULT GetMediaForRelationship(WStrView id, ComPtr<INTxHostMedia>& media) override;
  HRESULT GetExternalTarget(WStrView id, INTxHostMedia& receiver) override;

  drawing::INDrawingHelper& m_helper;
};

}  // namespace inlet

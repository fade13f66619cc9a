// Parsed fills, with their pictures and the pictures' effects, as fills of the drawing model.
#pragma once

#include "drawing/convert/picture_source.h"
#include "platform/lum/dml/fill.h"

namespace inlet {

class NDmlFillConverter {
 public:
  /// Without a helper, a picture fill gets no blip.
  explicit NDmlFillConverter(INDmlPictureSource* helper) : m_helper(helper) {}

  drawing::Fill ConvertDmlFill(const dml::Fill& source) const;
  drawing::Fill ConvertBlipFill(const dml::BlipFill& source) const;

  /// Replaces the effects of the target's blip, and nothing else.
  void RefillBlipEffects(const dml::BlipFill& source, drawing::Fill& target) const;

 private:
  void ConvertBlip(const dml::Blip& source, drawing::Blip& target) const;
  ComPtr<INTxHostMedia> GetMedia(WStrView id) const;

  INDmlPictureSource* m_helper;
};

}  // namespace inlet

// The part of an ActiveX control: its class, how it keeps its state, and its properties.
#pragma once

#include "platform/lum/wml/story_reader.h"
#include "platform/lum/xml/attr_handler.h"

namespace inlet::wml {

struct ActiveXPart : lum::Part {
  static constexpr std::string_view kRelationship = "control";
  static constexpr std::string_view kBinaryRelationship = "activeXControlBinary";

  /// The root's attributes, then each child that the handler asks for as a whole tree.
  HRESULT Read(xml::XmlAttrDefaultHandler& handler) const;
  /// The part that holds the state that the control persisted, or a font's.
  std::optional<lum::Part> GetActiveXBinPart(WStrView id) const;
};

/// None unless the id leads to an ActiveX control's part.
std::optional<ActiveXPart> GetActiveXPart(const WmlPart& part, WStrView id);

}  // namespace inlet::wml

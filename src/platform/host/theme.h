// The host's theme: the side that an import fills, and the side that answers references to it.
#pragma once

#include "platform/lum/drawing/theme.h"

namespace inlet {

struct INTxHostDrawingDocument : drawing::INTheme {
  static constexpr GUID kIid = "{B27F4D90-6C13-4E8A-95D2-0A7E3C61F4B8}"_guid;

  virtual HRESULT SetThemeName(WStrView name) = 0;
  /// Leaves the mapping of the scheme colours as it is.
  virtual HRESULT SetThemeBaseStyles(drawing::ThemeBaseStyles styles) = 0;
  virtual HRESULT SetThemeCustomColors(drawing::ThemeCustColorLst colors) = 0;
};

struct INTxHostTheme : IUnknown {
  static constexpr GUID kIid = "{68D0A3E5-F192-47BC-8B46-D95C21E07A3F}"_guid;

  virtual HRESULT GetSchemeColorInterpreter(drawing::SchemeColorInterpreter& interpreter) = 0;
  /// The theme's line of a style reference's index, which counts from 1. Fails for none.
  virtual HRESULT GetLineStyle(drawing::Outline& line, uint32_t index) = 0;
};

}  // namespace inlet

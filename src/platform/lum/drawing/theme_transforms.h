// From the elements of a theme part to the theme of the drawing model.
#pragma once

#include "platform/lum/drawing/theme.h"

namespace inlet::xml {
class Element;
}

namespace inlet::drawing {

struct INDrawingHelper;

struct NThemeElementsTrans {
  /// `scheme` is one child of a:themeElements.
  static void readTransform(const xml::Element& scheme, ThemeBaseStyles& styles,
                            INDrawingHelper& helper);
};

struct NThemeDefObjectTrans {
  static void transform(const xml::Element& defaults, INTheme& theme, INDrawingHelper& helper);
};

struct NThemeExtraClrSchemeLstTrans {
  static void transform(const xml::Element& list, INTheme& theme, INDrawingHelper& helper);
};

struct NThemeCustColorLstTrans {
  static void readTransform(const xml::Element& list, ThemeCustColorLst& colors,
                            INDrawingHelper& helper);
};

}  // namespace inlet::drawing
